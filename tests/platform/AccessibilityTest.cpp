#include "PlatformFixture.h"

#include "platform/Accessibility.h"
#include "platform/Alert.h"
#include "platform/BarButtonItem.h"
#include "platform/ColorView.h"
#include "platform/Cover.h"
#include "platform/ImageView.h"
#include "platform/Images.h"
#include "platform/NavigationController.h"
#include "platform/SegmentedControl.h"
#include "platform/TabBarController.h"
#include "platform/TableViewCell.h"
#include "platform/TextField.h"

#include <QAccessible>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using testing_support::accessibleNames;
using testing_support::accessibleText;

namespace platform::testing {
namespace {

class AccessibilityTest : public PlatformTest
{};

// A control of the app's own, as a passenger head is.
class Head : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;
};

// Every name in the tree, hidden nodes included: some readers list those too.
void collectAllNames(QAccessibleInterface *node, QStringList &names, int depth = 0)
{
    if (!node || depth > 40)
        return;
    if (const QString name = node->text(QAccessible::Name); !name.isEmpty())
        names << name;
    for (int i = 0; i < node->childCount(); ++i)
        collectAllNames(node->child(i), names, depth + 1);
}

QStringList allNames(QWidget *root)
{
    QStringList names;
    collectAllNames(QAccessible::queryAccessibleInterface(root), names);
    return names;
}

// A panel that slides up over the lower part of a page, as the filter panels do.
class Panel : public ColorView, public Overlay
{
public:
    explicit Panel(QWidget *parent)
        : ColorView(Qt::white, parent)
    {
    }
};

// What a panel, a cover, an alert or a presented page lies over whole is
// not read while it shows, and is read again once it goes; what it leaves
// in view, in part or whole, is read, and so is what it shows itself.
TEST_F(AccessibilityTest, whatAnOverlayLiesOverIsReadOnlyOnceItGoes)
{
    using Close = std::function<void()>;
    struct Case
    {
        const char *what;
        std::function<Close(RecordingController *root)> open;
        QStringList readOpen; // of the page's names and the overlay's own
    };
    const QStringList page{"北京", "上海", "筛选"};
    const Case cases[] = {
        {"panel",
         [](RecordingController *root) -> Close {
             auto *panel = new Panel(root->view());
             panel->setGeometry(0, 320, 375, 347);
             (new QPushButton("确定", panel))->setGeometry(0, 0, 100, 44);
             panel->show();
             return [panel] { panel->hide(); };
         },
         {"北京", "上海", "确定"}},
        {"cover",
         [](RecordingController *) -> Close {
             Cover *cover = Cover::show();
             return [cover] { cover->remove(); };
         },
         {}},
        {"alert",
         [](RecordingController *) -> Close {
             Alert *alert = Alert::show("系统提示", {}, {});
             return [alert] { alert->press(0); };
         },
         {"系统提示", "系统提示", "确定"}}, // the alert and its title
        {"presented page",
         [this](RecordingController *root) -> Close {
             root->presentViewController(controller("picker"), false);
             return [root] { root->dismissViewController(false); };
         },
         {}},
    };
    QStringList known = page;
    known << "确定"
          << "系统提示";
    // Hidden nodes are left out here: what is hidden is not read either way.
    const auto heard = [&] {
        QStringList names = accessibleNames(window.get());
        names.removeIf([&](const QString &name) { return !known.contains(name); });
        return names;
    };
    for (const Case &c : cases) {
        auto *root = controller("root");
        window->setRootViewController(root);
        const std::pair<const char *, QRect> buttons[] = {
            {"北京", {0, 0, 375, 44}}, {"上海", {0, 300, 375, 44}}, {"筛选", {0, 620, 375, 44}}};
        for (const auto &[title, frame] : buttons) {
            auto *button = new QPushButton(title, root->view());
            button->setGeometry(frame);
            button->show();
        }
        runDeferred();
        ASSERT_EQ(heard(), page) << c.what;

        const Close close = c.open(root);
        EXPECT_EQ(heard(), c.readOpen) << c.what;
        close();
        runDeferred();
        EXPECT_EQ(heard(), page) << c.what;
    }
}

TEST_F(AccessibilityTest, textFieldsAreReadByTheirPlaceholderUnlessNamed)
{
    auto *plain = new QLineEdit(window.get());
    plain->setPlaceholderText("请输入");
    auto *field = new TextField(window.get());
    field->setPlaceholderText("手机号");
    auto *named = new QLineEdit(window.get());
    named->setPlaceholderText("请输入");
    named->setAccessibleName("邮箱");
    for (QWidget *w : {static_cast<QWidget *>(plain), static_cast<QWidget *>(field), static_cast<QWidget *>(named)})
        w->show();

    EXPECT_EQ(accessibleText(plain), "请输入");
    EXPECT_EQ(accessibleText(field), "手机号");
    EXPECT_EQ(accessibleText(named), "邮箱");
}

TEST_F(AccessibilityTest, rowIsReadAsTheTextsItShowsInReadingOrder)
{
    auto *row = new TableViewCell(TableViewCell::Style::Value1, "row", window.get());
    row->setGeometry(0, 0, 375, 44);
    row->textLabel()->setText("证件类型");
    row->detailTextLabel()->setText("<b>身份证</b>");
    row->show();
    runDeferred();

    EXPECT_EQ(accessibleText(row), "证件类型, 身份证");
    row->setAccessibleName("自定义");
    EXPECT_EQ(accessibleText(row), "自定义");
}

TEST_F(AccessibilityTest, alertIsReadAsAnAlertWithTitleMessageAndButtons)
{
    Alert *alert = Alert::show("系统提示", "确定注销登录吗?", {"取消", "确定"});

    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(alert);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->role(), QAccessible::AlertMessage);
    EXPECT_EQ(read->text(QAccessible::Name), "系统提示");
    EXPECT_EQ(read->text(QAccessible::Description), "确定注销登录吗?");
    EXPECT_EQ(accessibleText(alert->button(0)), "取消");
    EXPECT_EQ(accessibleText(alert->button(1)), "确定");
}

