/*
 * Pins the rules behind the fill-in page without any network: which sections the form has, how
 * totals are worked out, which arrival times are offered and how they are sent, and how guests and
 * nights are written into the request. The calls take plain values, mostly a model built by
 * record, so a case is just input and expected output. Where the ordinary and agreement pages
 * differ, both are checked side by side.
 */
#include "hotel/booking/HotelFillInSections.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

using booking::Kind;
using hotel::HotelKind;

namespace {

// Flattens a form into one string per section so that a whole layout can be compared as a list.
// Row titles are joined with "+", and a Traveller section becomes "guests" whatever rows it has.
QStringList kindsOf(const QList<booking::FormSection> &sections)
{
    QStringList out;
    for (const booking::FormSection &section : sections) {
        QStringList rows;
        for (const booking::FormRow &row : section.rows)
            rows << row.title;
        out << (section.kind == Kind::Traveller ? QStringLiteral("guests") : rows.join(u'+'));
    }
    return out;
}

HotelFillInModel record()
{
    // The stay crosses the year's end, 30 December to 2 January, which makes three nights.
    HotelFillInModel model;
    model.SDate = "2015年12月30日";
    model.EDate = "2016年01月02日";
    model.Sys_User.USER_LOGINID = "13800138000";
    model.Sys_Org.O_NAME = "市场部";
    model.Sys_Org.O_ID = "ORG-3";
    return model;
}

} // namespace

TEST(HotelFillInRules, SectionsFollowTripApprovalAndGuarantee)
{
    const struct
    {
        const char *name;
        // The flags after the kind are business trip, approval and guarantee, in that order. The
        // private case has approval set and still gets no approval section: approval counts on
        // business trips only.
        hotel::FillInFacts facts;
        QStringList sections;
    } cases[] = {
        {"private",
         {HotelKind::Ordinary, false, true, false},
         {"房间数", "guests", "联系电话", "最晚到店(必选)", "差旅事项"}},
        {"business without approval",
         {HotelKind::Ordinary, true, false, false},
         {"房间数", "guests", "联系电话", "最晚到店(必选)", "差旅授权号+差旅事项"}},
        {"business with approval and guarantee",
         {HotelKind::Agreement, true, true, true},
         {"房间数", "guests", "联系电话", "最晚到店(必选)", "担保信息", "审批部门",
          "给审批人留言+差旅授权号+差旅事项"}},
    };
    for (const auto &c : cases) {
        const QList<booking::FormSection> sections = hotel::fillInSections(c.facts, record());
        EXPECT_EQ(kindsOf(sections), c.sections) << c.name;
    }
    // Without a guarantee section the department stands at index 4; with one it would be at 5. The
    // indexes below hold for these facts only.
    const auto sections = hotel::fillInSections({HotelKind::Ordinary, true, true, false}, record());
    // The approval header goes on the department's section wherever it stands.
    EXPECT_EQ(sections[4].header, booking::FormSection::Header::Approval);
    EXPECT_EQ(sections[4].rows[0].value, "市场部");
    EXPECT_EQ(sections[4].rows[0].id, "ORG-3");
    EXPECT_EQ(sections[2].rows[0].value, "13800138000");
    EXPECT_EQ(sections[0].rows[0].value, "1");
    EXPECT_EQ(sections[3].rows[0].shown(), "请选择");
}

