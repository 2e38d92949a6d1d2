/*
 * Drives the form that adds a traveller: its checks, the typing limits of its fields, the pop-up
 * of document types, the expiry date and the request that saves. Values live in mainArr by row,
 * where 0 is the document type, 1 the name, 2 the number, 3 the expiry date and 6 the mobile. Some
 * tests write the rows directly with fill(), others type and tap as a user would. A saved
 * traveller raises addblock and closes the form, and a refused one leaves it open.
 */
#include "TravellersFixture.h"

#include "travellers/AP_AddUserName.h"

#include "platform/Cover.h"

#include "platform/BarButtonItem.h"
#include "platform/NavigationItem.h"
#include "platform/TextField.h"
#include "ui/paymentView.h"

#include <QDate>
#include <QWheelEvent>

using namespace testing_support;

namespace {

class AddTravellerTest : public TravellersTest
{
protected:
    AP_AddUserName *open()
    {
        show(new platform::ViewController);
        auto *form = new AP_AddUserName;
        QObject::connect(form, &AP_AddUserName::addblock, [this] { ++added; });
        return push(form);
    }

    // Writes the rows without going through the fields, so the typing rules do not apply and
    // values they would stop can reach saveUser(). A short list leaves the later rows as they
    // were.
    static void fill(AP_AddUserName *form, const QStringList &values)
    {
        for (int row = 0; row < values.size(); ++row)
            form->mainArr[row].insert("detailText", values.at(row));
    }

