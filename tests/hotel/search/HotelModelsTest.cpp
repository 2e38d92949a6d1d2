/*
 * Checks the value classes behind the hotel search: records read from JSON by key name, the
 * service table, the texts of a list row, the price and star sheet, the requests of the result
 * list and the choices of the filter screen. The tests build their own objects, drive them through
 * their calls and compare what the objects then report. Where a test walks a table, a row holds
 * the input beside the expected result. In the sheet and filter screen tests the later checks rest
 * on the earlier calls, so the order of the lines matters there.
 */
#include "hotel/search/AdminiModel.h"
#include "hotel/search/HotelListQuery.h"
#include "hotel/search/HotelListRows.h"
#include "hotel/search/HotelServices.h"
#include "hotel/search/PriceDay_Model.h"
#include "hotel/search/PriceStarChoice.h"
#include "hotel/search/ScreenChoice.h"
#include "hotel/search/UserMainModel.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace hotel;

TEST(HotelRecords, MapByKeyNames)
{
    const AdminiModel district = AdminiModel::fields().record({{"HT_NAME", "朝阳区"}});
    EXPECT_EQ(district.HT_NAME, "朝阳区");
    // Only HT_NAME was in the JSON, so HT_NO must stay empty rather than make the record fail.
    EXPECT_TRUE(district.HT_NO.isEmpty());

    const UserMainModel user =
        UserMainModel::fields().record({{"USER_NAME", "张三"}, {"USER_PASSWORD", "secret"}, {"UC_COUNTRY", "中国"}});
    EXPECT_EQ(user.USER_NAME, "张三");
    // The password goes in with the record, but the dictionary made from that record must not
    // carry the key, so a user written out again leaves it behind.
    EXPECT_FALSE(UserMainModel::fields().dictionary(user).contains("USER_PASSWORD"));

    const QList<PriceDay_Model> nights = PriceDay_Model::fields().list(
        QJsonArray{QJsonObject{{"HOPD_DATE", "2027-01-01"}}, QJsonObject{{"HOPD_DATE", "2027-01-02"}},
                   QJsonObject{{"HOPD_DATE", "2027-01-03"}, {"HOPD_PRICE", 420}}});
    // ASSERT ends the test on a wrong count. With EXPECT it would run on into at(2), which must
    // not be called past the end of a QList.
    ASSERT_EQ(nights.size(), 3);
    EXPECT_EQ(nights.at(2).HOPD_DATE, "2027-01-03");
    // The price is the JSON number 420 and is read as the text "420". The first two nights have no
    // price key and still count as rows.
    EXPECT_EQ(nights.at(2).HOPD_PRICE, "420");
}

// Code 0 is the answer for a name the table lacks, as with 桑拿, so no service may be given that
// code.
TEST(HotelServicesTable, NamesCodesAndIcons)
{
    EXPECT_EQ(HotelServices::all().size(), 14);
    EXPECT_EQ(HotelServices::codeOf("健身房"), 11);
    EXPECT_EQ(HotelServices::codeOf("桑拿"), 0);
    EXPECT_EQ(HotelServices::nameOf(1), "免费wifi");
    EXPECT_EQ(HotelServices::iconOf(14), "icon_dinner");
    // With 14 services, code 15 belongs to none, and the lookup answers with an empty icon name.
    EXPECT_TRUE(HotelServices::iconOf(15).isEmpty());
}

