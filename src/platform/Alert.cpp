/*
 * Shows alerts and action sheets over the key window and routes the keyboard to the newest one.
 * Both entry points end in present(), which builds the widget, shows it and adds it to a shared
 * list; an application-wide event filter is installed while that list has entries. A tap or a key
 * ends in press(), which dismisses the alert before running its callback. Geometry is worked out
 * by hand on each resize, with one layout for alerts and another for sheets.
 */
#include "Alert.h"

#include "Accessibility.h"
#include "MainQueue.h"
#include "Screen.h"
#include "ScrollIndicator.h"
#include "Touches.h"
#include "Window.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTextLayout>
#include <QtMath>

namespace platform {

namespace {

// In the order shown, newest last, which last() relies on. Entries are weak: the host widget or
// deleteLater() destroys an alert, not this list.
QList<QPointer<Alert>> s_visible;
std::function<void(Alert *)> s_observer;

constexpr int AlertWidth = 270;
constexpr int AlertPadding = 16;
constexpr int AlertButtonHeight = 44;
constexpr int SheetMargin = 8;
constexpr int SheetButtonHeight = 57;

const char *const StyleSheet = R"(
QFrame#panel { background: white; border-radius: 12px; }
QLabel#title { color: black; font-size: 17px; font-weight: bold; }
QLabel#message { color: black; font-size: 13px; }
QLabel#sheetTitle { color: #8f8f8f; font-size: 13px; }
QFrame#line { background: #dbdbdb; }
QPushButton { border: none; background: transparent; color: #007aff; font-size: 17px; }
QPushButton:pressed { background: #e5e5e5; }
QPushButton#cancel { font-weight: bold; }
)";

// A centred text that breaks a word too long for a line instead of letting it run past both edges.
class WrappingLabel : public QLabel
{
public:
    using QLabel::QLabel;

    bool hasHeightForWidth() const override { return true; }

    int heightForWidth(int width) const override
    {
        // The style sheet sets the font when the label is polished; measured before that, the
        // height would belong to a different font.
        ensurePolished();
        return qCeil(textLayout(width).height());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        painter.setFont(font());
        painter.drawText(QRectF(contentsRect()), text(), textOption());
    }

private:
    // Shared by measuring and painting, so that the text breaks at the same places in both and
    // fits the height reserved for it.
    QTextOption textOption() const
    {
        QTextOption option(alignment());
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        return option;
    }

    QRectF textLayout(int width) const
    {
        QTextLayout layout(text(), font());
        layout.setTextOption(textOption());
        layout.beginLayout();
        qreal height = 0;
        const qreal leading = QFontMetricsF(font()).leading();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            // Leading goes between lines, not above the first: three lines of 16 with a leading of
            // 1 give 16 + 17 + 17 = 50.
            height += line.height() + (height > 0 ? leading : 0);
        }
        layout.endLayout();
        return QRectF(0, 0, width, height);
    }
};

// Sends every key to the newest alert while one shows. The page below keeps its focus (taking it
// would end and later restart editing there, with all that its hooks do), but gets no key.
class KeyboardGuard : public QObject
{
public:
    // Brings the filter into line with the list, so it must be called after every change to
    // s_visible. Repeated calls with nothing changed do nothing, as `installed` remembers the
    // current state.
    static void update()
    {
        static auto *guard = new KeyboardGuard;
        static bool installed = false;
        const bool wanted = !Alert::visible().isEmpty() && qApp;
        if (wanted != installed) {
            if (wanted)
                qApp->installEventFilter(guard);
            else
                qApp->removeEventFilter(guard);
            installed = wanted;
        }
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        Alert *alert = Alert::last();
        if (!alert) { // the last one went without being dismissed
            update();
            return false;
        }
        switch (event->type()) {
        case QEvent::KeyPress:
            alert->handleKey(static_cast<QKeyEvent *>(event));
            return true;
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
            // Returning true stops the event here, before the focused widget below or a shortcut
            // of the page can act on it.
            event->accept();
            return true;
        default:
            return false;
        }
    }
};

} // namespace

Alert *Alert::show(const QString &title, const QString &message, const QStringList &buttons, Callback onButton)
{
    if (!MainQueue::isMainThread()) {
        // The arguments are captured by value because the caller's references may be gone by the
        // time the main thread runs this.
        MainQueue::async(nullptr, [title, message, buttons, onButton] { show(title, message, buttons, onButton); });
        return nullptr;
    }
    const QStringList titles = buttons.isEmpty() ? QStringList{QStringLiteral("确定")} : buttons;
    return present(false, title, message, titles, false, std::move(onButton));
}

Alert *Alert::showSheet(const QString &title, const QStringList &buttons, const QString &cancelTitle, Callback onButton)
{
    const bool hasCancel = !cancelTitle.isEmpty();
    // Cancel must be appended last: cancelIndex() is worked out as the final index, and build()
    // and layoutSheet() count on it.
    const QStringList titles = hasCancel ? buttons + QStringList{cancelTitle} : buttons;
    return present(true, title, {}, titles, hasCancel, std::move(onButton));
}

Alert *Alert::present(bool sheet, const QString &title, const QString &message, const QStringList &buttons,
                      bool hasCancel, Callback onButton)
{
    Window *window = Window::keyWindow();
    QWidget *host = window ? window->overlayLayer() : nullptr;
    auto *alert = new Alert(host, sheet, title, message, buttons, hasCancel, std::move(onButton));
    alert->setGeometry(host ? host->rect() : Screen::bounds());
    // Qualified because the static Alert::show() hides the one inherited from QWidget.
    alert->QWidget::show();
    if (window)
        window->keepOnTop(alert);
    // The list is extended before the guard is updated, since the guard reads it to decide whether
    // to filter keys.
    s_visible.append(alert);
    KeyboardGuard::update();
    if (s_observer)
        s_observer(alert);
    return alert;
}

Alert::Alert(QWidget *host, bool sheet, const QString &title, const QString &message, const QStringList &buttons,
             bool hasCancel, Callback onButton)
    : QWidget(host, host ? Qt::Widget : Qt::Window | Qt::FramelessWindowHint)
    , m_sheet(sheet)
    , m_title(title)
    , m_message(message)
    , m_buttonTitles(buttons)
    , m_hasCancel(hasCancel)
    , m_onButton(std::move(onButton))
{
    setStyleSheet(QString::fromLatin1(StyleSheet));
    build();
    // An alert with three buttons gets 2. A sheet without a cancel button gets -1, which press()
    // ignores, so Return then does nothing.
    m_defaultIndex = m_sheet ? cancelIndex() : int(m_buttons.size()) - 1;
    Accessibility::install();
    Accessibility::setReading(this, Accessibility::Reading::Alert);
    Accessibility::setCovering(this);
    ScrollIndicator::install();
    Touches::install();
    setAccessibleName(m_title);
    setAccessibleDescription(m_message);
}

void Alert::build()
{
    m_panel = new QFrame(this);
    m_panel->setObjectName(QStringLiteral("panel"));
    if (!m_title.isEmpty())
        m_titleLabel = addLabel(m_title, m_sheet ? QStringLiteral("sheetTitle") : QStringLiteral("title"));
    if (!m_message.isEmpty())
        m_messageLabel = addLabel(m_message, QStringLiteral("message"));
    if (m_hasCancel) {
        m_cancelPanel = new QFrame(this);
        m_cancelPanel->setObjectName(QStringLiteral("panel"));
    }

    // The cancel button gets no line, and being last it leaves m_lines[i] paired with m_buttons[i]
    // for the others: two choices and a cancel make three buttons and two lines.
    for (int i = 0; i < m_buttonTitles.size(); ++i) {
        const bool cancel = i == cancelIndex();
        auto *button = new QPushButton(m_buttonTitles.at(i), cancel ? m_cancelPanel : m_panel);
        if (cancel) {
            button->setObjectName(QStringLiteral("cancel"));
        } else {
            auto *line = new QFrame(m_panel);
            line->setObjectName(QStringLiteral("line"));
            m_lines.append(line);
        }
        button->setFocusPolicy(Qt::NoFocus); // a tap leaves the focus where it was
        connect(button, &QPushButton::clicked, this, [this, i] { press(i); });
        m_buttons.append(button);
    }
}

QLabel *Alert::addLabel(const QString &text, const QString &name)
{
    auto *label = new WrappingLabel(text, m_panel);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

void Alert::press(int index)
{
    // The closed flag keeps a second tap or key from reporting again while the dismissed alert
    // waits for deletion. The range check also absorbs the -1 that stands for no button.
    if (m_closed || index < 0 || index >= m_buttons.size())
        return;
    dismiss();
    // The callback is moved to a local so that it outlives the alert, should the alert be
    // destroyed while the callback runs, for example in a nested event loop.
    if (Callback onButton = std::move(m_onButton))
        onButton(index);
}

void Alert::handleKey(QKeyEvent *event)
{
    event->accept();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A Return key held down since before the alert appeared sends repeats, which must not
        // answer it; a fresh press is needed.
        if (!event->isAutoRepeat())
            press(m_defaultIndex);
        break;
    case Qt::Key_Escape:
        press(cancelIndex());
        break;
    default:
        break;
    }
}

// An alert can also go with its window, undismissed: it leaves the list
// while it is still an alert, before its children go and events flow.
Alert::~Alert()
{
    // After dismiss() the entry is already gone and this changes nothing.
    s_visible.removeAll(QPointer<Alert>(this));
    KeyboardGuard::update();
}

void Alert::dismiss()
{
    m_closed = true;
    s_visible.removeAll(QPointer<Alert>(this));
    KeyboardGuard::update();
    hide();
    // Deletion is deferred because this usually runs inside the clicked signal of one of the
    // alert's own buttons, which must survive until the signal returns.
    deleteLater();
}

void Alert::setObserver(std::function<void(Alert *)> observer)
{
    s_observer = std::move(observer);
}

QList<QPointer<Alert>> Alert::visible()
{
    // Drops entries whose alert has been destroyed, so callers get live pointers at the time of
    // the call.
    s_visible.removeAll(QPointer<Alert>());
    return s_visible;
}

Alert *Alert::last()
{
    const QList<QPointer<Alert>> alerts = visible();
    return alerts.isEmpty() ? nullptr : alerts.last().data();
}

void Alert::dismissAll()
{
    // The loop walks the copy that visible() returns, so dismiss() can take entries out of
    // s_visible meanwhile. The callbacks are not run.
    for (const QPointer<Alert> &alert : visible())
        alert->dismiss();
}

void Alert::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), QColor(0, 0, 0, 102));
}

