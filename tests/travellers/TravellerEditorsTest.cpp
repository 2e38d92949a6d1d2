/*
 * Opens the flight, train and hotel variants of the traveller editor on a shared sample traveller
 * and checks the rows offered, the requests sent and the record handed back on saving. Opening
 * sends a request for the traveller's documents first and, once those are usable, one for the cost
 * centre, so the helper queues both replies and waits for the last one expected. Edits go in by
 * row kind, through a picker's signal or by a tap, and the saved record gathers in a list on the
 * fixture. The document panels are also tested by themselves.
 */
#include "TravellersFixture.h"

#include "travellers/AP_UserControllerViewController.h"
#include "travellers/AP_UserHeaderView.h"
#include "travellers/CertificatesView.h"
#include "travellers/Certificates_Temp.h"
#include "travellers/HotelUserController.h"

#include "pickers/AP_ORGControllerTableViewController.h"
#include "platform/ElidingLabel.h"
#include "platform/Screen.h"
#include "platform/TextField.h"
#include "ui/Button.h"
#include "ui/LoadAnimation.h"
#include "ui/modifyUserCell.h"

#include <QLabel>

using namespace testing_support;

namespace {

// CenterName is empty while costName and orgCenterID are filled, which lets the tests see whether
// a cost centre came from the opener or from the service. HP_USER_NO is there so that the flight
// result can be seen to drop it.
const QJsonObject Traveller{{"userID", "E-1"},      {"userName", "李雷"},
                            {"orgName", "研发部"},  {"orgID", "ORG-1"},
                            {"userType", "身份证"}, {"userNo", "110101199001011234"},
                            {"USER_PHONE", "139"},  {"email", "l@c.cn"},
                            {"CenterName", ""},     {"orgCenterID", "CC-0"},
                            {"costName", "旧中心"}, {"otherName", "李雷"},
                            {"userGO", "1"},        {"userTO", "0"},
                            {"HP_USER_NO", "x"},    {"HP_USER_COUNTRY", "中国"}};

// Builds the document reply with its three parts. Without a second argument the traveller has no
// mileage cards.
QJsonObject userData(const QJsonArray &documents, const QJsonArray &mileage = {})
{
    return FakeService::reply(
        {{"Sys_User", QJsonObject{{"USER_NO", "0101"}}}, {"Sys_User_NO", documents}, {"Sys_User_Mileage", mileage}});
}

// The passport number contains a slash, the same character that joins type and number in the
// editor's document entries.
const QJsonArray Documents{QJsonObject{{"USERNO_TYPE", "身份证"}, {"USERNO_NO", "110101199001011234"}},
                           QJsonObject{{"USERNO_TYPE", "护照"}, {"USERNO_NO", "E1/2"}}};

class EditorTest : public TravellersTest
{
protected:
    // Takes an editor whose inputs are already set, because pushing it starts the requests. The
    // default cost reply names the same person, E-1, as the sample traveller.
    template <class Editor>
    Editor *open(Editor *editor, const QJsonObject &documentReply = userData(Documents),
                 const QJsonObject &costReply = FakeService::reply(
                     {{"Sys_Link_User_Data",
                       QJsonArray{QJsonObject{{"USER_UID", "E-1"}, {"USER_CONSTCENTERNAME", "研发中心"}}}}}))
    {
        show(new platform::ViewController);
        QObject::connect(editor, &AP_UserControllerViewController::block_User,
                         [this](const QList<QJsonObject> &, const QJsonObject &result) { results.append(result); });
        service().queue("App", "Get_User_Data", documentReply);
        service().queue("App", "Get_Passenger_Data", costReply);
        // The cost centre request comes second, so after a reply with FAG "1" and no Error the
        // wait is for that one. Otherwise it is for the document request, as the second may not
        // follow.
        const bool usable =
            documentReply.value("FAG").toString() == "1" && documentReply.value("Error").toString().isEmpty();
        waitForReplies(usable ? "Get_Passenger_Data" : "Get_User_Data", [&] { push(editor); });
        return editor;
    }

