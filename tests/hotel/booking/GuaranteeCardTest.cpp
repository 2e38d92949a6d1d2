/*
 * Checks the rules behind the guarantee card form without a screen: the rows it starts with, the
 * first message that stops a save, which edits a field takes, and how the rows become request
 * fields. The rows are found by position, so their order is part of the contract between these
 * functions.
 */
#include "hotel/booking/GuaranteeCard.h"

#include <gtest/gtest.h>

using namespace hotel::card;

namespace {

// The values go in by position and must follow the form's row order. The amount row isn't among
// them and keeps the ¥500 from freshRows.
QList<booking::FormRow> filled(const QString &holder, const QString &type, const QString &number, const QString &card,
                               const QString &expiry, const QString &ccv)
{
    QList<booking::FormRow> rows = freshRows("500");
    const QString values[] = {holder, type, number, card, expiry, ccv};
    for (int row = 0; row < 6; ++row)
        rows[row].value = values[row];
    return rows;
}

TEST(GuaranteeCard, FreshRowsComeInTheFormsOrder)
{
    const QList<booking::FormRow> rows = freshRows("300");
    ASSERT_EQ(rows.size(), RowCount);
    QStringList titles;
    for (const booking::FormRow &row : rows) {
        titles << row.title;
        EXPECT_EQ(row.kind, booking::Kind::GuaranteeCard);
    }
    EXPECT_EQ(titles, (QStringList{"持卡人", "证件类型", "证件号码", "信用卡号", "有效期", "CCV码", "担保金额"}));
    EXPECT_EQ(rows[DocumentType].placeholder, "请选择");
    EXPECT_EQ(rows[Expiry].placeholder, "请选择");
    EXPECT_EQ(rows[Amount].value, "¥300");
}

TEST(GuaranteeCard, SavingStopsAtTheFirstGapInOrder)
{
    const QString id18 = "11010119900307123X";
    struct Case
    {
        QList<booking::FormRow> rows;
        QString message;
    };
    // The first seven rows of the table each get one step further, so the message must name the
    // earliest gap and not a later one. The last three have no empty entry and test the document
    // number: the length rule applies to the identity card, where 17 characters fail and 18 pass,
    // but not to the passport.
    const Case cases[] = {
        {freshRows("1"), "请填写持卡人"},
        {filled("张三", "", "", "", "", ""), "请选择证件类型"},
        {filled("张三", "护照", "", "", "", ""), "请填写证件号码"},
        {filled("张三", "护照", "E123", "", "", ""), "请填写信用卡号"},
        {filled("张三", "护照", "E123", "6222", "", ""), "请选择有效日期"},
        {filled("张三", "护照", "E123", "6222", "2020年01月", ""), "请填写CCV码"},
        {filled("张三", "护照", "E123", "6222", "2020年01月", "12"), "CCV码少于三位数字"},
        {filled("张三", "身份证", id18.left(17), "6222", "2029年05月", "123"), "请正确填写证件号码"},
        {filled("张三", "身份证", id18, "6222", "2029年05月", "123"), ""},
        {filled("张三", "护照", "E12345", "6222", "2020年01月", "123"), ""}, // any expiry, any passport length
    };
    for (const Case &c : cases)
        EXPECT_EQ(firstGap(c.rows), c.message) << c.message.toStdString();
}

TEST(GuaranteeCard, EntryTakesAllowedCharactersUpToTheMost)
{
    struct Case
    {
        int row;
        QString before;
        int start, length;
        QString replacement;
        bool accepted;
    };
    const QString card17(17, '1');
    // The limit applies to the text after the edit: the old length, less the replaced part, plus
    // the new text. For the card number the most is 18, so 17 + 2 = 19 is refused, while 18 - 18 +
    // 2 = 2 passes although the field was full. The document number stops at 33.
    const Case cases[] = {
        {CardNumber, card17, 17, 0, "2", true},        // the 18th digit
        {CardNumber, card17 + "2", 18, 0, "3", false}, // not a 19th
        {CardNumber, "", 0, 0, "12a", false},          // a letter refuses the whole paste
        {CardNumber, card17 + "2", 17, 1, "", true},   // deletions pass
        {CardNumber, card17, 17, 0, "23", false},      // a paste cannot go past the most
        {CardNumber, card17 + "2", 0, 18, "99", true}, // a selection replaced
        {Ccv, "12", 2, 0, "3", true},
        {Ccv, "123", 3, 0, "4", false}, // no fourth CCV digit
        {DocumentNumber, QString(32, 'A'), 32, 0, "b", true},
        {DocumentNumber, QString(33, 'A'), 33, 0, "b", false},
        {DocumentNumber, "", 0, 0, "AB 12", false}, // the space is not allowed
        {DocumentNumber, "", 0, 0, "AB12cd", true},
        {Holder, QString(100, 'x'), 100, 0, "李 四!", true}, // the holder takes anything
    };
    for (const Case &c : cases)
        EXPECT_EQ(acceptsChange(c.row, c.before, c.start, c.length, c.replacement), c.accepted)
            << c.row << " " << c.before.toStdString() << " + " << c.replacement.toStdString();
}

TEST(GuaranteeCard, ExpiryHasATwoDigitMonthAndSplitsForTheRequest)
{
    EXPECT_EQ(expiryText(2029, 5), "2029年05月");
    EXPECT_EQ(expiryText(1900, 12), "1900年12月");
    QList<booking::FormRow> rows = filled("张三", "护照", "E1", "6222", expiryText(2029, 5), "123");
    rows.append(freshRows("1")); // the fresh rows after a reopened form's are not read
    const QJsonObject fields = requestFields(rows);
    // Comparing the whole object also proves that the amount isn't sent and that the blank fresh
    // rows don't overwrite the filled ones.
    EXPECT_EQ(fields,
              (QJsonObject{{"DB_USERNAME", "张三"},
                           {"DB_USERTYPE", "护照"},
                           {"DB_USER_NO", "E1"},
                           {"DB_CARD_NO", "6222"},
                           {"DB_CARD_YEAR", "2029年"},
                           {"DB_CARD_MONTH", "05"},
                           {"DB_CCV", "123"}}));
}

} // namespace
