/*
 * Drives the documents page of one traveller from loading through editing to saving, against
 * queued service replies. The page loads the list into dataArr, shows one table section per
 * document, and on save checks the records and sends the whole list in one request. Since that
 * request carries the full list, the tests insist that nothing is sent after a failed load or
 * while a field is missing. A successful save emits card_Block with a summary of the first
 * document and closes the page; a failed one does neither.
 */
#include "TravellersFixture.h"

#include "travellers/commonPassengerCardVC.h"

#include "platform/TextField.h"
#include "ui/Button.h"
#include "ui/PopChoiceList.h"

#include <QDate>
#include <QToolButton>

using namespace testing_support;

namespace {

// NO_ID is built from the number, so each sample has its own id. USER_ID is the same T1 that
// open() gives the page.
QJsonObject document(const QString &type, const QString &name, const QString &no, const QString &hastime)
{
    return {{"NO_ID", "N-" + no},  {"USER_ID", "T1"}, {"USERNO_TYPE", type},
            {"USERNO_NAME", name}, {"USERNO_NO", no}, {"USERNO_HASTIME", hastime}};
}

// The expiry carries a time here and none in Passport. The table must show only 2036-05-12, while
// an unedited record must be sent back with the time still in it.
const QJsonObject IdCard = document("身份证", "王五", "110101198805120017", "2036-05-12 00:00:00");
const QJsonObject Passport = document("护照", "WANG WU", "E1234567", "2029-09-30");

class DocumentsPageTest : public TravellersTest
{
protected:
    commonPassengerCardVC *open(const QJsonObject &loadReply)
    {
        // A plain page goes underneath, so that the documents page has something to return to and
        // a stack depth of 1 means it has closed.
        show(new platform::ViewController);
        auto *page = new commonPassengerCardVC;
        // Set before the push, because the load that the push starts asks for this traveller's id.
        page->passengerModel =
            std::make_shared<passengerModel>(passengerModel::fromEntry(passengerEntry("T1", "王五")));
        QObject::connect(page, &commonPassengerCardVC::card_Block,
                         [this](const QString &summary) { handedBack.append(summary); });
        service().queue("App", "Get_Sys_User_NO_List_By_UserID", loadReply);
        waitForReplies("Get_Sys_User_NO_List_By_UserID", [&] { push(page); });
        return page;
    }