    static QStringList titles(AP_UserControllerViewController *editor)
    {
        QStringList list;
        for (const QJsonObject &row : editor->mainDataArray)
            list.append(row.value("title").toString());
        return list;
    }

    // One record for each save, across all editors opened within a test. The list that the signal
    // carries as its first argument is not kept.
    QList<QJsonObject> results;
};

// Leaves showMoreDataStr unset, which is what separates this editor from the train one built
// further down. The trip counts as business unless a test passes "因私".
AP_UserControllerViewController *flightEditor(const AP_IsShowIsWriteModel &flags, const QString &isType = "因公")
{
    auto *editor = new AP_UserControllerViewController;
    editor->userDict = Traveller;
    editor->isType = isType;
    editor->titleName = "请修改乘机人信息";
    editor->showWriteArray = flags;
    return editor;
}

// The documents are requested with the signed-in user's ID and the traveller in DATA, but the cost
// centre with the traveller's own ID as Right_ID and no parameters. Neither request carries a
// Version. The service's cost centre then takes the place of the "旧中心" that the opener passed.
TEST_F(EditorTest, asksForTheTravellersDataThenItsCostCentreAsTheTraveller)
{
    AP_UserControllerViewController *editor = open(flightEditor({}));
    const FakeService::Received data = awaited("Get_User_Data");
    EXPECT_EQ(data.params(), QJsonObject({{"DATA", "E-1"}}));
    EXPECT_EQ(data.body.value("Right_ID").toString(), UserId);
    EXPECT_FALSE(data.body.contains("Version"));
    const FakeService::Received cost = awaited("Get_Passenger_Data");
    EXPECT_EQ(cost.params(), QJsonObject());
    EXPECT_EQ(cost.body.value("Right_ID").toString(), "E-1");
    EXPECT_FALSE(cost.body.contains("Version"));
    EXPECT_EQ(editor->title(), "请修改乘机人信息");
    EXPECT_EQ(editor->valueOfKind(1), "研发中心");
    EXPECT_EQ(editor->header->userNumber->text(), "0101");
    EXPECT_TRUE(editor->isSelectable());
    EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
}

TEST_F(EditorTest, rowsFollowTheOpenerAndTheFlags)
{
    AP_IsShowIsWriteModel flags;
    EXPECT_EQ(titles(open(flightEditor(flags))), QStringList({"证件信息", "成本中心", "手机号", "里程卡"}));
    // "2" switches a row on just as "1" does, but "x" has no leading number, so no area row
    // appears. The spaces at the end of some titles are part of the expected text.
    flags.Is_Show_CHECKUSER = "2";
    flags.Is_Show_AREA = "x";
    flags.Is_Show_UATP_CARDNO = "1";
    flags.Is_Show_UATP_CARDTIME = "1";
    EXPECT_EQ(titles(open(flightEditor(flags))),
              QStringList({"证件信息", "成本中心", "手机号", "里程卡", "审核人     ", "UATP卡号     ", "UATP有效期"}));

    auto *train = new AP_UserControllerViewController;
    train->userDict = Traveller;
    train->isType = "因公";
    // This setting swaps the mileage card for a project number, placed before the phone. No
    // titleName was given, so the title stays empty.
    train->showMoreDataStr = "Allow";
    open(train);
    EXPECT_EQ(titles(train), QStringList({"证件信息", "成本中心", "项目编号", "手机号"}));
    EXPECT_EQ(train->title(), "");

    auto *hotel = new HotelUserController;
    hotel->userDict = Traveller;
    // A private stay has no cost centre row. The hotel editor adds nationality and sets its own
    // title.
    hotel->isType = "因私";
    open(hotel);
    EXPECT_EQ(titles(hotel), QStringList({"证件信息", "项目编号", "手机号", "国籍"}));
    EXPECT_EQ(hotel->title(), "修改入住人信息");
    EXPECT_EQ(hotel->valueOfKind(5), "中国");
}

// The traveller's and the guest's document row: whole, or ended in "…" before its arrow.
TEST_F(EditorTest, theDocumentRowIsWholeOrEndsInAnEllipsis)
{
    // A failed ASSERT returns from the lambda only, not from the test, and needs the lambda to
    // return nothing.
    const auto check = [](AP_UserControllerViewController *editor) {
        modifyUserCell *row = nullptr;
        // findChildren also returns hidden cells, so visibility is checked along with the label.
        for (modifyUserCell *cell : editor->view()->findChildren<modifyUserCell *>())
            if (cell->isVisible() && cell->leftLabel()->text() == "证件信息")
                row = cell;
        ASSERT_NE(row, nullptr);
        auto *value = qobject_cast<platform::ElidingLabel *>(row->rightLabel());
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->text(), "身份证/11010119900101****");
        const QString shown = value->shownText();
        // A shortened text must be the full text cut at some point plus the ellipsis, so the
        // ellipsis is chopped off and the remainder compared as a prefix.
        EXPECT_TRUE(shown == value->text() || (shown.endsWith("…") && value->text().startsWith(shown.chopped(1))))
            << shown.toStdString();
        // The drawn text must fit inside the label, and the label itself must not be cut off by
        // anything around it.
        EXPECT_GE(value->contentsRect().width(), value->fontMetrics().horizontalAdvance(shown));
        EXPECT_EQ(testing_support::unclippedRect(value), value->rect());
    };
    for (const QSize screen : {QSize(375, 667), QSize(414, 896)}) {
        SCOPED_TRACE(screen.width());
        platform::Screen::setSize(screen.width(), screen.height());
        window->resize(screen);
        check(open(flightEditor({})));
        auto *hotel = new HotelUserController;
        hotel->userDict = Traveller;
        hotel->isType = "因公";
        check(open(hotel));
    }
}

