/*
 * Edits one text on a pushed page and returns it through writeBlock when the bar button is tapped.
 * The owner fills titleStr and seleString before the page loads, as viewDidLoad copies them into
 * the widgets once. Placeholders are real text in the field, recognised by comparing strings, and
 * are cleared when editing begins.
 */
#include "writeViewController.h"

#include "PlaceholderLook.h"

#include "platform/BarButtonItem.h"
#include "platform/Fonts.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"
#include "platform/TextView.h"

#include <QPushButton>

namespace {

const QString EditPlaceholder = QStringLiteral("请输入编辑内容");
const QString RemarkPlaceholder = QStringLiteral("请填写备注");

bool isPlaceholder(const QString &text)
{
    return text == EditPlaceholder || text == RemarkPlaceholder;
}

} // namespace

writeViewController::writeViewController(QObject *parent)
    : NoNavViewController(parent)
{
}

writeViewController::~writeViewController()
{
    // The callback captures this, and the text view may still exist after this body, so it is
    // dropped first.
    if (m_textView)
        m_textView->shouldBeginEditing = nullptr;
}

QRect writeViewController::textViewFrame(int W, int H)
{
    const qreal below = H - 64;
    // At 375 by 667 this is x 5, y 5, 365 wide and 250 high. The .0 in the divisors keeps the
    // integer products of W from being cut off.
    return QRectF(W * 5 / 375.0, below * 5 / 603, W - W * 10 / 375.0, below * 250 / 603).toRect();
}

void writeViewController::styleTextView(platform::TextView *textView, int W)
{
    textView->setFont(platform::Fonts::named(QStringLiteral("Arial"), W * 14 / 375.0));
    textView->setDataDetectors(platform::TextView::All);
    textView->setGeometry(textViewFrame(W, platform::Screen::height()));
}

platform::TextView *writeViewController::textView()
{
    if (!m_textView) {
        m_textView = new platform::TextView(view());
        m_textView->setEditable(true);
        styleTextView(m_textView, platform::Screen::width());
        m_textView->shouldBeginEditing = [this] { return textViewShouldBeginEditing(); };
    }
    return m_textView;
}

platform::BarButtonItem *writeViewController::keepWriteBtn()
{
    if (!m_keepWriteBtn) {
        auto *button = new QPushButton(QStringLiteral("确定"));
        button->setFixedSize(40, 30);
        button->setFlat(true);
        button->setFont(platform::Fonts::system(platform::Screen::width() * 16 / 375.0));
        button->setStyleSheet(QStringLiteral("color: white; border: none;"));
        connect(button, &QPushButton::clicked, this, &writeViewController::keepWriteAct);
        m_keepWriteBtn = platform::BarButtonItem::withCustomView(button, this);
    }
    return m_keepWriteBtn;
}

void writeViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(titleStr);
    // An incoming hint that isPlaceholder does not know is swapped for one that it does, so the
    // next step gives it the placeholder look.
    textView()->setText(seleString == u"请输入留言" ? EditPlaceholder : seleString);
    ui::showPlaceholderLook(textView(), isPlaceholder(textView()->text()));
    navigationItem().setRightBarButtonItem(keepWriteBtn());
}

bool writeViewController::textViewShouldBeginEditing()
{
    // Only an exact placeholder is cleared, so text typed earlier survives when editing starts
    // again.
    if (isPlaceholder(m_textView->text()))
        m_textView->setText(QString());
    ui::showPlaceholderLook(m_textView, false);
    return true;
}

void writeViewController::keepWriteAct()
{
    // Focus is dropped before the text is read, so that editing has ended by then.
    textView()->clearFocus();
    const QString text = textView()->text();
    emit writeBlock(text == EditPlaceholder ? QString() : text);
    // A page that is on no navigation stack only sends the signal.
    if (platform::NavigationController *navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
