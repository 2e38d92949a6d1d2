#include "PlatformFixture.h"

#include "support/AccessibilityAudit.h"

#include "platform/Accessibility.h"
#include "platform/ColorView.h"
#include "platform/ImageView.h"
#include "platform/Images.h"
#include "platform/SidewaysDrag.h"
#include "platform/TabBar.h"
#include "platform/TabBarItem.h"
#include "platform/TabGroup.h"
#include "platform/TableView.h"
#include "platform/TableViewCell.h"
#include "platform/TableViewDataSource.h"
#include "ui/Button.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <functional>

using testing_support::accessibilityProblems;

namespace platform::testing {
namespace {

// A button of the app's own, as the value buttons are.
class ValueButton : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;
};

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
    // What the audit finds on a page that build fills, the page read as the
    // platform reads it, or else with this reading installed over it.
    QStringList problemsOf(const std::function<void(QWidget *)> &build, QAccessible::InterfaceFactory reading = nullptr)
    {
        QWidget *root = page();
        if (reading)
            QAccessible::installFactory(reading);
        build(root);
        const QStringList problems = accessibilityProblems(root);
        if (reading)
            QAccessible::removeFactory(reading);
        return problems;
    }
};

TEST_F(AccessibilityAuditTest, aPageThatReadsWellHasNoProblem)
{
    QWidget *root = page();
    placed(new QPushButton("提交", root));
    placed(new QLabel("CA1831", root))->move(0, 45); // shown, so read by what it shows
    auto *clear = placed(new QPushButton(root));
    clear->setAccessibleName("清除");
    clear->move(0, 90);
    auto *wifi = placed(new QPushButton(root));
    wifi->setAccessibleName("WiFi");
    wifi->move(0, 135);
    placed(new QPushButton(root))->hide(); // not shown, not read
    auto *row = placed(new TableViewCell(TableViewCell::Style::Default, "row", root));
    row->move(0, 180);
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

// A state said in words is not a state: a row is read by its text and
// reports the state of the mark it shows.
TEST_F(AccessibilityAuditTest, findsAStateSaidInAName)
{
    QWidget *root = page();
    auto *chosen = placed(new TableViewCell(TableViewCell::Style::Default, "row", root));
    chosen->textLabel()->setText("不限");
    chosen->setAccessibleName("不限 已选");
    auto *shown = placed(new TableViewCell(TableViewCell::Style::Default, "row", root));
    shown->textLabel()->setText("已选乘客"); // shown, so read as it stands
    shown->move(0, 45);
    placed(new QPushButton("未选中", root))->move(0, 90);
    auto *marked = placed(new QPushButton("王强", root));
    marked->move(0, 135);
    marked->setAccessibleName("王强 未选");

    const QStringList problems = accessibilityProblems(root);
    ASSERT_EQ(problems.size(), 2) << problems.join('\n').toStdString();
    EXPECT_TRUE(problems[0].startsWith("state \"已选\" in the name \"不限 已选\": platform::TableViewCell"));
    EXPECT_TRUE(problems[1].startsWith("state \"未选\" in the name \"王强 未选\": QPushButton"));
}

// Reads the tabs of a bar as push buttons, as a bar would without the
// platform's reading of it.
QAccessibleInterface *tabsAsPushButtons(const QString &, QObject *object)
{
    auto *button = qobject_cast<QAbstractButton *>(object);
    if (button && qobject_cast<TabBar *>(button->parentWidget()))
        return new QAccessibleWidget(button, QAccessible::Button);
    return nullptr;
}

TEST_F(AccessibilityAuditTest, findsATabOfTheBarNotReadAsAPageTab)
{
    TabBarItem home, mine;
    home.setTitle("首页");
    mine.setTitle("我的");
    const auto bar = [&](QWidget *root) {
        auto *bar = new TabBar(root);
        bar->setGeometry(0, 551, 375, TabBar::Height);
        bar->setItems({&home, &mine});
        bar->setSelectedIndex(0);
        bar->show();
    };
    EXPECT_EQ(problemsOf(bar), QStringList());

    const QStringList problems = problemsOf(bar, tabsAsPushButtons);
    ASSERT_EQ(problems.size(), 2) << problems.join('\n').toStdString();
    EXPECT_TRUE(problems[0].startsWith("tab not read as a page tab: platform::TabBar > QAbstractButton"));
}

// Reads rows as list items without the state of a mark they show, as a row
// would without the platform's reading of it.
QAccessibleInterface *rowsWithoutState(const QString &, QObject *object)
{
    if (auto *row = qobject_cast<TableViewCell *>(object))
        return new QAccessibleWidget(row, QAccessible::ListItem);
    return nullptr;
}

// A row showing a mark, an image view's or a picture a label shows, must read
// as checkable; one that does not is found once, however many marks it shows.
TEST_F(AccessibilityAuditTest, findsARowShowingAMarkThatIsNotCheckable)
{
    const auto rows = [&](QWidget *root) {
        auto *pictured = new TableViewCell(TableViewCell::Style::Default, "row", root);
        pictured->textLabel()->setText("经济舱");
        pictured->imageView()->setPixmap(Images::named("icon_log_unremeber"));
        placed(pictured);
        auto *marked = placed(new TableViewCell(TableViewCell::Style::Default, "row", root));
        marked->move(0, 50);
        marked->textLabel()->setText("公务舱");
        placed(new ImageView(marked->contentView()))->setImageNamed("remember");
        placed(new ImageView(marked->contentView()))->setImageNamed("icon_log_unremeber");
    };
    EXPECT_EQ(problemsOf(rows), QStringList());

    const QStringList problems = problemsOf(rows, rowsWithoutState);
    ASSERT_EQ(problems.size(), 2) << problems.join('\n').toStdString();
    EXPECT_TRUE(problems[0].startsWith("row shows a mark but is not checkable: platform::TableViewCell at (0,0"));
    EXPECT_TRUE(problems[1].startsWith("row shows a mark but is not checkable: platform::TableViewCell at (0,50"));
}

// A mark drawn as a button's icon, as a row's mark in edit mode is, is the
// button's to report; one that reports no state is found.
TEST_F(AccessibilityAuditTest, findsAMarkDrawnAsAButtonsIconWithoutAState)
{
    QWidget *root = page();
    auto *mark = placed(new QToolButton(root));
    mark->setAccessibleName("选择");
    mark->setIcon(Images::icon("icon_log_unremeber"));
    const QStringList problems = accessibilityProblems(root);
    ASSERT_EQ(problems.size(), 1) << problems.join('\n').toStdString();
    EXPECT_TRUE(problems[0].startsWith("choice mark without a state: QToolButton"));

    Accessibility::setChoice(mark, Accessibility::Choice{});
    EXPECT_EQ(accessibilityProblems(root), QStringList());
}

// Reads rows as list items and buttons as push buttons, checkable and
// checked as the platform reads them, as Qt reads a control of its own.
class CheckableAsItIs : public QAccessibleWidget
{
public:
    CheckableAsItIs(QWidget *widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        return state;
    }
};

QAccessibleInterface *choicesAsTheirKind(const QString &, QObject *object)
{
    if (auto *row = qobject_cast<TableViewCell *>(object))
        return new CheckableAsItIs(row, QAccessible::ListItem);
    if (auto *button = qobject_cast<QAbstractButton *>(object))
        return new CheckableAsItIs(button, QAccessible::Button);
    return nullptr;
}

// A reader knows a choice by its role, a checkable state may not reach it: a
// row or button drawing a mark must read as a radio button or a check box.
// One that does not is found once, however many marks it shows.
TEST_F(AccessibilityAuditTest, findsAMarkReadAsNeitherARadioButtonNorACheckBox)
{
    const auto marks = [&](QWidget *root) {
        auto *row = placed(new TableViewCell(TableViewCell::Style::Default, "row", root));
        row->textLabel()->setText("海淀区");
        placed(new ImageView(row->contentView()))->setImageNamed("icon_radio_checked");
        placed(new ImageView(row->contentView()))->setImageNamed("icon_radio_unchecked");
        auto *day = placed(new TableViewCell(TableViewCell::Style::Default, "row", root));
        day->move(0, 50);
        day->textLabel()->setText("8");
        Accessibility::setChoice(day, Accessibility::Choice{false, true});
        auto *agree = placed(new QPushButton("同意", root));
        agree->move(0, 100);
        agree->setAccessibleName("同意");
        Accessibility::setChoice(agree, Accessibility::Choice{true, true});
        auto *tick = placed(new QToolButton(root));
        tick->move(0, 150);
        tick->setAccessibleName("选择");
        tick->setIcon(Images::icon("remember"));
        Accessibility::setChoice(tick, Accessibility::Choice{true});
    };
    EXPECT_EQ(problemsOf(marks), QStringList());

    const QStringList problems = problemsOf(marks, choicesAsTheirKind);
    ASSERT_EQ(problems.size(), 4) << problems.join('\n').toStdString();
    EXPECT_TRUE(problems[0].startsWith(
        "row shows a mark but reads as neither a radio button nor a check box: platform::TableViewCell at (0,0"));
    EXPECT_TRUE(problems[1].startsWith(
        "row shows a mark but reads as neither a radio button nor a check box: platform::TableViewCell at (0,50"));
    EXPECT_TRUE(problems[2].startsWith(
        "button shows a mark but reads as neither a radio button nor a check box: QPushButton at (0,100"));
    EXPECT_TRUE(problems[3].startsWith(
        "button shows a mark but reads as neither a radio button nor a check box: QToolButton at (0,150"));
}

// A tab stands in the list of the tabs it switches among, as the tabs of a
// group do; one made a tab on its own is found.
TEST_F(AccessibilityAuditTest, findsATabInNoTabList)
{
    QWidget *root = page();
    auto *group = placed(new TabGroup(root));
    group->addTab(placed(new QPushButton("单程", group)));
    group->setSelectedIndex(0);
    EXPECT_EQ(accessibilityProblems(root), QStringList());

    auto *alone = placed(new QPushButton("往返", root));
    alone->move(0, 50);
    Accessibility::setTab(alone, false);
    const QStringList problems = accessibilityProblems(root);
    ASSERT_EQ(problems.size(), 1) << problems.join('\n').toStdString();
    EXPECT_TRUE(problems[0].startsWith("tab in no tab list: QPushButton"));
}

// A button drawn as chosen tells a reader so as a checked choice; one drawn
// chosen that reads as nothing chosen is found. A selected state with no
// look of its own draws nothing chosen, and a tab reads as its group's
// selection whichever of its looks the switch draws the chosen one in.
TEST_F(AccessibilityAuditTest, findsAButtonDrawnAsChosenThatReadsAsNothingChosen)
{
    QWidget *root = page();
    const auto toggle = [](QWidget *parent, const QString &title, int x) {
        auto *button = placed(new ui::Button(parent));
        button->move(x, 0);
        button->setTitle(title);
        button->setTitleColor(QColor("#6d6d6d"));
        button->setTitleColor(QColor("#079ceb"), ui::Button::Selected);
        return button;
    };
    ui::Button *any = toggle(root, "不限", 0);
    any->setSelected(true);
    ui::Button *inn = toggle(root, "经济/客栈", 100);
    inn->setSelected(true);
    Accessibility::setChoice(inn, Accessibility::Choice{true});
    toggle(root, "公寓", 200); // drawn as not chosen
    auto *held = placed(new QPushButton("五星级/豪华", root));
    held->move(300, 0);
    held->setCheckable(true);
    held->setChecked(true); // read as checked as it is held
    auto *open = placed(new ui::Button(root));
    open->move(0, 50);
    open->setTitle("明细");
    open->setSelected(true); // no look of its own
    auto *trips = placed(new TabGroup(root));
    trips->setGeometry(0, 100, 375, 40);
    ui::Button *oneWay = toggle(trips, "单程", 0);
    ui::Button *twoWay = toggle(trips, "往返", 100);
    trips->addTab(oneWay);
    trips->addTab(twoWay);
    twoWay->setSelected(true); // the tab not chosen drawn filled
    trips->setSelectedIndex(0);

    QStringList problems = accessibilityProblems(root);
    ASSERT_EQ(problems.size(), 1) << problems.join('\n').toStdString();
    EXPECT_TRUE(problems[0].startsWith("button drawn as chosen is not read as chosen: ui::Button at (0,0"));
    Accessibility::setChoice(any, Accessibility::Choice{true});
    EXPECT_EQ(accessibilityProblems(root), QStringList());

    // A choice read as unchecked while drawn chosen.
    Accessibility::setChoice(inn, Accessibility::Choice{false});
    problems = accessibilityProblems(root);
    ASSERT_EQ(problems.size(), 1) << problems.join('\n').toStdString();
    EXPECT_TRUE(problems[0].startsWith("button drawn as chosen is not read as chosen: ui::Button at (100,0"));
}

// A value button named as the caption beside it or inside it must also be
// described by the value it shows; a button showing nothing but that name is
// read well by it.
TEST_F(AccessibilityAuditTest, findsAValueButtonReadByItsCaptionAlone)
{
    QWidget *root = page();
    const auto row = [&](int y) {
        auto *row = placed(new QWidget(root));
        row->setGeometry(0, y, 375, 44);
        return row;
    };
    QWidget *dateRow = row(0);
    placed(new QLabel("出发日期", dateRow));
    auto *date = placed(new ValueButton("05月08日 周六", dateRow));
    date->setAccessibleName("出发日期");
    auto *city = placed(new ValueButton(row(50)));
    city->setAccessibleName("城市");
    placed(new QLabel("城市", city));
    placed(new QLabel("北京", city))->move(60, 0);
    QWidget *addRow = row(100);
    placed(new QLabel("添加乘机人", addRow));
    placed(new ValueButton(addRow))->setAccessibleName("添加乘机人");

    const QStringList problems = accessibilityProblems(root);
    ASSERT_EQ(problems.size(), 2) << problems.join('\n').toStdString();
    EXPECT_TRUE(problems[0].startsWith(
        "value button read as its caption \"出发日期\" without what it shows \"05月08日 周六\""));
    EXPECT_TRUE(problems[1].startsWith("value button read as its caption \"城市\" without what it shows \"北京\""));

    Accessibility::setValueCaption(date, "出发日期");
    Accessibility::setValueCaption(city, "城市");
    EXPECT_EQ(accessibilityProblems(root), QStringList());
}

// A button read as nothing but the date it shows leaves its caption unheard,
// however the date is written; with its caption it reads well, and a date
// that is a choice is read with its state.
TEST_F(AccessibilityAuditTest, findsAValueButtonReadAsABareDate)
{
    QWidget *root = page();
    const QStringList dates = {"12月24日 周四",  "12月24日",   "住 01-05",     "2026年12月20日",
                               "05月20日(周四)", "2027-01-08", "01月05日 今天"};
    QList<ValueButton *> buttons;
    for (const QString &date : dates) {
        buttons << placed(new ValueButton(date, root));
        buttons.last()->move(0, 45 * int(buttons.size()));
    }
    Accessibility::setChoice(placed(new ValueButton("12-25", root)), Accessibility::Choice{true, true});
    placed(new ValueButton("2026-12-24 周四 东方航空MU4138", root))->move(0, 400);

    const QStringList problems = accessibilityProblems(root);
    ASSERT_EQ(problems.size(), dates.size()) << problems.join('\n').toStdString();
    for (int i = 0; i < dates.size(); ++i)
        EXPECT_TRUE(problems[i].startsWith(
            QStringLiteral("value button read as its value \"%1\" without a caption").arg(dates[i])))
            << problems[i].toStdString();

    for (ValueButton *button : buttons)
        Accessibility::setValueCaption(button, "出发日期");
    EXPECT_EQ(accessibilityProblems(root), QStringList());
}

// A button read by its title and told of as showing while it is shown.
class TitledButton : public QAccessibleWidget
{
public:
    explicit TitledButton(QAbstractButton *button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
    }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? static_cast<QAbstractButton *>(widget())->text()
                                         : QAccessibleWidget::text(kind);
    }
};