TEST_F(AccessibilityTest, backButtonIsOfferedOnlyAbovePushedPages)
{
    QList<NavigationController *> navigations;
    for (const char *name : {"home", "mine"})
        navigations << new NavigationController(controller(name));
    auto *tabs = new TabBarController;
    tabs->setViewControllers(QList<ViewController *>(navigations.begin(), navigations.end()));
    window->setRootViewController(tabs);
    runDeferred();

    EXPECT_EQ(allNames(window.get()).count("返回"), 0);

    navigations[0]->pushViewController(controller("detail"), false);
    runDeferred();
    EXPECT_EQ(accessibleNames(window.get()).count("返回"), 1);
    EXPECT_EQ(allNames(window.get()).count("返回"), 1);

    navigations[0]->topViewController()->navigationItem().setHidesBackButton(true);
    EXPECT_EQ(allNames(window.get()).count("返回"), 0);

    navigations[0]->topViewController()->navigationItem().setHidesBackButton(false);
    navigations[0]->popViewControllerAnimated(false);
    runDeferred();
    EXPECT_EQ(allNames(window.get()).count("返回"), 0);
}

TEST_F(AccessibilityTest, imageOnlyBarItemsAreReadByTheirImagesWords)
{
    auto *page = controller("page");
    page->navigationItem().setLeftBarButtonItem(BarButtonItem::withImage("ico_left_white_max", [] {}));
    page->navigationItem().setRightBarButtonItem(BarButtonItem::withImage("ico_catalog-0", [] {}));
    window->setRootViewController(new NavigationController(page));
    runDeferred();

    const QStringList names = allNames(window.get());
    EXPECT_EQ(names.count("返回"), 1);
    EXPECT_FALSE(names.contains("ico_catalog-0")); // a file name is no word
}

