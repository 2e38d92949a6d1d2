/*
 * Rows are handed to a store that outlives the list showing them, then taken back by kind, and
 * these tests check who owns each row at every step. A row moves from its list to the store on
 * keep and to the caller on take, who must then delete it. The store is shared by the whole
 * process, so the fixture drains it after each test and puts the screen size back.
 */
#include "PlatformFixture.h"

#include "platform/KeptRows.h"
#include "platform/Screen.h"
#include "platform/TableViewCell.h"

#include <QPointer>

#include <memory>

using namespace platform;

namespace {

class CountedCell : public TableViewCell
{
public:
    explicit CountedCell(const QString &identifier)
        : TableViewCell(Style::Default, identifier)
    {
    }

    // Shows that a row is prepared once per round of keeping and taking, not once for each of the
    // two.
    int reuses = 0;

    void prepareForReuse() override
    {
        TableViewCell::prepareForReuse();
        ++reuses;
    }
};

// Each test starts and ends on the phone's screen with nothing kept.
class KeptRowsTest : public ::testing::Test
{
protected:
    void SetUp() override { Screen::setSize(375, 667); }
    void TearDown() override
    {
        // Taking hands a row out only once, so the loop ends at null when that kind is used up.
        for (const char *kind : {"flight", "hotel"})
            while (TableViewCell *row = KeptRows::take(QString::fromLatin1(kind)))
                delete row;
        Screen::setSize(375, 667);
    }
};

} // namespace

TEST_F(KeptRowsTest, ARowOutlivesItsListHiddenAndComesBackPreparedForTheNextOfItsKind)
{
    auto list = std::make_unique<QWidget>();
    list->resize(375, 667);
    QPointer<CountedCell> row = new CountedCell(QStringLiteral("flight"));
    row->setParent(list.get());
    list->show();
    ASSERT_TRUE(row->isVisible());

    // Keeping has to come before the list is destroyed, since a widget deletes its children and
    // the row would go with it.
    KeptRows::keep({row.data()});
    list.reset();
    ASSERT_FALSE(row.isNull());
    EXPECT_FALSE(row->isVisible());
    EXPECT_EQ(KeptRows::take(QStringLiteral("hotel")), nullptr);
    EXPECT_EQ(KeptRows::take(QStringLiteral("flight")), row.data());
    EXPECT_EQ(row->reuses, 1);
    EXPECT_EQ(KeptRows::take(QStringLiteral("flight")), nullptr); // handed out once
    delete row.data();
}

TEST_F(KeptRowsTest, ARowMadeForAnotherScreenIsDroppedNotHandedOut)
{
    QPointer<TableViewCell> row = new CountedCell(QStringLiteral("flight"));
    KeptRows::keep({row.data()});
    Screen::setSize(414, 896);
    EXPECT_EQ(KeptRows::take(QStringLiteral("flight")), nullptr);
    // The guarded pointer is null only if the row was deleted, so the stale row is not merely
    // withheld.
    EXPECT_TRUE(row.isNull());
}

TEST_F(KeptRowsTest, AScreenfulOrSoOfEachKindIsKeptAndTheRestLeftToTheirList)
{
    QList<TableViewCell *> rows;
    for (int i = 0; i < 20; ++i)
        rows << new CountedCell(QStringLiteral("flight"));
    auto list = std::make_unique<QWidget>();
    for (TableViewCell *row : rows)
        row->setParent(list.get());
    KeptRows::keep(rows);
    int kept = 0;
    for (TableViewCell *row : rows)
        kept += row->parentWidget() != list.get();
    // Of 20 rows of one kind 12 change parent; the other 8 stay children of the list and die with
    // it.
    EXPECT_EQ(kept, 12);
    int handed = 0;
    while (TableViewCell *row = KeptRows::take(QStringLiteral("flight"))) {
        EXPECT_NE(row->parentWidget(), list.get());
        ++handed;
        delete row;
    }
    EXPECT_EQ(handed, 12);
}

TEST_F(KeptRowsTest, ForgettingThemDropsEveryRowKept)
{
    QPointer<TableViewCell> flight = new CountedCell(QStringLiteral("flight"));
    QPointer<TableViewCell> hotel = new CountedCell(QStringLiteral("hotel"));
    KeptRows::keep({flight.data(), hotel.data()});
    KeptRows::forget();
    EXPECT_TRUE(flight.isNull());
    EXPECT_TRUE(hotel.isNull());
    EXPECT_EQ(KeptRows::take(QStringLiteral("flight")), nullptr);
    EXPECT_EQ(KeptRows::take(QStringLiteral("hotel")), nullptr);
}