void Alert::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The children are placed from here alone; the geometry set in present() brings the first
    // resize event when the alert is shown.
    layout();
}

void Alert::layout()
{
    if (m_sheet)
        layoutSheet();
    else
        layoutAlert();
}

// Stacks from the top of the panel, then centres the panel by the height reached. With a title 20
// high and a message 16 high, the title sits at 20, the message at 44 and the buttons at 80; a
// single row makes the panel 124 high, at y 360 in a host 844 high.
void Alert::layoutAlert()
{
    const int textWidth = AlertWidth - 2 * AlertPadding;
    int y = 20;
    for (QLabel *label : {m_titleLabel, m_messageLabel}) {
        if (!label)
            continue;
        const int height = label->heightForWidth(textWidth);
        label->setGeometry(AlertPadding, y, textWidth, height);
        y += height + 4;
    }
    y += 16;

    if (m_buttons.size() == 2) { // side by side, split by a vertical line
        const int half = AlertWidth / 2;
        // The first line runs across above both buttons, and the second is turned into the divider
        // at x 135.
        m_lines[0]->setGeometry(0, y, AlertWidth, 1);
        m_lines[1]->setGeometry(half, y, 1, AlertButtonHeight);
        m_buttons[0]->setGeometry(0, y, half, AlertButtonHeight);
        m_buttons[1]->setGeometry(half, y, AlertWidth - half, AlertButtonHeight);
        y += AlertButtonHeight;
    } else {
        for (int i = 0; i < m_buttons.size(); ++i) {
            m_lines[i]->setGeometry(0, y, AlertWidth, 1);
            m_buttons[i]->setGeometry(0, y, AlertWidth, AlertButtonHeight);
            y += AlertButtonHeight;
        }
    }
    m_panel->setGeometry((width() - AlertWidth) / 2, (height() - y) / 2, AlertWidth, y);
}

