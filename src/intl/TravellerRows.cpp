/*
 * Holds the texts behind two editing pages as plain lists, one entry per row, apart from any
 * widget. Each class has a static row table that gives the key of every row; the constructor reads
 * a dictionary through it, setValue changes single entries, and the result goes back out through
 * the same table. TravellerRows writes into an existing dictionary, while ContactRows makes a new
 * one. Values and table are matched by index alone, so both must keep the same length and order.
 */
#include "TravellerRows.h"

#include "ui/DocumentTypes.h"

namespace intl {

namespace {

using Kind = EditorRow::Kind;

// Appends one value per row even when the key is missing or holds no string, so the list is always
// as long as the table and an index valid for one is valid for the other.
QStringList valuesOf(const QList<EditorRow> &rows, const QJsonObject &dictionary)
{
    QStringList values;
    for (const EditorRow &row : rows)
        values << dictionary.value(row.key).toString(QStringLiteral(""));
    return values;
}

} // namespace

const QList<EditorRow> &TravellerRows::rows()
{
    // The order must follow the Row enum, since its values are used as indexes: DocumentType is 1
    // and has to find "IP_PECLASS" in the second place.
    static const QList<EditorRow> rows{
        {QStringLiteral("姓名"), QStringLiteral("IP_PENAME"), Kind::Text, QStringLiteral("ico_user_name"),
         QStringLiteral("ico_user_name")},
        {QStringLiteral("证件类型"), QStringLiteral("IP_PECLASS"), Kind::Choice, QStringLiteral("ico_certificate_type"),
         QStringLiteral("ico_certificate_type")},
        {QStringLiteral("证件编号"), QStringLiteral("IP_PENO"), Kind::Text, QStringLiteral("ico_number"),
         QStringLiteral("ico_number")},
        {QStringLiteral("证件有效期"), QStringLiteral("IP_USEDAY"), Kind::Date, QStringLiteral("ico_change_date"),
         QStringLiteral("ico_certificate")},
        {QStringLiteral("电话"), QStringLiteral("user_Phone"), Kind::Text, QStringLiteral("ico_phone"),
         QStringLiteral("ico_phone")},
        {QStringLiteral("邮箱"), QStringLiteral("user_email"), Kind::Text, QStringLiteral("ico_email"),
         QStringLiteral("ico_email")},
        {QStringLiteral("性别"), QStringLiteral("IP_SEX"), Kind::Choice, QStringLiteral("ico_sex"),
         QStringLiteral("ico_sex")},
        {QStringLiteral("生日"), QStringLiteral("UC_BIRTHDAY"), Kind::Date, QStringLiteral("ico_change_date"),
         QStringLiteral("ico_certificate")},
        {QStringLiteral("国籍"), QStringLiteral("IP_COUNTRY"), Kind::Text, QStringLiteral("ico_user_guoji"),
         QStringLiteral("ico_user_guoji")},
    };
    return rows;
}

QStringList TravellerRows::choices(int row)
{
    if (row == DocumentType)
        return ui::documentTypes();
    if (row == Sex)
        return {QStringLiteral("男"), QStringLiteral("女")};
    return {};
}

QString TravellerRows::choiceTitle(int row)
{
    // Each row other than DocumentType gets the title for the sex, so the answer fits only the two
    // choice rows.
    return row == DocumentType ? QStringLiteral("请选择证件类型") : QStringLiteral("请选择性别");
}

TravellerRows::TravellerRows(const QJsonObject &traveller)
    : m_values(valuesOf(rows(), traveller))
{
}

void TravellerRows::setValue(int row, const QString &value)
{
    // A row outside the list is ignored, and a null text is stored as "", as the constructor does
    // for a missing key.
    if (row >= 0 && row < m_values.size())
        m_values[row] = value.isNull() ? QStringLiteral("") : value;
}

QDate TravellerRows::wheelStart(int row, const QDate &today) const
{
    // Only the first ten characters are parsed, so a time after the day does no harm: "2030-01-31
    // 08:00:00" starts the wheel at 31 January 2030. An empty or unreadable text gives an invalid
    // date and so today.
    const QDate day = QDate::fromString(value(row).left(10), QStringLiteral("yyyy-MM-dd"));
    return day.isValid() ? day : today;
}

void TravellerRows::writeInto(QJsonObject &traveller) const
{
    // Inserting replaces a key's old value, and rows left empty are written too, so a text the
    // user cleared is cleared in the dictionary as well.
    for (qsizetype i = 0; i < rows().size(); ++i)
        traveller.insert(rows()[i].key, m_values[i]);
}

const QList<EditorRow> &ContactRows::rows()
{
    static const QList<EditorRow> rows{
        {QStringLiteral("申请人姓名"), QStringLiteral("IP_PENAME"), Kind::Text, {}, {}},
        {QStringLiteral("申请人手机"), QStringLiteral("user_Phone"), Kind::Text, {}, {}},
        {QStringLiteral("申请人电话"), QStringLiteral("user_tel"), Kind::Text, {}, {}},
        {QStringLiteral("邮箱"), QStringLiteral("user_email"), Kind::Text, {}, {}},
        {QStringLiteral("邮编"), QStringLiteral("user_YB"), Kind::Text, {}, {}},
        {QStringLiteral("通信地址"), QStringLiteral("user_TX"), Kind::Text, {}, {}},
        {QStringLiteral("其它要求"), QStringLiteral("user_other"), Kind::Text, {}, {}},
    };
    return rows;
}

ContactRows::ContactRows(const QJsonObject &applicant)
    : m_values(valuesOf(rows(), applicant))
{
}

void ContactRows::setValue(int row, const QString &value)
{
    if (row >= 0 && row < m_values.size())
        m_values[row] = value.isNull() ? QStringLiteral("") : value;
}

QJsonObject ContactRows::dictionary() const
{
    // Starting from an empty object leaves behind whatever else the applicant's dictionary held,
    // such as "IP_UID"; a caller that needs those keys must keep the original.
    QJsonObject out;
    for (qsizetype i = 0; i < rows().size(); ++i)
        out.insert(rows()[i].key, m_values[i]);
    return out;
}

} // namespace intl