// What each pictured control of the flight pages and the travellers' pages
// says to a screen reader: what it does, never the name of its image file.
struct SpokenCase
{
    const char *image;
    const char *spoken;
};

class SpokenImage : public ::testing::TestWithParam<SpokenCase>
{};

TEST_P(SpokenImage, saysWhatItsControlDoes)
{
    EXPECT_EQ(Images::spokenText(QString::fromUtf8(GetParam().image)), QString::fromUtf8(GetParam().spoken));
}

INSTANTIATE_TEST_SUITE_P(
    Controls, SpokenImage,
    ::testing::Values(SpokenCase{"ico_dancheng_fanhui", "返回"}, SpokenCase{"ico_qycheng_fanhui", "返回"},
                      SpokenCase{"ico_fancheng_fanhui", "返回"}, SpokenCase{"ico_wangfan_wangfan", "返回"},
                      SpokenCase{"ico_data_screen", "筛选"}, SpokenCase{"ico_data_screen_active", "筛选"},
                      SpokenCase{"ico_date_soft_up", "按时间排序"}, SpokenCase{"ico_price_soft", "按价格排序"},
                      SpokenCase{"ico_city_airchange", "交换城市"}, SpokenCase{"ico_call-contact-0", "拨打电话"},
                      SpokenCase{"icon_certificate_delete", "删除"}, SpokenCase{"icon_delete_user", "删除"},
                      SpokenCase{"icon_log_delete", "清除"}, SpokenCase{"ico_delete_to", "删除"},
                      SpokenCase{"ico_add_user", "添加"}, SpokenCase{"icon_certificate_add", "添加"},
                      SpokenCase{"icon_search_user", "查找"},
                      // a picture of words is read by them
                      SpokenCase{"denglu1", "登录"}, SpokenCase{"dian_zhuxiaoyonghu", "注销用户"},
                      SpokenCase{"icon_log_logo", "商旅通"}, SpokenCase{"noinformation", "暂无相关信息"},
                      // a bare picture says nothing rather than its file name
                      SpokenCase{"icon_log_unremeber", ""}, SpokenCase{"no-such-image", ""}));

TEST(ChoiceImages, markImagesSayWhatTheyShow)
{
    const auto shown = [](const char *name) { return Images::choiceShown(QString::fromLatin1(name)); };
    ASSERT_TRUE(shown("icon_radio_checked"));
    EXPECT_TRUE(shown("icon_radio_checked")->checked);
    EXPECT_TRUE(shown("icon_radio_checked")->single);
    EXPECT_FALSE(shown("icon_radio_unchecked")->checked);
    EXPECT_TRUE(shown("remember")->checked);
    EXPECT_FALSE(shown("remember")->single);
    EXPECT_FALSE(shown("icon_log_unremeber")->checked);
    EXPECT_FALSE(shown("icon_bukexuan")->checked);
    EXPECT_FALSE(shown("icon_bukexuan")->available);
    EXPECT_TRUE(shown("icon_log_unremeber")->available);
    EXPECT_FALSE(shown("icon_log_delete").has_value());
    EXPECT_FALSE(shown("no-such-image").has_value());
}

// A custom mark reads as a check box or radio button with its state; a row
// showing a mark reads as checked or not by it.
TEST_F(AccessibilityTest, choicesReportTheirCheckedState)
{
    auto *head = new Head(window.get());
    head->setAccessibleName("张三");
    Accessibility::setChoice(head, Accessibility::Choice{false, false});
    head->show();
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(head);
    EXPECT_EQ(read->role(), QAccessible::CheckBox);
    EXPECT_EQ(read->text(QAccessible::Name), "张三");
    EXPECT_TRUE(read->state().checkable);
    EXPECT_FALSE(read->state().checked);
    Accessibility::setChoice(head, Accessibility::Choice{true, false});
    EXPECT_TRUE(read->state().checked);
    Accessibility::setChoice(head, std::nullopt);
    EXPECT_FALSE(read->state().checkable);
    EXPECT_EQ(read->role(), QAccessible::Button);

    auto *row = new TableViewCell(TableViewCell::Style::Default, "row", window.get());
    row->setGeometry(0, 0, 375, 44);
    row->textLabel()->setText("支付宝");
    auto *mark = new ImageView(row->contentView());
    mark->setImageNamed("icon_radio_unchecked");
    row->show();
    QAccessibleInterface *readRow = QAccessible::queryAccessibleInterface(row);
    EXPECT_TRUE(readRow->state().checkable);
    EXPECT_FALSE(readRow->state().checked);
    mark->setImageNamed("icon_radio_checked");
    EXPECT_TRUE(readRow->state().checked);
    mark->hide();
    EXPECT_FALSE(readRow->state().checkable);
}

