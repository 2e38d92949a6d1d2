/*
 * Edits a single text field of the user's record, chosen by the variant's key. Loading the page
 * builds the field and then requests the current value, which is filled in when the reply arrives
 * unless the user has typed. Saving sends the user's id with that one value and leaves the page
 * unless the save failed; m_saving spans the time between request and reply.
 */
#include "UserFieldEditorViewController.h"

#include "AccountOperations.h"
#include "AccountReaders.h"
#include "AccountViews.h"
#include "UserInformationModel.h"
#include "platform/Alert.h"

#include "net/DataBase.h"
#include "net/RecordMapping.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"
#include "ui/Button.h"
#include "ui/EntryField.h"
#include "ui/ImageButton.h"
#include "ui/LineView.h"
#include "ui/Panel.h"
#include "ui/UIViewGeometry.h"

#include <QLineEdit>

UserFieldEditorViewController::UserFieldEditorViewController(Variant variant, QObject *parent)
    : NoNavViewController(parent)
    , m_variant(std::move(variant))
{
}

// The variant picks the vertical scale. On a 414 x 736 screen C is 672: screenUnits gives 736 /
// 667 = 1.103, otherwise 672 / 603 = 1.114, so a 40-unit field is 44.1 or 44.6 high. At 375 x 667
// both scales are 1.
UserFieldEditorViewController::Layout UserFieldEditorViewController::layout(int W, int H, const Variant &variant)
{
    const qreal C = H - 64;
    const qreal unit = variant.screenUnits ? H / 667.0 : C / 603;
    Layout l;
    const qreal top = variant.widthScaledTop ? W * 10.0 / 375 : C * 10 / 603;
    l.panel = QRectF(0, top, W, C * 150 / 603).toRect();
    const qreal x = W * 25.0 / 375, width = W * 325.0 / 375;
    l.field = QRectF(x, 25 * unit, width, 40 * unit).toRect();
    const qreal lineTop = 25 * unit + 40 * unit;
    l.line = QRectF(x, lineTop, width, variant.lineHeight).toRect();
    l.button = QRectF(x, lineTop + variant.lineHeight + 25 * unit, width, 40 * unit).toRect();
    return l;
}

void UserFieldEditorViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(m_variant.title);
    userId = DataBase().senderWithOpenRight_ID().value_or(QString());
    // Built before the request, because the reply is dropped when there is no field to fill.
    buildField();
    readData();
}

void UserFieldEditorViewController::buildField()
{
    const Layout frames = layout(platform::Screen::width(), platform::Screen::height(), m_variant);
    view()->setPalette(QPalette(QColor(235, 235, 235)));
    backView = ui::panel(frames.panel, view());
    textField = ui::entryField(frames.field, QStringLiteral("请输出"), backView);
    textField->setClearButtonEnabled(true);
    ui::lineView(frames.line, backView);
    ui::Button *button =
        ui::imageButton(frames.button, QStringLiteral("queding"), QStringLiteral("dian_queding"), backView);
    button->setStyleSheet(QStringLiteral("border-radius: 5px;"));
    connect(button, &QPushButton::clicked, this, [this] { saveField(); });
    sureBtn = button;
}

void UserFieldEditorViewController::readData()
{
    account::userInformation(this, [this](const net::Reply &reply) {
        // What the user typed meanwhile wins over the fetched value.
        if (!textField || textField->isModified())
            return;
        const auto read = account::readUserInformation(reply);
        // Without a reply the field is left empty.
        const SysUserModel user = read.succeeded() ? read.data.Sys_User : SysUserModel{};
        // Looked up by name, so one reader serves every variant; a key the record lacks gives an
        // empty text.
        textField->setText(net::dictionaryFrom(user).value(m_variant.key).toString());
    });
}

void UserFieldEditorViewController::saveField()
{
    if (textField->text().isEmpty()) {
        platform::Alert::show(QStringLiteral("输入不能为空!"), QString(), {});
        return;
    }
    // A second tap while a save is under way sends nothing.
    if (m_saving)
        return;
    m_saving = true;
    // Only the id and the edited value are sent, not the other fields fetched with them.
    const QJsonObject user{{"USER_UID", userId}, {m_variant.key, textField->text()}};
    account::saveUser(user, this, [this](const net::Reply &reply) { saved(reply); });
}

void UserFieldEditorViewController::saved(const net::Reply &reply)
{
    // Reset before the outcome is looked at, so after a failure the page stays with its text and
    // the button works again.
    m_saving = false;
    if (const auto read = account::readUserSaved(reply); read.outcome == account::SaveOutcome::Failed) {
        platform::Alert::show(read.message, QString(), {});
        return;
    }
    if (platform::NavigationController *navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
