/*
 * Puts two pop-up lists, PopTableView and TableViewPop, through the same tests by way of their
 * common base PopChoiceList. Clicking a row sends its text through popSelectedBlock and closes the
 * pop-up, while cancel closes it without a signal. Closing happens in two stages: the cover and
 * table pointers are cleared and the layer hidden at once, but the object itself lives on until
 * its deferred delete runs. The fixture therefore tracks pop-ups by QPointer and runs those
 * deletes by hand.
 */
#include "support/ScreenTest.h"

#include "ui/PopChoiceCell.h"
#include "ui/PopTableView.h"
#include "ui/TableViewPop.h"

#include "platform/ImageView.h"
#include "support/TestHelpers.h"

#include <QPointer>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

const QString Checked = QStringLiteral("icon_radio_checked");
const QString Unchecked = QStringLiteral("icon_radio_unchecked");

// Opens one of the twins the way the screens do: list first, then choice.
struct Twin
{
    const char *name;
    // Returns the base class because the twins name their choice setter differently, setSeleStr
    // and setSeleString; the shared tests then need neither name.
    std::function<PopChoiceList *(const QStringList &, const QString &)> open;
};

const Twin Twins[] = {
    {"PopTableView",
     [](const QStringList &list, const QString &choice) {
         PopTableView *pop = PopTableView::popView();
         pop->setDataSource(list);
         pop->setSeleStr(choice);
         return static_cast<PopChoiceList *>(pop);
     }},
    {"TableViewPop",
     [](const QStringList &list, const QString &choice) {
         TableViewPop *pop = TableViewPop::popView();
         pop->setDataSource(list);
         pop->setSeleString(choice);
         return static_cast<PopChoiceList *>(pop);
     }},
};

class PopChoice : public ScreenTest
{
protected:
    // Closes what a test left open, deletes it, and only then lets the base class clean up. A
    // pop-up that was closed but not yet deleted is still in the list, so dissMiss has to accept a
    // second call.
    void TearDown() override
    {
        for (const QPointer<PopChoiceList> &pop : opened)
            if (pop)
                pop->dissMiss();
        runDeferredDeletes();
        ScreenTest::TearDown();
    }

    // Opens a pop-up, remembers it for TearDown and records its choices. The connection has no
    // context object and captures the fixture, so the pop-up must not outlive the fixture.
    PopChoiceList *open(const Twin &twin, const QStringList &list, const QString &choice)
    {
        PopChoiceList *pop = twin.open(list, choice);
        opened << pop;
        QObject::connect(pop, &PopChoiceList::popSelectedBlock, [this](const QString &text) { chosen << text; });
        return pop;
    }

    static PopChoiceCell *row(PopChoiceList *pop, int index)
    {
        return qobject_cast<PopChoiceCell *>(pop->dataTableView()->cellForRowAtIndexPath({0, index}));
    }

    // A missing row becomes a visible placeholder, so a failure prints as a list that differs and
    // not as a null access.
    static QStringList radios(PopChoiceList *pop)
    {
        QStringList names;
        for (int i = 0; i < pop->dataTableView()->numberOfRowsInSection(0); ++i)
            names << (row(pop, i) ? row(pop, i)->radio()->imageName() : QStringLiteral("<no row>"));
        return names;
    }

    // Objects passed to deleteLater wait for an event loop that a test body never returns to, so
    // their delete events are sent here for all receivers.
    static void runDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Asks about the first stage of closing only. It reads the pop-up itself, so call it before
    // the deferred deletes run.
    bool isClosed(PopChoiceList *pop) const
    {
        return !pop->corver() && !pop->dataTableView() && !window->overlayLayer()->isVisible();
    }

    QList<QPointer<PopChoiceList>> opened;
    QStringList chosen;
};

TEST_F(PopChoice, MarksTheLastEqualRowAndNothingElse)
{
    struct Case
    {
        QStringList list;
        QString choice;
        QStringList radios;
    };
    // With equal texts the last one wins: choosing 男 in 男, 女, 男 marks row 2 and leaves row 0
    // alone. An empty or unknown choice marks nothing, and an empty list gives no rows even when a
    // choice is set.
    const Case cases[] = {
        {{"身份证", "护照"}, "护照", {Unchecked, Checked}},
        {{"身份证", "护照"}, "", {Unchecked, Unchecked}},
        {{"自愿退票", "非自愿退票"}, "改期", {Unchecked, Unchecked}},
        {{"男", "女", "男"}, "男", {Unchecked, Unchecked, Checked}},
        {{}, "护照", {}},
    };
    for (const Twin &twin : Twins) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(twin.name) + " choosing " + c.choice.toStdString());
            PopChoiceList *pop = open(twin, c.list, c.choice);
            EXPECT_EQ(radios(pop), c.radios);
            pop->dissMiss();
        }
    }
}

// The reverse of the order used by the twins' open functions: the choice is kept until a list
// arrives that contains it.
TEST_F(PopChoice, ChoiceSetBeforeTheListStillMarksItsRow)
{
    PopTableView *pop = PopTableView::popView();
    opened << pop;
    pop->setSeleStr(QStringLiteral("护照"));
    pop->setDataSource({QStringLiteral("身份证"), QStringLiteral("护照")});

    EXPECT_EQ(radios(pop), QStringList({Unchecked, Checked}));
}

