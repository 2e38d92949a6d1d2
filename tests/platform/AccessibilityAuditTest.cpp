#include "PlatformFixture.h"

#include "support/AccessibilityAudit.h"

#include "platform/ImageView.h"
#include "platform/TableViewCell.h"

#include <QLabel>
#include <QPushButton>

using testing_support::accessibilityProblems;

namespace platform::testing {
namespace {

class AccessibilityAuditTest : public PlatformTest
{
protected:
    QWidget *page()
    {
        auto *page = new QWidget(window.get());
        page->setGeometry(0, 0, 375, 600);
        page->show();
        return page;
    }
    template <class W>
    static W *placed(W *widget)
    {
        widget->setGeometry(0, 0, 100, 40);
        widget->show();
        return widget;
    }
};

TEST_F(AccessibilityAuditTest, aPageThatReadsWellHasNoProblem)
{
    QWidget *root = page();
    placed(new QPushButton("提交", root));
    placed(new QLabel("CA1831", root)); // shown, so read by what it shows
    auto *clear = placed(new QPushButton(root));
    clear->setAccessibleName("清除");
    auto *wifi = placed(new QPushButton(root));
    wifi->setAccessibleName("WiFi");
    placed(new QPushButton(root))->hide(); // not shown, not read
    auto *row = placed(new TableViewCell(TableViewCell::Style::Default, "row", root));
    row->textLabel()->setText("支付宝");
    placed(new ImageView(row->contentView()))->setImageNamed("icon_radio_checked");
    EXPECT_EQ(accessibilityProblems(root), QStringList());
}

TEST_F(AccessibilityAuditTest, findsWhatAReaderStumblesOn)
{
    QWidget *root = page();
    placed(new QPushButton(root))->setObjectName("deleteButton");
    placed(new QLabel("G101", root))->setAccessibleName("headerTitle");
    placed(new QLabel("到店担保", root))->setAccessibleName("担保规则");
    auto *markOnly = new QWidget(root);
    placed(markOnly);
    placed(new ImageView(markOnly))->setImageNamed("remember");

    const QStringList problems = accessibilityProblems(root);
    ASSERT_EQ(problems.size(), 5) << problems.join('\n').toStdString();
    EXPECT_TRUE(problems[0].startsWith("unnamed button: QPushButton#deleteButton"));
    EXPECT_TRUE(problems[1].startsWith("named like code \"headerTitle\""));
    EXPECT_TRUE(problems[2].startsWith("label read as \"headerTitle\", not its text \"G101\""));
    EXPECT_TRUE(problems[3].startsWith("label read as \"担保规则\", not its text \"到店担保\""));
    EXPECT_TRUE(problems[4].startsWith("choice mark without a state: QWidget > platform::ImageView"));
}

} // namespace
} // namespace platform::testing
