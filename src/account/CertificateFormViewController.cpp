/*
 * Builds the form for one identity document and turns its rows back into a record. textsOf lays a
 * record out as row texts, formRecord reads the rows back, and invalidInput judges the record that
 * formRecord makes. Edits of the number are put to textField, which looks at the inserted text
 * alone.
 */
#include "CertificateFormViewController.h"

#include "ProfileViews.h"
#include "UserLists.h"

#include "ui/DocumentTypes.h"
#include "ui/FormField.h"

#include <QLineEdit>

namespace {

// Only "A"-"Z", "a"-"z" and "0"-"9"; an empty replacement, a deletion, always passes.
bool isLettersAndDigits(const QString &replacement)
{
    // Compares plain ranges because QChar's own letter test would also let Chinese characters
    // through. "12a" passes; "12-3" fails at the hyphen.
    for (const QChar c : replacement) {
        const char16_t u = c.unicode();
        const bool letter = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
        if (!letter && !(u >= u'0' && u <= u'9'))
            return false;
    }
    return true;
}

const QString kTypeTitle = QStringLiteral("证件类型");
// Positions in the row list given to the base constructor: a row moved there needs its index
// changed here.
constexpr int kTypeRow = 0;
constexpr int kDateRow = 3;
} // namespace

const QStringList &CertificateFormViewController::types()
{
    return ui::documentTypes();
}

CertificateFormViewController::CertificateFormViewController(const QString &title, const QColor &stroke,
                                                             Messages messages, QObject *parent)
    : RecordFormViewController(
        Look{title,
             {{RowKind::Choice, kTypeTitle, QStringLiteral("ico_certificate_type")},
              {RowKind::Field, QStringLiteral("证件名"), QStringLiteral("ico_certificate_name"), NameTag},
              {RowKind::Field, QStringLiteral("证件号"), QStringLiteral("ico_certificate"), NumberTag},
              {RowKind::Date, QStringLiteral("有效期"), QStringLiteral("effective_date")}},
             types(),
             QString(),
             0,
             stroke,
             10,
             true,
             true},
        account::certificateList(), parent)
    , m_messages(std::move(messages))
{
}

bool CertificateFormViewController::textField(QLineEdit *field, int, int, const QString &string)
{
    return field != fieldWithTag(NumberTag) || isLettersAndDigits(string);
}

QStringList CertificateFormViewController::textsOf(const CertificateCellModel &record)
{
    // The order is that of the rows in the constructor: type, name, number, expiry.
    return {record.USERNO_TYPE, record.USERNO_NAME, record.USERNO_NO, account::expiryText(record.USERNO_HASTIME)};
}

CertificateCellModel CertificateFormViewController::formRecord() const
{
    CertificateCellModel record;
    record.USERNO_TYPE = rowText(kTypeRow);
    record.USERNO_NAME = ui::fieldText(fieldWithTag(NameTag));
    record.USERNO_NO = ui::fieldText(fieldWithTag(NumberTag));
    record.USERNO_HASTIME = rowText(kDateRow);
    return record;
}

QString CertificateFormViewController::invalidInput() const
{
    const CertificateCellModel record = formRecord();
    if (record.USERNO_NAME.isEmpty() && record.USERNO_NO.isEmpty())
        return m_messages.empty;
    // The length rule binds only the first entry of types(), so reordering that list would move
    // the rule to another document type.
    if (record.USERNO_TYPE == types().first() && record.USERNO_NO.size() != IdentityCardLength)
        return m_messages.identityCard;
    // An empty text means there is nothing to object to.
    return {};
}