TEST_F(EditorTest, theFlightResultLeavesOutWhatItDoesNotList)
{
    // Only the approver flag is on. PE_AREA is still expected to read as empty without its row,
    // whereas PE_PROJECTNO and HP_USER_NO must not be keys at all.
    AP_IsShowIsWriteModel flags;
    flags.Is_Show_CHECKUSER = "1";
    AP_UserControllerViewController *editor = open(flightEditor(flags));
    editor->setValueOfKind(3, "13900000000");
    // Kind 5 is the approver here but the nationality in the hotel editor, so a kind has meaning
    // only together with its editor.
    editor->setValueOfKind(5, "王经理");
    editor->save();
    ASSERT_EQ(results.size(), 1);
    const QJsonObject result = results.first();
    EXPECT_FALSE(result.contains("PE_PROJECTNO"));
    EXPECT_FALSE(result.contains("HP_USER_NO"));
    EXPECT_EQ(result.value("USER_PHONE").toString(), "13900000000");
    EXPECT_EQ(result.value("PE_CHECKUSER").toString(), "王经理");
    EXPECT_EQ(result.value("PE_AREA").toString(), "");
    EXPECT_EQ(result.value("PE_SAFETYCOUNT").toString(), "0");
    // The name comes from the service's reply but the identifier from the opener's dictionary, as
    // nothing was picked in the editor.
    EXPECT_EQ(result.value("CenterName").toString(), "研发中心");
    EXPECT_EQ(result.value("orgCenterID").toString(), "CC-0");
    EXPECT_EQ(result.value("userType").toString(), "身份证");
    EXPECT_EQ(result.value("userNo").toString(), "110101199001011234");
    EXPECT_EQ(result.value("userGO").toString(), "1");
    EXPECT_EQ(result.value("PE_DBI").toString(), "");
    // Guards the full set of keys, so any key newly added or dropped has to be reflected here.
    EXPECT_EQ(result.size(), 23);
}

