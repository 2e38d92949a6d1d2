/*
 * Renders account pages into an image of the whole window and checks single pixels and label
 * geometry, which tests on widget state alone would miss. A test first sets the service's default
 * reply, then pushes the page, waits for its data and grabs the window. Widget positions are
 * mapped into window coordinates to find the pixels to look at. The geometry checks read the live
 * labels and need no image, so one test grabs the window just for the optional PNG.
 */
#include "ProfileFixture.h"

#include "account/AddMileageViewController.h"
#include "account/CertificateFormViewController.h"
#include "account/CertificateViewController.h"
#include "account/UserInformationViewController.h"
#include "account/addCardViewController.h"

#include "platform/ElidingLabel.h"
#include "platform/TableView.h"
#include "platform/TableViewCell.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>

using namespace testing_support;

namespace {

const QColor PageGrey(235, 235, 235);

QJsonObject document(const QString &type, const QString &name, const QString &no)
{
    return {{"USERNO_TYPE", type}, {"USERNO_NAME", name}, {"USERNO_NO", no}, {"USERNO_HASTIME", "2030-01-01"}};
}

class AccountPaintingTest : public ProfileTest
{
protected:
    // The window as drawn, kept as a PNG where CORPTRAVEL_PNG_DIR asks for it.
    QImage grabWindow(const QString &name)
    {
        // Replies still under way could change the page after the grab, so the network has to be
        // idle first.
        waitForIdleNetwork();
        const QImage image = window->grab().toImage();
        const QString dir = qEnvironmentVariable("CORPTRAVEL_PNG_DIR");
        if (!dir.isEmpty())
            grabToPng(window.get(), QDir(dir).filePath(name + ".png"));
        return image;
    }

    // The result is used directly as a pixel position in the grabbed image, which fits a device
    // pixel ratio of 1.
    QPoint inWindow(QWidget *widget, QPoint at) const { return widget->mapTo(window.get(), at); }

