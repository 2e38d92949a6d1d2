/*
 * Drives the guarantee card form on screen, from typing, picking and saving to the alerts, the
 * stored rows and the data handed back. open() must come first in a case: it creates the form,
 * gives it the amount and earlier rows, connects DBuser and pushes the page. The card_entry
 * helpers then act on the visible widgets, and the cases compare what the cells show with what
 * mainDataArray holds. A save arrives through DBuser in the fixture's copy, which otherwise stays
 * empty.
 */
#include "GuaranteeCardEntry.h"

#include "hotel/booking/DBController.h"
#include "hotel/booking/GuaranteeCard.h"

#include "support/ScreenTest.h"

#include "platform/BarButtonItem.h"
#include "platform/Clock.h"
#include "platform/NavigationItem.h"
#include "platform/TableView.h"
#include "platform/TextField.h"
#include "ui/PopTableView.h"
#include "ui/WheelColumn.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <optional>

using namespace testing_support;

namespace {

class DBControllerTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The expiry wheels open on the current month, so the clock is fixed: confirming them
        // untouched gives "2027年05月" whenever the tests run.
        platform::Clock::setFixedNow(QDateTime(QDate(2027, 5, 10), QTime(9, 0)));
        show(new NoNavViewController); // the fill-in page it goes back to
    }
    void TearDown() override
    {
        // The fixed time is set through a static call and outlives the fixture, so later tests
        // would still see it without this.
        platform::Clock::reset();
        ScreenTest::TearDown();
    }

    DBController *open(const QList<booking::FormRow> &earlier = {})
    {
        form = new DBController;
        form->DBprice = "500";
        form->mainDataArray = earlier;
        QObject::connect(form, &DBController::DBuser, [this](const QList<booking::FormRow> &rows) { saved = rows; });
        return push(form);
    }

    platform::TextField *field(const QString &title) const { return card_entry::field(form, title); }
    // Reads what the cell shows, while value() reads the form's rows; a row without a cell gives
    // an empty text.
    QString detailOf(int row) const
    {
        platform::TableViewCell *cell = form->mainTableView->cellForRowAtIndexPath({0, row});
        return cell ? cell->detailTextLabel()->text() : QString();
    }
    QString value(int row) const { return form->mainDataArray.value(row).value; }

    void chooseType(const QString &type) { card_entry::chooseType(window.get(), form, type); }
    QPushButton *pickerButton(const QString &text) const { return card_entry::shownButton(window.get(), text); }
    void pickExpiry(std::optional<int> monthIndex = {}) { card_entry::pickExpiry(window.get(), form, monthIndex); }
    void fillAll(const QString &type, const QString &number, const QString &ccv)
    {
        // The two empty entries are the year and the month index, so the wheels are confirmed
        // where they open.
        card_entry::fill(window.get(), form, {"Zhang San", type, number, "6222021234567890", {}, {}, ccv});
    }
    static void type_(QWidget *w, const QString &text) { testing_support::type(w, text); }
    void tapSave() { form->navigationItem().rightBarButtonItems().value(0)->trigger(); }

    DBController *form = nullptr;
    // Empty until DBuser fires, which lets a case tell "nothing was saved" from "an empty list was
    // saved".
    std::optional<QList<booking::FormRow>> saved;
};

TEST_F(DBControllerTest, AnUntouchedFormStopsAtTheHolder)
{
    open();
    EXPECT_EQ(form->title(), "请填写担保信息");
    EXPECT_EQ(form->mainTableView->numberOfRowsInSection(0), 7);
    EXPECT_EQ(detailOf(hotel::card::Amount), "¥500");
    EXPECT_EQ(detailOf(hotel::card::DocumentType), "请选择");
    EXPECT_EQ(form->navigationItem().rightBarButtonItems().value(0)->title(), "确定");
    tapSave();
    EXPECT_EQ(nextAlertTitle(), "请填写持卡人");
    EXPECT_EQ(nextAlertMessage(), "");
    EXPECT_EQ(topPage(), form);
    EXPECT_FALSE(saved);
}