    int added = 0;
};

TEST_F(AddTravellerTest, checksTheRowsInOrder)
{
    const QString today = QDate::currentDate().toString("yyyy-MM-dd");
    // The first failing row decides the alert, so the cases fill the form step by step. The ID
    // card numbers have 17 and 19 characters and both fail; a passport number of one character
    // passes, and the mobile fails with 10 digits.
    const struct
    {
        QStringList rows;
        const char *failure;
    } cases[] = {
        {{"请选择", "", "", today, "", "", "", ""}, "请选择证件类型"},
        {{"护照", "", "", today, "", "", "", ""}, "请输入证件姓名"},
        {{"护照", "王五", "", today, "", "", "", ""}, "请输入证件号码"},
        {{"身份证", "王五", "11010119880512001", today, "", "", "", ""}, "请输入正确的证件号码"},
        {{"身份证", "王五", "1101011988051200170", today, "", "", "", ""}, "请输入正确的证件号码"},
        {{"护照", "王五", "E", today, "", "", "", ""}, "请输入手机号"},
        {{"护照", "王五", "E", today, "", "", "1380000000", ""}, "请输入正确的手机号码"},
    };
    AP_AddUserName *form = open();
    // One form serves all the cases, so each list sets all eight rows. Each alert is dismissed
    // before the next save, so that the next case reads its own.
    for (const auto &c : cases) {
        fill(form, c.rows);
        form->saveUser();
        EXPECT_EQ(shownAlert(), QString::fromUtf8(c.failure) + "|") << c.rows.join(',').toStdString();
        dismissAlert();
    }
    EXPECT_EQ(service().count("Add_TempUser"), 0);
}

TEST_F(AddTravellerTest, sendsOneTravellerWithOneDocumentAndCloses)
{
    AP_AddUserName *form = open();
    const QString today = QDate::currentDate().toString("yyyy-MM-dd");
    fill(form, {"护照", "王五", "E1234567", today, "", "", "13800000000", ""});
    service().queue("App", "Add_TempUser", FakeService::reply());
    waitForReplies("Add_TempUser", [&] { form->saveUser(); });

    const FakeService::Received request = awaited("Add_TempUser");
    EXPECT_EQ(request.body.value("Right_ID").toString(), UserId);
    EXPECT_FALSE(request.body.contains("Version"));
    // The name goes out twice, with the person and with the document; row 3 becomes
    // USERNO_HASTIME.
    const QJsonObject user{{"UC_COUNT", "0"},     {"UC_IS_PROVATE", "0"},        {"USER_EMAIL", ""},
                           {"USER_NAME", "王五"}, {"USER_PHONE", "13800000000"}, {"USER_RELATION", ""},
                           {"USER_ORIGIN", ""}};
    const QJsonObject document{
        {"USERNO_HASTIME", today}, {"USERNO_NAME", "王五"}, {"USERNO_NO", "E1234567"}, {"USERNO_TYPE", "护照"}};
    EXPECT_EQ(request.params(), QJsonObject({{"Sys_User", user}, {"Sys_User_NO", document}}));
    EXPECT_EQ(added, 1);
    EXPECT_TRUE(waitUntil([&] { return stackDepth() == 1; }));
}

// A refusal must neither raise addblock nor clear what was entered, so the user can change it and
// save again.
TEST_F(AddTravellerTest, aRefusalKeepsTheFormSilently)
{
    AP_AddUserName *form = open();
    fill(form, {"护照", "王五", "E1", "2030-01-01", "", "", "13800000000", ""});
    service().queue("App", "Add_TempUser", FakeService::reply({}, "1", "重复"));
    waitForReplies("Add_TempUser", [&] { form->saveUser(); });
    EXPECT_EQ(added, 0);
    EXPECT_EQ(topPage(), form);
    EXPECT_EQ(form->detailText(2), "E1");
}

TEST_F(AddTravellerTest, numberAndMobileRowsTakeTheirCharactersUpToTheirLength)
{
    // The length is judged on the text before the key: 17 characters still take an eighteenth, 18
    // take no more, and 10 mobile digits take an eleventh. An empty replacement is a deletion and
    // passes at full length too.
    const struct
    {
        int row;
        const char *current;
        const char *replacement;
        bool taken;
    } cases[] = {
        {2, "", "aZ9", true},
        {2, "", "-", false},
        {2, "", " ", false},
        {2, "12345678901234567", "8", true},
        {2, "123456789012345678", "9", false},
        {2, "123456789012345678", "", true},
        {6, "", "a", false},
        {6, "1380000000", "1", true},
        {6, "13800000000", "1", false},
        {1, "王", "!", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AP_AddUserName::kAlphaNumString(c.row, c.current, QString::fromUtf8(c.replacement)), c.taken)
            << c.row << " " << c.current << " + " << c.replacement;
}

// Typed key by key: the rule counts what the field held before each key.
TEST_F(AddTravellerTest, typedNumberAndMobileStopOneAfterTheirLimit)
{
    // A refused key is dropped alone and the typing goes on: "E12-34 5" ends as E12345.
    const struct
    {
        const char *field;
        QString typed;
        QString kept;
    } cases[] = {
        {"field102", "11010119880512001", "11010119880512001"},
        {"field102", "110101198805120017", "110101198805120017"},
        {"field102", "110101198805120017X", "110101198805120017"},
        {"field102", "E12-34 5", "E12345"},
        {"field106", "1380013800", "1380013800"},
        {"field106", "13800138000", "13800138000"},
        {"field106", "138001380001", "13800138000"},
        {"field106", "138a0", "1380"},
        {"field101", "Wang-Wu Li 1234567890123456789", "Wang-Wu Li 1234567890123456789"},
    };
    for (const auto &c : cases) {
        AP_AddUserName *form = open();
        auto *field = form->view()->findChild<platform::TextField *>(QString::fromUtf8(c.field));
        ASSERT_NE(field, nullptr) << c.field;
        type(field, c.typed);
        EXPECT_EQ(field->text(), c.kept) << c.field << " " << c.typed.toStdString();
        // The form's row is read after the field has lost the focus. The field's tag less 100 is
        // the row, so field102 gives row 2.
        field->clearFocus();
        EXPECT_EQ(form->detailText(field->property("tag").toInt() - 100), c.kept);
        navigation->popViewControllerAnimated(false);
    }
}

TEST_F(AddTravellerTest, aTravellerTypedInFullIsSaved)
{
    AP_AddUserName *form = open();
    // Goes the whole way through the screen: row 0 opens the pop-up, whose first entry is the ID
    // card, and the number typed below has the 18 characters that type needs.
    ASSERT_TRUE(testing_support::tapRow(form->mainTableView, {0, 0}));
    ASSERT_NE(form->popView, nullptr);
    ASSERT_TRUE(testing_support::tapRow(form->popView->dataTableView(), {0, 0}));
    type(form->view()->findChild<platform::TextField *>("field101"), "WANG WU");
    type(form->view()->findChild<platform::TextField *>("field102"), "110101198805120017");
    type(form->view()->findChild<platform::TextField *>("field106"), "13800138000");
    service().queue("App", "Add_TempUser", FakeService::reply());
    ASSERT_TRUE(waitForReplies("Add_TempUser", [&] { EXPECT_TRUE(tapRightBarButton(form)); }));
    const QJsonObject params = awaited("Add_TempUser").params();
    EXPECT_EQ(params.value("Sys_User_NO").toObject().value("USERNO_NO").toString(), "110101198805120017");
    EXPECT_EQ(params.value("Sys_User_NO").toObject().value("USERNO_TYPE").toString(), "身份证");
    EXPECT_EQ(params.value("Sys_User").toObject().value("USER_PHONE").toString(), "13800138000");
    EXPECT_EQ(added, 1);
}

TEST_F(AddTravellerTest, theTypePopUpStopsScrollingAtItsLastType)
{
    AP_AddUserName *form = open();
    ASSERT_TRUE(testing_support::tapRow(form->mainTableView, {0, 0}));
    ASSERT_NE(form->popView, nullptr);
    platform::TableView *list = form->popView->dataTableView();
    const QPoint middle = list->viewport()->rect().center();
    for (int step = 0; step < 12; ++step) {
        QWheelEvent wheel(middle, list->viewport()->mapToGlobal(middle), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(list->viewport(), &wheel);
    }
    // The bottom of the eighth row as seen in the viewport. It must not lie above the viewport's
    // lower edge, or above its unscrolled place when the list is shorter than the viewport; the 1
    // is a tolerance of one pixel.
    const qreal lastBottom = list->rectForRowAtIndexPath({0, 7}).bottom() - list->contentOffset().y();
    EXPECT_GE(lastBottom, qMin<qreal>(list->viewport()->height(), list->rectForRowAtIndexPath({0, 7}).bottom()) - 1);
    // The last type is still there to be chosen.
    ASSERT_TRUE(testing_support::tapRow(list, {0, 7}));
    EXPECT_EQ(form->detailText(0), "外国人永久居住证");
}

TEST_F(AddTravellerTest, theTypePopUpOffersEightTypesAndKeepsTheNumber)
{
    AP_AddUserName *form = open();
    fill(form, {"请选择", "", "E12"});
    form->openTypes();
    ASSERT_NE(form->popView, nullptr);
    EXPECT_EQ(form->popView->dataSource().size(), 8);
    EXPECT_FALSE(form->popView->dataSource().contains("其他"));
    ASSERT_TRUE(testing_support::tapRow(form->popView->dataTableView(), {0, 1}));
    EXPECT_EQ(form->detailText(0), "护照");
    EXPECT_EQ(form->detailText(2), "E12");
}

} // namespace

namespace {

TEST_F(AddTravellerTest, theDateWheelWritesTheExpiryOnlyWhenConfirmed)
{
    // chosenDate is set by hand in place of turning the wheel. Cancelling leaves the row on
    // today's date, its starting value; confirming writes the choice, so date() is called again
    // for the second half.
    AP_AddUserName *form = open();
    form->date();
    ASSERT_NE(form->dateCover, nullptr);
    form->chosenDate = "2033-03-03";
    form->quXiaoBtn();
    EXPECT_EQ(form->detailText(3), QDate::currentDate().toString("yyyy-MM-dd"));
    form->date();
    form->chosenDate = "2033-03-03";
    form->hidequeRenBtn();
    EXPECT_EQ(form->detailText(3), "2033-03-03");
}

} // namespace
