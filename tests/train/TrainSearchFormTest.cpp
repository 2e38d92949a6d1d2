/*
 * Checks the train search form's rules and what it keeps on disk between uses. The fixture points
 * Documents at a temporary folder; the tests write or omit the stored lists, load the form for a
 * fixed day and read back the form or the files. load() comes before the checks of a form's state,
 * because it takes up the stored date and routes or the first-use values.
 */
#include "train/TrainSearchForm.h"

#include "support/DeviceTimeZone.h"

#include "platform/Documents.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::Documents;
using train::TrainSearchForm;

namespace {

class TrainSearchFormTest : public testing::Test
{
protected:
    // The folder is new for each test, so a test that writes nothing sees the first use. The old
    // root is kept for TearDown(), since the root is shared by the whole program.
    void SetUp() override
    {
        m_old = Documents::root();
        Documents::setRoot(m_dir.path());
    }
    void TearDown() override { Documents::setRoot(m_old); }
    static QStringList stored(const QString &file)
    {
        QStringList out;
        for (const QVariant &item : Documents::readArray(file).value_or(QVariantList()))
            out << item.toString();
        return out;
    }

    QTemporaryDir m_dir;
    QString m_old;
};

TEST_F(TrainSearchFormTest, StoredDateCountsOnlyWhenLaterThanToday)
{
    const QDate today(2027, 5, 8);
    struct Case
    {
        QStringList stored;
        QString title;
    };
    const Case cases[] = {
        {{}, "2027年05月08日 周六"},
        {{"2027年05月09日 周日"}, "2027年05月09日 周日"},
        {{"2027年05月08日 周六"}, "2027年05月08日 周六"},
        {{"2027年05月01日 周六"}, "2027年05月08日 周六"},
        {{"garbage"}, "2027年05月08日 周六"},
    };
    for (const Case &c : cases) {
        // Clears the file of the case before; an empty list in the table stands for no file at
        // all.
        Documents::remove("train_ScreenDate.sql");
        if (!c.stored.isEmpty())
            Documents::writePropertyList("train_ScreenDate.sql", QVariant(c.stored).toList());
        TrainSearchForm form;
        form.load(today);
        EXPECT_EQ(form.dateTitle(), c.title) << c.stored.value(0).toStdString();
        EXPECT_EQ(form.dateTitle().size(), 14);
    }
}

TEST_F(TrainSearchFormTest, FirstUseAndStoredRoutes)
{
    TrainSearchForm first;
    first.load({2027, 5, 8});
    EXPECT_EQ(first.departure(), "北京");
    EXPECT_EQ(first.arrival(), "上海");
    EXPECT_EQ(first.nature(), "因公");
    EXPECT_TRUE(first.routes().isEmpty());

    Documents::writePropertyList("train_Typ.plist", QVariantList{"因私"});
    // Six routes are stored but the form offers the first five, and the first one also sets both
    // stations.
    Documents::writePropertyList("trainTicketsCity.plist",
                                 QVariantList{"广州--北京", "a--b", "c--d", "e--f", "g--h", "i--j"});
    TrainSearchForm form;
    form.load({2027, 5, 8});
    EXPECT_EQ(form.departure(), "广州");
    EXPECT_EQ(form.arrival(), "北京");
    EXPECT_EQ(form.nature(), "因公"); // the page always opens business
    EXPECT_EQ(form.routes(), (QStringList{"广州--北京", "a--b", "c--d", "e--f", "g--h"}));
}

TEST_F(TrainSearchFormTest, SearchWritesDateNatureAndRoutesNewestFirstUniqueAtMostSix)
{
    struct Case
    {
        QVariantList before;
        QString from, to;
        QStringList after;
    };
    // A repeated route moves to the front and is not doubled. A seventh pushes out the oldest:
    // x--y goes in front and k--l drops off. The file holds six although routes() gives five.
    const Case cases[] = {
        {{}, "北京", "上海", {"北京--上海"}},
        {{"a--b", "c--d", "北京--上海"}, "北京", "上海", {"北京--上海", "a--b", "c--d"}},
        {{"a--b", "c--d", "e--f", "g--h", "i--j", "k--l"}, "x", "y", {"x--y", "a--b", "c--d", "e--f", "g--h", "i--j"}},
    };
    for (const Case &c : cases) {
        Documents::writePropertyList("trainTicketsCity.plist", c.before);
        TrainSearchForm form;
        form.load({2027, 5, 8});
        form.setDeparture(c.from);
        // The result tests false when the station is taken; a refused station gives the text to
        // show instead. The arrival is checked against the departure, so the departure is set
        // first.
        ASSERT_FALSE(form.setArrival(c.to));
        form.setNature("因私");
        form.saveDate();
        form.saveNatureAndRoute();
        EXPECT_EQ(stored("trainTicketsCity.plist"), c.after);
        EXPECT_EQ(stored("train_Typ.plist"), QStringList{"因私"});
        EXPECT_EQ(stored("train_ScreenDate.sql"), QStringList{"2027年05月08日 周六"});
    }
}

TEST_F(TrainSearchFormTest, StationsDaysAndListParams)
{
    TrainSearchForm form;
    form.load({2027, 5, 8});
    EXPECT_EQ(form.setArrival("北京"), "出发地和目的地不能相同");
    EXPECT_EQ(form.arrival(), "上海");
    form.setDeparture("上海"); // no check the other way
    EXPECT_EQ(form.departure(), "上海");
    form.swap();
    form.takeRoute("广州--深圳");
    EXPECT_EQ(form.departure(), "广州");
    EXPECT_EQ(form.arrival(), "深圳");
    form.takeDay({2027, 6, 1});
    EXPECT_EQ(form.dateTitle(), "2027年06月01日 周二");
    EXPECT_EQ(form.calendarDate(), "2027-06-01");
    const QJsonObject expected{
        {"SCITY", "广州"}, {"ECITY", "深圳"}, {"DATE", "2027-06-01"}, {"DescType", "2"}, {"Desc", "1"}};
    EXPECT_EQ(form.listParams(), expected);
}

TEST_F(TrainSearchFormTest, WeekdayIsTheCalendarDatesOwnInAnyDeviceZone)
{
    // The zones run from ten hours behind UTC to fourteen ahead, so a weekday worked out through a
    // moment in time could slip by a day in one of them. The device object sets the zone for one
    // pass of the loop.
    for (const char *zone : {"Pacific/Honolulu", "Asia/Shanghai", "America/New_York", "Pacific/Kiritimati"}) {
        testing_support::DeviceTimeZone device(zone);
        EXPECT_EQ(TrainSearchForm::titleOf({2027, 1, 4}), "2027年01月04日 周一") << zone;
    }
}

} // namespace