TEST_F(PopChoice, ShowsOverTheWholeWindowAtOnce)
{
    for (const Twin &twin : Twins) {
        SCOPED_TRACE(twin.name);
        PopChoiceList *pop = open(twin, {"因公", "因私"}, "因私");

        EXPECT_EQ(pop->corver()->geometry(), window->rect());
        EXPECT_EQ(window->childAt(QPoint(5, 5)), pop->corver()); // the bar area too
        EXPECT_TRUE(pop->popTableView()->isVisible());
        pop->dissMiss();
    }
}

TEST_F(PopChoice, TheWheelStopsAtTheLastRow)
{
    QStringList list;
    for (int i = 0; i < 30; ++i)
        list << QStringLiteral("航空公司%1").arg(i);
    for (const Twin &twin : Twins) {
        SCOPED_TRACE(twin.name);
        PopChoiceList *pop = open(twin, list, {});
        platform::TableView *table = pop->dataTableView();
        // Each event is one wheel notch downwards, and 100 notches for 30 rows are meant to push
        // well past the end, so the last ones have to be swallowed.
        for (int step = 0; step < 100; ++step) {
            QWheelEvent wheel(QPointF(10, 10), table->viewport()->mapToGlobal(QPointF(10, 10)), QPoint(),
                              QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(table->viewport(), &wheel);
        }
        const QRectF last = table->rectForRowAtIndexPath({0, int(list.size()) - 1});
        // At the end of the scroll the viewport's lower edge meets the last row's bottom. With a
        // viewport of 300 and a bottom of 1200, the offset would have to stop at 900.
        EXPECT_DOUBLE_EQ(table->contentOffset().y() + table->viewport()->height(), last.bottom());
        pop->dissMiss();
    }
}

TEST_F(PopChoice, ChoosingARowHandsItsTextBackOnceAndCloses)
{
    for (const Twin &twin : Twins) {
        SCOPED_TRACE(twin.name);
        chosen.clear();
        // Held by QPointer because the pop-up is deleted inside this loop, and the last check
        // needs to see that.
        QPointer<PopChoiceList> pop = open(twin, {"身份证", "护照", "其他"}, "身份证");

        QTest::mouseClick(row(pop, 1), Qt::LeftButton);

        // Comparing the whole list proves a single report; a second signal for the same click
        // would add an entry.
        EXPECT_EQ(chosen, QStringList({"护照"}));
        EXPECT_TRUE(isClosed(pop));
        runDeferredDeletes();
        EXPECT_TRUE(pop.isNull());
    }
}

TEST_F(PopChoice, CancelClosesWithoutACall)
{
    for (const Twin &twin : Twins) {
        SCOPED_TRACE(twin.name);
        PopChoiceList *pop = open(twin, {"男", "女"}, "男");

        testing_support::tap(pop->cancelBtn());

        // Not cleared between the twins, since neither of them may add anything.
        EXPECT_TRUE(chosen.isEmpty());
        EXPECT_TRUE(isClosed(pop));
    }
}

TEST_F(PopChoice, TapsOnTheCoverDoNothing)
{
    PopChoiceList *pop = open(Twins[0], {"男", "女"}, "男");

    QTest::mouseClick(pop->corver(), Qt::LeftButton, {}, QPoint(5, 5));

    EXPECT_TRUE(chosen.isEmpty());
    EXPECT_TRUE(pop->corver()->isVisible());
}

TEST_F(PopChoice, WithoutACallbackARowOnlyCloses)
{
    PopChoiceList *pop = open(Twins[1], {"自愿改期", "非自愿改期"}, "");
    // Null for receiver and slot drops every connection of this signal, including the one open()
    // has just made.
    QObject::disconnect(pop, &PopChoiceList::popSelectedBlock, nullptr, nullptr);

    QTest::mouseClick(row(pop, 0), Qt::LeftButton);

    EXPECT_TRUE(isClosed(pop));
}

TEST_F(PopChoice, AnEmptyListClosesOnlyByCancel)
{
    PopChoiceList *pop = open(Twins[0], {}, "");
    // With no row to click, cancel is the only way out, so the panel must appear even for an empty
    // list.
    EXPECT_EQ(pop->dataTableView()->numberOfRowsInSection(0), 0);
    EXPECT_TRUE(pop->popTableView()->isVisible());

    testing_support::tap(pop->cancelBtn());
    EXPECT_TRUE(isClosed(pop));
}

TEST_F(PopChoice, WithoutAKeyWindowNothingShowsAndNothingBreaks)
{
    // The window goes first, so popView finds nothing to cover. Filling the pop-up must still
    // work, and dissMiss runs on it twice, here and in TearDown.
    window.reset();
    PopChoiceList *pop = open(Twins[0], {"身份证", "护照"}, "护照");

    EXPECT_EQ(pop->corver(), nullptr);
    pop->dissMiss();
}

} // namespace
