/*
 * Lays a panel for choosing a day over the key window, or over the screen's bounds without one.
 * Construction builds the wheel, buttons and cover; the factory then runs awakeFromNib() for the
 * styling, today's date and a second layout. Confirming sends the chosen day to the delegate and
 * closes, while cancelling or tapping the cover only closes. The ways out share m_closing, so the
 * fade starts once and a day isn't reported after closing has begun.
 */
#include "UWDatePickerView.h"

#include "DateWheel.h"
#include "UIViewTransfrom.h"
#include "UWDatePickerViewDelegate.h"

#include "platform/Animations.h"
#include "platform/Clock.h"
#include "platform/Cover.h"
#include "platform/Fonts.h"
#include "platform/Screen.h"
#include "platform/Window.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>

namespace {

constexpr int FadeMs = 300;
constexpr int PulseMs = 200; // 0.1 s down to 0.9, 0.1 s back
const char *const PulseKey = "scale-layer";

} // namespace

UWDatePickerView *UWDatePickerView::instanceDatePickerView()
{
    platform::Window *window = platform::Window::keyWindow();
    // The overlay layer becomes the parent and so owns the picker; without a key window the picker
    // is a top-level widget.
    auto *picker = new UWDatePickerView(window ? window->overlayLayer() : nullptr);
    picker->awakeFromNib();
    return picker;
}

UWDatePickerView::UWDatePickerView(QWidget *host)
    : QWidget(host)
{
    setGeometry(host ? host->rect() : platform::Screen::bounds());
    build();
}

void UWDatePickerView::build()
{
    m_backgVIew = new QWidget;
    m_backgVIew->setObjectName(QStringLiteral("datePanel"));
    m_backgVIew->setAttribute(Qt::WA_StyledBackground);
    m_datePickerView = new ui::DateWheel(m_backgVIew);
    m_todayDateLabel = new QLabel(m_backgVIew);
    m_cannelBtn = new QPushButton(QStringLiteral("取消"), m_backgVIew);
    m_cannelBtn->setObjectName(QStringLiteral("cancel"));
    m_sureBtn = new QPushButton(QStringLiteral("确定"), m_backgVIew);
    m_sureBtn->setObjectName(QStringLiteral("sure"));
    // Gives the panel its size before the cover exists, since centring it on the cover needs that
    // size.
    layout(platform::Screen::width(), platform::Screen::height());

    // Inside the picker, so that the cover fades out with it.
    m_backGroundBtn = platform::Cover::showIn(this);
    m_backGroundBtn->addCentered(m_backgVIew, m_backgVIew->size());
    connect(m_backGroundBtn, &platform::Cover::tapped, this, &UWDatePickerView::backGroundBtnClicked);
    connect(m_sureBtn, &QPushButton::clicked, this, &UWDatePickerView::sureBtnClick);
    connect(m_cannelBtn, &QPushButton::clicked, this, &UWDatePickerView::removeBtnClick);
}

void UWDatePickerView::awakeFromNib()
{
    // The selectors match the object names set in build(), so a renamed widget would lose its
    // look.
    m_backgVIew->setStyleSheet(
        QStringLiteral("#datePanel { background: white; border: 1px solid white; border-radius: 5px; }"
                       "QPushButton { background: white; border-radius: 3px; padding: 0; }"
                       "QPushButton#sure { border: 1px solid rgb(0, 255, 0); color: rgb(0, 160, 0); }"
                       "QPushButton#cancel { border: 1px solid rgb(128, 128, 128); color: rgb(102, 102, 102); }"
                       "QLabel { border-radius: 3px; color: #333333; }"));
    m_todayDateLabel->setText(platform::Clock::today().toString(QStringLiteral("yyyy年MM月dd日")));
    m_todayDateLabel->setAlignment(Qt::AlignCenter);
    m_datePickerView->setDate(platform::Clock::today());
    // The label got its text after the first layout, so it has to be measured and centred again.
    layout(platform::Screen::width(), platform::Screen::height());
}

UWDatePickerViewDelegate *UWDatePickerView::delegate() const
{
    // A delegate that was set is given out only while m_delegateObject is set too, so one whose
    // tracked object is gone reads as null.
    return m_delegateObject || !m_delegate ? m_delegate : nullptr;
}

void UWDatePickerView::setDelegate(UWDatePickerViewDelegate *delegate)
{
    m_delegate = delegate;
    // The cast finds the QObject part of a delegate that has one and gives null otherwise. The
    // picker then stands in as the tracked object, so delegate() goes on returning the pointer.
    m_delegateObject = dynamic_cast<QObject *>(delegate);
    if (delegate && !m_delegateObject) // not trackable: the opener keeps it alive
        m_delegateObject = this;
}

