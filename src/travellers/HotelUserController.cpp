/*
 * Supplies the rows and the saved result for editing a hotel guest, on top of the base editor.
 * Rows are tagged with a kind, and the result is gathered by kind instead of position, because the
 * cost centre row exists on business trips alone.
 */
#include "HotelUserController.h"

#include "net/Reply.h"

HotelUserController::HotelUserController(QObject *parent)
    : AP_UserControllerViewController(parent)
{
}

QList<QJsonObject> HotelUserController::buildRows() const
{
    QList<QJsonObject> rows;
    rows.append(
        row(0, "证件信息", "ico_certificate", QStringLiteral("%1/%2").arg(dictText("userType"), dictText("userNo"))));
    if (isBusiness()) {
        QJsonObject cost = row(1, "成本中心", "ico_dep", dictText("CenterName"));
        // The centre's identifier travels on the row beside its name, and adjustResult reads it
        // back from there.
        cost.insert("ORG_ID", dictText("orgCenterID"));
        rows.append(cost);
    }
    rows.append(row(2, "项目编号", "ico_number", dictText("PE_PROJECTNO")));
    rows.append(row(3, "手机号", "ico_phone", dictText("USER_PHONE")));
    // Kind 5 sits at index 4 on a business trip and at index 3 otherwise, so look a row up by its
    // kind.
    rows.append(row(5, "国籍", "ico_user_guoji", dictText("HP_USER_COUNTRY")));
    return rows;
}

QString HotelUserController::placeholderOfKind(int, bool emptyValue) const
{
    return emptyValue ? QStringLiteral("请输入") : QString();
}

QJsonObject HotelUserController::adjustResult(QJsonObject result) const
{
    result.insert("PE_PROJECTNO", valueOfKind(2).value_or(QStringLiteral("")));
    result.insert("HP_USER_COUNTRY", valueOfKind(5).value_or(QStringLiteral("")));
    result.insert("orgCenterID",
                  isBusiness() ? mainDataArray.value(rowOfKind(1)).value("ORG_ID").toString() : QString());
    result.insert("CenterName", isBusiness() ? valueOfKind(1).value_or(QString()) : QString());
    // These keys have no row on this page, so whatever the incoming result held for them is
    // blanked.
    for (const char *key : {"PE_CHECKUSER", "PE_AREA", "PE_UATP_CARDNO", "PE_UATP_CARDTIME", "PE_TRAVEL_NO"})
        result.insert(QLatin1String(key), "");
    if (!isBusiness()) {
        result.insert("orgCenterID", "");
        result.insert("CenterName", "");
    }
    return result;
}
