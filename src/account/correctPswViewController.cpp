/*
 * Resets a forgotten password with the customer number, the mobile number, a code sent on request
 * and the new password. Asking for a code and sending the reset are separate roads: the first
 * starts a countdown that holds back the next code request, the second checks that the fields are
 * filled and sends them. The countdown rests on the timer, the seconds left and the code button,
 * which change together. The outcome of the reset decides whether the page stays open or closes,
 * and whether popBlock runs.
 */
#include "correctPswViewController.h"

#include "AccountOperations.h"
#include "AccountReaders.h"
#include "AccountViews.h"

#include "platform/Alert.h"
#include "platform/Fonts.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"
#include "platform/Timer.h"
#include "ui/AP_MyUtil.h"
#include "ui/Button.h"
#include "ui/EntryField.h"
#include "ui/ImageButton.h"
#include "ui/LineView.h"
#include "ui/Panel.h"
#include "ui/UIViewGeometry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kCodeTitle = QStringLiteral("获取验证码");

} // namespace

correctPswViewController::correctPswViewController(QObject *parent)
    : NoNavViewController(parent)
{
}

// With W = 375 and H = 667 the four rows start at 15, 66.5, 118 and 169.5 in the panel and are
// 36.5 high. Each line then falls on the lower edge of its row, the first at 15 + 36.5 = 51.5,
// which is also the pitch.
correctPswViewController::Layout correctPswViewController::layout(int W, int H)
{
    Layout l;
    const qreal below = H - 64;
    const qreal pitch = below * 51.5 / 603, rowHeight = below * 36.5 / 603, top = below * 15 / 603;
    l.panel = QRectF(0, below * 10 / 603, W, below * 297 / 603).toRect();
    const qreal fieldX[] = {W * 85.0 / 375, W * 85.0 / 375, W * 85.0 / 375, W * 17.0 / 71};
    const qreal fieldW[] = {W * 255.0 / 375, W * 260.0 / 375, W * 260.0 / 375, W * 260.0 / 375};
    for (int i = 0; i < 4; ++i) {
        l.labels[i] = QRectF(W * 25.0 / 375, top + i * pitch, W / 6.0, rowHeight).toRect();
        l.fields[i] = QRectF(fieldX[i], top + i * pitch, fieldW[i], rowHeight).toRect();
        l.lines[i] = QRectF(W * 25.0 / 375, (i + 1) * pitch, W * 325.0 / 375, 0.6).toRect();
    }
    l.codeButton = QRectF(0, 0, W * 107.0 / 375, below * 32 / 603).toRect();
    // QRect::bottom() is the last row inside the rectangle, so 1 is added to reach the field's
    // real lower edge before the spacing.
    l.confirmButton =
        QRectF(W * 25.0 / 375, l.fields[3].bottom() + 1 + W * 20.0 / 375, W * 325.0 / 375, below * 44 / 603).toRect();
    return l;
}

void correctPswViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("重置密码"));
    // Has to be set before the first countdown, because timers only counts down from it.
    seconds = CountdownSeconds;
    const Layout frames = layout(platform::Screen::width(), platform::Screen::height());
    restPswBackView = ui::panel(frames.panel, view());
    buildFields(frames);
    auto *confirm = ui::imageButton(frames.confirmButton, QStringLiteral("queding"), QStringLiteral("dian_queding"),
                                    restPswBackView);
    connect(confirm, &QPushButton::clicked, this, [this] { requestBtnAct(); });
}

void correctPswViewController::buildFields(const Layout &frames)
{
    const QString titles[] = {QStringLiteral("客户编号"), QStringLiteral("手  机  号"), QStringLiteral("验  证  码"),
                              QStringLiteral("新  密  码")};
    const qreal font = platform::Screen::width() * 14.0 / 375;
    for (int i = 0; i < 4; ++i) {
        QLabel *label = ui::AP_MyUtil::createLabelFrame(frames.labels[i], titles[i], account::grey109(),
                                                        Qt::AlignLeft | Qt::AlignVCenter, 1, restPswBackView);
        label->setFont(platform::Fonts::system(font));
        ui::lineView(frames.lines[i], restPswBackView);
    }
    numField = ui::entryField(frames.fields[0], QStringLiteral("请输入客户编号"), restPswBackView);
    MobilePhoneField = ui::entryField(frames.fields[1], QStringLiteral("请输入注册或绑定的手机号"), restPswBackView);
    MobilePhoneField->setInputMethodHints(Qt::ImhDigitsOnly);
    validationField = ui::entryField(frames.fields[2], QStringLiteral("请输入验证码"), restPswBackView);
    pswField = ui::secretField(frames.fields[3], QStringLiteral("请输入6-12位数组或字母"), restPswBackView);

    // The code button sits at the right end of the code field.
    validationBtn = new QPushButton(kCodeTitle, validationField);
    const QRect button = frames.codeButton;
    // The button is a child of the field, so its position is in the field's own coordinates. A
    // field 260 wide with a button 107 wide puts it at x = 153.
    validationBtn->setGeometry(validationField->width() - button.width(),
                               (validationField->height() - button.height()) / 2, button.width(), button.height());
    validationBtn->setFont(platform::Fonts::system(font));
    validationBtn->setStyleSheet(QStringLiteral("QPushButton { background: #079ceb; color: white; border: none;"
                                                " border-radius: %1px; }")
                                     .arg(qRound(platform::Screen::width() * 5.0 / 375)));
    // The right margin keeps the typed code from running under the button.
    validationField->setTextMargins(0, 0, button.width(), 0);
    connect(validationBtn, &QPushButton::clicked, this, [this] { validationAct(); });
}