TEST(HotelListRowsTexts, RowTextsOfTheRecord)
{
    struct Case
    {
        QJsonObject record;
        QString name;
        bool agreement;
        int stars;
        QString price;
        // The horizontal offset of each icon with its name, in the order drawn.
        QList<std::pair<int, QString>> icons;
    };
    // The icons follow the codes sorted as text, not as the record lists them: 2,10,1 becomes 1,
    // 10, 2 at offsets 0, 22 and 44. In the second row code 15 has no icon but still takes up
    // offset 22, so the icon of code 3 stays at 44. Only HO_TYPE 2 sets the agreement flag and
    // puts (自签) before the name. A fee of 474.5 is cut to ¥474, and an empty fee shows as ¥0.
    const Case cases[] = {
        {{{"HO_HOTEL_NAME", "A"}, {"HO_TYPE", "1"}, {"HO_XGREAD", "3"}, {"HO_MIN_FEE", "474.5"}, {"HO_SS1", "2,10,1"}},
         "A",
         false,
         3,
         "¥474起",
         {{0, "icon_wifi_free"}, {22, "icon_swim_outside"}, {44, "icon_wifi_charge"}}},
        {{{"HO_HOTEL_NAME", "B"}, {"HO_TYPE", "2"}, {"HO_XGREAD", "0"}, {"HO_MIN_FEE", "300"}, {"HO_SS1", "1,15,3"}},
         "(自签)B",
         true,
         0,
         "¥300起",
         {{0, "icon_wifi_free"}, {44, "icon_broadband_free"}}},
        {{{"HO_HOTEL_NAME", "C"}, {"HO_TYPE", "3"}, {"HO_MIN_FEE", ""}, {"HO_SS1", ""}}, "C", false, 0, "¥0起", {}},
    };
    for (const Case &c : cases) {
        const HotelRowTexts texts = HotelListRows::textsOf(HotelListModel::fields().record(c.record));
        EXPECT_EQ(texts.name, c.name);
        EXPECT_EQ(texts.agreement, c.agreement);
        EXPECT_EQ(texts.stars, c.stars);
        EXPECT_EQ(texts.price, c.price);
        // The icons are copied into pairs so that one comparison covers offsets, names, order and
        // count together.
        QList<std::pair<int, QString>> icons;
        for (const FacilityIcon &icon : texts.facilities)
            icons.append({icon.x, icon.icon});
        EXPECT_EQ(icons, c.icons) << c.name.toStdString();
    }
}

// A reader hears the stars a row draws, in words, after the name.
TEST(HotelListRowsTexts, TheStarsDrawnAreSaidInWords)
{
    struct Case
    {
        QString grade;
        QString words;
        QString spoken;
    };
    // Grades with a known word use it, while 12 falls back to its digits before 星级. For "0" and
    // for an empty grade the words are empty, and the spoken line then drops the part along with
    // its comma instead of leaving a gap after the name.
    const Case cases[] = {
        {"4", "四星级", "北京建国饭店, 四星级, 96%推荐, ¥868起, 建国门外大街5号"},
        {"1", "一星级", "北京建国饭店, 一星级, 96%推荐, ¥868起, 建国门外大街5号"},
        {"0", "", "北京建国饭店, 96%推荐, ¥868起, 建国门外大街5号"},
        {"", "", "北京建国饭店, 96%推荐, ¥868起, 建国门外大街5号"},
        {"12", "12星级", "北京建国饭店, 12星级, 96%推荐, ¥868起, 建国门外大街5号"},
    };
    for (const Case &c : cases) {
        const HotelRowTexts texts =
            HotelListRows::textsOf(HotelListModel::fields().record({{"HO_HOTEL_NAME", "北京建国饭店"},
                                                                    {"HO_XGREAD", c.grade},
                                                                    {"HO_HP", "96%"},
                                                                    {"HO_MIN_FEE", "868"},
                                                                    {"HO_HOTEL_ADDRESS", "建国门外大街5号"}}));
        EXPECT_EQ(texts.starWords, c.words) << c.grade.toStdString();
        EXPECT_EQ(HotelListRows::spokenOf(texts), c.spoken);
    }
}

TEST(HotelListRowsTexts, PictureAddressesReadAgainstTheService)
{
    // The picture path starts with a slash, so it replaces the path of the base and keeps the host
    // and port.
    const QUrl base("http://127.0.0.1:8080/");
    EXPECT_EQ(
        HotelListRows::textsOf(HotelListModel::fields().record({{"HO_IMG_URL", "/Images/Img/Hotel/h01.png"}}), base)
            .picture,
        QUrl("http://127.0.0.1:8080/Images/Img/Hotel/h01.png"));
    // An empty reference resolved against a base gives the base itself, so a record without a
    // picture has to stay empty instead of pointing at the service root.
    EXPECT_TRUE(HotelListRows::textsOf(HotelListModel(), base).picture.isEmpty());
}