// The opener keeps chosen copies as numbers; they used to come back empty.
TEST_F(EditorTest, insuranceCopiesComeBackAsTheyWentIn)
{
    // JSON values compare by type as well as content, so 2 returned as "2" would fail. A missing
    // entry comes back as an empty string, not as a missing key.
    const struct
    {
        const char *name;
        QJsonValue copies;
        QJsonValue returned;
    } cases[] = {{"number", 2, 2}, {"text", "3", "3"}, {"absent", QJsonValue::Undefined, ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's list lives through all the cases, so it is emptied to keep the count of
        // one valid for each.
        results.clear();
        AP_UserControllerViewController *editor = flightEditor({});
        editor->userDict.remove("userGO");
        editor->userDict.remove("userTO");
        if (!c.copies.isUndefined()) {
            editor->userDict.insert("userGO", c.copies);
            editor->userDict.insert("userTO", c.copies);
        }
        open(editor)->save();
        ASSERT_EQ(results.size(), 1);
        EXPECT_EQ(results.first().value("userGO"), c.returned);
        EXPECT_EQ(results.first().value("userTO"), c.returned);
    }
}

// A number holding "/" used to lose everything after it.
TEST_F(EditorTest, theChosenDocumentSplitsAtItsFirstSlash)
{
    // The panel's entries are type and number joined by "/". Only the first slash separates them:
    // "护照/E1/2" gives type "护照" and number "E1/2". The entry selected beforehand is built from the
    // opener's userType and userNo.
    AP_UserControllerViewController *editor = open(flightEditor({}));
    editor->showDocuments();
    ASSERT_NE(editor->popView, nullptr);
    EXPECT_EQ(editor->popView->dataSource, QStringList({"身份证/110101199001011234", "护照/E1/2"}));
    EXPECT_EQ(editor->popView->seleStr, "身份证/110101199001011234");
    // Emitting the panel's signal takes the place of a tap on its row and hands the editor the
    // whole entry.
    emit editor->popView->popSelectedBlock("护照/E1/2", 0);
    editor->save();
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results.first().value("userType").toString(), "护照");
    EXPECT_EQ(results.first().value("userNo").toString(), "E1/2");
}

TEST_F(EditorTest, theCostCentrePickerChoosesNameAndIdentifier)
{
    AP_UserControllerViewController *editor = open(flightEditor({}));
    ASSERT_TRUE(tapRow(editor->mainTableView, {0, 1}));
    auto *picker = waitForTop<AP_ORGControllerTableViewController>();
    ASSERT_NE(picker, nullptr);
    // The picker opens with the current name selected, which is the one the service returned. Its
    // answer then replaces name and identifier together, so the old "CC-0" must not survive.
    EXPECT_EQ(picker->seleStr, "研发中心");
    emit picker->block("市场中心", "CC-2");
    editor->save();
    EXPECT_EQ(results.first().value("CenterName").toString(), "市场中心");
    EXPECT_EQ(results.first().value("orgCenterID").toString(), "CC-2");
}

// A reply without any data stops the sequence: no cost centre is requested, the overlay goes and
// the rows stay locked. The cost centre reads as empty even though the opener passed "旧中心". Saving
// still emits one record.
TEST_F(EditorTest, withoutUsableDataRowsCannotBeTappedButTheResultStillComes)
{
    AP_UserControllerViewController *editor = open(flightEditor({}), FakeService::reply({}, "1", ""));
    EXPECT_FALSE(editor->isSelectable());
    EXPECT_EQ(service().count("Get_Passenger_Data"), 0);
    EXPECT_FALSE(LoadAnimation::isLoadAnimationShown());
    EXPECT_EQ(editor->valueOfKind(1), "");
    editor->save();
    EXPECT_EQ(results.size(), 1);
}

