/*
 * Exercises the city picker from the stored tables to the chosen name. Before each fixture test
 * the city tables are written to the documents folder and locating is replaced by a fixed source
 * and geocoder; a picker is then opened in a mode given as a string, which decides its tables, hot
 * cities and toggle button. The lists, the letter index and the search are read from the inner
 * list controller, and a choice comes back through the block into chosen. Recent cities, the last
 * fix and the table index outlive a picker, so some tests check what a later one finds.
 */
#include "pickers/AddressPickerDemo.h"
#include "pickers/BAddressPickerController.h"
#include "pickers/BCurrentCityCell.h"
#include "pickers/BHotCityCell.h"
#include "pickers/BRecentCityCell.h"
#include "pickers/CityIndex.h"
#include "pickers/LNLocationManager.h"
#include "pickers/LNSearchManager.h"
#include "platform/ActivityIndicator.h"
#include "platform/BarButtonItem.h"
#include "platform/Documents.h"
#include "platform/Location.h"
#include "platform/NavigationController.h"
#include "platform/Pinyin.h"
#include "platform/Preferences.h"
#include "platform/SearchBar.h"
#include "platform/SearchDisplayController.h"
#include "platform/Settings.h"
#include "platform/TextField.h"
#include "support/ScreenTest.h"

#include <QGeoPositionInfoSource>
#include <QLabel>
#include <QPushButton>

using platform::IndexPath;
using platform::TableView;

namespace {

QVariantMap city(const QString &name, const QString &pinyin)
{
    return {{"CY_NAME", name}, {"CY_PINYINALL", pinyin}, {"CY_CODE", "X"}};
}

// A position source that answers every start with one fix or with an error,
// or a silent one that never answers.
class FixedSource : public QGeoPositionInfoSource
{
public:
    FixedSource(QObject *parent, bool fails, bool silent = false)
        : QGeoPositionInfoSource(parent)
        , m_fails(fails)
        , m_silent(silent)
    {
    }
    void setUpdateInterval(int) override {}
    QGeoPositionInfo lastKnownPosition(bool) const override { return {}; }
    PositioningMethods supportedPositioningMethods() const override { return AllPositioningMethods; }
    int minimumUpdateInterval() const override { return 0; }
    Error error() const override { return NoError; }
    void startUpdates() override
    {
        if (m_silent)
            return;
        // Queued, so the answer comes from the event loop after startUpdates has returned, and
        // callers have to wait for it. With this object as the context, the call is dropped if the
        // source is destroyed first.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_fails)
                    emit errorOccurred(AccessError);
                else
                    emit positionUpdated(QGeoPositionInfo(QGeoCoordinate(22.54, 114.06), QDateTime::currentDateTime()));
            },
            Qt::QueuedConnection);
    }
    void stopUpdates() override {}
    void requestUpdate(int) override { startUpdates(); }

private:
    bool m_fails;
    bool m_silent;
};

class AddressPickerTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The last fix is kept outside the manager objects; left in place, a fix from an earlier
        // test would be reported by the first failure in LocatorFailuresCarryTheLastFix.
        LNLocationManager::resetLastLocation();
        locateAsSet();
        // The order of the rows matters, as the letter groups keep it. The lower-case baotou must
        // still land under B, while a reading that starts with a digit and an empty one belong to
        // no letter.
        platform::Documents::writePropertyList(
            "CityData.sql",
            QVariantList{city("北京", "BEIJING"), city("上海", "SHANGHAI"), city("深圳", "SHENZHEN"),
                         city("沈阳", "SHENYANG"), city("长沙", "CHANGSHA"), city("成都", "CHENGDU"),
                         city("包头", "baotou"), city("数字", "1SHUZI"), city("空", "")});
        platform::Documents::writePropertyList("internationalCity.plist",
                                               QVariantList{city("东京", "DONGJING"), city("首尔", "SHOUER")});
        platform::Documents::writePropertyList("Hotdomestic.plist", QVariantList{city("北京", "BEIJING")});
        platform::Documents::writePropertyList("HotInternational.plist",
                                               QVariantList{city("东京", "DONGJING"), city("首尔", "SHOUER")});
        platform::Documents::writePropertyList("TrainCity_Data.sql",
                                               QVariantList{QVariantMap{{"TC_NAME", "长春"}, {"TC_PY", "changchun"}}});
        // 蚌埠 has no reading, and the hotel modes are expected to list only the letter L, for 乐山.
        platform::Documents::writePropertyList(
            "HotelCity_Name.plist",
            QVariantList{QVariantMap{{"BASENAME", "乐山"}, {"PINGYIN", "leshan"}}, QVariantMap{{"BASENAME", "蚌埠"}}});
        // This plain root screen stays at the bottom of the stack, so a depth of 1 means that the
        // picker has closed.
        show(new platform::ViewController);
    }
    void TearDown() override
    {
        // The installed functions hold a pointer to this fixture and are shared by the process, so
        // they are taken out before the fixture goes.
        platform::Location::setSourceFactory({});
        platform::Location::setGeocoder({});
        platform::Location::setFixTimeLimit(platform::Location::DefaultFixTimeLimitSeconds);
        ScreenTest::TearDown();
    }

    // Locating answers as locateFails and located say.
    void locateAsSet()
    {
        // locateFails is read when a source is made, located only when the geocoder is asked, so
        // set both before opening a picker.
        platform::Location::setSourceFactory([this](QObject *parent) { return new FixedSource(parent, locateFails); });
        platform::Location::setGeocoder([this](const QGeoCoordinate &, platform::Location::GeocodeAnswer answer) {
            platform::Placemark place;
            place.city = located;
            answer({place}, {});
        });
    }

    // The mode and the block are set before the push so that the picker has them when it comes up.
    // Choices are appended to chosen, so one reported twice would show.
    AddressPickerDemo *open(const QString &mode)
    {
        auto *picker = new AddressPickerDemo;
        picker->isInteger = mode;
        picker->setBlock([this](const QString &name) { chosen.append(name); });
        push(picker);
        return picker;
    }

    static QStringList rowsOf(BAddressPickerController *list, int section)
    {
        return list->dictionary().value(list->titleArray().value(section - 3));
    }

    static QStringList recent() { return platform::Preferences::standard().objectForKey("currentCity").toStringList(); }

    QStringList chosen;
    bool locateFails = false;
    QString located = QStringLiteral("深圳市");
};

} // namespace

TEST_F(AddressPickerTest, DomesticIndexWithBuiltInHotCities)
{
    auto *picker = open({});
    BAddressPickerController *list = picker->addressPickerController();
    EXPECT_EQ(picker->title(), "请选择城市");
    EXPECT_TRUE(picker->navigationItem().rightBarButtonItems().isEmpty());
    EXPECT_EQ(list->titleArray(), QStringList({"B", "C", "S"}));
    // Rows keep the table's order, not the alphabet's: 北京 stands before 包头 although BAOTOU sorts
    // first, and 深圳 before 沈阳.
    EXPECT_EQ(list->dictionary().value("B"), QStringList({"北京", "包头"}));
    EXPECT_EQ(list->dictionary().value("S"), QStringList({"上海", "深圳", "沈阳"}));
    // These eleven names are built in; Hotdomestic.plist, which holds 北京 alone, is not used in
    // this mode.
    EXPECT_EQ(list->hotCities.size(), 11);
    EXPECT_EQ(list->hotCities.first(), "北京");
    EXPECT_EQ(list->hotCities.last(), "重庆");
    TableView *table = list->tableView();
    EXPECT_EQ(table->numberOfSections(), 6);
    EXPECT_DOUBLE_EQ(table->rectForRowAtIndexPath({2, 0}).height(), 219);
    EXPECT_DOUBLE_EQ(table->rectForRowAtIndexPath({0, 0}).height(), 66);
    // No recent cities yet: an empty row, no header, "最近" still indexed.
    EXPECT_DOUBLE_EQ(table->rectForRowAtIndexPath({1, 0}).height(), 0);
    // One title for each of the six sections, so a title's position is its section number. Leaving
    // out the empty 最近 would shift the titles after it.
    EXPECT_EQ(list->sectionIndexTitles(table), QStringList({"当前", "最近", "热门", "    B", "    C", "    S"}));
}