TEST_F(DBControllerTest, ChecksStopSavingWithTheirMessages)
{
    struct Case
    {
        QString type, number, ccv, message;
    };
    // Both rows are complete but for one value, so the message can come from that value alone: a
    // CCV of two digits, and an identity number of 17 characters where 18 are needed.
    const Case cases[] = {
        {"护照", "E12345", "12", "CCV码少于三位数字"},
        {"身份证", "11010119900307123", "123", "请正确填写证件号码"},
    };
    for (const Case &c : cases) {
        open();
        fillAll(c.type, c.number, c.ccv);
        tapSave();
        EXPECT_EQ(nextAlertTitle(), c.message);
        EXPECT_EQ(topPage(), form);
        // Clears the alert and returns to the base page, so the next round starts with a new form
        // and reads its own message.
        platform::Alert::dismissAll();
        navigation->popViewControllerAnimated(false);
    }
    EXPECT_FALSE(saved);
}

TEST_F(DBControllerTest, ASavedFormHandsBackEveryRowAndGoesBack)
{
    open();
    fillAll("护照", "E12345", "123");
    EXPECT_EQ(detailOf(hotel::card::DocumentType), "护照");
    EXPECT_EQ(detailOf(hotel::card::Expiry), "2027年05月"); // confirmed at once: this month, two digits
    tapSave();
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->size(), 7);
    // The expiry row is one text, "2027年05月", and is split here: the year keeps its 年, the month
    // loses its 月.
    const QJsonObject fields = hotel::card::requestFields(*saved);
    EXPECT_EQ(fields.value("DB_USERNAME").toString(), "Zhang San");
    EXPECT_EQ(fields.value("DB_USERTYPE").toString(), "护照");
    EXPECT_EQ(fields.value("DB_CARD_NO").toString(), "6222021234567890");
    EXPECT_EQ(fields.value("DB_CARD_YEAR").toString(), "2027年");
    EXPECT_EQ(fields.value("DB_CARD_MONTH").toString(), "05");
    EXPECT_EQ(fields.value("DB_CCV").toString(), "123");
    EXPECT_NE(topPage(), form);
    // The card stays in memory: nothing under the app's data folder holds it.
    QDirIterator files(dataDir(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    // Hidden files and subfolders are searched too, and a file that can't be opened fails the
    // test, as it could hold the number unnoticed.
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains("6222021234567890")) << file.fileName().toStdString();
    }
}

TEST_F(DBControllerTest, FieldsRefuseWhatTheirRowsDoNotTake)
{
    open();
    // Typing offers one character at a time, so the letter is refused alone and the digits around
    // it stay. A paste of the same text is one change and would be refused whole.
    type_(field("信用卡号"), "12a34");
    EXPECT_EQ(field("信用卡号")->text(), "1234");
    type_(field("CCV码"), "1234");
    EXPECT_EQ(field("CCV码")->text(), "123");
    type_(field("证件号码"), "E1 2");
    EXPECT_EQ(field("证件号码")->text(), "E12");
    type_(field("持卡人"), "Li Si");
    EXPECT_EQ(field("持卡人")->text(), "Li Si");
    form->endEditing();
    EXPECT_EQ(value(hotel::card::CardNumber), "1234");
}

TEST_F(DBControllerTest, ATapOutsideAFieldEndsEditing)
{
    open();
    // A widget has the focus only while its window is active, so the focus checks below depend on
    // this.
    QApplication::setActiveWindow(window.get());
    type_(field("持卡人"), "Zhang San");
    ASSERT_TRUE(field("持卡人")->hasFocus());
    QWidget *table = form->mainTableView;
    const QPoint below(table->width() / 2, table->height() - 20); // under the last row
    // childAt gives null where no child covers the point. The click goes to the widget that is
    // really there, with the point mapped into its own coordinates, as a user's tap would.
    QWidget *blank = table->childAt(below);
    QTest::mouseClick(blank ? blank : table, Qt::LeftButton, {}, blank ? blank->mapFrom(table, below) : below);
    EXPECT_FALSE(field("持卡人")->hasFocus());
    EXPECT_EQ(value(hotel::card::Holder), "Zhang San");
    // A tap on another field moves the keyboard there.
    tap(field("信用卡号"));
    type_(field("信用卡号"), "6222");
    QTest::mouseClick(field("CCV码"), Qt::LeftButton);
    EXPECT_TRUE(field("CCV码")->hasFocus());
    EXPECT_EQ(value(hotel::card::CardNumber), "6222");
}