// A row reads the mark it shows however the mark is drawn: a picture of one
// on the row's own image label counts as an image view's does.
TEST_F(AccessibilityTest, aRowReadsTheMarkAPictureOnItShows)
{
    auto *row = new TableViewCell(TableViewCell::Style::Default, "row", window.get());
    row->setGeometry(0, 0, 375, 44);
    row->textLabel()->setText("经济舱");
    row->imageView()->setPixmap(Images::named("icon_log_unremeber"));
    row->show();
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(row);
    EXPECT_TRUE(read->state().checkable);
    EXPECT_FALSE(read->state().checked);
    row->imageView()->setPixmap(Images::named("remember"));
    EXPECT_TRUE(read->state().checked);
    row->imageView()->setPixmap(Images::named("ico_check_remark"));
    EXPECT_FALSE(read->state().checkable);
}

// A row drawing a mark reads as the kind of choice the mark is, a radio
// button for one of a group and a check box for one of its own; a mark that
// a button inside the row draws is that button's, and the row stays a list
// item.
TEST_F(AccessibilityTest, aRowReadsAsTheKindOfChoiceItsMarkIs)
{
    struct Case
    {
        const char *mark; // drawn by an image view of the row; none: a button draws it
        std::optional<Accessibility::Choice> rowsOwn;
        QAccessible::Role role;
    };
    const Case cases[] = {
        {"icon_radio_unchecked", std::nullopt, QAccessible::RadioButton},
        {"icon_radio_checked", std::nullopt, QAccessible::RadioButton},
        {"remember", std::nullopt, QAccessible::CheckBox},
        {"icon_log_unremeber", std::nullopt, QAccessible::CheckBox},
        {"icon_bukexuan", std::nullopt, QAccessible::CheckBox},
        {"ico_check_remark", std::nullopt, QAccessible::ListItem},
        {"", Accessibility::Choice{true, true}, QAccessible::RadioButton},
        {nullptr, std::nullopt, QAccessible::ListItem},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mark ? c.mark : "button");
        auto *row = new TableViewCell(TableViewCell::Style::Default, "row", window.get());
        row->setGeometry(0, 0, 375, 44);
        row->textLabel()->setText("经济舱");
        if (c.mark) {
            (new ImageView(row->contentView()))->setImageNamed(QString::fromLatin1(c.mark));
        } else {
            auto *button = new QPushButton(row->contentView());
            button->setIcon(Images::icon("icon_radio_checked"));
            Accessibility::setChoice(button, Accessibility::Choice{true, true});
        }
        Accessibility::setChoice(row, c.rowsOwn);
        row->show();
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(row);
        EXPECT_EQ(read->role(), c.role);
        EXPECT_EQ(read->text(QAccessible::Name), "经济舱");
        delete row;
    }
}

TEST_F(AccessibilityTest, noImageIsReadByItsFileName)
{
    QStringList readAsFile;
    for (QDirIterator it(QStringLiteral(":/images"), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString name = it.next().mid(QStringLiteral(":/images/").size());
        // A name of Chinese words ("暂无相关订单") may be what its picture says.
        const bool fileLike = std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() < 0x80; });
        if (fileLike && Images::spokenText(name) == name)
            readAsFile << name;
    }
    EXPECT_TRUE(readAsFile.isEmpty()) << qPrintable(readAsFile.join(QLatin1Char(' ')));
}