    // Accepts red and green from 233 to 237. White, at 255, is 20 away and does not pass.
    static bool isGrey(QColor c) { return qAbs(c.red() - 235) <= 2 && qAbs(c.green() - 235) <= 2; }
};

// An empty field is drawn in its row's white, with the row's lines showing
// across it.
TEST_F(AccountPaintingTest, emptyFormFieldsShowTheWhiteRowBehindThem)
{
    struct Case
    {
        const char *name;
        std::function<platform::ViewController *()> make;
        QString loadName, listKey;
        QList<int> tags;
    };
    const Case cases[] = {
        {"document",
         [] { return new addCardViewController; },
         "Get_Sys_User_NO_List",
         "Sys_User_NO",
         {CertificateFormViewController::NameTag, CertificateFormViewController::NumberTag}},
        {"mileage", [] { return new AddMileageViewController; }, "Get_Sys_User_Mileage_List", "Sys_User_Mileage", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the form is pushed, so that its list request finds an empty list instead of
        // no prepared reply.
        service().setDefault("App", c.loadName, listReply(c.listKey, {}));
        platform::ViewController *form = pushed(c.make());
        const QList<QLineEdit *> fields = form->view()->findChildren<QLineEdit *>();
        // Without any field the loop below would pass having checked nothing.
        ASSERT_FALSE(fields.isEmpty());
        const QImage image = grabWindow(QStringLiteral("form-%1").arg(c.name));
        for (QLineEdit *field : fields) {
            field->setText({});
            // Left of where the right-aligned placeholder starts.
            const QPoint middle = inWindow(field, QPoint(8, field->height() / 2));
            // Checked apart from the exact white below, so that a page background showing through
            // is reported with its colour.
            EXPECT_FALSE(isGrey(image.pixelColor(middle))) << image.pixelColor(middle).name().toStdString();
            EXPECT_EQ(image.pixelColor(middle), QColor(Qt::white));
        }
        // Takes the form off again, so the next case does not stack its form on this one.
        navigation->popViewControllerAnimated(false);
    }
}

TEST_F(AccountPaintingTest, documentListHidesTheLineUnderEachGroupsFirstRow)
{
    service().setDefault("App", "Get_Sys_User_NO_List",
                         listReply("Sys_User_NO", {document("身份证", "陈思远", "110101198805120017")}));
    auto *page = pushed(new CertificateViewController);
    ASSERT_TRUE(waitUntil([&] { return page->isListLoaded(); }));
    const QImage image = grabWindow("document-list");
    platform::TableViewCell *first = page->tableView->cellForRowAtIndexPath({0, 0});
    platform::TableViewCell *second = page->tableView->cellForRowAtIndexPath({0, 1});
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // A column in the middle of the row, through its bottom edge.
    const int x = first->width() / 2;
    // Covers the last three pixel rows: for a cell 44 high, y runs over 41, 42 and 43.
    for (int y = first->height() - 3; y < first->height(); ++y) {
        const QColor c = image.pixelColor(inWindow(first, QPoint(x, y)));
        EXPECT_EQ(c, QColor(Qt::white)) << y << " " << c.name().toStdString();
    }
    // The rows below keep theirs.
    bool line = false;
    // One pixel that is not white among the three is enough, so the line's exact position and
    // colour are left open.
    for (int y = second->height() - 3; y < second->height(); ++y)
        line = line || image.pixelColor(inWindow(second, QPoint(x, y))) != QColor(Qt::white);
    EXPECT_TRUE(line);
}

TEST_F(AccountPaintingTest, documentListTitlesAreWholeAfterComingBackFromAForm)
{
    // Three documents give three groups, and the titles differ in length from row to row.
    const QJsonArray list{document("身份证", "陈思远", "110101198805120017"), document("护照", "CHEN", "E1234"),
                          document("军官证", "陈思远", "JG2020")};
    service().setDefault("App", "Get_Sys_User_NO_List", listReply("Sys_User_NO", list));
    auto *page = pushed(new CertificateViewController);
    ASSERT_TRUE(waitUntil([&] { return page->isListLoaded(); }));
    // Opening a form and popping it again makes the list reappear, which is the state whose layout
    // is measured below.
    ASSERT_TRUE(tapRow(page->tableView, {1, 1}));
    ASSERT_NE(topPage(), page);
    navigation->popViewControllerAnimated(false);
    ASSERT_TRUE(waitUntil([&] { return page->isListLoaded(); }));
    grabWindow("document-list-back");

    int checked = 0;
    for (int group = 0; group < 3; ++group) {
        // Row 0 is left out. With rows 1 to 4 in three groups at most 12 cells qualify, and those
        // not built or not visible are skipped.
        for (int row = 1; row < 5; ++row) {
            platform::TableViewCell *cell = page->tableView->cellForRowAtIndexPath({group, row});
            if (!cell || !cell->isVisible())
                continue;
            QLabel *title = cell->textLabel();
            // A label narrower than its size hint would cut its text. The next check keeps it from
            // running into the value instead.
            EXPECT_GE(title->width(), title->sizeHint().width()) << title->text().toStdString();
            EXPECT_LE(title->geometry().right(), cell->detailTextLabel()->geometry().left());
            ++checked;
        }
    }
    // A group adds at most four cells, so a count of five or more proves that at least two groups
    // were measured.
    EXPECT_GT(checked, 4);
}

TEST_F(AccountPaintingTest, aLongEmailStaysInItsOwnColumn)
{
    // Long enough to need far more room than the value column has, which forces the shortening
    // checked at the end.
    const QString email = QStringLiteral("chen.siyuan.travel.department.beijing.office@sample-company.example");
    const QJsonObject user{{"USER_UID", "U-1001"},
                           {"USER_NAME", "陈思远"},
                           {"USER_SEX", "2"},
                           {"USER_PHONE", "13800138000"},
                           {"USER_EMAIL", email}};
    service().setDefault(
        "App", "Get_User",
        FakeService::reply({{"Sys_User", user}, {"Sys_User_NO", QJsonArray()}, {"Sys_User_Mileage", QJsonArray()}}));
    auto *page = pushed(new UserInformationViewController);
    ASSERT_TRUE(waitUntil([&] { return !page->tabOneArr.isEmpty(); }));
    const QImage image = grabWindow("user-information");

    // The position depends on the table's layout; the title check below makes sure that this
    // really is the email row.
    platform::TableViewCell *cell = page->tableView->cellForRowAtIndexPath({2, 2});
    ASSERT_NE(cell, nullptr);
    QLabel *title = cell->textLabel();
    QLabel *value = cell->detailTextLabel();
    ASSERT_EQ(title->text(), "邮箱");
    EXPECT_GE(title->width(), title->sizeHint().width());
    EXPECT_LT(title->geometry().right(), value->geometry().left());
    // From the title's last character to the value's column nothing is drawn.
    const int textTop = title->height() / 2 - title->fontMetrics().height() / 2;
    // Starts one pixel after the title's natural width, at the top of its vertically centred text.
    // With a label 44 high and a font height of 16, textTop is 22 - 8 = 14.
    const QPoint from = inWindow(title, QPoint(title->sizeHint().width() + 1, textTop));
    const QPoint to = inWindow(value, QPoint(0, textTop));
    for (int x = from.x(); x < to.x(); ++x)
        for (int y = from.y(); y < from.y() + title->fontMetrics().height(); ++y)
            ASSERT_EQ(image.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
    // The value ends in "…" inside its column instead of being cut at an edge.
    auto *eliding = qobject_cast<platform::ElidingLabel *>(value);
    ASSERT_NE(eliding, nullptr);
    // The label keeps the whole address as its text; the shortening affects just what it shows.
    EXPECT_EQ(value->text(), email);
    EXPECT_TRUE(eliding->shownText().endsWith(QChar(0x2026))) << eliding->shownText().toStdString();
    // Measured with the label's own font, so the shortened text including its ellipsis must fit
    // the column.
    EXPECT_LE(value->fontMetrics().horizontalAdvance(eliding->shownText()), value->contentsRect().width());
}

} // namespace