// The section heads stand out grey from the white rows they head.
TEST_F(AddressPickerTest, SectionHeadsAreDrawnGrey)
{
    auto *picker = open({});
    TableView *table = picker->addressPickerController()->tableView();
    QLabel *title = nullptr;
    for (QLabel *label : table->findChildren<QLabel *>("sectionTitle"))
        if (label->text() == "热门城市" && label->isVisibleTo(table))
            title = label;
    ASSERT_NE(title, nullptr);
    // The parent is grabbed rather than the label, so the head's own background is in the picture;
    // the sample is taken 5 pixels in from the left at half height.
    const QImage drawn = title->parentWidget()->grab().toImage();
    EXPECT_EQ(drawn.pixelColor(5, drawn.height() / 2), QColor(235, 235, 235));
}

TEST_F(AddressPickerTest, ChoosingALetterRowAnswersAndRemembers)
{
    auto *picker = open({});
    // Section 5 is S, after the three fixed sections, B and C; its rows are 上海, 深圳 and 沈阳, so row
    // 1 is 深圳.
    ASSERT_TRUE(testing_support::tapRow(picker->addressPickerController()->tableView(), {5, 1}));
    EXPECT_EQ(chosen, QStringList({"深圳"}));
    EXPECT_EQ(recent(), QStringList({"深圳"}));
    EXPECT_TRUE(testing_support::waitUntil([&] { return stackDepth() == 1; }));
}

TEST_F(AddressPickerTest, HotButtonsChooseTheirTitle)
{
    auto *picker = open({});
    TableView *table = picker->addressPickerController()->tableView();
    auto *hot = qobject_cast<BHotCityCell *>(table->cellForRowAtIndexPath({2, 0}));
    ASSERT_NE(hot, nullptr);
    ASSERT_EQ(hot->buttons().size(), 11);
    // Three buttons to a line: index 4 is the second on the second line. Each is (375 - 90) / 3 =
    // 95 wide, so its left edge is at 15 + 95 + 15 = 125.
    EXPECT_EQ(hot->buttons()[4]->geometry().topLeft(), QPoint(15 + (375 - 90) / 3 + 15, 66));
    testing_support::tap(hot->buttons()[9]);
    EXPECT_EQ(chosen, QStringList({"成都"}));
}

TEST_F(AddressPickerTest, RecentCitiesKeepTwo)
{
    auto *list = new BAddressPickerController(QRect(0, 0, 375, 667), {});
    list->saveCurrentCity("A");
    EXPECT_EQ(recent(), QStringList({"A"}));
    list->saveCurrentCity("B");
    EXPECT_EQ(recent(), QStringList({"B", "A"}));
    // Only two names are kept, newest first: C goes in front and A falls off the end.
    list->saveCurrentCity("C");
    EXPECT_EQ(recent(), QStringList({"C", "B"}));
    // A name already held changes nothing; B is not moved to the front.
    list->saveCurrentCity("B");
    EXPECT_EQ(recent(), QStringList({"C", "B"}));
    delete list;

    // A new picker finds the two names in the preferences, and the recent row now has a height of
    // 66 instead of 0.
    auto *picker = open({});
    TableView *table = picker->addressPickerController()->tableView();
    EXPECT_DOUBLE_EQ(table->rectForRowAtIndexPath({1, 0}).height(), 66);
    auto *row = qobject_cast<BRecentCityCell *>(table->cellForRowAtIndexPath({1, 0}));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->firstButton->text(), "C");
    EXPECT_EQ(row->secondButton->text(), "B");
    testing_support::tap(row->secondButton);
    EXPECT_EQ(chosen, QStringList({"B"}));
}

