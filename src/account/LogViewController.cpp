/*
 * Signs a user in and decides what is kept of the login. At load the page is built and the
 * remembered login filled in: number and name at once, the password from the file's leftover entry
 * or later from the secure store. The login button copies the fields into logModel and sends it;
 * the reply writes the session files and, on success, keeps or forgets the login before the main
 * interface opens. The reply handlers read logModel and not the fields, so what is stored is what
 * was submitted.
 */
#include "LogViewController.h"

#include "AccountOperations.h"
#include "AccountReaders.h"
#include "RememberedLogin.h"
#include "SessionEnd.h"
#include "SysUserModel.h"
#include "correctPswViewController.h"
#include "platform/Alert.h"
#include "ui/LoadingScope.h"

#include "net/DataBase.h"
#include "net/RecordMapping.h"
#include "net/Reply.h"
#include "platform/ColorView.h"
#include "platform/ImageView.h"
#include "platform/KeyboardAvoidance.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"
#include "platform/Window.h"
#include "ui/AP_MyUtil.h"
#include "ui/AppRoutes.h"
#include "ui/Button.h"
#include "ui/EntryField.h"
#include "ui/ImageButton.h"
#include "ui/LineView.h"
#include "ui/UIButtonAP.h"
#include "ui/UIViewGeometry.h"

#include <QEvent>
#include <QJsonArray>
#include <QLineEdit>

namespace {

// Keys into saveStock. They must match the keys RememberedLogin::keep writes; a lookup under
// another spelling yields an empty value, not an error.
const QString kCode = QStringLiteral("CODE");
const QString kName = QStringLiteral("NAME");
const QString kKeepPsw = QStringLiteral("keepPsw");

// Room the keyboard's bar takes above the keyboard.
constexpr int KeyboardMargin = 50;

} // namespace

LogViewController::LogViewController(QObject *parent)
    : platform::ViewController(parent)
{
}

// Goes through the route the app has registered; when none is set, nothing happens and the login
// page stays.
void LogViewController::loginSucceeded()
{
    if (const auto show = ui::AppRoutes::shared().showMainInterface)
        show();
}

// The session ends first, even when there is no key window to show a login page in. isRequest is
// set before the page becomes part of the window, because readUserInfoFromFile consults it while
// the page loads.
void LogViewController::showAfterSession(const QString &isRequest)
{
    account::endSession();
    if (platform::Window *window = platform::Window::keyWindow()) {
        auto *login = new LogViewController;
        login->isRequest = isRequest;
        window->setRootViewController(new platform::NavigationController(login));
    }
}

// Scales every frame from the screen size. At 375 x 667 the factors drop out: the logo starts at
// 111 and is 35 high, and the panel starts at 111 + 35 + 52 = 198 and is 240 high. Fields, lines
// and the login button are in the panel's coordinates; the logo, the panel and the two buttons
// below it are in the page's.
LogViewController::Layout LogViewController::layout(int W, int H)
{
    Layout l;
    const qreal logoTop = H * 111.0 / 667, logoHeight = H * 35.0 / 667;
    l.logo = QRectF(0, logoTop, W, logoHeight).toRect();
    const qreal pw = W, ph = H * 240.0 / 667;
    l.panel = QRectF(0, logoTop + logoHeight + H * 52.0 / 667, pw, ph).toRect();

    // Inside the panel, widths are fractions of its width and heights fractions of its height.
    // With a panel 240 high a field is 240 * 32.5 / 334 = 23.4 high and the gap 18.0, so the
    // fields start at about 21.6, 62.9 and 104.2.
    const qreal fx = pw * 15 / 334, fw = pw * 303 / 334, fh = ph * 32.5 / 334, gap = ph * 25 / 334;
    qreal y = ph * 30 / 334;
    for (QRect &field : l.fields) {
        field = QRectF(fx, y, fw, fh).toRect();
        y += fh + gap;
    }
    // The lines are spaced by their own step, a field plus 26/334 of the panel, slightly more than
    // the fields' step with 25/334. At a height of 240 the first line lies 5.0 below the first
    // field.
    const qreal firstBottom = ph * 30 / 334 + fh;
    for (int i = 0; i < 3; ++i)
        l.lines[i] = QRectF(fx, firstBottom + ph * 7 / 334 + i * (fh + ph * 26 / 334), fw, 0.6).toRect();
    // Bottom of the third field: top margin, three fields and the two gaps between them. The extra
    // gap left in y by the loop above is not counted.
    const qreal pswBottom = ph * 30 / 334 + 3 * fh + 2 * gap;
    l.loginButton = QRectF(fx, pswBottom + ph * 55 / 334, fw, H * 44.0 / 667).toRect();

    // Uses the unrounded panel height; at 375 x 667 both lower buttons start at 198 + 240 + 15 =
    // 453.
    const qreal belowPanel = l.panel.y() + ph + H * 15.0 / 667;
    l.keepButton = QRectF(-W / 30.0, belowPanel, pw / 3 + 30, 50).toRect();
    l.forgetButton = QRectF(W * 260.0 / 375, belowPanel, pw / 3, 50).toRect();
    return l;
}