    // Summaries in the order they were emitted. An empty list means that no save was reported,
    // which is not the same as one empty summary.
    QStringList handedBack;
};

TEST_F(DocumentsPageTest, loadsTheTravellersDocumentsByTheirId)
{
    commonPassengerCardVC *page = open(listReply("Sys_User_NO", {IdCard, Passport}));
    const FakeService::Received request = awaited("Get_Sys_User_NO_List_By_UserID");
    // UserID names the traveller whose documents are wanted; Right_ID below is the signed-in user.
    EXPECT_EQ(request.params(), QJsonObject({{"UserID", "T1"}}));
    EXPECT_EQ(request.body.value("Right_ID").toString(), UserId);
    EXPECT_FALSE(request.body.contains("Version"));
    ASSERT_EQ(page->commonPassengerTab->numberOfSections(), 2);
    // The section is the document and the row is the field: row 1 holds the type and row 4 the
    // expiry date.
    EXPECT_EQ(detailAt(page->commonPassengerTab, {0, 1}), "身份证");
    EXPECT_EQ(detailAt(page->commonPassengerTab, {0, 4}), "2036-05-12");
}

TEST_F(DocumentsPageTest, checksEachDocumentInOrderBeforeSaving)
{
    // The first document is complete and only the second lacks its number, so the alert proves
    // that the check goes beyond the first.
    QJsonObject noNumber = Passport;
    noNumber.remove("USERNO_NO");
    commonPassengerCardVC *page = open(listReply("Sys_User_NO", {IdCard, noNumber}));
    page->rightItem();
    EXPECT_EQ(shownAlert(), "温馨提示|请填写证件号!");
    EXPECT_EQ(service().count("Save_Sys_User_NO_UserID"), 0);
    dismissAlert();

    page->click(1);
    page->click(0);
    // By now one record is left, with today as its expiry and no type, so the save stops at the
    // type.
    page->rightItem();
    ASSERT_EQ(page->dataArr.size(), 1);
    EXPECT_EQ(page->dataArr.first().USERNO_HASTIME, QDate::currentDate().toString("yyyy-MM-dd"));
    EXPECT_EQ(shownAlert(), "温馨提示|请选择证件类型!");
}

// Each missing part of a document stops the save with its own message.
struct MissingCase
{
    // The field removed from an otherwise complete passport. With a single gap per case, the
    // message can only come from that field.
    const char *key;
    const char *message;
};

class DocumentsPageMissingTest : public DocumentsPageTest, public ::testing::WithParamInterface<MissingCase>
{};

TEST_P(DocumentsPageMissingTest, theSaveButtonNamesWhatIsMissing)
{
    QJsonObject lacking = Passport;
    lacking.remove(QString::fromUtf8(GetParam().key));
    open(listReply("Sys_User_NO", {IdCard, lacking}));
    QToolButton *save = nullptr;
    // Goes through the visible button and not rightItem(), so the link between the two is tested
    // as well.
    for (auto *button : window->findChildren<QToolButton *>())
        if (button->isVisible() && button->text() == "保存")
            save = button;
    ASSERT_NE(save, nullptr);
    tap(save);
    EXPECT_EQ(shownAlert(), QStringLiteral("温馨提示|") + QString::fromUtf8(GetParam().message));
    EXPECT_EQ(service().count("Save_Sys_User_NO_UserID"), 0);
}

INSTANTIATE_TEST_SUITE_P(Documents, DocumentsPageMissingTest,
                         ::testing::Values(MissingCase{"USERNO_TYPE", "请选择证件类型!"},
                                           MissingCase{"USERNO_NAME", "请填写证件名!"},
                                           MissingCase{"USERNO_NO", "请填写证件号!"},
                                           MissingCase{"USERNO_HASTIME", "请选择证件有效期!"}));

TEST_F(DocumentsPageTest, savesTheWholeListAndHandsBackTheFirstSummary)
{
    commonPassengerCardVC *page = open(listReply("Sys_User_NO", {IdCard, Passport}));
    // Covers three kinds of record in one save: the first untouched, the second edited, the third
    // new. The test sets no expiry on the new one, yet the save passes, so addNewArr must already
    // have filled it.
    page->dataArr[1].USERNO_NO = "E7654321";
    page->addNewArr();
    page->dataArr[2].USERNO_TYPE = "其他";
    page->dataArr[2].USERNO_NAME = "王五";
    page->dataArr[2].USERNO_NO = "X1";
    service().queue("App", "Save_Sys_User_NO_UserID", FakeService::reply());
    waitForReplies("Save_Sys_User_NO_UserID", [&] { page->rightItem(); });

    const QJsonObject params = awaited("Save_Sys_User_NO_UserID").params();
    EXPECT_EQ(params.value("UserID").toString(), "T1");
    const QJsonArray list = params.value("Sys_User_NO").toArray();
    ASSERT_EQ(list.size(), 3);
    // The whole object must match, including the time part of the expiry that the table hides.
    EXPECT_EQ(list.at(0).toObject(), IdCard);
    EXPECT_EQ(list.at(1).toObject().value("USERNO_NO").toString(), "E7654321");
    // A new document has no id yet, so the key is left out, while USER_ID is filled in from the
    // traveller.
    EXPECT_FALSE(list.at(2).toObject().contains("NO_ID"));
    EXPECT_EQ(list.at(2).toObject().value("USER_ID").toString(), "T1");
    // The summary is type and number of the first document, joined by a slash.
    EXPECT_EQ(handedBack, QStringList{"身份证/110101198805120017"});
    EXPECT_TRUE(waitUntil([&] { return stackDepth() == 1; }));
}

// An empty save read a first document that was not there.
TEST_F(DocumentsPageTest, theTypeListOfANewDocumentMarksNothingChosen)
{
    commonPassengerCardVC *page = open(listReply("Sys_User_NO", {Passport}));
    tap(page->addBtn);
    ASSERT_EQ(page->commonPassengerTab->numberOfSections(), 2);
    // Section 1 is the document just added, and its row 1 opens the type list. No type is set yet,
    // so the checked row is -1.
    ASSERT_TRUE(tapRow(page->commonPassengerTab, {1, 1}));
    auto *pop = window->findChild<PopChoiceList *>();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->checkedRow(), -1);
    QPointer<PopChoiceList> first(pop);
    pop->dissMiss();
    // Forces the scheduled deletion to happen now. Otherwise the findChild below could return this
    // first list instead of the one opened next.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(first.isNull());

