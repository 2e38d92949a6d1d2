/*
 * Creates the pages that edit one part of the order, fills them from the values passed in and
 * pushes them. Each opener sets its page up before the push and returns it, so the caller can
 * connect to its answer. The navigation pointer is used unchecked, so callers must test it first.
 */
#include "HotelFillInOpeners.h"

#include "DBController.h"

#include "platform/NavigationController.h"
#include "travellers/AP_User_NameTableViewController.h"
#include "travellers/HotelUserController.h"
#include "ui/AP_TextEditingTwo.h"

#include <QJsonObject>

namespace hotel::fillin {

AP_User_NameTableViewController *openGuestPicker(platform::NavigationController *navigation, const QString &title,
                                                 const QList<QVariantMap> &guests)
{
    auto *picker = new AP_User_NameTableViewController;
    picker->titleName = title;
    QJsonArray shown;
    // The picker takes JSON, so the form's variant maps are converted here and guestsOf() converts
    // the answer back.
    for (const QVariantMap &guest : guests)
        shown.append(QJsonObject::fromVariantMap(guest));
    picker->mainUserArray = shown;
    picker->array.clear();
    navigation->pushViewController(picker, true);
    return picker;
}

// Order and count are kept: an entry that is not a JSON object becomes an empty guest and is not
// skipped.
QList<QVariantMap> guestsOf(const QJsonArray &picked)
{
    QList<QVariantMap> guests;
    for (const QJsonValue &guest : picked)
        guests.append(guest.toObject().toVariantMap());
    return guests;
}

HotelUserController *openGuestEditor(platform::NavigationController *navigation, bool business,
                                     const QVariantMap &guest)
{
    auto *editor = new HotelUserController;
    editor->isType = business ? QStringLiteral("因公") : QStringLiteral("因私");
    editor->userDataArray.clear();
    editor->userDict = QJsonObject::fromVariantMap(guest);
    navigation->pushViewController(editor, true);
    return editor;
}

AP_TextEditingTwo *openTextEditor(platform::NavigationController *navigation, const booking::FormRow &row)
{
    auto *editor = new AP_TextEditingTwo;
    // Any kind other than Message gets the travel matter title, so a new text row needs its own
    // case.
    editor->setTitle(row.kind == booking::Kind::Message ? QStringLiteral("给审批人留言")
                                                        : QStringLiteral("请输入差旅事项"));
    editor->setContentText(row.placeholder);
    editor->setIsEdg(true);
    editor->setTheTextContent(row.value);
    navigation->pushViewController(editor, true);
    return editor;
}

DBController *openCardForm(platform::NavigationController *navigation, const QString &amount,
                           const QList<booking::FormRow> &rows)
{
    auto *form = new DBController;
    form->DBprice = amount;
    // The last save comes back filled; going back without saving changes nothing.
    form->mainDataArray = rows;
    // The amount and rows are in place before the page is shown.
    navigation->pushViewController(form, true);
    return form;
}

} // namespace hotel::fillin
