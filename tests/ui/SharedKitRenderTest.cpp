/*
 * Draws the shared rows and the choice pop-up to PNG files and checks that the pictures are not
 * blank. SharedKitPage is both data source and delegate of a grouped table and builds each row
 * kind in the section the table asks for. SharedKitRender then grabs either that table or the
 * whole window with a pop-up over a page. The tests guard against rows that fail to draw, not
 * against a changed look.
 */
#include "support/ScreenTest.h"

#include "ui/AP_ChooseBackTableViewCell.h"
#include "ui/ContactPhoneCell.h"
#include "ui/KSKRoundCornerCell.h"
#include "ui/OrgTableViewCell.h"
#include "ui/PopTableView.h"
#include "ui/modifyUserCell.h"

#include "platform/ImageView.h"
#include "platform/TableView.h"
#include "support/TestHelpers.h"

#include <QDir>
#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// A grouped page of every shared row kind: outlined document rows, a
// radio list, a traveller row, the phone row and a chooser row.
class SharedKitPage : public platform::TableViewDataSource, public platform::TableViewDelegate
{
public:
    int numberOfSections(platform::TableView *) override { return 4; }
    int numberOfRowsInSection(platform::TableView *, int section) override
    {
        // One entry for each of the 4 sections; value() gives 0 for a section outside the list. A
        // new section needs a change here, in numberOfSections and in the switch below.
        return QList<int>{1, 3, 2, 3}.value(section);
    }
    qreal heightForHeaderInSection(platform::TableView *, int) override { return 12; }
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *table, const platform::IndexPath &path) override
    {
        switch (path.section) {
        case 0:
        case 1:
            return documentRow(table, path);
        case 2:
            return orgRow(path.row);
        default:
            return otherRow(path.row);
        }
    }

private:
    platform::TableViewCell *documentRow(platform::TableView *table, const platform::IndexPath &path)
    {
        auto *row = KSKRoundCornerCell::cellWithTableView(table, platform::TableViewCell::Style::Value1, 8, path, 0.6,
                                                          QColor(199, 199, 199));
        row->setIndexPath(path);
        // Section plus row picks the text: section 0 has only row 0 and takes the first, while
        // rows 0 to 2 of section 1 take entries 1 to 3. A longer section would run past the list
        // and get an empty text.
        row->textLabel()->setText(QStringList{"身份证", "护照", "港澳通行证", "台胞证"}.value(path.section + path.row));
        row->detailTextLabel()->setText(QStringLiteral("1101****"));
        row->setAccessoryType(platform::TableViewCell::AccessoryType::DisclosureIndicator);
        return row;
    }

    static platform::TableViewCell *orgRow(int row)
    {
        auto *cell = new OrgTableViewCell;
        cell->leftLabelTitle()->setText(row == 0 ? QStringLiteral("财务部") : QStringLiteral("市场部"));
        // Only row 0 is checked, so the picture holds both radio states.
        cell->seleImageView()->setImageNamed(row == 0 ? QStringLiteral("icon_radio_checked")
                                                      : QStringLiteral("icon_radio_unchecked"));
        return cell;
    }

    static platform::TableViewCell *otherRow(int row)
    {
        if (row == 0) {
            auto *cell = new modifyUserCell;
            cell->icon()->setImageNamed(QStringLiteral("ico_check"));
            cell->leftLabel()->setText(QStringLiteral("证件类型"));
            cell->rightLabel()->setText(QStringLiteral("身份证"));
            return cell;
        }
        if (row == 1)
            return new ContactPhoneCell;
        // Reached for row 2, the last of the three rows in this section.
        auto *cell = new AP_ChooseBackTableViewCell;
        cell->leftTitle()->setText(QStringLiteral("航空意外险"));
        cell->setChecked(true);
        return cell;
    }
};

class SharedKitRender : public ScreenTest
{
protected:
    QImage grab(QWidget *widget, const QString &name) const
    {
        const QString path = QDir(dataDir()).filePath(name);
        // Expected and not asserted, because a gtest ASSERT cannot be used in a function that
        // returns a value. After a failed grab the test goes on with whatever the path holds.
        EXPECT_TRUE(testing_support::grabToPng(widget, path));
        return QImage(path);
    }
};

TEST_F(SharedKitRender, GroupedTableOfSharedRowsIsDrawn)
{
    SharedKitPage page;
    // Lives on the stack although the window is its parent: it is destroyed at the end of the
    // test, before the window, and takes itself off the parent's list of children.
    platform::TableView table(platform::TableView::Style::Grouped, window.get());
    table.setGeometry(window->rect());
    table.setDelegate(&page);
    table.setDataSource(&page);
    table.show();

    EXPECT_FALSE(testing_support::isBlank(grab(&table, QStringLiteral("shared-rows.png"))));
    // Detaches the page while both objects still exist, so the table cannot call into it while
    // being torn down.
    table.setDataSource(nullptr);
    table.setDelegate(nullptr);
}

TEST_F(SharedKitRender, PopUpOverAPageIsDrawn)
{
    // Stands in for the screen below the pop-up; the window owns and deletes it.
    auto *page = new QLabel(QStringLiteral("证件信息"), window.get());
    page->setGeometry(window->rect());
    page->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    page->show();
    PopTableView *pop = PopTableView::popView();
    pop->title_1()->setText(QStringLiteral("请选择证件类型"));
    pop->setDataSource(
        {"身份证", "护照", "港澳通行证", "军官证", "回乡证", "台胞证", "海员证", "外国人永久居住证", "其他"});
    pop->setSeleStr(QStringLiteral("护照"));

    // Grabs the window and not the pop-up, so the page, the cover and the list are drawn together
    // as a user would see them.
    EXPECT_FALSE(testing_support::isBlank(grab(window.get(), QStringLiteral("pop-up.png"))));
    // This fixture does not track its pop-ups, so the test has to close its own.
    pop->dissMiss();
}

} // namespace
