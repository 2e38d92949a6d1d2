/*
 * Checks the row models behind two forms: values are read from a JSON object into numbered rows,
 * edited there, and written back out. TravellerRows writes into an existing object and leaves
 * foreign keys alone, while ContactRows builds a new object that holds its own keys and nothing
 * else.
 */
#include "intl/TravellerRows.h"

#include <gtest/gtest.h>

using intl::ContactRows;
using intl::TravellerRows;

namespace {

TEST(IntlTravellerRows, TheNineRowsWriteTheirKeysAndLeaveTheRest)
{
    const QJsonObject listed{{"IP_UID", "E-1"}, {"IP_PENAME", "LI LEI"}, {"user_ORG", "市场部"}, {"IP_SEX", 1}};
    TravellerRows rows(listed);
    EXPECT_EQ(rows.value(TravellerRows::Name), "LI LEI");
    // IP_SEX holds the number 1 here, and a value that is not a string reads as an empty row.
    EXPECT_EQ(rows.value(TravellerRows::Sex), "");
    EXPECT_EQ(rows.value(TravellerRows::Birthday), "");
    rows.setValue(TravellerRows::DocumentType, "护照");
    QJsonObject edited = listed;
    rows.writeInto(edited);
    EXPECT_EQ(edited.value("IP_UID").toString(), "E-1");
    EXPECT_EQ(edited.value("user_ORG").toString(), "市场部");
    EXPECT_EQ(edited.value("IP_PECLASS").toString(), "护照");
    // IP_UID and user_ORG belong to no row and survive; with the nine row keys that makes 11.
    EXPECT_EQ(edited.size(), 3 + 8);

    QJsonObject fresh;
    TravellerRows().writeInto(fresh);
    EXPECT_EQ(fresh.keys(),
              QStringList({"IP_COUNTRY", "IP_PECLASS", "IP_PENAME", "IP_PENO", "IP_SEX", "IP_USEDAY", "UC_BIRTHDAY",
                           "user_Phone", "user_email"}));
    for (const QJsonValue &value : fresh)
        EXPECT_EQ(value, QJsonValue(""));
}

TEST(IntlTravellerRows, TheWheelStartsAtTheRowsDay)
{
    const QDate today(2027, 3, 10);
    struct Case
    {
        const char *what;
        QString held;
        QDate start;
    };
    // A time after the date is ignored, while a day in another layout counts as unreadable and
    // falls back to today, as an empty row does.
    const Case cases[] = {
        {"a birthday", "1980-06-15", QDate(1980, 6, 15)},
        {"with a time", "2031-01-02 00:00:00", QDate(2031, 1, 2)},
        {"empty", "", today},
        {"unreadable", "15/06/1980", today},
    };
    for (const Case &c : cases) {
        TravellerRows rows({{"UC_BIRTHDAY", c.held}});
        EXPECT_EQ(rows.wheelStart(TravellerRows::Birthday, today), c.start) << c.what;
    }
}

TEST(IntlTravellerRows, ChoicesAndTitles)
{
    EXPECT_EQ(TravellerRows::choices(TravellerRows::DocumentType).size(), 9);
    EXPECT_EQ(TravellerRows::choices(TravellerRows::DocumentType).value(1), "护照");
    EXPECT_EQ(TravellerRows::choices(TravellerRows::Sex), QStringList({"男", "女"}));
    EXPECT_EQ(TravellerRows::choiceTitle(TravellerRows::DocumentType), "请选择证件类型");
    EXPECT_EQ(TravellerRows::choiceTitle(TravellerRows::Sex), "请选择性别");
}

TEST(IntlContactRows, TheApplicantComesBackAsExactlySevenKeys)
{
    const QJsonObject applicant{
        {"IP_PENAME", "陈思远"}, {"IP_UID", "U-1"}, {"user_ORG", "市场部"}, {"user_Phone", "1"}};
    ContactRows rows(applicant);
    EXPECT_EQ(rows.value(2), "");
    rows.setValue(4, "100020");
    const QJsonObject out = rows.dictionary();
    // Three of the applicant's four keys are kept, IP_UID is dropped, and the rows without a value
    // are still written as empty strings.
    EXPECT_EQ(out.size(), 7);
    EXPECT_FALSE(out.contains("IP_UID"));
    EXPECT_EQ(out.value("user_YB").toString(), "100020");
    EXPECT_EQ(out.value("user_tel"), QJsonValue(""));
}

} // namespace