TEST(PriceStarChoiceStops, SnapAndPrice)
{
    // The values lie on both sides of each switch between stops. A value on the edge goes to the
    // lower stop: 0.5 is still "0" and 0.6 is "300". The switch is not at the nearest stop
    // throughout: 4.7 still gives 1200, whose stop is 4.3, although the end at 5 is closer.
    const std::pair<double, QString> cases[] = {{0.2, "0"},    {0.5, "0"},    {0.6, "300"},  {1.55, "300"},
                                                {1.6, "600"},  {2.5, "600"},  {3.0, "900"},  {3.65, "900"},
                                                {4.0, "1200"}, {4.7, "1200"}, {4.8, "不限"}, {5.0, "不限"}};
    for (const auto &[value, price] : cases)
        EXPECT_EQ(PriceStarChoice::priceOf(PriceStarChoice::stopOf(value)), price) << value;
    // The stops are not whole numbers, so a released thumb usually moves: 2.5 goes back to 2.1,
    // and 4.0 goes forward to 4.3.
    EXPECT_DOUBLE_EQ(PriceStarChoice::stopOf(2.5), 2.1);
    EXPECT_DOUBLE_EQ(PriceStarChoice::stopOf(4.0), 4.3);
}

TEST(PriceStarChoiceSheet, ReleasesConfirmsResetsAndCancels)
{
    struct Case
    {
        double left, right;
        QString line;
        QStringList texts;
        // Empty when both sides are open, one value for a lower bound alone, two for a closed
        // range.
        QStringList bounds;
    };
    // Right at 5 means no upper limit. In the third row 1.2 snaps to the stop of 300, so the text
    // is ¥300以上 and only "300" is reported. In the second row the lower bound "0" is reported too,
    // because an upper bound needs a value before it.
    const Case cases[] = {
        {0, 5, "¥ 0 - 不限", {"", ""}, {}},
        {0, 2.5, "¥ 0 - ¥ 600", {"¥0-¥600", ""}, {"0", "600"}},
        {1.2, 5, "¥ 300 - 不限", {"¥300以上", ""}, {"300"}},
    };
    for (const Case &c : cases) {
        PriceStarChoice sheet;
        sheet.release(c.left, c.right);
        EXPECT_EQ(sheet.priceLine(), c.line);
        const PriceStarChoice::Report report = sheet.confirm();
        EXPECT_EQ(report.texts, c.texts);
        EXPECT_EQ(report.bounds, c.bounds);
        EXPECT_TRUE(report.codes.isEmpty());
    }

    PriceStarChoice sheet;
    sheet.release(0, 2.5);
    // Both thumbs on one stop: back to the last accepted stops, the line kept.
    EXPECT_EQ(sheet.release(1.0, 1.2), std::make_pair(0.0, 2.1));
    EXPECT_EQ(sheet.priceLine(), "¥ 0 - ¥ 600");

    sheet.toggleKind(1); // 三星级/舒适
    sheet.toggleKind(0); // 经济/客栈
    // Codes and names are kept in the order tapped, not in the order of the sheet, and the code is
    // the index plus one: index 1 gives "2".
    EXPECT_EQ(sheet.arrNumber, (QStringList{"2", "1"}));
    EXPECT_EQ(sheet.mainArr, (QStringList{"三星级/舒适", "经济/客栈"}));
    sheet.toggleKind(1);
    EXPECT_EQ(sheet.arrNumber, QStringList{"1"});
    // This confirm is the state that the cancel further down must bring back.
    const PriceStarChoice::Report report = sheet.confirm();
    EXPECT_EQ(report.texts, (QStringList{"¥0-¥600", "经济/客栈"}));
    EXPECT_EQ(report.codes, QStringList{"1"});

    // Reset clears what the sheet shows but leaves the last confirmed choice alone, or the cancel
    // below would have nothing to return to.
    sheet.reset();
    EXPECT_EQ(sheet.priceLine(), "¥ 0 - 不限");
    EXPECT_TRUE(sheet.arrNumber.isEmpty());
    // "取消" goes back to the last "确定".
    sheet.cancel();
    EXPECT_EQ(sheet.priceLine(), "¥ 0 - ¥ 600");
    EXPECT_EQ(sheet.arrNumber, QStringList{"1"});
    EXPECT_EQ(sheet.mainArr, QStringList{"经济/客栈"});
    // The thumb has to return along with the line, otherwise the sheet would show a range its
    // slider does not.
    EXPECT_DOUBLE_EQ(sheet.right, 2.1);

    sheet.reset();
    EXPECT_EQ(sheet.confirm().texts, (QStringList{"", ""}));
}

