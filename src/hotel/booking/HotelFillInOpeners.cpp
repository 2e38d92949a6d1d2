#include "HotelFillInOpeners.h"

#include "DBController.h"

#include "platform/NavigationController.h"
#include "travellers/AP_User_NameTableViewController.h"
#include "travellers/HotelUserController.h"
#include "ui/AP_TextEditingTwo.h"

#include <QJsonArray>
#include <QJsonObject>

namespace hotel::fillin {

void openGuestPicker(platform::NavigationController *navigation, const QString &title, const QList<QVariantMap> &guests,
                     std::function<void(const QList<QVariantMap> &)> chosen)
{
    auto *picker = new AP_User_NameTableViewController;
    picker->titleName = title;
    QJsonArray shown;
    for (const QVariantMap &guest : guests)
        shown.append(QJsonObject::fromVariantMap(guest));
    picker->mainUserArray = shown;
    picker->array.clear();
    picker->block = [chosen = std::move(chosen)](const QJsonArray &list) {
        QList<QVariantMap> picked;
        for (const QJsonValue &guest : list)
            picked.append(guest.toObject().toVariantMap());
        chosen(picked);
    };
    navigation->pushViewController(picker, true);
}

void openGuestEditor(platform::NavigationController *navigation, bool business, const QVariantMap &guest,
                     std::function<void(const QVariantMap &)> edited)
{
    auto *editor = new HotelUserController;
    editor->isType = business ? QStringLiteral("因公") : QStringLiteral("因私");
    editor->userDataArray.clear();
    editor->userDict = QJsonObject::fromVariantMap(guest);
    editor->block_User = [edited = std::move(edited)](const QList<QJsonObject> &, const QJsonObject &result) {
        edited(result.toVariantMap());
    };
    navigation->pushViewController(editor, true);
}

void openTextEditor(platform::NavigationController *navigation, const booking::FormRow &row,
                    std::function<void(const QString &)> written)
{
    auto *editor = new AP_TextEditingTwo;
    editor->setTitle(row.kind == booking::Kind::Message ? QStringLiteral("给审批人留言")
                                                        : QStringLiteral("请输入差旅事项"));
    editor->setContentText(row.placeholder);
    editor->setIsEdg(true);
    editor->setTheTextContent(row.value);
    editor->blockText = std::move(written);
    navigation->pushViewController(editor, true);
}

void openCardForm(platform::NavigationController *navigation, const QString &amount,
                  const QList<booking::FormRow> &rows, std::function<void(const QList<booking::FormRow> &)> saved)
{
    auto *form = new DBController;
    form->DBprice = amount;
    // The last save comes back filled; going back without saving changes nothing.
    form->mainDataArray = rows;
    form->DBuser = std::move(saved);
    navigation->pushViewController(form, true);
}

} // namespace hotel::fillin