QString UWDatePickerView::timeFormat() const
{
    return m_datePickerView->date().toString(QStringLiteral("yyyy-MM-dd"));
}

void UWDatePickerView::animationbegin(QWidget *view)
{
    if (!view || !platform::Animations::enabled())
        return;
    // A pulse still running on this view is dropped so that two don't drive the same geometry;
    // deleting a null result does nothing.
    delete view->findChild<QPropertyAnimation *>(QLatin1String(PulseKey), Qt::FindDirectChildrenOnly);
    auto *pulse = new QPropertyAnimation(view, "geometry", view);
    pulse->setObjectName(QLatin1String(PulseKey));
    const QRect frame = view->geometry();
    pulse->setDuration(PulseMs);
    pulse->setStartValue(frame);
    // Halfway through, a button of 100 by 40 is 90 by 36 about the same centre.
    pulse->setKeyValueAt(0.5, ui::scaledAboutCentre(frame, 0.9));
    pulse->setEndValue(frame);
    // The animation deletes itself when it stops, so no pointer is kept and a running one is
    // looked up by name.
    pulse->start(QAbstractAnimation::DeleteWhenStopped);
}

void UWDatePickerView::sureBtnClick()
{
    // A second confirmation during the fade must not reach the delegate again.
    if (m_closing)
        return;
    animationbegin(m_sureBtn);
    selectDate = timeFormat();
    if (UWDatePickerViewDelegate *target = delegate())
        target->getSelectDate(selectDate, type);
    fadeOut();
}

void UWDatePickerView::removeBtnClick()
{
    animationbegin(m_cannelBtn);
    fadeOut();
}

void UWDatePickerView::backGroundBtnClicked()
{
    fadeOut();
}

void UWDatePickerView::fadeOut()
{
    if (m_closing)
        return;
    m_closing = true;
    // Clicks during the fade go to whatever lies beneath the picker.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *fade = new QGraphicsOpacityEffect(this);
    setGraphicsEffect(fade);
    platform::Animations::animate(
        true, fade, "opacity", 0.0,
        [this] {
            hide();
            // Deletion waits for the event loop, as this runs from the animation of an effect that
            // the picker owns.
            deleteLater();
        },
        FadeMs);
}

void UWDatePickerView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Only the cover follows the picker here; the panel's size comes from layout().
    if (m_backGroundBtn)
        m_backGroundBtn->setGeometry(rect());
}

void UWDatePickerView::layout(int W, int H)
{
    // Lengths are written for a width of 375 and scaled: at 414, x(40) is 44.16, rounded to 44.
    const auto x = [W](qreal points) { return qRound(points * W / 375.0); };
    const int panelWidth = W - x(40);
    const int caption = x(44);
    const int wheel = qMin(qRound(H * 216.0 / 667.0), H / 2);
    const int buttons = x(60);
    // On a screen of 375 by 667 the panel is 335 wide and 44 + 216 + 60 = 320 high.
    m_backgVIew->resize(panelWidth, caption + wheel + buttons);

    m_todayDateLabel->setFont(platform::Fonts::system(W * 14 / 375.0));
    // Comes after the font and before the move, which centres by the adjusted size.
    m_todayDateLabel->adjustSize();
    m_todayDateLabel->move((panelWidth - m_todayDateLabel->width()) / 2, (caption - m_todayDateLabel->height()) / 2);
    m_datePickerView->setGeometry(0, caption, panelWidth, wheel);
    m_datePickerView->setFont(platform::Fonts::system(W * 17 / 375.0));

    // x(45) covers two outer margins and the gap, 15 each. At W = 375 each button is (335 - 45) /
    // 2 = 145 wide, one from 15 to 160 and the other from 175 to 320.
    const int buttonWidth = (panelWidth - x(45)) / 2;
    const int buttonTop = caption + wheel + (buttons - x(40)) / 2;
    m_cannelBtn->setGeometry(x(15), buttonTop, buttonWidth, x(40));
    m_sureBtn->setGeometry(panelWidth - x(15) - buttonWidth, buttonTop, buttonWidth, x(40));
    // The panel may have a new size, so it is centred again; during the first layout there is no
    // cover yet.
    if (m_backGroundBtn)
        m_backGroundBtn->addCentered(m_backgVIew, m_backgVIew->size());
}
