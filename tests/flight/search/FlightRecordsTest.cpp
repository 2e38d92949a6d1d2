/*
 * Checks how JSON objects become flight, seat and company records: which key fills which field,
 * what type the value takes, and what stays null when its key is absent. Records are built singly
 * through initWithDict or productWithDict, or from an array through fields().list. Where a flight
 * element holds both a Chinese key and the key spelt like the field, the latter decides.
 */
#include "flight/search/AP_CompanyDataModel.h"
#include "flight/search/AP_Obj_H_SeatListModel.h"
#include "flight/search/AP_SearchControllerModel.h"

#include <gtest/gtest.h>

#include <QJsonArray>

TEST(FlightRecord, takesTheChineseKeysAndLeavesTheRestEmpty)
{
    // The price goes in as the JSON number 980 and comes out as text. No key is given for f3 or
    // startDate, so both must stay null.
    const auto r = AP_SearchControllerModel::initWithDict({{"价格", 980}, {"KEY", "CA1501"}, {"h6", "A"}});
    EXPECT_EQ(r.price, "980");
    EXPECT_EQ(r.KEY, "CA1501");
    EXPECT_EQ(r.h6, "A");
    EXPECT_TRUE(r.f3.isNull());
    EXPECT_TRUE(r.startDate.isNull());
}

TEST(FlightRecord, aKeySpeltLikeTheFieldWinsWhateverTheOrder)
{
    for (const QJsonObject &element :
         {QJsonObject{{"价格", 980}, {"price", 1200}}, QJsonObject{{"price", 1200}, {"价格", 980}}}) {
        EXPECT_EQ(AP_SearchControllerModel::initWithDict(element).price, "1200");
    }
    const auto r = AP_SearchControllerModel::initWithDict(
        {{"起飞日期", "2027-01-01"}, {"startDate", "2027-02-02"}, {"节省", "30"}, {"save", "40"}});
    EXPECT_EQ(r.startDate, "2027-02-02");
    EXPECT_EQ(r.save, "40");
}

TEST(FlightRecord, chineseKeysFillTheirFields)
{
    // NO arrives as the text "2" and is stored as the number 2; the unknown key disturbs nothing.
    const auto r = AP_SearchControllerModel::initWithDict({{"节省", "30"},
                                                           {"折扣信息", "8.5折"},
                                                           {"舱位", "经济舱"},
                                                           {"到达日期", "2027-01-02"},
                                                           {"NO", "2"},
                                                           {"unknown", "x"}});
    EXPECT_EQ(r.save, "30");
    EXPECT_EQ(r.discountPrice, "8.5折");
    EXPECT_EQ(r.space, "经济舱");
    EXPECT_EQ(r.endDate, "2027-01-02");
    EXPECT_EQ(r.no, 2);
}

TEST(FlightRecord, aListSharesItsLayoutAndKeepsPrecedencePerElement)
{
    const QJsonArray list{QJsonObject{{"价格", 100}, {"KEY", "A"}}, QJsonObject{{"价格", 100}, {"KEY", "B"}},
                          QJsonObject{{"价格", 100}, {"price", 300}, {"KEY", "C"}}};
    // Precedence is settled for each element: the third holds both keys and gives 300, while the
    // second keeps its 100.
    const auto records = AP_SearchControllerModel::fields().list(list);
    ASSERT_EQ(records.size(), 3);
    EXPECT_EQ(records[1].price, "100");
    EXPECT_EQ(records[2].price, "300");
    EXPECT_TRUE(AP_SearchControllerModel::fields().hasKey("价格"));
}

TEST(SeatRecord, priceFillsBothFieldsAndNoIsText)
{
    // One key fills two fields here, and NO stays text, unlike in the flight record.
    const auto r = AP_Obj_H_SeatListModel::initWithDict({{"价格", 980}, {"f13", 50}, {"NO", 1}, {"折扣信息", "x"}});
    EXPECT_EQ(r.price, "980");
    EXPECT_EQ(r.价格, "980");
    EXPECT_EQ(r.f13, "50");
    EXPECT_EQ(r.no, "1");
    EXPECT_TRUE(AP_Obj_H_SeatListModel::productWithDict({{"f13", 50}}).price.isNull());
}

TEST(CompanyRecord, mapsItsThreeTexts)
{
    const auto r = AP_CompanyDataModel::fields().record({{"a0", "东方航空"}, {"a1", "x"}, {"a2", "MU"}});
    EXPECT_EQ(r.a0, "东方航空");
    EXPECT_EQ(r.a2, "MU");
}