TEST_F(AddressPickerTest, ToggleBetweenDomesticAndInternational)
{
    auto *picker = open("5");
    BAddressPickerController *list = picker->addressPickerController();
    ASSERT_EQ(picker->navigationItem().rightBarButtonItems().size(), 1);
    // The button names the list it would switch to, not the one on show.
    EXPECT_EQ(picker->navigationItem().rightBarButtonItems().first()->title(), "国际城市");
    EXPECT_EQ(list->hotCities, QStringList({"北京"}));
    EXPECT_TRUE(list->titleArray().contains("B"));
    // A second live list hears the toggle too.
    BAddressPickerController other(QRect(0, 0, 375, 667), "5");
    picker->navigationItem().rightBarButtonItems().first()->trigger();
    EXPECT_EQ(picker->navigationItem().rightBarButtonItems().first()->title(), "国内城市");
    EXPECT_EQ(list->isIntege(), "4");
    EXPECT_EQ(list->titleArray(), QStringList({"D", "S"}));
    EXPECT_EQ(list->hotCities, QStringList({"东京", "首尔"}));
    EXPECT_EQ(other.titleArray(), QStringList({"D", "S"}));
    // The toggle changes the mode of the lists from 5 to 4; the picker keeps the mode it was
    // opened with.
    EXPECT_EQ(picker->isInteger, "5");
    picker->navigationItem().rightBarButtonItems().first()->trigger();
    EXPECT_EQ(list->isIntege(), "5");
    EXPECT_EQ(list->hotCities, QStringList({"北京"}));
    EXPECT_EQ(picker->navigationItem().rightBarButtonItems().first()->title(), "国际城市");
}

TEST_F(AddressPickerTest, ModesPickTheirTables)
{
    // Mode 1 takes its letters from the train table, 2 and 3 both from the hotel table, and 4 from
    // the international one with a toggle. Mode 9 gives the domestic letters without a toggle.
    const struct
    {
        const char *mode;
        QStringList letters;
        const char *button; // "" for none
    } cases[] = {
        {"1", {"C"}, ""}, {"2", {"L"}, ""}, {"3", {"L"}, ""}, {"4", {"D", "S"}, "国内城市"}, {"9", {"B", "C", "S"}, ""},
    };
    for (const auto &c : cases) {
        auto *picker = open(c.mode);
        EXPECT_EQ(picker->addressPickerController()->titleArray(), c.letters) << c.mode;
        const auto right = picker->navigationItem().rightBarButtonItems();
        // With no button this is a null string, which Qt treats as equal to the empty one in the
        // table.
        EXPECT_EQ(right.isEmpty() ? QString() : right.first()->title(), QString(c.button)) << c.mode;
        navigation->popViewControllerAnimated(false);
        QCoreApplication::processEvents();
    }
}

TEST_F(AddressPickerTest, SearchByPinyinOrName)
{
    auto *picker = open({});
    BAddressPickerController *list = picker->addressPickerController();
    platform::SearchBar *bar = list->searchBar();
    EXPECT_EQ(bar->textField()->placeholderText(), "输入城市名或拼音");
    bar->textField()->setFocus();
    testing_support::type(bar->textField(), "sh");
    // The typed text has to match from the start, in either case: CHANGSHA contains SH too, yet 长沙
    // is not found.
    EXPECT_EQ(list->resultArray, QStringList({"上海", "深圳", "沈阳"}));
    EXPECT_TRUE(navigation->navigationBarHidden());
    bar->setText("");
    EXPECT_TRUE(list->resultArray.isEmpty());
    bar->setText("上");
    EXPECT_EQ(list->resultArray, QStringList({"上海"})); // listed once, hot or not
    bar->setText("BAO");
    EXPECT_EQ(list->resultArray, QStringList({"包头"}));
    bar->setText("chong");
    // 重庆 is in no table written here, only among the built-in hot cities, so the search covers
    // those too.
    EXPECT_EQ(list->resultArray, QStringList({"重庆"}));
    bar->setText("1");
    EXPECT_TRUE(list->resultArray.isEmpty()); // not in any letter group
    bar->setText("cheng");
    TableView *results = list->searchDisplayController()->searchResultsTableView();
    ASSERT_TRUE(results->isVisible());
    ASSERT_TRUE(testing_support::tapRow(results, {0, 0}));
    EXPECT_EQ(chosen, QStringList({"成都"}));
}