void Alert::layoutSheet()
{
    const int panelWidth = width() - 2 * SheetMargin;
    int y = 0;
    if (m_titleLabel) {
        const int textWidth = panelWidth - 2 * AlertPadding;
        const int height = m_titleLabel->heightForWidth(textWidth);
        m_titleLabel->setGeometry(AlertPadding, 14, textWidth, height);
        y = height + 28;
    }
    for (int i = 0; i < m_lines.size(); ++i) {
        m_lines[i]->setGeometry(0, y, panelWidth, 1);
        // Without a title the first button touches the panel's top edge, where a line would have
        // nothing to separate.
        m_lines[i]->setVisible(y > 0);
        m_buttons[i]->setGeometry(0, y, panelWidth, SheetButtonHeight);
        y += SheetButtonHeight;
    }

    // Works upwards from the bottom edge. In a height of 844 with two untitled choices and a
    // cancel button, the cancel panel starts at 779 and the main panel, 114 high, at 657.
    int bottom = height() - SheetMargin;
    if (m_cancelPanel) {
        bottom -= SheetButtonHeight;
        m_cancelPanel->setGeometry(SheetMargin, bottom, panelWidth, SheetButtonHeight);
        m_buttons.last()->setGeometry(0, 0, panelWidth, SheetButtonHeight);
        bottom -= SheetMargin;
    }
    m_panel->setGeometry(SheetMargin, bottom - y, panelWidth, y);
}

} // namespace platform
