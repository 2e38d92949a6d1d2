/*
 * Keeps the rules of the guarantee card form as free functions over a list of rows. freshRows()
 * builds the list, acceptsChange() judges edits, firstGap() checks the result and requestFields()
 * turns it into what is sent. Values are found by their position, so the list must stay in the
 * order of the Row enum. The expiry is cut by position too, which ties requestFields() to the
 * exact shape expiryText() writes.
 */
#include "GuaranteeCard.h"

#include "booking/OrderForm.h"
#include "ui/DocumentTypes.h"

namespace hotel::card {

namespace {

QString valueOf(const QList<booking::FormRow> &rows, int row)
{
    // A list that is too short reads as empty values, not as an error.
    return rows.value(row).value;
}

QString allowedCharacters(int row)
{
    switch (row) {
    case DocumentNumber:
        return QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    case CardNumber:
    case Ccv:
        return QStringLiteral("0123456789");
    // The empty set is not consulted for these rows, because takesCharacters lets a row with a
    // most of 0 pass first. A row given a limit in mostCharacters needs a set here as well, or it
    // would refuse every character.
    default:
        return {};
    }
}

// Every character one the row takes (any for the holder).
bool takesCharacters(int row, const QString &text)
{
    if (mostCharacters(row) == 0)
        return true;
    const QString allowed = allowedCharacters(row);
    for (const QChar c : text)
        if (!allowed.contains(c))
            return false;
    return true;
}

} // namespace

QString amountText(const QString &amount)
{
    return QStringLiteral("¥%1").arg(amount);
}

QList<booking::FormRow> freshRows(const QString &amount)
{
    const struct
    {
        const char *title, *gap;
    } rows[] = {{"持卡人", "请填写持卡人"},     {"证件类型", "请选择证件类型"}, {"证件号码", "请填写证件号码"},
                {"信用卡号", "请填写信用卡号"}, {"有效期", "请选择有效日期"},   {"CCV码", "请填写CCV码"}};
    QList<booking::FormRow> fresh;
    // The row number doubles as the index into the table above, so its six entries must follow the
    // enum from Holder to Ccv.
    for (int row = Holder; row < Amount; ++row) {
        booking::FormRow entry;
        entry.kind = booking::Kind::GuaranteeCard;
        entry.title = QString::fromUtf8(rows[row].title);
        entry.required = true;
        entry.gap = {QString::fromUtf8(rows[row].gap), -1};
        // The two choice rows get a prompt; the text rows get a filter that looks at the
        // characters only, not at the length. The row is captured by value because the filter
        // outlives the loop.
        if (row == DocumentType || row == Expiry)
            entry.placeholder = QStringLiteral("请选择");
        else
            entry.accepts = [row](const QString &value) { return takesCharacters(row, value); };
        fresh.append(entry);
    }
    // The amount is shown, not entered, so it is given no gap message and no filter.
    booking::FormRow amountRow;
    amountRow.kind = booking::Kind::GuaranteeCard;
    amountRow.title = QStringLiteral("担保金额");
    amountRow.value = amountText(amount);
    fresh.append(amountRow);
    return fresh;
}

QString firstGap(const QList<booking::FormRow> &rows)
{
    booking::OrderForm form;
    form.setSections({{booking::Kind::GuaranteeCard, booking::FormSection::Header::None, rows.mid(0, RowCount)}});
    const auto gap = [](const char *message) { return booking::Gap{QString::fromUtf8(message), -1}; };
    // The order decides which message appears when several checks fail: the rows' own gaps, then
    // the CCV's length, then the identity card. The checks hold rows by reference, which works
    // because the form lives no longer than this call.
    form.setChecks({
        booking::OrderForm::Check::of(booking::Kind::GuaranteeCard),
        booking::OrderForm::Check::by([&rows, gap]() -> std::optional<booking::Gap> {
            if (valueOf(rows, Ccv).size() != 3)
                return gap("CCV码少于三位数字");
            return std::nullopt;
        }),
        booking::OrderForm::Check::by([&rows, gap]() -> std::optional<booking::Gap> {
            // The length is fixed for an identity card alone; numbers of other document types are
            // not measured here.
            if (valueOf(rows, DocumentType) == QStringLiteral("身份证")
                && valueOf(rows, DocumentNumber).size() != ui::IdentityCardLength)
                return gap("请正确填写证件号码");
            return std::nullopt;
        }),
    });
    const std::optional<booking::Gap> first = form.firstGap();
    return first ? first->message : QString();
}

int mostCharacters(int row)
{
    switch (row) {
    case DocumentNumber:
        return 33;
    case CardNumber:
        return 18;
    case Ccv:
        return 3;
    default:
        return 0;
    }
}

// The position is ignored, as it has no bearing on the resulting length. With 18 digits in the
// card row and 4 of them selected, pasting 4 gives 18 and passes, while pasting 5 gives 19 and is
// refused.
bool acceptsChange(int row, const QString &before, int start, int length, const QString &replacement)
{
    Q_UNUSED(start);
    const int most = mostCharacters(row);
    if (most == 0 || replacement.isEmpty())
        return true;
    if (!takesCharacters(row, replacement))
        return false;
    // Counted on the text before the change, so that a paste cannot carry
    // the field past the most either.
    return before.size() - length + replacement.size() <= most;
}

QString yearText(int year)
{
    return QStringLiteral("%1年").arg(year);
}

QString monthText(int month)
{
    // March becomes "03月"; requestFields counts on the two digits.
    return QStringLiteral("%1月").arg(month, 2, 10, QLatin1Char('0'));
}

QString expiryText(int year, int month)
{
    return yearText(year) + monthText(month);
}

QJsonObject requestFields(const QList<booking::FormRow> &rows)
{
    // "2027年03月" splits into "2027年" and "03": the year keeps its unit and the month loses it.
    // Without the leading zero the month would come out as "3月". An empty expiry gives two empty
    // fields.
    const QString expiry = valueOf(rows, Expiry);
    return {{"DB_USERNAME", valueOf(rows, Holder)},
            {"DB_USERTYPE", valueOf(rows, DocumentType)},
            {"DB_USER_NO", valueOf(rows, DocumentNumber)},
            {"DB_CARD_NO", valueOf(rows, CardNumber)},
            {"DB_CARD_YEAR", expiry.left(5)},
            {"DB_CARD_MONTH", expiry.mid(5, 2)},
            {"DB_CCV", valueOf(rows, Ccv)}};
}

} // namespace hotel::card