TEST(HotelFillInRules, TotalsOfEachKind)
{
    // The agreement total drops the fraction before multiplying by rooms: 300 + 260.9 counts as
    // 560, and 2 × 560 is 1120, where cutting last would give 1121. With nothing to add up, the
    // amount reads "0.00" but the label "0.0".
    const struct
    {
        const char *name;
        hotel::Total total;
        QString amount, label;
    } cases[] = {
        {"2 × 299.5 × 3", hotel::ordinaryTotal(2, "299.5", 3), "1797", "总金额 ¥ 1797"},
        // Single precision makes 999.96, one decimal 1000.0: rounded before the cut.
        {"3 × 333.32 × 1", hotel::ordinaryTotal(3, "333.32", 1), "1000", "总金额 ¥ 1000"},
        {"no price", hotel::ordinaryTotal(2, "", 3), "0.00", "总金额 ¥ 0.0"},
        {"300 + 260, 2 rooms",
         hotel::agreementTotal(2, {DaysListModel{{}, {}, {}, {}, "300"}, DaysListModel{{}, {}, {}, {}, "260.9"}}),
         "1120", "总金额 ¥ 1120"},
        {"no nights", hotel::agreementTotal(3, {}), "0.00", "总金额 ¥ 0.0"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.total.amount, c.amount) << c.name;
        EXPECT_EQ(c.total.label, c.label) << c.name;
    }
    HotelFillInModel model = record();
    model.Total_Fee = "1797.9";
    // The service's own total is cut, not rounded: 1797.9 becomes 1797.
    EXPECT_EQ(hotel::firstTotal(HotelKind::Ordinary, model, std::nullopt).amount, "1797");
    Rooms_SignModel room;
    room.HR_AMOUNT = "870.5";
    // The agreement page takes its first total from the room and ignores Total_Fee. The amount
    // keeps 870.5 as it came while the label is cut to 870, and without a room the amount is
    // "0.0".
    const hotel::Total agreement = hotel::firstTotal(HotelKind::Agreement, model, room);
    EXPECT_EQ(agreement.amount, "870.5");
    EXPECT_EQ(agreement.label, "总金额 ¥ 870");
    EXPECT_EQ(hotel::firstTotal(HotelKind::Agreement, model, std::nullopt).amount, "0.0");
}

TEST(HotelFillInRules, ArrivalOptionsDropBegunHoursOnlyForToday)
{
    const QDate today(2027, 5, 20);
    // A full list has 17 choices: 11:00 to 23:00 on the hour (13), then 23:59, then three for the
    // next day. At 14:05 on the check-in day, 11:00 to 14:00 are dropped, leaving 13. At 0:20
    // nothing is dropped, since the list starts at 11:00 anyway.
    const struct
    {
        QTime now;
        QDate checkIn;
        int count;
        QString first;
    } cases[] = {
        {QTime(10, 30), today, 17, "11:00"},
        {QTime(14, 5), today, 13, "15:00"},
        {QTime(23, 10), today, 4, "23:59"},
        {QTime(0, 20), today, 17, "11:00"},
        {QTime(14, 5), today.addDays(1), 17, "11:00"},
        {QTime(23, 10), today.addDays(3), 17, "11:00"},
    };
    for (const auto &c : cases) {
        const QStringList options = hotel::arrivalChoices(QDateTime(today, c.now), c.checkIn);
        EXPECT_EQ(options.size(), c.count) << c.now.toString().toStdString();
        EXPECT_EQ(options.value(0), c.first) << c.now.toString().toStdString();
    }
    // Late in the evening 23:59 and the next-day choices remain, so the list is not empty even at
    // 23:10.
    EXPECT_EQ(hotel::arrivalChoices(QDateTime(today, QTime(23, 10)), today),
              (QStringList{"23:59", "次日1点", "次日2点", "次日3点"}));
}