// Initials find every city: from the table's own initials field where it has
// one, from the converter (place names read as the table reads them) otherwise.
struct InitialsCase
{
    const char *mode;
    const char *typed;
    QStringList found;
};

class AddressPickerInitialsTest : public AddressPickerTest, public ::testing::WithParamInterface<InitialsCase>
{};

TEST_P(AddressPickerInitialsTest, InitialsFindTheCity)
{
    // The table is changed before the picker opens, because the picker indexes what is stored by
    // then. Only 北京 gets an initials field; the other cities go through the converter.
    QVariantList domestic = platform::Documents::readArray("CityData.sql").value_or(QVariantList());
    QVariantMap beijing = domestic.first().toMap();
    beijing.insert("CY_PINYIN", "PK"); // the table's own initials win over the converter's
    domestic.replace(0, beijing);
    platform::Documents::writePropertyList("CityData.sql", domestic);

    auto *picker = open(QString::fromUtf8(GetParam().mode));
    BAddressPickerController *list = picker->addressPickerController();
    list->searchBar()->setText(QString::fromUtf8(GetParam().typed));
    EXPECT_EQ(list->resultArray, GetParam().found) << GetParam().typed;
}

// cs, cd and cc depend on the converter reading 长 as CHANG and 成 as CHENG, since those rows have
// no initials field. The single s fits several cities through both their reading and their
// initials, yet each may appear only once.
INSTANTIATE_TEST_SUITE_P(Searches, AddressPickerInitialsTest,
                         ::testing::Values(InitialsCase{"", "cd", {"成都"}}, InitialsCase{"", "CD", {"成都"}},
                                           InitialsCase{"", "sy", {"沈阳"}}, InitialsCase{"", "cs", {"长沙"}},
                                           InitialsCase{"", "pk", {"北京"}}, InitialsCase{"", "sz", {"深圳"}},
                                           InitialsCase{"", "s", {"上海", "深圳", "沈阳"}},
                                           InitialsCase{"1", "cc", {"长春"}}, InitialsCase{"2", "ls", {"乐山"}},
                                           InitialsCase{"4", "dj", {"东京"}}, InitialsCase{"", "xyz", {}}));

// The index is kept for the process, but a table written again (a new
// download) is indexed again, even one of the same size.
TEST_F(AddressPickerTest, ATableWrittenAgainIsIndexedAgain)
{
    // Opening once fills the index, so the second opening below would show the old lists if the
    // rewrite went unnoticed.
    EXPECT_EQ(open({})->addressPickerController()->titleArray(), QStringList({"B", "C", "S"}));
    navigation->popViewControllerAnimated(false);
    QVariantList domestic = platform::Documents::readArray("CityData.sql").value_or(QVariantList());
    domestic.replace(0, city("南京", "NANJING")); // for 北京 BEIJING: as many bytes
    platform::Documents::writePropertyList("CityData.sql", domestic);

    BAddressPickerController *list = open({})->addressPickerController();
    // B stays because of 包头 and N is new. The search further down must follow the new table as
    // well, not just the lists.
    EXPECT_EQ(list->titleArray(), QStringList({"B", "C", "N", "S"}));
    EXPECT_EQ(list->dictionary().value("N"), QStringList({"南京"}));
    list->searchBar()->setText("nan");
    EXPECT_EQ(list->resultArray, QStringList({"南京"}));
}