// Reads every widget but a label as Qt's plain readings do, each told of
// as showing while it is shown, whatever clips or covers it.
QAccessibleInterface *asQtReads(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget || qobject_cast<QLabel *>(widget))
        return nullptr;
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return new TitledButton(button);
    return new QAccessibleWidget(widget);
}

// What a reader is told is showing must be seen: not covered by an opaque
// view drawn above it, not outside the part of its page in view. A list's
// rows past its end are seen as the list is: a reader scrolls to them.
TEST_F(AccessibilityAuditTest, findsWhatIsReadAsShowingButUnseen)
{
    const auto build = [this](QWidget *root) {
        placed(new QLabel("暂无数据", root));
        placed(new ColorView(Qt::white, root))->resize(375, 100);
        placed(new QLabel("在白底上", root))->move(0, 50); // drawn after the white band, so seen
        auto *strip = new QWidget(root);
        strip->setGeometry(0, 200, 375, 100);
        auto *pages = placed(new QWidget(strip));
        pages->setGeometry(-375, 0, 1125, 100);
        placed(new QPushButton("热门商圈", pages))->move(0, 0);   // off the strip to the left
        placed(new QPushButton("热门品牌", pages))->move(375, 0); // in view
        placed(new QPushButton("行政区", pages))->move(750, 0);   // off to the right
        auto *wide = placed(new QWidget(root));
        wide->setGeometry(0, 300, 800, 100);
        placed(new QPushButton("附近", wide))->move(400, 0);                // off the window
        placed(new ColorView(QColor(0, 0, 0, 80), root))->resize(375, 600); // a dimmer hides nothing
        strip->show();
    };

    const QStringList problems = problemsOf(build, asQtReads);
    ASSERT_EQ(problems.size(), 4) << problems.join('\n').toStdString();
    EXPECT_TRUE(problems[0].startsWith("read as showing but hidden or off its page \"暂无数据\": QLabel at (0,0"));
    EXPECT_TRUE(problems[1].startsWith("read as showing but hidden or off its page \"热门商圈\": QWidget > QWidget"));
    EXPECT_TRUE(problems[2].startsWith("read as showing but hidden or off its page \"行政区\""));
    EXPECT_TRUE(problems[3].startsWith(
        "read as showing but hidden or off its page \"附近\": QWidget > QPushButton at (400,300"));

    // The platform tells of nothing out of sight; a label under a band it cannot know of.
    const QStringList read = problemsOf(build);
    ASSERT_EQ(read.size(), 1) << read.join('\n').toStdString();
    EXPECT_TRUE(read[0].startsWith("read as showing but hidden or off its page \"暂无数据\""));
}

