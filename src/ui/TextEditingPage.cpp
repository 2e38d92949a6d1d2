/*
 * Runs a page with a single text area and hands its text back when editing ends. viewDidLoad
 * builds the area and wires its hooks: the begin hook clears the placeholder, the change hook can
 * turn Return into the end of editing, and the end signal reports the text. Both bar buttons and
 * the page's disappearance go through hideKeyBoard, so a running edit is reported before the page
 * is gone. m_editing marks an accepted edit and keeps it to one report.
 */
#include "TextEditingPage.h"

#include "PlaceholderLook.h"

#include "platform/BarButtonItem.h"
#include "platform/Fonts.h"
#include "platform/KeyboardAvoidance.h"
#include "platform/NavigationController.h"
#include "platform/TextView.h"

#include <QEvent>
#include <QScrollArea>

namespace ui {

namespace {

constexpr int FixedTextHeight = 300;

} // namespace

// callback points at a member of the derived page, which isn't constructed yet while this runs, so
// only the address is stored here and nothing may be read through it.
TextEditingPage::TextEditingPage(const Style &style, const Callback *callback, QObject *parent)
    : platform::ViewController(parent)
    , m_style(style)
    , m_callback(callback)
{
    if (!style.title.isEmpty())
        setTitle(style.title);
}

TextEditingPage::~TextEditingPage()
{
    // The derived page's members, the callback among them, are already destroyed here, so a late
    // end of editing must not reach textWritten().
    if (m_textView) { // the text area may lose focus while it dies; nobody is left to tell
        m_textView->shouldBeginEditing = nullptr;
        m_textView->shouldChangeText = nullptr;
        m_textView->disconnect(this);
    }
}

platform::TextView *TextEditingPage::textView()
{
    // Called for its side effect: loading the view is what gets the text area built.
    view();
    return m_textView;
}

void TextEditingPage::setTheTextContent(const QString &text)
{
    // Edits are not written back to this field; it keeps what was last set here. Before the view
    // is loaded the text is only stored, and viewDidLoad() shows it.
    m_theTextContent = text;
    if (m_textView)
        showStartText();
}

void TextEditingPage::viewDidLoad()
{
    QWidget *root = view();
    // Page background: the page's view fills itself from its palette, and no table or sheet lies above it.
    root->setPalette(QPalette(QColor(235, 235, 235)));
    root->installEventFilter(this);
    if (m_style.inScrollView) {
        m_scrollView = new QScrollArea(root);
        m_scrollView->setFrameShape(QFrame::NoFrame);
        m_scrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_scrollView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // the phone shows none at rest
        m_scrollView->setWidget(new QWidget);
        m_scrollView->widget()->setAutoFillBackground(false);
        m_scrollView->viewport()->setAutoFillBackground(false);
    }
    buildTextView();
    showStartText();

    navigationItem().setLeftBarButtonItem(
        platform::BarButtonItem::withImage(QStringLiteral("ico_left_white_max"), [this] { leftBarButtonItemPop(); }));
    navigationItem().setRightBarButtonItem(
        platform::BarButtonItem::withTitle(m_style.saveTitle, [this] { saveTextEditing(); }));
    // The first layout is done by hand, since the filter sees only resizes that come after it was
    // installed.
    layout(root->width(), root->height());
}

void TextEditingPage::buildTextView()
{
    // The scroll area must exist by now, as its inner widget becomes the parent when the style
    // asks for one.
    m_textView = new platform::TextView(m_scrollView ? m_scrollView->widget() : view());
    m_textView->setEditable(true);
    m_textView->setFont(platform::Fonts::named(QStringLiteral("Arial"), 18));
    m_textView->shouldBeginEditing = [this] { return textViewShouldBeginEditing(); };
    connect(m_textView, &platform::TextView::didBeginEditing, this, [this] { m_editing = true; });
    m_textView->shouldChangeText = [this](int start, int length, const QString &replacement) {
        return textViewShouldChangeText(start, length, replacement);
    };
    connect(m_textView, &platform::TextView::didEndEditing, this, &TextEditingPage::textViewDidEndEditing);
}

void TextEditingPage::showStartText()
{
    m_textView->setText(m_theTextContent.isEmpty() ? m_style.placeholder : m_theTextContent);
    // A pushing page may hand its row's placeholder back as the content.
    showPlaceholderLook(m_textView, !m_style.placeholder.isEmpty() && m_textView->text() == m_style.placeholder);
}

void TextEditingPage::viewWillAppear(bool animated)
{
    platform::ViewController::viewWillAppear(animated);
    hideKeyBoard();
}

void TextEditingPage::viewWillDisappear(bool animated)
{
    platform::ViewController::viewWillDisappear(animated);
    hideKeyBoard(); // leaving while editing still hands the text back
}

bool TextEditingPage::eventFilter(QObject *watched, QEvent *event)
{
    if (isViewLoaded() && watched == view()) {
        if (event->type() == QEvent::Resize)
            layout(view()->width(), view()->height());
        else if (event->type() == QEvent::MouseButtonPress && m_style.tapEndsEditing)
            hideKeyBoard();
    }
    return platform::ViewController::eventFilter(watched, event);
}

void TextEditingPage::layout(int W, int H)
{
    // A share of 0.4 on a page 600 high gives 240; a share of 0 gives the fixed 300.
    const int textHeight = m_style.textHeightOfView > 0 ? qRound(H * m_style.textHeightOfView) : FixedTextHeight;
    if (m_scrollView) {
        m_scrollView->setGeometry(0, 0, W, m_keyboardRoom ? platform::KeyboardAvoidance::roomAbove(H) : H);
        // With H at 600 the content is 840 high, more than the page, so it can scroll; with
        // keyboard room it is 480.
        m_scrollView->widget()->resize(W, qRound(H * (m_keyboardRoom ? 0.8 : 1.4)));
    }
    m_textView->setGeometry(10, m_style.textTop, W - 20, textHeight);
}

bool TextEditingPage::textViewShouldBeginEditing()
{
    if (m_scrollView) { // room above the keyboard, also when editing is refused
        m_keyboardRoom = true;
        layout(view()->width(), view()->height());
    }
    if (m_textView->text() == m_style.placeholder)
        m_textView->setText(QString());
    showPlaceholderLook(m_textView, false);
    return m_editable;
}

bool TextEditingPage::textViewShouldChangeText(int, int, const QString &replacement)
{
    // Only a replacement that is exactly one newline ends editing; a longer text with newlines
    // inside is let through.
    if (!m_style.returnEndsEditing || replacement != u"\n")
        return true;
    hideKeyBoard();
    return false;
}

void TextEditingPage::textViewDidEndEditing()
{
    if (!m_editing) // a refused begin also loses focus
        return;
    // Cleared before the text goes out, so a callback that ends editing again finds nothing to
    // report.
    m_editing = false;
    const QString text = m_textView->text();
    textWritten(text == m_style.placeholder ? QString() : text);
}

void TextEditingPage::textWritten(const QString &text)
{
    if (m_callback && *m_callback)
        (*m_callback)(text);
}

void TextEditingPage::hideKeyBoard()
{
    // Losing focus makes the area signal the end of editing, which reports the text and clears
    // m_editing, so the check below doesn't report it twice.
    if (m_textView && m_textView->hasFocus())
        m_textView->clearFocus();
    if (m_editing) // no focus change reached the area (inactive window)
        textViewDidEndEditing();
}

void TextEditingPage::saveTextEditing()
{
    leave();
}

void TextEditingPage::leftBarButtonItemPop()
{
    // Emptied before leave(), so a running edit is handed back as an empty text.
    if (m_style.backEmptiesText && m_textView)
        m_textView->setText(QString());
    leave();
}

void TextEditingPage::leave()
{
    // Editing ends before the pop, so the receiver has the text before the page starts to go.
    hideKeyBoard();
    if (platform::NavigationController *navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

} // namespace ui