// Tables indexed ahead, off the main thread, give the lists and search the
// picker builds itself.
TEST_F(AddressPickerTest, TablesIndexedAheadGiveTheSameLists)
{
    // The test does not wait here, so the lists must come out right whether or not the indexing
    // has ended when the picker opens.
    CityIndex::prepareTables();
    BAddressPickerController *list = open({})->addressPickerController();
    EXPECT_EQ(list->titleArray(), QStringList({"B", "C", "S"}));
    EXPECT_EQ(list->dictionary().value("S"), QStringList({"上海", "深圳", "沈阳"}));
    list->searchBar()->setText("sh");
    EXPECT_EQ(list->resultArray, QStringList({"上海", "深圳", "沈阳"}));
    list->searchBar()->setText("chong");
    EXPECT_EQ(list->resultArray, QStringList({"重庆"}));
    EXPECT_EQ(open("1")->addressPickerController()->titleArray(), QStringList({"C"}));
}

TEST_F(AddressPickerTest, EachKindOfPickerKeepsItsOwnRecentCities)
{
    auto *hotel = open("2");
    hotel->addressPickerController()->saveCurrentCity("杭州");
    auto *train = open("1");
    train->addressPickerController()->saveCurrentCity("长春");
    auto *flight = open({});
    flight->addressPickerController()->saveCurrentCity("成都");

    // Opens a fresh picker, so the names come from what was stored and not from the screens opened
    // before. With nothing to show the cell may be missing, which counts as an empty list.
    const auto recentOf = [this](const QString &mode) {
        AddressPickerDemo *picker = open(mode);
        TableView *table = picker->addressPickerController()->tableView();
        auto *row = qobject_cast<BRecentCityCell *>(table->cellForRowAtIndexPath({1, 0}));
        return row ? row->currentArray() : QStringList();
    };
    EXPECT_EQ(recentOf({}), QStringList{"成都"});
    EXPECT_EQ(recentOf("2"), QStringList{"杭州"});
    EXPECT_EQ(recentOf("3"), QStringList{"杭州"}); // hotel cities either way
    EXPECT_EQ(recentOf("1"), QStringList{"长春"});
    // The international list starts empty although the domestic one has 成都.
    EXPECT_EQ(recentOf("4"), QStringList());
}

TEST_F(AddressPickerTest, CancelEndsTheSearch)
{
    auto *picker = open({});
    BAddressPickerController *list = picker->addressPickerController();
    list->searchBar()->setText("sh");
    EXPECT_TRUE(list->searchDisplayController()->isActive());
    // Cancelling undoes what the search changed: it ends the search, brings back the navigation
    // bar and empties the text.
    ASSERT_TRUE(testing_support::tapNamed(list->searchBar(), QStringLiteral("取消")));
    EXPECT_FALSE(list->searchDisplayController()->isActive());
    EXPECT_FALSE(navigation->navigationBarHidden());
    EXPECT_TRUE(list->searchBar()->text().isEmpty());
}

namespace {

// The field's "×" is drawn at its right end, where nothing else is.
bool showsClearMark(QWidget *field)
{
    // Cuts out a strip 24 wide that ends 6 pixels before the right edge and leaves 4 free above
    // and below, so that the field's edges are not taken for the mark.
    const QImage drawn = field->grab().toImage();
    return !testing_support::isBlank(drawn.copy(drawn.width() - 30, 4, 24, drawn.height() - 8));
}

} // namespace