// Rows named by their number, each 44 points high.
class NumberedRows : public TableViewDataSource
{
public:
    int numberOfRowsInSection(TableView *, int) override { return 40; }
    TableViewCell *cellForRowAtIndexPath(TableView *table, const IndexPath &path) override
    {
        TableViewCell *cell = table->dequeueReusableCellWithIdentifier("row");
        if (!cell)
            cell = new TableViewCell(TableViewCell::Style::Default, "row");
        cell->textLabel()->setText(QStringLiteral("第%1行").arg(path.row + 1));
        return cell;
    }
};

// A plain table of the rows across the top of root, this high.
TableView *listOf(NumberedRows &rows, QWidget *root, int height)
{
    auto *table = new TableView(TableView::Style::Plain, root);
    table->setGeometry(0, 0, 375, height);
    table->setDataSource(&rows);
    table->show();
    return table;
}

// Reads a table's area by its views in the order they are stacked, as a
// plain widget reads its children.
QAccessibleInterface *areaInStackOrder(const QString &, QObject *object)
{
    auto *area = qobject_cast<QWidget *>(object);
    if (area && qobject_cast<TableView *>(area->parentWidget()))
        return new QAccessibleWidget(area);
    return nullptr;
}

// Rows handed out while the list scrolls down are stacked under those
// already shown; a reader walking the stack hears them bottom up.
TEST_F(AccessibilityAuditTest, findsAListReadOutOfTheOrderDrawn)
{
    NumberedRows rows;
    const auto list = [&rows](QWidget *root) {
        TableView *table = listOf(rows, root, 300);
        for (int y = 0; y <= 440; y += 44)
            table->setContentOffset(QPointF(0, y));
    };
    EXPECT_EQ(problemsOf(list), QStringList());

    const QStringList problems = problemsOf(list, areaInStackOrder);
    ASSERT_EQ(problems.size(), 1) << problems.join('\n').toStdString();
    EXPECT_TRUE(problems[0].startsWith("list read out of the order drawn, \"第"));
    EXPECT_TRUE(problems[0].endsWith("platform::TableView at (0,0 375x300)")) << problems[0].toStdString();
}