void correctPswViewController::validationAct()
{
    // One code at a time: a request on its way or a countdown running keeps the next away.
    if (m_requestingCode || timer)
        return;
    if (MobilePhoneField->text().isEmpty() || numField->text().isEmpty()) {
        platform::Alert::show(QStringLiteral("请输入客户编号或手机号"), QString(), {});
        return;
    }
    const QString mobile = MobilePhoneField->text();
    m_requestingCode = true;
    account::askResetCode(mobile, this, [this](const net::Reply &reply) {
        // The flag is dropped before the reply is read, and after a success the countdown takes
        // over as the guard within the same callback. After a failure neither is set, so the user
        // can ask again at once.
        m_requestingCode = false;
        codeReplied(reply);
    });
}

void correctPswViewController::codeReplied(const net::Reply &reply)
{
    const net::Result<> read = account::readResetCode(reply);
    if (read.succeeded()) {
        ui::endEditing({numField, MobilePhoneField});
        // Starts before the alert is shown, so the wait does not depend on when the user answers
        // it.
        startCountdown();
    }
    platform::Alert::show(read.message, QString(), {});
}

void correctPswViewController::startCountdown()
{
    if (timer)
        return;
    timer = platform::Timer::scheduled(1.0, true, this, [this] { timers(); });
    validationBtn->setEnabled(false);
}

// Runs once a second while the timer lives. The first number shown is one below CountdownSeconds;
// at 0 the timer stops, and the count, title and button return to their starting state for the
// next code.
void correctPswViewController::timers()
{
    --seconds;
    validationBtn->setText(QString::number(seconds));
    if (seconds > 0)
        return;
    stopCountdown();
    seconds = CountdownSeconds;
    validationBtn->setText(kCodeTitle);
    validationBtn->setEnabled(true);
}

void correctPswViewController::stopCountdown()
{
    if (timer)
        timer->invalidate();
    // validationAct and startCountdown take a set timer for a running countdown, so it has to be
    // cleared as well as stopped.
    timer = nullptr;
}

void correctPswViewController::viewDidDisappear(bool)
{
    stopCountdown();
}

void correctPswViewController::requestBtnAct()
{
    endEditing();
    // One message covers all four fields, so the order of these tests does not matter to the user.
    if (pswField->text().size() < account::MinimumPasswordLength || numField->text().isEmpty()
        || validationField->text().isEmpty() || MobilePhoneField->text().isEmpty()) {
        platform::Alert::show(QStringLiteral("输入不能为空，新密码请输入6-12位数组或字母"), QString(), {});
        return;
    }
    account::resetPassword(numField->text(), MobilePhoneField->text(), validationField->text(), pswField->text(), this,
                           [this](const net::Reply &reply) { resetReplied(reply); });
}

// Failed and Reset both close the page once the alert is answered, but only Reset lets popBlock
// run. Refused shows the message and stays, so the input can be corrected and sent again.
void correctPswViewController::resetReplied(const net::Reply &reply)
{
    QPointer<correctPswViewController> self(this);
    const auto read = account::readPasswordReset(reply);
    switch (read.outcome) {
    case account::ResetOutcome::Failed:
    case account::ResetOutcome::Reset: {
        const bool reset = read.outcome == account::ResetOutcome::Reset;
        // The page may be gone by the time the alert is answered, hence the guarded pointer. The
        // outcome is copied as a plain flag because read ends with this method.
        platform::Alert::show(read.message, QString(), {QStringLiteral("确定")}, [self, reset](int) {
            if (self)
                self->leave(reset);
        });
        return;
    }
    case account::ResetOutcome::Refused:
        platform::Alert::show(read.message, QString(), {});
        return;
    }
}

void correctPswViewController::leave(bool callBack)
{
    // popBlock is optional and runs before the pop, while this page is still on the navigation
    // stack.
    if (callBack && popBlock)
        popBlock();
    if (platform::NavigationController *navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
