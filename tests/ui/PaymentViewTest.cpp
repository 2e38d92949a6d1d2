/*
 * Drives paymentView as a panel that its owner keeps and fills again for each question. showList
 * hands over the current text, a tag and the list; a row click comes back through popSelectedBlock
 * with that tag, and cancel comes back through block. The fixture records both signals as strings,
 * so a test can also prove that the other one stayed silent.
 */
#include "support/ScreenTest.h"

#include "ui/OrgTableViewCell.h"
#include "ui/paymentView.h"

#include "platform/ImageView.h"
#include "support/TestHelpers.h"

#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class PaymentView : public ScreenTest
{
protected:
    void SetUp() override
    {
        // The base class comes first because the panel needs its window as parent, and that parent
        // also deletes the panel.
        ScreenTest::SetUp();
        // Placed and filled as the owner screens do.
        panel = new paymentView(window.get());
        panel->setGeometry(20, 167, 335, 333);
        QObject::connect(panel, &paymentView::popSelectedBlock, [this](const QString &text, int tag) {
            chosen << QStringLiteral("%1/%2").arg(text).arg(tag);
        });
        QObject::connect(panel, &paymentView::block, [this](const QString &text) { blocked << text; });
        panel->show();
    }

    // Shows the panel again because cancel hides it, and passes the list last so that the choice
    // and the tag are in place when the rows are filled.
    void showList(const QStringList &list, const QString &current, int tag)
    {
        panel->show();
        panel->setSeleStr(current);
        panel->setIntger(tag);
        panel->setDataSource(list);
    }

    // Gives null where the table has no such cell, and the callers use the result unchecked, so
    // ask only for rows that exist.
    OrgTableViewCell *row(int index) const
    {
        return qobject_cast<OrgTableViewCell *>(panel->dataTableView()->cellForRowAtIndexPath({0, index}));
    }

    // Lists the icon of every row, so comparing the whole list also catches a second row marked by
    // mistake.
    QStringList radios() const
    {
        QStringList names;
        for (int i = 0; i < panel->dataTableView()->numberOfRowsInSection(0); ++i)
            names << row(i)->seleImageView()->imageName();
        return names;
    }

    paymentView *panel = nullptr;
    QStringList chosen;
    QStringList blocked;
};

TEST_F(PaymentView, MarksTheCurrentChoiceAndNothingWithoutAMatch)
{
    struct Case
    {
        QString current;
        QStringList radios;
    };
    const Case cases[] = {
        {"女", {"icon_radio_unchecked", "icon_radio_checked"}},
        {"其他", {"icon_radio_unchecked", "icon_radio_unchecked"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.current.toStdString());
        showList({"男", "女"}, c.current, 6);
        EXPECT_EQ(radios(), c.radios);
        EXPECT_EQ(row(1)->leftLabelTitle()->text(), QStringLiteral("女"));
    }
}

// A reader hears each row as a choice by its text, the current one checked.
TEST_F(PaymentView, RowsReadAsChoicesWithTheCurrentOneChecked)
{
    showList({"男", "女"}, "女", 6);
    // Lets events still pending from filling the list run before the rows are asked for their
    // state.
    QCoreApplication::processEvents();
    QAccessibleInterface *first = QAccessible::queryAccessibleInterface(row(0));
    QAccessibleInterface *second = QAccessible::queryAccessibleInterface(row(1));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(second->text(QAccessible::Name), "女");
    EXPECT_TRUE(first->state().checkable);
    EXPECT_FALSE(first->state().checked);
    EXPECT_TRUE(second->state().checked);
}

TEST_F(PaymentView, ARowHandsBackTheOwnersTagAndThePanelStays)
{
    showList({"身份证", "护照"}, "身份证", 6);

    // The tag 6 comes back unchanged next to the text, which lets one handler tell several
    // questions apart. Choosing does not hide the panel; that is left to the owner.
    QTest::mouseClick(row(1), Qt::LeftButton);

    EXPECT_EQ(chosen, QStringList({"护照/6"}));
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(blocked.isEmpty());
}

TEST_F(PaymentView, CancelHidesAndReportsOne)
{
    showList({"11:00", "12:00"}, "12:00", 2);

    testing_support::tap(panel->cancelBtn());

    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(blocked, QStringList({"1"}));
    EXPECT_TRUE(chosen.isEmpty());
}

// The first list marks row 0. After the refill that mark must be gone and the new row 2 checked,
// so nothing may carry over from the earlier rows.
TEST_F(PaymentView, ShownAgainWithAnotherList)
{
    showList({"男", "女"}, "男", 6);
    testing_support::tap(panel->cancelBtn());
    showList({"身份证", "护照", "其他"}, "其他", 3);

    EXPECT_EQ(radios(), QStringList({"icon_radio_unchecked", "icon_radio_unchecked", "icon_radio_checked"}));
}

} // namespace