TEST_F(AddressPickerTest, TheClearMarkShowsOnlyWhileThereIsText)
{
    for (const char *mode : {"", "1"}) { // cities, stations
        SCOPED_TRACE(mode);
        BAddressPickerController *list = open(QString::fromLatin1(mode))->addressPickerController();
        platform::TextField *field = list->searchBar()->textField();
        EXPECT_FALSE(showsClearMark(field));
        testing_support::tap(field);
        testing_support::type(field, "sh");
        EXPECT_TRUE(testing_support::waitUntil([&] { return showsClearMark(field); }));
        ASSERT_TRUE(testing_support::tapNamed(list->searchBar(), QStringLiteral("取消")));
        EXPECT_TRUE(field->text().isEmpty());
        EXPECT_TRUE(testing_support::waitUntil([&] { return !showsClearMark(field); }));
        navigation->popToRootViewControllerAnimated(false);
    }
}

TEST_F(AddressPickerTest, CurrentCityIsLocatedWithoutShi)
{
    auto *picker = open({});
    TableView *table = picker->addressPickerController()->tableView();
    auto *cell = qobject_cast<BCurrentCityCell *>(table->cellForRowAtIndexPath({0, 0}));
    ASSERT_NE(cell, nullptr);
    // The fix arrives through the event loop and the geocoder then gives 深圳市, so the button's text
    // has to be waited for.
    EXPECT_TRUE(testing_support::waitUntil([&] { return cell->GPSButton->text() == "深圳"; }));
    EXPECT_TRUE(cell->label->isHidden());
    EXPECT_EQ(platform::Preferences::standard().objectForKey("AppleLanguages").toStringList(),
              QStringList({"zh-hans"}));
    testing_support::tap(cell->GPSButton);
    EXPECT_EQ(chosen, QStringList({"深圳"}));
}