TEST_F(DBControllerTest, OnlyTheSecurityCodeIsHiddenAsItIsTyped)
{
    open();
    type_(field("CCV码"), "123");
    EXPECT_EQ(field("CCV码")->echoMode(), QLineEdit::Password);
    // displayText() is what the field paints, text() would give the digits themselves; the row
    // must still hold the real code.
    EXPECT_NE(field("CCV码")->displayText(), "123");
    EXPECT_EQ(value(hotel::card::Ccv), "123");
    for (const char *title : {"持卡人", "证件号码", "信用卡号"})
        EXPECT_EQ(field(QString::fromUtf8(title))->echoMode(), QLineEdit::Normal) << title;
}

TEST_F(DBControllerTest, TheWheelsMonthIsWrittenWithTwoDigitsAndCancelKeepsTheRow)
{
    open();
    // The month index starts at 0, so 11 is December and 4 is May, which needs the leading zero.
    pickExpiry(11);
    EXPECT_EQ(value(hotel::card::Expiry), "2027年12月");
    pickExpiry(4);
    EXPECT_EQ(value(hotel::card::Expiry), "2027年05月");
    ASSERT_TRUE(tapRow(form->mainTableView, {0, hotel::card::Expiry}));
    auto *years = qobject_cast<ui::WheelColumn *>(widgetReadAs(window.get(), "年"));
    ASSERT_NE(years, nullptr);
    EXPECT_EQ(years->count(), 200);
    EXPECT_EQ(years->items().constFirst(), "1900年");
    EXPECT_EQ(years->items().constLast(), "2099年");
    // The wheel starts at 1900, so 2029 sits at index 129. The turned wheel must leave the row
    // alone once cancelled.
    years->setCurrentIndex(2029 - 1900);
    tap(pickerButton("取消"));
    EXPECT_EQ(value(hotel::card::Expiry), "2027年05月");
}

TEST_F(DBControllerTest, TheClearButtonEmptiesOnlyItsRow)
{
    open();
    type_(field("持卡人"), "Zhang San");
    type_(field("信用卡号"), "6222");
    form->endEditing();
    auto *cell = form->mainTableView->cellForRowAtIndexPath({0, hotel::card::CardNumber});
    ASSERT_NE(cell, nullptr);
    // The button is looked up inside the card number's cell, so another row's clear button can't
    // be hit.
    tap(widgetReadAs(cell, "清除"));
    EXPECT_EQ(value(hotel::card::CardNumber), "");
    EXPECT_EQ(field("信用卡号")->text(), "");
    EXPECT_EQ(value(hotel::card::Holder), "Zhang San");
}

TEST_F(DBControllerTest, AReopenedFormShowsTheEarlierEntriesAndBackSavesNothing)
{
    QList<booking::FormRow> earlier = hotel::card::freshRows("300");
    const QString values[] = {"Zhang San", "护照", "E12345", "6222", "2029年05月", "123"};
    // Fills the six rows the user enters and leaves the seventh, the amount, at ¥300, to differ
    // from the ¥500 that open() sets.
    for (int row = 0; row < 6; ++row)
        earlier[row].value = values[row];
    open(earlier);
    EXPECT_EQ(form->mainTableView->numberOfRowsInSection(0), 7);
    EXPECT_EQ(field("持卡人")->text(), "Zhang San");
    EXPECT_EQ(detailOf(hotel::card::Expiry), "2029年05月");
    EXPECT_EQ(detailOf(hotel::card::Amount), "¥500"); // this opening's amount
    navigation->popViewControllerAnimated(false);
    EXPECT_FALSE(saved);

    open(earlier);
    tapSave();
    ASSERT_TRUE(saved);
    // Seven earlier rows and seven fresh ones make 14. The table shows seven, and the request
    // reads the first seven, so the earlier card number is the one sent.
    EXPECT_EQ(saved->size(), 14); // the earlier rows, then the fresh ones
    EXPECT_EQ(hotel::card::requestFields(*saved).value("DB_CARD_NO").toString(), "6222");
}

} // namespace
