/*
 * Drives the temporary passenger editor through a real page stack and a fake service. Each test
 * opens the editor on a passenger held by the fixture, then works its rows, fields and save
 * action, and reads back what is shown, sent or left on the stack. Replies are queued before the
 * action that asks for them, since the save goes out as soon as it is triggered.
 */
#include "TravellersFixture.h"

#include "travellers/commonPassengerCardVC.h"
#include "travellers/temporaryPassengerVC.h"

#include "platform/BarButtonItem.h"
#include "platform/Dialler.h"
#include "platform/TextField.h"
#include "ui/Button.h"

using namespace testing_support;

namespace {

class TemporaryEditorTest : public TravellersTest
{
protected:
    // A plain controller goes underneath first, so the editor sits at depth two and a successful
    // save can be seen as the stack falling back to one.
    temporaryPassengerVC *open(const QString &documents = "0,王五,护照,E1234567")
    {
        // The fixture keeps its own shared pointer to the model, which lets a test check what the
        // editor has or has not written to it.
        passenger =
            std::make_shared<passengerModel>(passengerModel::fromEntry(passengerEntry("T1", "王五", documents)));
        show(new platform::ViewController);
        auto *editor = new temporaryPassengerVC;
        editor->setModel(passenger);
        return push(editor);
    }

    // Tags count from 300, so tag 302 is the field in row 2 of section 0. The row is asked for
    // before the lookup because the search only finds a field that already exists; findChild gives
    // null otherwise.
    platform::TextField *field(temporaryPassengerVC *editor, int tag)
    {
        cellAt(editor->MyTabelView, {0, tag - 300});
        return editor->view()->findChild<platform::TextField *>(QStringLiteral("field%1").arg(tag));
    }

    std::shared_ptr<passengerModel> passenger;
};

TEST_F(TemporaryEditorTest, showsTheFirstDocumentMaskedAndTheEditableFields)
{
    temporaryPassengerVC *editor = open("0,王五,护照,E1234567|0,王五,身份证,110101198805120017");
    EXPECT_EQ(editor->title(), "修改临时乘客信息");
    // Documents are split by "|" and their parts by commas. The passport comes first, so the
    // identity card is ignored, and E1234567 keeps E123 with its last four characters starred.
    EXPECT_EQ(detailAt(editor->MyTabelView, {0, 1}), "护照/E123****");
    EXPECT_EQ(field(editor, 302)->text(), "13800000000");
    EXPECT_EQ(field(editor, 305)->text(), "同事");
}

TEST_F(TemporaryEditorTest, withoutADocumentShowsNone)
{
    // This entry stops after the document type; with no number the row reads as having no document
    // at all.
    temporaryPassengerVC *editor = open("0,王五,护照");
    EXPECT_EQ(detailAt(editor->MyTabelView, {0, 1}), "证件  无");
}

TEST_F(TemporaryEditorTest, savesTheEditedPartAndAnEmptiedFieldAsAnEmptyText)
{
    temporaryPassengerVC *editor = open();
    type(field(editor, 302), "");
    field(editor, 302)->clear();
    editor->NameFieldDidChange(302, field(editor, 302)->text());
    editor->NameFieldDidChange(303, "new@corp.cn");
    // Edits stay in the editor until they are saved: the model still has the old phone number
    // here.
    EXPECT_EQ(passenger->USER_PHONE, "13800000000");

    service().queue("App", "Update_TempUser", FakeService::reply());
    waitForReplies("Update_TempUser", [&] { editor->rightItem(); });
    const FakeService::Received request = awaited("Update_TempUser");
    EXPECT_FALSE(request.body.contains("Version"));
    EXPECT_EQ(request.body.value("Right_ID").toString(), UserId);
    // The emptied phone must travel as an empty text and not be dropped. The relation and origin
    // were not edited, yet they go along with the changed email.
    const QJsonObject sent{{"USER_UID", "T1"},
                           {"USER_EMAIL", "new@corp.cn"},
                           {"USER_RELATION", "同事"},
                           {"USER_ORIGIN", "上海"},
                           {"USER_PHONE", ""}};
    EXPECT_EQ(request.params(), QJsonObject({{"Sys_User_List", QJsonArray{sent}}}));
    EXPECT_TRUE(waitUntil([&] { return stackDepth() == 1; }));
}

// A refused change used to close the page as if it were kept.
TEST_F(TemporaryEditorTest, refusedOrUnansweredSaveStaysWithTheReason)
{
    temporaryPassengerVC *editor = open();
    service().queue("App", "Update_TempUser", FakeService::reply({}, "0", "手机号已存在"));
    waitForReplies("Update_TempUser", [&] { editor->rightItem(); });
    EXPECT_EQ(shownAlert(), "温馨提示|手机号已存在");
    EXPECT_EQ(topPage(), editor);
    // The first alert has to go before the second save, or the next check could read the old one.
    dismissAlert();

    // A dropped connection brings no message from the service, so the editor falls back to its own
    // fixed text.
    service().queueDrop("App", "Update_TempUser");
    waitForReplies("Update_TempUser", [&] { editor->rightItem(); });
    EXPECT_EQ(shownAlert(), "温馨提示|修改临时乘客信息失败,请重试!");
    EXPECT_EQ(topPage(), editor);
}

TEST_F(TemporaryEditorTest, callsTheChangedNumber)
{
    QStringList dialled;
    platform::Dialler::setHandler([&](const QString &address) { dialled.append(address); });
    temporaryPassengerVC *editor = open();
    // The change is not saved, so the number dialled below must come from the pending edit and not
    // from the model.
    editor->NameFieldDidChange(302, "13912345678");
    QWidget *call = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (call = widgetReadAs(window.get(), "拨打电话")) != nullptr; }));
    tap(call);
    platform::Dialler::setHandler({});
    EXPECT_EQ(dialled, QStringList{"tel:13912345678"});
}

// The number the documents page hands back used to be shown unmasked.
TEST_F(TemporaryEditorTest, theDocumentsPagesSummaryIsShownMasked)
{
    temporaryPassengerVC *editor = open();
    // The documents page gets an empty list when it loads, which leaves the signals emitted below
    // as the source of the summary.
    service().setDefault("App", "Get_Sys_User_NO_List_By_UserID", listReply("Sys_User_NO", {}));
    ASSERT_TRUE(tapRow(editor->MyTabelView, {0, 1}));
    auto *documents = waitForTop<commonPassengerCardVC>();
    ASSERT_NE(documents, nullptr);
    EXPECT_EQ(documents->passengerModel, passenger);
    // The summary is type, slash, number. The 18-character number keeps its first 14 characters
    // and the last four become stars.
    emit documents->card_Block("身份证/110101198805120017");
    EXPECT_EQ(detailAt(editor->MyTabelView, {0, 1}), "身份证/11010119880512****");
    emit documents->card_Block("");
    EXPECT_EQ(detailAt(editor->MyTabelView, {0, 1}), "证件  无");
}

} // namespace