TEST(PriceStarChoiceSheet, TheOnlyKindOffOrAllFiveMeanAnyStar)
{
    PriceStarChoice sheet;
    // Tapping the same kind twice marks it and takes the mark off, which leaves no star limit.
    sheet.toggleKind(2);
    sheet.toggleKind(2);
    EXPECT_TRUE(sheet.arrNumber.isEmpty());
    for (int i = 0; i < 4; ++i)
        sheet.toggleKind(i);
    EXPECT_EQ(sheet.mainArr.size(), 4);
    // The fifth mark empties both lists. Every kind marked limits nothing, so it is held in the
    // same way as no kind marked.
    sheet.toggleKind(4);
    EXPECT_TRUE(sheet.arrNumber.isEmpty());
    EXPECT_TRUE(sheet.mainArr.isEmpty());
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(sheet.isOn(i));
}

// The sheet opens on what is in force: its thumbs, its line, its stars; a
// "确定" with nothing changed reports it again, and "取消" goes back to it.
TEST(PriceStarChoiceSheet, OpensOnTheChoiceInForce)
{
    struct Case
    {
        QStringList codes, bounds;
        double left, right;
        QString line;
        // The codes the sheet marks after opening, which may be fewer than those handed in, and
        // the texts a confirm then reports.
        QStringList marked, texts;
    };
    // A single bound is a lower one, so "600" puts the left thumb at 2.1 and leaves the right at
    // 5. The price 350 is on no stop, so the left side opens at 0 while 900 still holds the right
    // at 3.2. The last row has an unknown code and bounds in falling order, and opens with nothing
    // limited.
    const Case cases[] = {
        {{"3", "4"},
         {"300", "1200"},
         1,
         4.3,
         "¥ 300 - ¥ 1200",
         {"3", "4"},
         {"¥300-¥1200", "四星级/高档", "五星级/豪华"}},
        {{}, {"600"}, 2.1, 5, "¥ 600 - 不限", {}, {"¥600以上", ""}},
        {{"2"}, {"0", "300"}, 0, 1, "¥ 0 - ¥ 300", {"2"}, {"¥0-¥300", "三星级/舒适"}},
        {{}, {}, 0, 5, "¥ 0 - 不限", {}, {"", ""}},
        // All five kinds are any star; a price on no stop leaves its side open.
        {{"1", "2", "3", "4", "5"}, {"350", "900"}, 0, 3.2, "¥ 0 - ¥ 900", {}, {"¥0-¥900", ""}},
        {{"9"}, {"900", "300"}, 0, 5, "¥ 0 - 不限", {}, {"", ""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        PriceStarChoice sheet;
        sheet.setInForce(c.codes, c.bounds);
        EXPECT_DOUBLE_EQ(sheet.left, c.left);
        EXPECT_DOUBLE_EQ(sheet.right, c.right);
        EXPECT_EQ(sheet.priceLine(), c.line);
        EXPECT_EQ(sheet.arrNumber, c.marked);
        // The choice is disturbed and then cancelled without any confirm before it, which shows
        // that setInForce alone sets the state cancel returns to.
        sheet.toggleKind(0);
        sheet.release(0, 5);
        sheet.cancel();
        EXPECT_EQ(sheet.priceLine(), c.line);
        EXPECT_EQ(sheet.arrNumber, c.marked);
        const PriceStarChoice::Report report = sheet.confirm();
        EXPECT_EQ(report.texts, c.texts);
        EXPECT_EQ(report.codes, c.marked);
    }
}

// Every later request of the list carries what was searched, as the list
// changed it: the stars and price bounds in the filter-and-sort request,
// the keyword in the keyword-and-stay request.
TEST(HotelListQueries, LaterRequestsKeepTheCriteriaInForce)
{
    // The search form and the list use different keys: GRADE comes back as XJ, PRICE1 and PRICE2
    // as Price1 and Price2, and GJZ_TXT as Key_Content.
    const HotelListQuery::Searched searched =
        HotelListQuery::Searched::of({{"GRADE", "3,4"}, {"PRICE1", "300"}, {"PRICE2", "1200"}, {"GJZ_TXT", "国贸CBD"}});
    struct Case
    {
        const char *what;
        // What the user does to the list before the requests are read.
        std::function<void(HotelListQuery &)> act;
        QString stars, price1, price2, keyword;
    };
    const Case cases[] = {
        {"nothing yet", [](HotelListQuery &) {}, "3,4", "300", "1200", "国贸CBD"},
        {"a sort", [](HotelListQuery &q) { q.toggleSort(); }, "3,4", "300", "1200", "国贸CBD"},
        {"two sorts",
         [](HotelListQuery &q) {
             q.toggleSort();
             q.toggleSort();
         },
         "3,4", "300", "1200", "国贸CBD"},
        {"the filter",
         [](HotelListQuery &q) {
             // The area name 国贸 in the filter must not replace the searched keyword 国贸CBD.
             q.setFilter({"国贸", "L1"}, {}, {"如家"}, {"桑拿"});
         },
         "3,4", "300", "1200", "国贸CBD"},
        {"a stay", [](HotelListQuery &q) { q.setStay("2027-01-08", "2027-01-10"); }, "3,4", "300", "1200", "国贸CBD"},
        {"the sheet confirmed as it opened", [](HotelListQuery &q) { q.setPriceStar(q.stars(), q.bounds()); }, "3,4",
         "300", "1200", "国贸CBD"},
        {"the sheet changed, then a sort",
         [](HotelListQuery &q) {
             // A lone bound replaces the whole earlier range, so Price2 must become empty and not
             // keep 1200.
             q.setPriceStar({"4"}, {"600"});
             q.toggleSort();
         },
         "4", "600", "", "国贸CBD"},
        {"a keyword, then a stay",
         [](HotelListQuery &q) {
             q.setKeyword("王府井");
             q.setStay("2027-01-08", "2027-01-10");
         },
         "3,4", "300", "1200", "王府井"},
        {"a page further, then a sort",
         [](HotelListQuery &q) {
             q.replaced(10, 25);
             q.appended(2, 10, 25);
             q.toggleSort();
         },
         "3,4", "300", "1200", "国贸CBD"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh query, so the changes of one row cannot reach the next.
        HotelListQuery query("HQ1", "2027-01-05", "2027-01-06", searched);
        c.act(query);
        EXPECT_EQ(query.whereParams().value("XJ").toString(), c.stars);
        EXPECT_EQ(query.whereParams().value("Price1").toString(), c.price1);
        EXPECT_EQ(query.whereParams().value("Price2").toString(), c.price2);
        EXPECT_EQ(query.keyParams().value("Key_Content").toString(), c.keyword);
        EXPECT_EQ(query.stars().join(','), c.stars);
        EXPECT_TRUE(query.priceStarChosen());
    }

    // A lower bound only is one bound; a search without any leaves the sheet unchosen.
    HotelListQuery lower("HQ1", "", "", HotelListQuery::Searched::of({{"PRICE1", "300"}, {"PRICE2", ""}}));
    // The empty PRICE2 is left out of the bounds, since counting it would make a range with no
    // upper value.
    EXPECT_EQ(lower.bounds(), QStringList{"300"});
    EXPECT_EQ(lower.whereParams().value("Price2").toString(), "");
    EXPECT_TRUE(lower.priceStarChosen());
    // Keys that are present but empty count as not searched.
    HotelListQuery none("HQ1", "", "", HotelListQuery::Searched::of({{"GRADE", ""}, {"GJZ_TXT", ""}}));
    EXPECT_TRUE(none.bounds().isEmpty());
    EXPECT_TRUE(none.stars().isEmpty());
    EXPECT_FALSE(none.priceStarChosen());
}

TEST(ScreenChoiceGroups, HandedInNamesMarkByTheDownloadedRows)
{
    const QList<TradingAreaModel> areas{{"L1", "国贸"}, {"L2", "王府井"}};
    struct Case
    {
        QString handed;
        QList<bool> marks;
    };
    // Row 0 is 不限 and the downloaded areas follow from row 1, so 王府井, second in the list, marks
    // row 2.
    const Case cases[] = {
        {"", {true, false, false}},
        {"王府井", {false, false, true}},
        {"建国", {false, false, false}}, // the search keyword: no row, "不限" neither
    };
    for (const Case &c : cases) {
        ScreenChoice choice;
        // The name is handed in before the rows are set, so the mark has to be worked out once the
        // rows are there.
        choice.handIn(c.handed, "", c.handed, "", {}, {});
        choice.setTradingAreas(areas);
        QList<bool> marks;
        for (int row = 0; row < 3; ++row)
            marks << choice.isChosen(ScreenChoice::TradingArea, row);
        EXPECT_EQ(marks, c.marks) << c.handed.toStdString();
        // A name goes back as it was handed in, with an empty code, even where a row matches: 王府井
        // does not pick up L2.
        QStringList handedBack;
        if (!c.handed.isEmpty())
            handedBack = {c.handed, ""};
        EXPECT_EQ(choice.result().tradingArea, handedBack);
    }
}

TEST(ScreenChoiceGroups, TapsResetAndResult)
{
    ScreenChoice choice;
    choice.handIn("", "", "", "", {}, {});
    choice.setRegions({{"D1", "东城区"}, {"D2", "西城区"}});
    // Row 2 is the second region, because row 0 is the one without a limit. The result puts the
    // name before the code.
    choice.tap(ScreenChoice::Region, 2);
    EXPECT_EQ(choice.result().district, (QStringList{"西城区", "D2"}));
    choice.tap(ScreenChoice::Region, 0);
    EXPECT_EQ(choice.result().district, (QStringList{"", ""}));
    EXPECT_TRUE(choice.isChosen(ScreenChoice::Region, 0));

    // One is added for the 不限 row. A brand missing from the list would give -1 + 1 = 0 and so tap
    // that row instead.
    const int rujia = int(ScreenChoice::brandNames().indexOf("如家")) + 1;
    const int qitian = int(ScreenChoice::brandNames().indexOf("7天")) + 1;
    choice.tap(ScreenChoice::Brand, rujia);
    choice.tap(ScreenChoice::Brand, qitian);
    // Brands can be marked together, and a second tap takes one off: 如家 goes and 7天 stays.
    choice.tap(ScreenChoice::Brand, rujia);
    EXPECT_EQ(choice.result().brands, QStringList{"7天"});
    EXPECT_FALSE(choice.isChosen(ScreenChoice::Brand, 0));
    // Taking off the last brand marks row 0 again, so the group is never left without a mark here.
    choice.tap(ScreenChoice::Brand, qitian);
    EXPECT_TRUE(choice.isChosen(ScreenChoice::Brand, 0));

    choice.tap(ScreenChoice::Service, 11);
    choice.tap(ScreenChoice::Service, 1);
    // Services come back in the order tapped, not by row.
    EXPECT_EQ(choice.result().services, (QStringList{"健身房", "免费wifi"}));
    choice.reset();
    const ScreenChoice::Result result = choice.result();
    // The untouched trading area is an empty list, while the district is a pair of empty texts. A
    // reader of the result has to take both as no limit.
    EXPECT_TRUE(result.tradingArea.isEmpty());
    EXPECT_EQ(result.district, (QStringList{"", ""}));
    EXPECT_TRUE(result.brands.isEmpty());
    EXPECT_TRUE(result.services.isEmpty());
}