// The flight pages' back tags ("‹ 单程") are wider than high: drawn at their
// own size, they stay readable, and they are read as the way back.
TEST_F(AccessibilityTest, backTagIsDrawnAtItsOwnSizeAndReadAsBack)
{
    auto *root = controller("root");
    auto *list = controller("list");
    list->navigationItem().setLeftBarButtonItem(BarButtonItem::withImage("ico_dancheng_fanhui", [] {}));
    auto *navigation = new NavigationController(root);
    window->setRootViewController(navigation);
    navigation->pushViewController(list, false);
    runDeferred();

    QToolButton *tag = nullptr;
    for (auto *button : window->findChildren<QToolButton *>())
        if (button->isVisible() && button->accessibleName() == "返回" && !button->icon().isNull())
            tag = button;
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->iconSize(), QSize(60, 24));
    EXPECT_GE(tag->width(), 60);
    EXPECT_GE(tag->height(), 24);
    EXPECT_FALSE(allNames(window.get()).contains("单程"));
}

// A value button is read by its caption, then by what it shows now: its
// title, or the labels inside it other than the caption; without a caption,
// by what it shows.
TEST_F(AccessibilityTest, valueButtonsAreNamedByTheirCaptionAndDescribedByTheirValue)
{
    auto *station = new Head("北京", window.get());
    Accessibility::setValueCaption(station, "出发站");
    auto *city = new Head(window.get());
    Accessibility::setValueCaption(city, "城市");
    auto *caption = new QLabel("城市", city);
    caption->setGeometry(15, 0, 45, 44);
    auto *value = new QLabel("北京", city);
    value->setGeometry(60, 0, 200, 44);
    auto *cabin = new Head("不限舱位", window.get());
    Accessibility::setValueCaption(cabin, QString());
    window->show();
    const auto heard = [](QWidget *button) {
        return accessibleText(button) + " / " + accessibleText(button, QAccessible::Description);
    };
    EXPECT_EQ(heard(station), "出发站 / 北京");
    EXPECT_EQ(heard(city), "城市 / 北京");
    EXPECT_EQ(heard(cabin), "不限舱位 / ");

    station->setText("上海");
    value->setText("<b>上海</b>");
    cabin->setText("经济舱");
    EXPECT_EQ(heard(station), "出发站 / 上海");
    EXPECT_EQ(heard(city), "城市 / 上海");
    EXPECT_EQ(heard(cabin), "经济舱 / ");
}
// A segmented control is a list of page tabs: the chosen segment alone
// selected, whether the user or the screen chose it, none when none is.
TEST_F(AccessibilityTest, segmentsReadAsPageTabsWithTheChosenOneSelected)
{
    auto *segments = new SegmentedControl({"机票", "酒店"}, window.get());
    segments->setGeometry(0, 0, 375, 40);
    segments->setSelectedSegmentIndex(0);
    window->show();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(segments)->role(), QAccessible::PageTabList);
    const auto selectedTabs = [&] {
        QStringList selected;
        for (int i = 0; i < segments->numberOfSegments(); ++i) {
            QAccessibleInterface *tab = QAccessible::queryAccessibleInterface(segments->segment(i));
            EXPECT_EQ(tab->role(), QAccessible::PageTab);
            EXPECT_TRUE(tab->state().selectable);
            if (tab->state().selected)
                selected << tab->text(QAccessible::Name);
        }
        return selected;
    };
    EXPECT_EQ(selectedTabs(), QStringList{"机票"});
    testing_support::tap(segments->segment(1));
    EXPECT_EQ(segments->selectedSegmentIndex(), 1);
    EXPECT_EQ(selectedTabs(), QStringList{"酒店"});
    segments->setSelectedSegmentIndex(SegmentedControl::NoSegment);
    EXPECT_EQ(selectedTabs(), QStringList{});
}

} // namespace
} // namespace platform::testing

#include "AccessibilityTest.moc"