// Rows each holding a value slid out of the row to the right, as a one-way
// search slides its return date out of its card.
class RowsWithAPartSlidOut : public TableViewDataSource
{
public:
    int numberOfRowsInSection(TableView *, int) override { return 3; }
    TableViewCell *cellForRowAtIndexPath(TableView *table, const IndexPath &path) override
    {
        TableViewCell *cell = table->dequeueReusableCellWithIdentifier("row");
        if (!cell) {
            cell = new TableViewCell(TableViewCell::Style::Default, "row");
            (new QPushButton("返回日期", cell->contentView()))->setGeometry(375 + 200, 0, 100, 40);
        }
        cell->textLabel()->setText(QStringLiteral("第%1行").arg(path.row + 1));
        return cell;
    }
};

// A part slid out of its row is unseen wherever the list is scrolled: a
// reader cannot scroll to it, as it can to a row past the list's end.
TEST_F(AccessibilityAuditTest, findsAPartReadAsShowingSlidOutOfItsRow)
{
    RowsWithAPartSlidOut rows;
    const auto list = [&rows](QWidget *root) {
        auto *table = new TableView(TableView::Style::Plain, root);
        table->setGeometry(0, 0, 375, 88); // the third row lies past its end
        table->setDataSource(&rows);
        table->show();
    };
    EXPECT_EQ(problemsOf(list), QStringList());

    QStringList problems = problemsOf(list, asQtReads);
    problems.removeIf([](const QString &problem) { return problem.startsWith("list read out of the order drawn"); });
    ASSERT_EQ(problems.size(), 3) << problems.join('\n').toStdString();
    for (const QString &problem : std::as_const(problems))
        EXPECT_TRUE(problem.startsWith("read as showing but hidden or off its page \"返回日期\": platform::TableView > "
                                       "platform::TableViewCell > QWidget > QPushButton at (575,"))
            << problem.toStdString();
}