TEST(HotelFillInRules, ArrivalTimesUseCalendarDays)
{
    // A choice starting with "次日" is an hour on the day after check-in, so 31 December with "次日2点"
    // is sent as 1 January of the next year at 02:00. Other choices keep the check-in date.
    const struct
    {
        QString option;
        QDate checkIn;
        QString sent;
    } cases[] = {
        {"18:00", QDate(2015, 12, 30), "2015-12-30 18:00"},  {"次日2点", QDate(2015, 12, 31), "2016-01-01 02:00"},
        {"次日1点", QDate(2016, 5, 20), "2016-05-21 01:00"}, {"次日3点", QDate(2016, 5, 20), "2016-05-21 03:00"},
        {"23:59", QDate(2016, 5, 20), "2016-05-20 23:59"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(hotel::arrivalTime(c.option, c.checkIn), c.sent) << c.option.toStdString();
    EXPECT_EQ(hotel::stayDate("2016年06月22日"), QDate(2016, 6, 22));
    EXPECT_EQ(hotel::nightsOf(record()), 3);
}

TEST(HotelFillInRules, NoticeDropsItsFramingCharacters)
{
    // The cut goes by position, not by content: the first 5 characters and the last 6 are removed,
    // which here are "担保条件:" and "<br />". A text of exactly 11 characters therefore leaves
    // nothing.
    EXPECT_EQ(hotel::noticeOf("担保条件:到店前须担保<br />"), "到店前须担保");
    EXPECT_EQ(hotel::noticeOf("12345678901"), "");
    EXPECT_EQ(hotel::noticeOf("12345abcdefghi123456"), "abcdefghi");
}

TEST(HotelFillInRules, GuestsAndNightsAsSent)
{
    HotelFillInModel model = record();
    model.Sys_User.USER_NO = "E1";
    model.Sys_User.UC_COUNTRY = "中国";
    model.Sys_User.USER_NAME = "chen";
    model.Sys_User_NO.USERNO_NAME = "陈思远";
    model.Sys_User_NO.USER_ID = "U1";
    // The shown name comes from USERNO_NAME in Sys_User_NO, while USER_NAME from Sys_User goes to
    // otherName. UC_COUNTRY is added for the agreement kind alone.
    const QVariantMap ordinary = hotel::defaultGuest(HotelKind::Ordinary, model);
    EXPECT_EQ(ordinary.value("userName"), "陈思远");
    EXPECT_EQ(ordinary.value("otherName"), "chen");
    EXPECT_EQ(ordinary.value("HP_USER_NO"), "E1");
    EXPECT_FALSE(ordinary.contains("UC_COUNTRY"));
    EXPECT_EQ(hotel::defaultGuest(HotelKind::Agreement, model).value("UC_COUNTRY"), "中国");

    // An empty sex is left out by the ordinary page, sent by the agreement page.
    EXPECT_FALSE(hotel::guestEntry(HotelKind::Ordinary, ordinary).contains("HP_USER_SEX"));
    const QJsonObject agreement = hotel::guestEntry(HotelKind::Agreement, ordinary);
    EXPECT_EQ(agreement.value("HP_USER_SEX"), "");
    EXPECT_EQ(agreement.value("HP_USER_ORG"), "市场部");
    // The count catches a key added or lost that the checks by name would not notice.
    EXPECT_EQ(agreement.size(), 9);

    const QJsonArray prices{QJsonObject{{"RatePlan_Price", "299.5"}, {"RatePlan_Date", "2027-05-20"}},
                            QJsonObject{{"RatePlan_Price", "310"}, {"RatePlan_Date", "2027-05-21"}}};
    // The amount passed in is the whole stay's, 2 × (299.5 + 310) = 1219, and the second night
    // below carries it in full instead of its own share of 620. The comparison covers the whole
    // object, so the two empty fields must be present as well.
    const QJsonArray nights = hotel::ordinaryNights(prices, "2", "1219", "R1");
    ASSERT_EQ(nights.size(), 2);
    EXPECT_EQ(nights[1].toObject(),
              (QJsonObject{{"HOPD_PRICE", "310"},
                           {"HOPD_DATE", "2027-05-21"},
                           {"HOPD_ROOM_NUM", "2"},
                           {"HOPD_AMOUNT", "1219"},
                           {"HOPD_HR_ID", "R1"},
                           {"HOPD_WEEK", ""},
                           {"HOPD_HO_ID", ""}}));
    // The agreement night loses its time part, and HOPD_HR_ID takes the last argument, "7", not
    // the "G1" held in the night.
    const QJsonArray signNights =
        hotel::agreementNights({DaysListModel{"G1", "1", "2027-05-20 0:00:00", "周四", "420"}}, "1", "420", "7");
    EXPECT_EQ(signNights[0].toObject().value("HOPD_DATE"), "2027-05-20");
    EXPECT_EQ(signNights[0].toObject().value("HOPD_HR_ID"), "7");
}
