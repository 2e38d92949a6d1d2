/*
 * Exercises the document list page and its add and edit forms against a fake service, checking
 * both what they show and what they send. The pages load the user's list, and any change sends the
 * complete list back, so the tests compare whole arrays, including the elements nobody touched. A
 * reply has to be set before the page that asks for it is pushed, and a form is used once its own
 * copy of the list has loaded. Checks that nothing was saved wait for an idle network first.
 * Tables of rows cover load failures, input rules and the number field's character filter.
 */
#include "ProfileFixture.h"

#include "account/CertificateViewController.h"
#include "account/addCardViewController.h"
#include "account/seleDidCardViewController.h"

#include "net/RecordMapping.h"
#include "ui/UWDatePickerView.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace testing_support;

namespace {

// Taken once when the program starts, so comparisons with the pages' date hold while the day does
// not change during the run.
const QString Today = QDate::currentDate().toString("yyyy-MM-dd");

// Without an expiry the key is left out altogether instead of being sent as an empty string, and
// the save tests depend on that difference.
QJsonObject document(const QString &type, const QString &name, const QString &no, const QString &hastime = {})
{
    QJsonObject d{{"USERNO_TYPE", type}, {"USERNO_NAME", name}, {"USERNO_NO", no}};
    if (!hastime.isEmpty())
        d.insert("USERNO_HASTIME", hastime);
    return d;
}

// The time part is deliberate: the list shows just 2036-05-12, yet a save has to return the whole
// string unchanged.
const QJsonObject IdCard = document("身份证", "陈思远", "110101198805120017", "2036-05-12 00:00:00");
const QJsonObject Passport = document("护照", "CHEN SIYUAN", "E12345678", "2029-09-30");
// Has no expiry, so it covers the case where the page shows a date that the record does not
// contain.
const QJsonObject Officer = document("军官证", "陈思远", "JG2020");

class CertificateTest : public ProfileTest
{
protected:
    void serveDocuments(const QJsonArray &list)
    {
        service().setDefault("App", "Get_Sys_User_NO_List", listReply("Sys_User_NO", list));
    }

    CertificateViewController *openList(const QJsonArray &list)
    {
        serveDocuments(list);
        auto *page = pushed(new CertificateViewController);
        // EXPECT is used since ASSERT returns without a value and cannot stand in a function that
        // returns a pointer.
        EXPECT_TRUE(waitUntil([&] { return page->isListLoaded(); }));
        return page;
    }

    // Hides the base class's function of the same name, so the call inside has to be qualified to
    // reach it.
    template <class Form>
    Form *openForm(Form *form, const QJsonArray &list)
    {
        return ProfileTest::openForm(form, "Get_Sys_User_NO_List", "Sys_User_NO", list);
    }

    // The row may be built later than the list is loaded, hence the wait of up to a second. The
    // "<no row>" text tells a missing cell from one with empty text.
    static QString shown(CertificateViewController *page, int group, int row)
    {
        waitUntil([&] { return page->tableView->cellForRowAtIndexPath({group, row}) != nullptr; }, 1000);
        platform::TableViewCell *cell = page->tableView->cellForRowAtIndexPath({group, row});
        return cell ? cell->detailTextLabel()->text() : QStringLiteral("<no row>");
    }