// A sheet of the platform's, an overlay, which keeps readers from what it covers.
class Sheet : public ColorView, public Overlay
{
    Q_OBJECT

public:
    explicit Sheet(QWidget *parent)
        : ColorView(Qt::white, parent)
    {
    }
};

// Rows in a list's view under an opaque sheet are unseen, however a reader
// may scroll the list: those read as showing are found, not rows the sheet
// leaves in view in part. The platform's own reading keeps readers from them.
TEST_F(AccessibilityAuditTest, findsARowReadAsShowingUnderAnOpaqueSheet)
{
    NumberedRows rows;
    const auto listUnderASheet = [&rows](QWidget *root) {
        listOf(rows, root, 600);
        auto *sheet = new Sheet(root);
        sheet->setGeometry(0, 300, 375, 300);
        sheet->show();
    };
    EXPECT_EQ(problemsOf(listUnderASheet), QStringList());

    // Read as a plain view reads its children, in the order they are
    // stacked, which the test above finds, and every one of them.
    QStringList problems = problemsOf(listUnderASheet, areaInStackOrder);
    problems.removeIf([](const QString &problem) { return problem.startsWith("list read out of the order drawn"); });
    problems.sort();
    QStringList expected;
    for (int row = 8; row <= 14; ++row) // from y 308 to the cut at 600
        expected << QStringLiteral("read as showing but hidden or off its page \"第%1行\": platform::TableView > "
                                   "platform::TableViewCell at (0,%2 375x44)")
                        .arg(row)
                        .arg((row - 1) * 44);
    expected.sort();
    EXPECT_EQ(problems, expected);
}

} // namespace
} // namespace platform::testing

#include "AccessibilityAuditTest.moc"
