/*
 * Lets the user replace the password by giving the old one and the new one twice. The confirm
 * button runs the local checks first, and only input that passes them is sent. A refused change
 * leaves the fields as they are for another try, while a successful one leads to the login page
 * once its alert is answered.
 */
#include "changePSWViewController.h"

#include "AccountOperations.h"
#include "AccountReaders.h"
#include "AccountViews.h"
#include "LogViewController.h"

#include "platform/Alert.h"
#include "platform/Screen.h"
#include "ui/AP_MyUtil.h"
#include "ui/Button.h"
#include "ui/EntryField.h"
#include "ui/ImageButton.h"
#include "ui/LineView.h"
#include "ui/Panel.h"
#include "ui/UIViewGeometry.h"

#include <QLineEdit>

changePSWViewController::changePSWViewController(QObject *parent)
    : NoNavViewController(parent)
{
}

// Inside the panel the heights are shares of 297. The fields start at 15, 71.5 and 128, a pitch of
// 56.5 made of the field's 36.5 and the gap of 20, and the icons keep the same pitch. The lines
// lie at 59, 118 and 177, since each step is the first field's bottom, 51.5, plus 7.5.
changePSWViewController::Layout changePSWViewController::layout(int W, int H)
{
    Layout l;
    const qreal below = H - 64;
    const qreal pw = W, ph = below * 247 / 603;
    l.panel = QRectF(0, below * 10 / 603, pw, ph).toRect();
    const qreal fx = pw * 11 / 71, fw = pw * 58 / 71, fh = ph * 36.5 / 297, gap = ph * 20 / 297;
    qreal y = ph * 15 / 297;
    for (int i = 0; i < 3; ++i) {
        l.fields[i] = QRectF(fx, y, fw, fh).toRect();
        l.icons[i] = QRectF(pw * 4 / 71, ph * 20 / 297 + i * (ph * 56.5 / 297), pw * 4 / 71, ph * 20 / 297).toRect();
        y += fh + gap;
    }
    const qreal oldBottom = ph * 15 / 297 + fh;
    for (int i = 0; i < 3; ++i)
        l.lines[i] = QRectF(pw * 3 / 71, (i + 1) * (oldBottom + ph * 7.5 / 297), pw * 65 / 71, 0.6).toRect();
    // The loop has added a gap after the last field too, so it is taken off again: 184.5 − 20 =
    // 164.5, and the button starts at 202.
    const qreal confirmBottom = y - gap;
    l.button = QRectF(pw * 3 / 71, confirmBottom + ph * 37.5 / 297, pw * 65 / 71, below * 44 / 603).toRect();
    return l;
}

void changePSWViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("修改密码"));
    const Layout frames = layout(platform::Screen::width(), platform::Screen::height());
    PswBackView = ui::panel(frames.panel, view());
    OldPSWField = ui::secretField(frames.fields[0], QStringLiteral("请输入原密码"), PswBackView);
    NewField = ui::secretField(frames.fields[1], QStringLiteral("请输入新密码,6-12位数组或字母"), PswBackView);
    NewsField = ui::secretField(frames.fields[2], QStringLiteral("再次输入新密码"), PswBackView);
    const QString icons[] = {QStringLiteral("icon_old_password"), QStringLiteral("icon_new_password-0"),
                             QStringLiteral("icon_queren_password")};
    for (int i = 0; i < 3; ++i) {
        ui::AP_MyUtil::createImageViewFrame(frames.icons[i], icons[i], PswBackView);
        ui::lineView(frames.lines[i], PswBackView);
    }
    auto *confirm =
        ui::imageButton(frames.button, QStringLiteral("queding"), QStringLiteral("dian_queding"), PswBackView);
    connect(confirm, &QPushButton::clicked, this, [this] { requestBtnAction(); });
}

// The order decides which message shows when several rules are broken. The empty repeat is tested
// before the comparison, so it gets its own message instead of the mismatch one. An empty result
// means the input may be sent.
QString changePSWViewController::invalidInput() const
{
    if (OldPSWField->text().isEmpty())
        return QStringLiteral("原密码不可为空");
    if (NewField->text().size() < account::MinimumPasswordLength)
        return QStringLiteral("请输入新密码,6-12位数组或字母");
    if (NewsField->text().isEmpty())
        return QStringLiteral("请再输入新密码");
    if (NewField->text() != NewsField->text())
        return QStringLiteral("两次输入的新密码不一致");
    return {};
}

void changePSWViewController::requestBtnAction()
{
    endEditing();
    if (const QString problem = invalidInput(); !problem.isEmpty()) {
        platform::Alert::show(problem, QString(), {});
        return;
    }
    account::changePassword(OldPSWField->text(), NewField->text(), this,
                            [this](const net::Reply &reply) { replied(reply); });
}

void changePSWViewController::replied(const net::Reply &reply)
{
    const net::Result<> read = account::readPasswordChange(reply);
    if (!read.succeeded()) {
        platform::Alert::show(read.message, QString(), {});
        return;
    }
    // The alert can outlive the page, so the button's handler holds a guarded pointer and does
    // nothing once the page is gone.
    platform::Alert::show(read.message, QString(), {QStringLiteral("确定")}, [self = QPointer(this)](int) {
        if (self)
            self->showNewLoginPage();
    });
}

void changePSWViewController::showNewLoginPage()
{
    // The session ends with the old password, as on every other road out of it:
    // the new login page stands alone, with nothing under it to go back to.
    LogViewController::showAfterSession(QStringLiteral("修改密码"));
}