// Fields and buttons have to exist before readUserInfoFromFile, which writes into them and sets
// the keep button.
void LogViewController::viewDidLoad()
{
    setTitle(QStringLiteral("登录"));
    QWidget *page = view();
    page->setPalette(QPalette(QColor(235, 235, 235)));
    setTapEndsEditing(); // a tap anywhere on the page, controls included

    const Layout frames = layout(platform::Screen::width(), platform::Screen::height());
    ui::AP_MyUtil::createImageViewFrame(frames.logo, QStringLiteral("icon_log_logo"), page);
    auto *panel = new platform::ColorView(Qt::white, page);
    panel->setGeometry(frames.panel);
    buildFields(frames, panel);
    buildButtons(frames, panel);

    // The starting state when nothing is remembered; a stored keepPsw replaces it in the next
    // step.
    keepPsw = true;
    keepBtn->setSelected(true);
    readUserInfoFromFile();
}

void LogViewController::buildFields(const Layout &frames, QWidget *panel)
{
    using ui::AP_MyUtil;
    numberField = AP_MyUtil::createTextField(frames.fields[0], QStringLiteral("客 户 编 号"), 0,
                                             QStringLiteral("icon_logo_visitornum"), panel);
    UserNameField = AP_MyUtil::createTextField(frames.fields[1], QStringLiteral("用   户   名"), 1,
                                               QStringLiteral("icon_logo_visitorname"), panel);
    pswField = AP_MyUtil::createTextField(frames.fields[2], QStringLiteral("密         码"), 2,
                                          QStringLiteral("icon_logo_password"), panel);
    pswField->setEchoMode(QLineEdit::Password);
    pswField->setClearButtonEnabled(false);

    // A field stays above the keyboard, measured from the top of its panel.
    m_keyboardAvoidance = new platform::KeyboardAvoidance(view(), 0);
    m_keyboardAvoidance->setGap(KeyboardMargin);
    m_keyboardAvoidance->setFieldBottom([](QWidget *field) { return field->y() + field->height(); });

    // In the order of the frames, so that entry i gets line i.
    const QList<platform::TextField *> fields{numberField, UserNameField, pswField};
    for (int i = 0; i < 3; ++i) {
        platform::TextField *field = fields[i];
        field->setFrame(false);
        // Return ends the editing in each of the three fields; it neither moves to the next one
        // nor signs in.
        field->shouldReturn = [this] {
            viewTapped();
            return true;
        };
        // Installed on all three fields, though applyEditingRules acts only on the number and the
        // name. Returning true lets the change through.
        field->shouldChangeCharacters = [this, field](int, int, const QString &) {
            applyEditingRules(field, field->textBeforeChange());
            return true;
        };
        // The password's clear button shows only while it is being edited.
        connect(field, &platform::TextField::didBeginEditing, this, [this, field] {
            m_keyboardAvoidance->fieldBeganEditing(field);
            if (field == pswField)
                field->setClearButtonEnabled(true);
        });
        connect(field, &platform::TextField::didEndEditing, this, [this, field] {
            m_keyboardAvoidance->editingEnded();
            if (field == pswField)
                field->setClearButtonEnabled(false);
        });
        ui::lineView(frames.lines[i], panel);
    }
}