    // The passport of the first document stays marked as its choice.
    ASSERT_TRUE(tapRow(page->commonPassengerTab, {0, 1}));
    pop = window->findChild<PopChoiceList *>();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->dataSource().value(pop->checkedRow()), "护照");
}

TEST_F(DocumentsPageTest, anEmptyListSavesAndHandsBackAnEmptySummary)
{
    commonPassengerCardVC *page = open(listReply("Sys_User_NO", {}));
    EXPECT_EQ(page->commonPassengerTab->numberOfSections(), 0);
    service().queue("App", "Save_Sys_User_NO_UserID", FakeService::reply());
    waitForReplies("Save_Sys_User_NO_UserID", [&] { page->rightItem(); });
    EXPECT_EQ(awaited("Save_Sys_User_NO_UserID").params().value("Sys_User_NO").toArray(), QJsonArray());
    // One empty summary, so the page did report the save although there was no first document to
    // describe.
    EXPECT_EQ(handedBack, QStringList{""});
}

// A save after a failed load used to replace every stored document.
TEST_F(DocumentsPageTest, sendsNothingUntilALoadSucceeded)
{
    // Two ways for a load to fail: a refusing flag, and an accepting flag with an error text.
    for (const QJsonObject &failed : {FakeService::reply({}, "0", "繁忙"), FakeService::reply({}, "1", "出错")}) {
        commonPassengerCardVC *page = open(failed);
        // The record is filled in completely so that no missing-field message can come first; only
        // the failed load is left to stop the save.
        page->addNewArr();
        page->dataArr[0].USERNO_TYPE = "护照";
        page->dataArr[0].USERNO_NAME = "王五";
        page->dataArr[0].USERNO_NO = "E1";
        page->rightItem();
        EXPECT_EQ(shownAlert(), "温馨提示|保存异常!");
        EXPECT_EQ(service().count("Save_Sys_User_NO_UserID"), 0);
        dismissAlert();
    }
}

// A refused save used to close the page as if it were kept.
TEST_F(DocumentsPageTest, refusedOrUnansweredSaveStays)
{
    commonPassengerCardVC *page = open(listReply("Sys_User_NO", {IdCard}));
    // First a refusal with words of its own, which are shown as they are, then a dropped
    // connection, which gets the page's own message.
    service().queue("App", "Save_Sys_User_NO_UserID", FakeService::reply({}, "0", "证件号重复"));
    waitForReplies("Save_Sys_User_NO_UserID", [&] { page->rightItem(); });
    EXPECT_EQ(shownAlert(), "温馨提示|证件号重复");
    // The old alert must be gone, or the next shownAlert would return at once with its text.
    dismissAlert();
    service().queueDrop("App", "Save_Sys_User_NO_UserID");
    waitForReplies("Save_Sys_User_NO_UserID", [&] { page->rightItem(); });
    EXPECT_EQ(shownAlert(), "温馨提示|证件修改失败,请重试!");
    EXPECT_EQ(topPage(), page);
    EXPECT_TRUE(handedBack.isEmpty());
}

TEST_F(DocumentsPageTest, typedNameAndNumberGoIntoTheRecordAndTheDateIntoItsSection)
{
    commonPassengerCardVC *page = open(listReply("Sys_User_NO", {IdCard, Passport}));
    // Waits for the row to exist, since the text field is looked up inside it.
    cellAt(page->commonPassengerTab, {1, 3});
    auto *number = page->view()->findChild<platform::TextField *>("field201");
    ASSERT_NE(number, nullptr);
    type(number, "-x");
    EXPECT_EQ(page->dataArr[1].USERNO_NO, "E1234567-x");
    // Selects the document the chosen date goes to, so it has to be set before getSelectDate. The
    // second call passes 1 and must change nothing: the expiry stays 2031-01-02.
    page->indexSeation = 1;
    page->getSelectDate("2031-01-02", 0);
    page->getSelectDate("2000-01-01", 1);
    EXPECT_EQ(page->dataArr[1].USERNO_HASTIME, "2031-01-02");
    EXPECT_EQ(detailAt(page->commonPassengerTab, {1, 4}), "2031-01-02");
}

} // namespace