TEST_F(AddressPickerTest, LocatingThatFindsNoCityEndsWithTheFailure)
{
    // Each case breaks a different link of the chain from source to fix to city, and all must end
    // in the same state: the failure text shown, the spinner stopped and the button hidden.
    const struct
    {
        const char *how;
        std::function<void()> arrange;
    } cases[] = {
        {"the location service fails", [this] { locateFails = true; }},
        {"no position source",
         [] { platform::Location::setSourceFactory([](QObject *) -> QGeoPositionInfoSource * { return nullptr; }); }},
        {"no fix within the time limit",
         [] {
             platform::Location::setFixTimeLimit(0); // the limit runs out at the next turn of the event loop
             platform::Location::setSourceFactory([](QObject *parent) { return new FixedSource(parent, false, true); });
         }},
        {"no city at the place", [this] { located.clear(); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.how);
        // Has to come before opening, as locating uses the functions and the limit installed by
        // then.
        c.arrange();
        auto *picker = open({});
        auto *cell = qobject_cast<BCurrentCityCell *>(
            picker->addressPickerController()->tableView()->cellForRowAtIndexPath({0, 0}));
        ASSERT_NE(cell, nullptr);
        // Comparing with label makes sure that the failure is shown by the label itself and not by
        // another widget in the cell.
        EXPECT_TRUE(testing_support::waitUntil(
            [&] { return testing_support::widgetReadAs(cell, QStringLiteral("定位失败")) == cell->label; }));
        EXPECT_FALSE(cell->activityIndicatorView->isVisible());
        EXPECT_FALSE(cell->activityIndicatorView->isAnimating());
        EXPECT_TRUE(cell->GPSButton->isHidden());
        // Puts working locating back, including the factory that the second and third cases
        // replace, so that each case starts alike.
        locateFails = false;
        located = QStringLiteral("深圳市");
        platform::Location::setFixTimeLimit(platform::Location::DefaultFixTimeLimitSeconds);
        locateAsSet();
    }
}

TEST(Pinyin, PlaceNamesAndCharacters)
{
    // Several names hold a character with more than one reading, so the whole name decides: 乐 is
    // LE in 乐山 but YUE in 乐清, and 长 is CHANG, not ZHANG. 北京南 is a known name followed by one more
    // character, and ab北京 has Latin letters kept and raised to capitals.
    const struct
    {
        const char *name;
        const char *pinyin;
    } cases[] = {
        {"长沙", "CHANGSHA"}, {"厦门", "XIAMEN"},       {"成都", "CHENGDU"},     {"长春", "CHANGCHUN"},
        {"蚌埠", "BENGBU"},   {"六安", "LUAN"},         {"乐山", "LESHAN"},      {"乐清", "YUEQING"},
        {"北京", "BEIJING"},  {"上海", "SHANGHAI"},     {"重庆", "CHONGQING"},   {"长治", "CHANGZHI"},
        {"番禺", "PANYU"},    {"北京南", "BEIJINGNAN"}, {"ab北京", "ABBEIJING"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(platform::Pinyin::fromChinese(QString::fromUtf8(c.name)).toStdString(), c.pinyin) << c.name;
}

TEST_F(AddressPickerTest, FixedPlaceSettingStandsInForLocationServices)
{
    // With the fakes taken out, 成都 can only come from the setting below, whose third part is the
    // city; the ending 市 is dropped here too.
    platform::Location::setSourceFactory({});
    platform::Location::setGeocoder({});
    platform::Settings::set("fixedPlace", "30.57,104.06,成都市,武侯区");
    auto *picker = open({});
    auto *cell =
        qobject_cast<BCurrentCityCell *>(picker->addressPickerController()->tableView()->cellForRowAtIndexPath({0, 0}));
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(testing_support::waitUntil([&] { return cell->GPSButton->text() == "成都"; }));
    // Put back so that the fixed place does not answer instead of the fakes in later tests.
    platform::Settings::reset();
}

TEST_F(AddressPickerTest, LocatorFailuresCarryTheLastFix)
{
    locateFails = true;
    LNLocationManager first;
    // Starts with a value so that finding it empty proves the signal delivered no location.
    std::optional<QGeoCoordinate> seen = QGeoCoordinate(1, 1);
    bool failed = false;
    QObject::connect(&first, &LNLocationManager::failed,
                     [&](const std::optional<QGeoCoordinate> &location, const QString &) {
                         seen = location;
                         failed = true;
                     });
    first.startLocation();
    ASSERT_TRUE(testing_support::waitUntil([&] { return failed; }));
    EXPECT_FALSE(seen);

    // Changed before the next manager starts, so that its source answers. The fix it gets is
    // remembered outside second itself.
    locateFails = false;
    LNLocationManager second;
    bool located = false;
    QObject::connect(&second, &LNLocationManager::located, [&] { located = true; });
    second.startLocation();
    ASSERT_TRUE(testing_support::waitUntil([&] { return located; }));

    locateFails = true;
    failed = false;
    LNLocationManager third;
    QObject::connect(&third, &LNLocationManager::failed,
                     [&](const std::optional<QGeoCoordinate> &location, const QString &) {
                         seen = location;
                         failed = true;
                     });
    third.startLocation();
    ASSERT_TRUE(testing_support::waitUntil([&] { return failed; }));
    // third never got a fix of its own; the 22.54 it reports comes from second.
    ASSERT_TRUE(seen);
    EXPECT_NEAR(seen->latitude(), 22.54, 0.001);
}

TEST_F(AddressPickerTest, PlaceWithoutCityLeavesItAbsent)
{
    // Only the province is filled in, so city must come back without a value rather than as an
    // empty string.
    platform::Location::setGeocoder([](const QGeoCoordinate &, platform::Location::GeocodeAnswer answer) {
        platform::Placemark place;
        place.administrativeArea = "广东省";
        answer({place}, {});
    });
    LNSearchManager search;
    std::optional<LNLocationGeocoder> found;
    bool done = false;
    search.startReverseGeocode(QGeoCoordinate(22.5, 114.0),
                               [&](const std::optional<LNLocationGeocoder> &place, const QString &) {
                                   found = place;
                                   done = true;
                               });
    ASSERT_TRUE(testing_support::waitUntil([&] { return done; }));
    ASSERT_TRUE(found);
    EXPECT_FALSE(found->city);
    EXPECT_EQ(found->province.value_or(""), "广东省");
}