// A card is shown as type and number joined by "/". The private trip shows no cost centre although
// the queued reply names one. A card with an empty type gives an empty value, without a lone
// slash.
TEST_F(EditorTest, theMileageCardAndACostCentreOnlyForBusinessTripsWithoutOne)
{
    AP_UserControllerViewController *privateTrip =
        open(flightEditor({}, "因私"), userData(Documents, {QJsonObject{{"UM_TYPE", "国航知音卡"}, {"UM_NO", "CA1"}}}));
    EXPECT_EQ(privateTrip->valueOfKind(4), "国航知音卡/CA1");
    EXPECT_EQ(privateTrip->valueOfKind(1), "");
    AP_UserControllerViewController *empty =
        open(flightEditor({}), userData(Documents, {QJsonObject{{"UM_TYPE", ""}}}));
    EXPECT_EQ(empty->valueOfKind(4), "");
}

TEST_F(EditorTest, theHotelEditorReturnsNationalityAndNoCompanyFields)
{
    auto *hotel = new HotelUserController;
    QJsonObject guest = Traveller;
    // With no userID the request still goes out, with DATA as an empty string.
    guest.remove("userID");
    hotel->userDict = guest;
    hotel->isType = "因公";
    open(hotel, userData(Documents), FakeService::reply({}, "1", ""));
    EXPECT_EQ(awaited("Get_User_Data").params(), QJsonObject({{"DATA", ""}}));
    hotel->setValueOfKind(5, "新加坡");
    hotel->save();
    ASSERT_EQ(results.size(), 1);
    const QJsonObject result = results.first();
    EXPECT_EQ(result.value("HP_USER_COUNTRY").toString(), "新加坡");
    EXPECT_EQ(result.value("PE_PROJECTNO").toString(), "");
    EXPECT_EQ(result.value("PE_CHECKUSER").toString(), "");
    // On a business stay the opener's identifier is kept even though the service returned no cost
    // centre name.
    EXPECT_EQ(result.value("orgCenterID").toString(), "CC-0");
    EXPECT_EQ(result.value("CenterName").toString(), "");

    auto *privateStay = new HotelUserController;
    privateStay->userDict = Traveller;
    privateStay->isType = "因私";
    open(privateStay);
    // On a private stay both name and identifier come back empty, although the opener passed
    // "CC-0" and the default reply names a cost centre. The last record is read because the first
    // editor has already saved one.
    privateStay->save();
    EXPECT_EQ(results.last().value("orgCenterID").toString(), "");
    EXPECT_EQ(results.last().value("CenterName").toString(), "");
}

TEST(CertificatesViewRows, showMaskedEntriesAndReturnThemWhole)
{
    CertificatesView view;
    view.resize(335, 180);
    view.dataSource = {"身份证/110101199001011234", "护照/E1"};
    view.seleStr = "护照/E1";
    QString chosen;
    QObject::connect(&view, &CertificatesView::popSelectedBlock, [&](const QString &entry) { chosen = entry; });
    // The rows have to be rebuilt from the new entries before one can be tapped.
    view.dataTableView->reloadData();
    view.show();
    ASSERT_TRUE(testing_support::tapRow(view.dataTableView, {0, 0}));
    // The signal must carry the entry unmasked, because the editor splits this text into the type
    // and number it saves.
    EXPECT_EQ(chosen, "身份证/110101199001011234");
}

// With no documents "取消" is the only way out: it must show on the panel's white.
TEST(DocumentPanels, drawTheirCancelInTheSheetsBlue)
{
    CertificatesView traveller;
    Certificates_Temp guest;
    // The two panels name their cancel button differently, so each panel is paired with its own
    // button.
    const QList<std::pair<QWidget *, ui::Button *>> panels{{&traveller, traveller.cancel}, {&guest, guest.cancelBtn}};
    for (const auto &[panel, cancel] : panels) {
        SCOPED_TRACE(panel->metaObject()->className());
        panel->resize(335, 180);
        panel->show();
        // geometry() is relative to the button's parent, so the grabbed area is right only while
        // the button is placed directly on the panel. Size and visibility are set first so that
        // the geometry is final.
        EXPECT_GT(bluePixels(panel->grab(cancel->geometry()).toImage()), 20);
    }
}

} // namespace
