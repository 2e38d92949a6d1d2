/*
 * Pins the texts and dictionaries that the intl helpers build from application and passenger
 * records. Two small builders fill records with just the fields under test, and the tests compare
 * the exact output, blanks included. The last test covers the step from a stored record to the key
 * names that the read-only pages take.
 */
#include "intl/ApplicationTexts.h"

#include <gtest/gtest.h>

namespace {

Sys_InternationalApply application(const QString &type, const QString &from, const QString &back)
{
    Sys_InternationalApply apply;
    apply.IA_AIRTYPE = type;
    apply.IA_SDATE = from;
    apply.IA_EDATE = back;
    apply.IA_SCITYNAME = "北京";
    apply.IA_ECITYNAME = "东京";
    return apply;
}

Sys_International_Passengers traveller(const QString &name, const QString &type = {}, const QString &number = {})
{
    Sys_International_Passengers p;
    p.IP_PENAME = name;
    p.IP_PECLASS = type;
    p.IP_PENO = number;
    return p;
}

TEST(IntlApplicationTexts, TripTypeDiffersBetweenTheSubmittedPageAndTheOthers)
{
    struct Case
    {
        QString type;
        bool listed;
        bool submitted;
    };
    // The two functions agree on "1" and "2" and part on the rest: isReturn() accepts "2" alone,
    // while submittedIsReturn() also takes an empty or unknown type as a return trip.
    const Case cases[] = {{"1", false, false}, {"2", true, true}, {"", false, true}, {"3", false, true}};
    for (const Case &c : cases) {
        const auto apply = application(c.type, {}, {});
        EXPECT_EQ(intl::isReturn(apply), c.listed) << c.type.toStdString();
        EXPECT_EQ(intl::submittedIsReturn(apply), c.submitted) << c.type.toStdString();
    }
}

TEST(IntlApplicationTexts, FlightLinesNeedTenCharactersOfDate)
{
    struct Case
    {
        const char *what;
        QString from;
        QString back;
        QString outbound;
        QString inbound;
    };
    // The first ten characters have to form a yyyy-MM-dd date, so a time after them does no harm.
    // "2027-1-2" has eight characters and gives an empty line; "2027-13-40" has ten but is no real
    // date, and gives an empty line too.
    const Case cases[] = {
        {"both with times", "2027-03-10 00:00:00", "2027-03-18", "10/03/2027  北京 -- 东京",
         "18/03/2027  东京 -- 北京"},
        {"short return", "2027-12-31", "2027-1-2", "31/12/2027  北京 -- 东京", ""},
        {"none", "", "", "", ""},
        {"not a date", "2027-13-40", "abcdefghij", "", ""},
    };
    for (const Case &c : cases) {
        const auto apply = application("2", c.from, c.back);
        EXPECT_EQ(intl::outboundLine(apply), c.outbound) << c.what;
        EXPECT_EQ(intl::returnLine(apply), c.inbound) << c.what;
    }
}

TEST(IntlApplicationTexts, EachTravellerAddsABlankBeforeTheNames)
{
    EXPECT_EQ(intl::passengerNames({}), "乘机人:");
    EXPECT_EQ(intl::passengerNames({traveller("A")}), "乘机人: A");
    // Two travellers put two blanks after the colon; the names themselves stand one blank apart.
    EXPECT_EQ(intl::passengerNames({traveller("A"), traveller("B")}), "乘机人:  A B");
    EXPECT_EQ(intl::passengerNames({traveller("A"), traveller("B"), traveller("C")}), "乘机人:   A B C");
}

TEST(IntlApplicationTexts, StatesTimesAndDocuments)
{
    EXPECT_EQ(intl::stateColor("新申请"), "#079CEB");
    EXPECT_EQ(intl::stateColor("已处理"), "#18A145");
    EXPECT_EQ(intl::stateColor("处理中"), "#6D6D6D");
    EXPECT_EQ(intl::submittedAt("2027-03-10 09:05:00"), "03.10 09:05");
    EXPECT_EQ(intl::submittedAt("2027-03-10"), "");
    // The mask covers the last four of the whole text, class included.
    EXPECT_EQ(intl::documentText(traveller("A", "护照", "E12345678")), "护照: E1234****");
    // The whole text is "护照: 12", whose last four characters are the colon, the blank and both
    // digits, so just the class is left.
    EXPECT_EQ(intl::documentText(traveller("A", "护照", "12")), "护照****");
    // With neither class nor number nothing is masked and the bare separator remains.
    EXPECT_EQ(intl::documentText(traveller("A")), ": ");
}

TEST(IntlApplicationTexts, StoredRecordsBecomeTheReadOnlyPagesDictionaries)
{
    Sys_InternationalApply apply;
    apply.IA_LINKNAME = "陈思远";
    apply.IA_LINKPHONE = "13800138000";
    apply.IA_LINKYJ = "100020";
    const QJsonObject contact = intl::contactOf(apply);
    // QJsonObject returns its keys sorted, so the expected list has to be in sorted order too.
    EXPECT_EQ(contact.keys(),
              QStringList({"IP_PENAME", "user_Phone", "user_TX", "user_YB", "user_email", "user_other", "user_tel"}));
    EXPECT_EQ(contact.value("user_YB").toString(), "100020");
    // Compared as a QJsonValue because toString() would give an empty text for a missing key as
    // well; this proves that the key is there.
    EXPECT_EQ(contact.value("user_tel"), QJsonValue(""));

    Sys_International_Passengers p = traveller("LI LEI", "护照", "E1");
    p.IP_BIRTHDAY = "1990-01-01";
    const QJsonObject shown = intl::travellerOf(p);
    EXPECT_EQ(shown.size(), 9);
    // The birthday changes its key on the way, from IP_BIRTHDAY to UC_BIRTHDAY.
    EXPECT_EQ(shown.value("UC_BIRTHDAY").toString(), "1990-01-01");
    EXPECT_EQ(shown.value("user_Phone"), QJsonValue(""));
    EXPECT_FALSE(shown.contains("IP_UID"));
}

} // namespace