    // A request without the Sys_User_NO key reads as an empty array as well.
    QJsonArray savedList(int count = 1)
    {
        return awaited("Save_Sys_User_NO", count).params().value("Sys_User_NO").toArray();
    }
};

TEST_F(CertificateTest, listLoadsForTheSignedInUserAndShowsDatesByTheirDay)
{
    CertificateViewController *page = openList({IdCard, Officer});

    const FakeService::Received request = awaited("Get_Sys_User_NO_List");
    EXPECT_EQ(request.body.value("Right_ID").toString(), UserId);
    EXPECT_EQ(request.params(), QJsonObject());
    EXPECT_FALSE(request.body.contains("Version"));
    ASSERT_EQ(page->tableView->numberOfSections(), 2);
    EXPECT_EQ(shown(page, 0, 1), "身份证");
    EXPECT_EQ(shown(page, 0, 3), "110101198805120017");
    EXPECT_EQ(shown(page, 0, 4), "2036-05-12");
    // Without expiry the row shows today, the record keeps nothing.
    EXPECT_EQ(shown(page, 1, 4), Today);
    // The date shown in place of a missing expiry must stay out of the record, or the next save
    // would store it as if it were real.
    EXPECT_TRUE(page->certificateModelArray().at(1).USERNO_HASTIME.isEmpty());
}

struct LoadRow
{
    const char *name;
    QByteArray body; // empty: the connection drops
    QString alert;
};

// The reply comes as raw bytes here, so that a missing list key, an empty list and a refusal are
// told apart as the service would send them.
class CertificateLoad : public CertificateTest, public testing::WithParamInterface<LoadRow>
{};

TEST_P(CertificateLoad, emptyOrFailedListSaysSo)
{
    if (GetParam().body.isEmpty())
        service().queueDrop("App", "Get_Sys_User_NO_List");
    else
        service().queueRaw("App", "Get_Sys_User_NO_List", GetParam().body);
    // Pushed after the reply is queued, because the page asks for its list on its own.
    auto *page = pushed(new CertificateViewController);

    EXPECT_EQ(nextAlertTitle(), GetParam().alert);
    EXPECT_EQ(page->tableView->numberOfSections(), 0);
}

// A missing key and an empty list both count as having no documents. A refusal shows the service's
// own words, and a dropped connection the general network message.
INSTANTIATE_TEST_SUITE_P(Table, CertificateLoad,
                         testing::Values(LoadRow{"noListKey", R"({"FAG":"1","Error":"","RET":{}})",
                                                 "您还没有证件,请添加证件"},
                                         LoadRow{"emptyList", R"({"FAG":"1","Error":"","RET":{"Sys_User_NO":[]}})",
                                                 "您还没有证件,请添加证件"},
                                         LoadRow{"refused", R"({"FAG":"0","Error":"服务繁忙","RET":{}})", "服务繁忙"},
                                         LoadRow{"noReply", "", "网络异常"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(CertificateTest, deleteSendsTheRestUnchangedEachWithTheUser)
{
    CertificateViewController *page = openList({IdCard, Passport, Officer});
    service().queue("App", "Save_Sys_User_NO", ret({}));

    // Index 1 is the passport, so the identity card and the officer's document are left, in their
    // old order.
    page->click(1);

    const FakeService::Received request = awaited("Save_Sys_User_NO");
    // The document without expiry goes back without one.
    EXPECT_EQ(request.params(),
              QJsonObject({{"Sys_User_NO", QJsonArray{withUser(IdCard, "USER_ID"), withUser(Officer, "USER_ID")}}}));
    // The passport's group goes and the officer's document moves up from index 2 to 1.
    ASSERT_TRUE(waitUntil([&] { return page->tableView->numberOfSections() == 2; }));
    EXPECT_EQ(shown(page, 1, 1), "军官证");
}

TEST_F(CertificateTest, deletingTheOnlyDocumentSendsAnEmptyList)
{
    CertificateViewController *page = openList({Passport});
    service().queue("App", "Save_Sys_User_NO", ret({}));

    ASSERT_TRUE(waitUntil([&] { return page->tableView->cellForRowAtIndexPath({0, 0}) != nullptr; }));
    // Goes through the button in the group's first row, where the test above calls click directly.
    tap(page->tableView->cellForRowAtIndexPath({0, 0})->findChild<QPushButton *>("delete"));

    EXPECT_EQ(savedList(), QJsonArray());
}

TEST_F(CertificateTest, tappingAGroupOpensItsEditPage)
{
    CertificateViewController *page = openList({IdCard, Passport});

    // The section selects the document: a tap on row 2 of section 1 opens the second one, the
    // passport.
    ASSERT_TRUE(tapRow(page->tableView, {1, 2}));

    auto *edit = qobject_cast<seleDidCardViewController *>(topPage());
    ASSERT_NE(edit, nullptr);
    // The position travels with the record, because saving replaces the element at that index.
    EXPECT_EQ(edit->seleCellSeation, 1);
    EXPECT_EQ(edit->SeleCellModel.USERNO_NO, "E12345678");
    EXPECT_EQ(edit->fieldWithTag(21)->text(), "E12345678");
    EXPECT_EQ(edit->rowText(3), "2029-09-30");
}

TEST_F(CertificateTest, addButtonOpensAnEmptyIdentityCardForm)
{
    CertificateViewController *page = openList({IdCard});

    tap(page->addButton);

    auto *add = qobject_cast<addCardViewController *>(topPage());
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->title(), "添加证件");
    EXPECT_EQ(add->rowText(0), "身份证");
    EXPECT_EQ(add->rowText(3), Today);
}

// One attempt at saving a form: the type to pick, the two texts to enter and the alert expected,
// for either the add or the edit page.
struct InputRow
{
    const char *name;
    bool edit;
    QString type, docName, number;
    QString alert; // empty: saved
};

class CertificateInput : public CertificateTest, public testing::WithParamInterface<InputRow>
{};

TEST_P(CertificateInput, isCheckedInOrder)
{
    const InputRow &row = GetParam();
    service().setDefault("App", "Save_Sys_User_NO", ret({}));
    CertificateFormViewController *form = nullptr;
    if (row.edit) {
        auto *edit = new seleDidCardViewController;
        // Starts with empty texts, so that what is checked comes from the row alone. Index 0 is
        // the one element of the loaded list.
        edit->edit(CertificateCellModel{"身份证", "", "", ""}, 0);
        form = openForm(edit, {IdCard});
    } else {
        form = openForm(new addCardViewController, {IdCard});
    }
    // The type is chosen through the first row's picker, before the texts are entered.
    ASSERT_TRUE(tapRow(form->tableView, {0, 0}));
    pick(row.type);
    form->fieldWithTag(20)->setText(row.docName);
    form->fieldWithTag(21)->setText(row.number);

    form->rightItem();

    if (row.alert.isEmpty()) {
        // Starting from one document, an edit replaces it and leaves 1, while an add appends and
        // gives 2.
        EXPECT_EQ(savedList().size(), row.edit ? 1 : 2);
    } else {
        EXPECT_EQ(nextAlertTitle(), row.alert);
        ASSERT_TRUE(waitForIdleNetwork());
        EXPECT_EQ(service().count("Save_Sys_User_NO"), 0);
    }
}

// The same number with and without its last digit, one short of and exactly at the accepted length
// of 18.
const QString Seventeen = "11010119880512001";
const QString Eighteen = "110101198805120017";

// Both texts empty is refused first, whatever the type. Next an identity card needs its 18
// characters, so a name alone gets the number alert. Beyond that one filled text is enough: a card
// number without a name is saved, and so is another type with just a name. The two pages word the
// number alert differently, as the edit page's has no exclamation mark.
INSTANTIATE_TEST_SUITE_P(
    Table, CertificateInput,
    testing::Values(InputRow{"addBothEmpty", false, "身份证", "", "", "输入不能为空"},
                    InputRow{"addBothEmptyOtherType", false, "护照", "", "", "输入不能为空"},
                    InputRow{"addIdCardSeventeen", false, "身份证", "陈思远", Seventeen, "请输入正确的身份证件号!"},
                    InputRow{"addIdCardNameOnly", false, "身份证", "陈思远", "", "请输入正确的身份证件号!"},
                    InputRow{"addIdCardEighteenNoName", false, "身份证", "", Eighteen, ""},
                    InputRow{"addPassportFourNoName", false, "护照", "", "E123", ""},
                    InputRow{"addOtherTypeNameOnly", false, "其他", "陈思远", "", ""},
                    InputRow{"editBothEmpty", true, "护照", "", "", "输入不能为空"},
                    InputRow{"editIdCardSeventeen", true, "身份证", "陈思远", Seventeen, "请输入正确的身份证件号"},
                    InputRow{"editIdCardEighteen", true, "身份证", "陈思远", Eighteen, ""}),
    [](const auto &info) { return std::string(info.param.name); });

// The new document goes to the end, and its expiry is today because the date row is left alone.
TEST_F(CertificateTest, addAppendsToTheLoadedListWithTodayAsExpiryAndCloses)
{
    service().queue("App", "Save_Sys_User_NO", ret({}));
    auto *form = openForm(new addCardViewController, {IdCard, Passport});
    ASSERT_TRUE(tapRow(form->tableView, {0, 0}));
    pick("港澳通行证");
    typeText(form->fieldWithTag(20), "陈思远");
    type(form->fieldWithTag(21), "C1234567");

    form->rightItem();

    const QJsonObject added = withUser(QJsonObject{{"USERNO_TYPE", "港澳通行证"},
                                                   {"USERNO_NAME", "陈思远"},
                                                   {"USERNO_NO", "C1234567"},
                                                   {"USERNO_HASTIME", Today}},
                                       "USER_ID");
    EXPECT_EQ(
        awaited("Save_Sys_User_NO").params(),
        QJsonObject({{"Sys_User_NO", QJsonArray{withUser(IdCard, "USER_ID"), withUser(Passport, "USER_ID"), added}}}));
    EXPECT_TRUE(waitUntil([&] { return topPage() != form; }));
}

TEST_F(CertificateTest, editReplacesItsElementInPlaceWithTheChosenDate)
{
    service().queue("App", "Save_Sys_User_NO", ret({}));
    auto *edit = new seleDidCardViewController;
    // Index 1 must match the passport's place in the list loaded next, as the save goes by
    // position.
    edit->edit(net::recordFrom<CertificateCellModel>(Passport), 1);
    openForm(edit, {IdCard, Passport, Officer});
    edit->fieldWithTag(21)->setText("E87654321");
    ASSERT_TRUE(tapRow(edit->tableView, {0, 3}));
    ASSERT_NE(window->findChild<UWDatePickerView *>(), nullptr);
    // Hands over the date as the picker would, once the tap on row 3 has been shown to open one.
    edit->getSelectDate("2031-01-02", 0);

    edit->rightItem();

    // Number and date differ from the loaded passport; type and name have to come back as they
    // were.
    QJsonObject changed = Passport;
    changed["USERNO_NO"] = "E87654321";
    changed["USERNO_HASTIME"] = "2031-01-02";
    EXPECT_EQ(savedList(),
              QJsonArray({withUser(IdCard, "USER_ID"), withUser(changed, "USER_ID"), withUser(Officer, "USER_ID")}));
    EXPECT_TRUE(waitUntil([&] { return topPage() != edit; }));
}

// Index 3 lies outside a list of two, so there is nothing to replace. The page must say so and
// send nothing, instead of appending the record or overwriting another one.
TEST_F(CertificateTest, editOfAnElementTheListLacksIsNotSaved)
{
    auto *edit = new seleDidCardViewController;
    edit->edit(net::recordFrom<CertificateCellModel>(Passport), 3);
    openForm(edit, {IdCard, Passport});

    edit->rightItem();

    EXPECT_EQ(nextAlertTitle(), "保存异常!");
    ASSERT_TRUE(waitForIdleNetwork());
    EXPECT_EQ(service().count("Save_Sys_User_NO"), 0);
}

// Typed text arrives key by key and pasted text in one piece, which the filter treats differently.
struct FilterRow
{
    const char *name;
    int tag;
    QString typed;
    QString pasted;
    QString expected;
};

class CertificateFilter : public CertificateTest, public testing::WithParamInterface<FilterRow>
{};

TEST_P(CertificateFilter, numbersTakeLettersAndDigitsOnly)
{
    auto *form = openForm(new addCardViewController, {});
    QLineEdit *field = form->fieldWithTag(GetParam().tag);

    typeText(field, GetParam().typed);
    // Inserts at the cursor as one change, so the field accepts or refuses the text as a whole.
    field->insert(GetParam().pasted);

    EXPECT_EQ(field->text(), GetParam().expected);
}

// Typing "A-1 中" loses the dash, the space and the last character one by one and leaves "A1".
// Pasting "B-2" after "A1" adds nothing, not even its valid characters. The name field, tag 20,
// takes all of these.
INSTANTIATE_TEST_SUITE_P(Table, CertificateFilter,
                         testing::Values(FilterRow{"numberLettersAndDigits", 21, "A1", "b2", "A1b2"},
                                         FilterRow{"numberRefusesEachOtherKey", 21, "A-1 中", "", "A1"},
                                         FilterRow{"numberRefusesAPasteAsAWhole", 21, "A1", "B-2", "A1"},
                                         FilterRow{"nameTakesAnyScript", 20, "陈思远", " A-1", "陈思远 A-1"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(CertificateTest, deletingCharactersAlwaysWorks)
{
    auto *edit = new seleDidCardViewController;
    // A stored number may contain a dash that could not be typed. Three backspaces lead through
    // "AB-1" and "AB-" to "AB", so texts the filter would refuse have to be allowed while
    // deleting.
    edit->edit(CertificateCellModel{"其他", "", "AB-12", ""}, 0);
    QLineEdit *field = openForm(edit, {IdCard})->fieldWithTag(21);

    field->setFocus();
    field->end(false);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Backspace);

    EXPECT_EQ(field->text(), "AB");
}

} // namespace