void LogViewController::buildButtons(const Layout &frames, QWidget *panel)
{
    // Scales with the width: 14 on a screen 375 wide, about 15.5 on one 414 wide.
    const qreal font = platform::Screen::width() * 14.0 / 375;
    loginBtn =
        ui::imageButton(frames.loginButton, QStringLiteral("denglu1"), QStringLiteral("dengluanniudianji"), panel);
    connect(loginBtn, &QPushButton::clicked, this, [this] { login(); });

    // This button and the next are children of the page, not of the panel, because their frames
    // lie below it.
    keepBtn =
        ui::UIButtonAP::initWithFrame(frames.keepButton, QStringLiteral(" 记住登录用户"), QStringLiteral("#6d6d6d"),
                                      font, QStringLiteral("remember"), QStringLiteral("icon_log_unremeber"), view());
    connect(keepBtn, &QPushButton::clicked, this, [this] { keeppsw(); });

    forgetBtn = ui::UIButtonAP::initWithFrame(frames.forgetButton, QStringLiteral("忘记密码？"),
                                              QStringLiteral("#6d6d6d"), font, {}, {}, view());
    connect(forgetBtn, &QPushButton::clicked, this, [this] { forgetAct(); });
}

// Done at each appearance and not once at load, so the bar is hidden again on the way back from
// the password reset page.
void LogViewController::viewWillAppear(bool animated)
{
    if (platform::NavigationController *navigation = navigationController())
        navigation->setNavigationBarHidden(true, animated);
}

// Fills in as much as the remembered login allows. Without a file the fields stay empty; with
// keepPsw false, or missing and so read as false, only the button changes; after a password change
// the number and the name are filled but the password is not.
void LogViewController::readUserInfoFromFile()
{
    QString legacyPassword;
    saveStock = RememberedLogin::read(&legacyPassword);
    if (!saveStock)
        return;
    keepPsw = saveStock->value(kKeepPsw).toBool();
    keepBtn->setSelected(keepPsw);
    if (!keepPsw)
        return;
    numberField->setText(saveStock->value(kCode).toString());
    UserNameField->setText(saveStock->value(kName).toString());
    if (!isRequest.isEmpty())
        return;
    // A password just moved out of the file is at hand and is used directly; otherwise the store
    // is asked and answers through fillRememberedPassword.
    if (!legacyPassword.isEmpty())
        pswField->setText(legacyPassword);
    else
        RememberedLogin::readPassword(this,
                                      [this](std::optional<QString> password) { fillRememberedPassword(password); });
}

// Runs only after readUserInfoFromFile has found a stock, which is why saveStock is dereferenced
// unchecked. The password is filled in only while its field is empty and the number and name are
// still the remembered ones, so it is not paired with another account.
void LogViewController::fillRememberedPassword(const std::optional<QString> &password)
{
    // The user may have begun typing while the store answered.
    const bool untouched = pswField->text().isEmpty() && numberField->text() == saveStock->value(kCode).toString()
        && UserNameField->text() == saveStock->value(kName).toString();
    if (password && untouched)
        pswField->setText(*password);
}

