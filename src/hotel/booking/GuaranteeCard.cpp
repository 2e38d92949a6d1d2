#include "GuaranteeCard.h"

#include "ui/DocumentTypes.h"

namespace hotel::card {

namespace {

const QString Title = QStringLiteral("title");
const QString Value = QStringLiteral("subTitle");

QString valueOf(const QList<QJsonObject> &rows, int row)
{
    return rows.value(row).value(Value).toString();
}

QString allowedCharacters(int row)
{
    switch (row) {
    case DocumentNumber:
        return QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    case CardNumber:
    case Ccv:
        return QStringLiteral("0123456789");
    default:
        return {};
    }
}

} // namespace

QString amountText(const QString &amount)
{
    return QStringLiteral("¥%1").arg(amount);
}

QList<QJsonObject> freshRows(const QString &amount)
{
    const QString choose = QStringLiteral("请选择");
    return {
        {{Title, "持卡人"}, {Value, ""}},
        {{Title, "证件类型"}, {Value, ""}, {"text", choose}},
        {{Title, "证件号码"}, {Value, ""}},
        {{Title, "信用卡号"}, {Value, ""}},
        {{Title, "有效期"}, {Value, ""}, {"text", choose}},
        {{Title, "CCV码"}, {Value, ""}},
        {{Title, "担保金额"}, {Value, amountText(amount)}},
    };
}

QString firstGap(const QList<QJsonObject> &rows)
{
    const struct
    {
        int row;
        const char *message;
    } required[] = {{Holder, "请填写持卡人"},           {DocumentType, "请选择证件类型"},
                    {DocumentNumber, "请填写证件号码"}, {CardNumber, "请填写信用卡号"},
                    {Expiry, "请选择有效日期"},         {Ccv, "请填写CCV码"}};
    for (const auto &check : required)
        if (valueOf(rows, check.row).isEmpty())
            return QString::fromUtf8(check.message);
    if (valueOf(rows, Ccv).size() != 3)
        return QStringLiteral("CCV码少于三位数字");
    if (valueOf(rows, DocumentType) == QStringLiteral("身份证")
        && valueOf(rows, DocumentNumber).size() != ui::IdentityCardLength)
        return QStringLiteral("请正确填写证件号码");
    return {};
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

bool acceptsChange(int row, const QString &before, int start, int length, const QString &replacement)
{
    Q_UNUSED(start);
    const int most = mostCharacters(row);
    if (most == 0 || replacement.isEmpty())
        return true;
    const QString allowed = allowedCharacters(row);
    for (const QChar c : replacement)
        if (!allowed.contains(c))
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
    return QStringLiteral("%1月").arg(month, 2, 10, QLatin1Char('0'));
}

QString expiryText(int year, int month)
{
    return yearText(year) + monthText(month);
}

QJsonObject requestFields(const QList<QJsonObject> &rows)
{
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