// Drops what belongs to another account. The comparison uses the text before the change: with
// "anna" remembered, the first added letter leaves the password alone, since before is still
// "anna"; the next one finds "annab" and clears it. A differing customer number clears the user
// name as well. Without a remembered login nothing is cleared.
void LogViewController::applyEditingRules(platform::TextField *field, const QString &before)
{
    if (!saveStock)
        return;
    if (field == UserNameField && before != saveStock->value(kName).toString()) {
        pswField->clear();
    } else if (field == numberField && before != saveStock->value(kCode).toString()) {
        pswField->clear();
        UserNameField->clear();
    }
}

// Takes the fields' texts into logModel once; the request and all that is later stored come from
// there.
void LogViewController::login()
{
    viewTapped();
    logModel.CODE = numberField->text();
    logModel.NAME = UserNameField->text();
    logModel.PW = pswField->text();
    loginRequest();
}

// An unset value counts as empty. One empty value is enough to show the alert and send nothing.
void LogViewController::loginRequest()
{
    if (logModel.CODE.value_or(QString()).isEmpty() || logModel.NAME.value_or(QString()).isEmpty()
        || logModel.PW.value_or(QString()).isEmpty()) {
        platform::Alert::show(QStringLiteral("输入不能为空"), QString(), {});
        return;
    }
    logRequestModel.Params = logModel;
    logRequestModel.FunName = QStringLiteral("Login_Ops");
    account::signIn(logModel, this, ui::whileLoading([this](const net::Reply &reply) { loginReplied(reply); }));
}

// Unanswered leaves every stored file as it was. SignedIn and Refused both go through
// keepSessionFiles, but only SignedIn touches the remembered login.
void LogViewController::loginReplied(const net::Reply &reply)
{
    const auto read = account::readSignIn(reply);
    switch (read.outcome) {
    case account::SignInOutcome::Unanswered:
        platform::Alert::show(read.message, QString(), {});
        return;
    case account::SignInOutcome::SignedIn:
        // Files and remembered login are written before loginSucceeded, so they are in place when
        // the main interface is built.
        keepSessionFiles(read.data);
        // With the option off, a login remembered earlier is removed too, not just left without an
        // update.
        if (keepPsw)
            keepLoginUserData();
        else
            RememberedLogin::forget();
        loginSucceeded();
        return;
    case account::SignInOutcome::Refused:
        keepSessionFiles(read.data);
        if (!read.message.isEmpty())
            platform::Alert::show(read.message, QString(), {});
        return;
    }
}

// An empty uid leaves an existing "UserID.sql" untouched, while the customer number is written in
// either case.
void LogViewController::keepSessionFiles(const QString &uid)
{
    if (!uid.isEmpty())
        DataBase().senderWithKeepCatalogue(QStringLiteral("UserID.sql"), uid);
    keepUserNumber();
}

void LogViewController::keepLoginUserData()
{
    RememberedLogin::keep(logModel.CODE.value_or(QString()), logModel.NAME.value_or(QString()),
                          logModel.PW.value_or(QString()));
}

void LogViewController::keepUserNumber()
{
    DataBase().senderWithKeepCatalogue(QStringLiteral("UserNumber.sql"), logModel.CODE.value_or(QString()));
}

// The button's state leads and keepPsw follows it. Nothing is stored here; the choice takes effect
// at the next successful sign-in.
void LogViewController::keeppsw()
{
    keepBtn->setSelected(!keepBtn->isSelected());
    keepPsw = keepBtn->isSelected();
}

// The block holds a guarded pointer, so it does nothing if the password field is gone by the time
// it is called.
void LogViewController::forgetAct()
{
    auto *reset = new correctPswViewController;
    QPointer<platform::TextField> password = pswField;
    reset->popBlock = [password] {
        if (password)
            password->clear();
    };
    // The new page has no parent, so without a navigation controller to take it, it must be
    // deleted here.
    if (platform::NavigationController *navigation = navigationController())
        navigation->pushViewController(reset, true);
    else
        delete reset;
}

void LogViewController::viewTapped()
{
    endEditing();
}
