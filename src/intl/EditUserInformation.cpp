/*
 * Shows or edits one traveller in a table, in one of three modes that decide the title, the
 * confirm button, the header and the kind of cell. viewDidLoad() loads m_rows from userDict, or
 * leaves them empty when adding. Text fields, the choice list and the date wheel write into
 * m_rows, and a reload draws a choice or a date. saveUser() gathers the typed text, calls the
 * virtual deliver() and pops the page. Set userDict and navTitle before the view loads.
 */
#include "EditUserInformation.h"

#include "booking/AP_UITableViewTELCell.h"
#include "platform/BarButtonItem.h"
#include "platform/Clock.h"
#include "platform/ColorView.h"
#include "platform/Cover.h"
#include "platform/Fonts.h"
#include "platform/ImageView.h"
#include "platform/Images.h"
#include "platform/NavigationController.h"
#include "platform/NavigationItem.h"
#include "platform/Screen.h"
#include "platform/TextField.h"
#include "travellers/AP_UserHeaderView.h"
#include "ui/Button.h"
#include "ui/DatePoor.h"
#include "ui/DateWheel.h"
#include "ui/modifyUserCell.h"
#include "ui/paymentView.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace {

using Kind = intl::EditorRow::Kind;
// A field's "tag" is this plus its row, so tag 303 stands for row 3.
constexpr int kFirstTag = 300;

// The form in which the wheel's day is written into its row.
const QString kDay = QStringLiteral("yyyy-MM-dd");

} // namespace

const QString EditUserInformation::kEditTitle = QStringLiteral("编辑乘机人信息");

EditUserInformation::EditUserInformation(QObject *parent)
    : NoNavViewController(parent)
{
}

EditUserInformation::EditUserInformation(Mode mode, QObject *parent)
    : NoNavViewController(parent)
    , m_adding(mode == Mode::Add)
{
}

EditUserInformation::~EditUserInformation()
{
    // The list and the wheel sit on the window: they go with their page.
    closeChoice();
    quXiaoBtn();
}

// Adding is fixed at construction and wins over the title. Otherwise the title decides: exactly
// kEditTitle allows editing, and any other text, an empty one included, gives the read-only page.
EditUserInformation::Mode EditUserInformation::mode() const
{
    if (m_adding)
        return Mode::Add;
    return navTitle == kEditTitle ? Mode::Edit : Mode::View;
}

void EditUserInformation::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    const Mode current = mode();
    m_rows = current == Mode::Add ? intl::TravellerRows() : intl::TravellerRows(userDict);
    setTitle(current == Mode::Add ? QStringLiteral("添加乘机人信息") : navTitle);
    // Page background: the page's view fills itself from its palette, and no table or sheet lies above it.
    view()->setPalette(QPalette(Qt::white));
    if (current != Mode::View)
        navigationItem().setRightBarButtonItem(platform::BarButtonItem::withTitle(
            QStringLiteral("确定"), [this] { saveUser(); }, this));

    mainTableView = new platform::TableView(platform::TableView::Style::Plain, view());
    mainTableView->setTableFooterView(new QWidget);
    // A new traveller has no stored name or number to show, so the header stays null in Add mode
    // and its users must test it.
    if (current != Mode::Add) {
        header = new AP_UserHeaderView;
        header->resize(platform::Screen::width(), 60);
        header->name->setText(userDict.value(QStringLiteral("IP_PENAME")).toString());
        header->org->setText(userDict.value(QStringLiteral("user_ORG")).toString());
        // The number to call is the one held when the page opened.
        header->tel = userDict.value(QStringLiteral("user_Phone")).toString();
        header->btn->setAccessibleName(QStringLiteral("拨打电话"));
        // The call button belongs to editing; the read-only page shows the header without it.
        header->btn->setVisible(current == Mode::Edit);
        mainTableView->setTableHeaderView(header);
    }
    mainTableView->setDataSource(this);
    mainTableView->setDelegate(this);
    // The table has no layout manager, so layout() runs once at the end of loading and again on
    // each resize of the view.
    view()->installEventFilter(this);
    layout();
}

bool EditUserInformation::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view() && event->type() == QEvent::Resize)
        layout();
    return NoNavViewController::eventFilter(watched, event);
}

void EditUserInformation::layout()
{
    if (!mainTableView)
        return;
    // Space left free under the table: a view 667 high gives a table of 623 when adding and 618
    // otherwise. qMax keeps a very low view from giving a negative height.
    const int below = mode() == Mode::Add ? 44 : 49;
    mainTableView->setGeometry(0, 0, view()->width(), qMax(0, view()->height() - below));
}

int EditUserInformation::numberOfRowsInSection(platform::TableView *, int)
{
    return int(intl::TravellerRows::rows().size());
}

platform::TableViewCell *EditUserInformation::cellForRowAtIndexPath(platform::TableView *table,
                                                                    const platform::IndexPath &indexPath)
{
    const int row = indexPath.row;
    // The read-only page uses one plain cell for every row, whatever the row's kind.
    if (mode() == Mode::View)
        return viewCell(table, row);
    return intl::TravellerRows::rows().at(row).kind == Kind::Text ? textCell(table, row) : choiceCell(table, row);
}

platform::TableViewCell *EditUserInformation::textCell(platform::TableView *table, int row)
{
    const intl::EditorRow &entry = intl::TravellerRows::rows().at(row);
    // Adding and editing keep separate reuse identifiers for the same cell class.
    const QString identifier =
        mode() == Mode::Add ? QStringLiteral("EditUserInformationCell") : QStringLiteral("EditUserInformation_Cell");
    auto *cell = qobject_cast<AP_UITableViewTELCell *>(table->dequeueReusableCellWithIdentifier(identifier));
    if (!cell) {
        cell = new AP_UITableViewTELCell(identifier);
        // The handlers are connected once per cell and capture its field, not its row, because a
        // reused cell changes rows. They work out the row from the tag when they run.
        platform::TextField *made = cell->textFileRight;
        connect(made, &platform::TextField::didEndEditing, this, [this, made] {
            const int edited = made->property("tag").toInt() - kFirstTag;
            m_rows.setValue(edited, made->text());
            // Keeps the name in the header in step with its row as soon as the editing ends.
            if (edited == intl::TravellerRows::Name && header)
                header->name->setText(made->text());
        });
        connect(cell, &AP_UITableViewTELCell::blockTEL, this, [this, made] {
            // Empties the row first, then reloads, since the reload fills the field from m_rows.
            m_rows.setValue(made->property("tag").toInt() - kFirstTag, QString());
            mainTableView->reloadData();
        });
    }
    cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    cell->leftLabel->setText(entry.label);
    cell->leftImg->setImageNamed(mode() == Mode::Add ? entry.addImage : entry.editImage);
    platform::TextField *field = cell->textFileRight;
    // Set again at each reuse, so that an edit goes to the row shown now.
    field->setProperty("tag", kFirstTag + row);
    field->setAccessibleName(entry.label);
    field->setStyleSheet(QStringLiteral("border:none;background:transparent;color:black;"));
    field->setText(m_rows.value(row));
    // A long value shows from its start.
    field->setCursorPosition(0);
    field->setPlaceholderText(QStringLiteral("请输入%1").arg(entry.label));
    // A hint to the on-screen keyboard; letters can still be typed, as a name needs.
    field->setInputMethodHints(Qt::ImhPreferNumbers);
    cell->rightBtnImage->setAccessibleName(QStringLiteral("清除%1").arg(entry.label));
    return cell;
}

// Choice and date rows share this cell. It has no field to type in; a tap is answered in
// didSelectRowAtIndexPath().
platform::TableViewCell *EditUserInformation::choiceCell(platform::TableView *table, int row)
{
    const intl::EditorRow &entry = intl::TravellerRows::rows().at(row);
    const QString identifier = QStringLiteral("dateCellIdentifierCell");
    auto *cell = qobject_cast<modifyUserCell *>(table->dequeueReusableCellWithIdentifier(identifier));
    if (!cell)
        cell = new modifyUserCell(platform::TableViewCell::Style::Value1, identifier);
    cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    const QFont font = platform::Fonts::system(14);
    cell->leftLabel()->setFont(font);
    cell->rightLabel()->setFont(font);
    cell->icon()->setImageNamed(mode() == Mode::Add ? entry.addImage : entry.editImage);
    cell->leftLabel()->setText(entry.label);
    const QString value = m_rows.value(row);
    const QString valueColour = mode() == Mode::Add ? QStringLiteral("#333333") : QStringLiteral("black");
    // The prompt is display alone: the row itself stays empty, so "请选择" is not saved as a value.
    cell->rightLabel()->setText(value.isEmpty() ? QStringLiteral("请选择") : value);
    cell->rightLabel()->setStyleSheet(
        QStringLiteral("color:%1;").arg(value.isEmpty() ? QStringLiteral("#c7c7c7") : valueColour));
    cell->setAccessibleName(entry.label);
    return cell;
}

platform::TableViewCell *EditUserInformation::viewCell(platform::TableView *table, int row)
{
    const intl::EditorRow &entry = intl::TravellerRows::rows().at(row);
    const QString identifier = QStringLiteral("look_Cell");
    auto *cell = table->dequeueReusableCellWithIdentifier(identifier);
    if (!cell)
        cell = new platform::TableViewCell(platform::TableViewCell::Style::Value1, identifier);
    cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    const QFont font = platform::Fonts::system(14);
    cell->textLabel()->setFont(font);
    cell->textLabel()->setStyleSheet(QStringLiteral("color:#6d6d6d;"));
    cell->textLabel()->setText(entry.label);
    cell->detailTextLabel()->setFont(font);
    cell->detailTextLabel()->setStyleSheet(QStringLiteral("color:#333333;"));
    const QString value = m_rows.value(row);
    // The document number is shown through the mask, the other rows as they are. m_rows keeps the
    // full value.
    cell->detailTextLabel()->setText(row == intl::TravellerRows::DocumentNumber ? DatePoor::stringNSMakeRange(value)
                                                                                : value);
    cell->imageView()->setPixmap(platform::Images::named(entry.editImage));
    cell->setAccessibleName(entry.label);
    return cell;
}

void EditUserInformation::didSelectRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath)
{
    if (mode() == Mode::View)
        return;
    switch (intl::TravellerRows::rows().at(indexPath.row).kind) {
    case Kind::Choice:
        openChoice(indexPath.row);
        return;
    case Kind::Date:
        dateView(indexPath.row);
        return;
    // A text row is edited in its own field, so a tap on the row opens nothing.
    case Kind::Text:
        return;
    }
}

void EditUserInformation::takeTypedValues()
{
    if (!mainTableView)
        return;
    // What a field holds reaches its row even while it still has the keyboard.
    endEditing();
    // Visible fields alone count, as a hidden one could bring back an old text under an old tag.
    for (platform::TextField *field : mainTableView->findChildren<platform::TextField *>())
        if (field->isVisible())
            m_rows.setValue(field->property("tag").toInt() - kFirstTag, field->text());
}

// --- the choice list

void EditUserInformation::openChoice(int row)
{
    // Has to come first: a choice ends in a reload, which fills the fields from m_rows and would
    // lose text still being typed.
    takeTypedValues();
    // Removes a list that is still open before its pointer is overwritten below, so at most one
    // stays up.
    closeChoice();
    ChooseBackTableView = platform::Cover::show(QColor(0, 0, 0, 128));
    // Without a cover the list has nowhere to go, so it is not even created.
    if (!ChooseBackTableView)
        return;
    popView = new paymentView;
    popView->title_1()->setText(intl::TravellerRows::choiceTitle(row));
    popView->setIntger(row);
    popView->setDataSource(intl::TravellerRows::choices(row));
    popView->setSeleStr(m_rows.value(row));
    connect(popView, &paymentView::popSelectedBlock, this, [this](const QString &choice, int chosenRow) {
        // The value goes to the row the signal carries. It is stored before the reload so that the
        // table draws it, and the list closes last.
        m_rows.setValue(chosenRow, choice);
        mainTableView->reloadData();
        closeChoice();
    });
    connect(popView, &paymentView::block, this, [this] { closeChoice(); });
    // On a screen of 375 by 667 the list is 335 wide and 333 high.
    ChooseBackTableView->addCentered(popView, QSize(platform::Screen::width() - 40, platform::Screen::height() / 2));
}

// Can be called with no list open: the destructor and openChoice() both do so. Clearing the
// pointer makes a second call do nothing.
void EditUserInformation::closeChoice()
{
    if (ChooseBackTableView)
        ChooseBackTableView->remove();
    ChooseBackTableView = nullptr;
}

// --- the date wheel

void EditUserInformation::dateView(int row)
{
    // Saves typed text before the reload that follows a confirmed date, as in openChoice().
    takeTypedValues();
    quXiaoBtn();
    const int W = platform::Screen::width();
    const int H = platform::Screen::height();
    beiShanView = platform::Cover::show(QColor(0, 0, 0, 128));
    if (!beiShanView)
        return;
    // Remembered here because the confirm button comes later and shiJianQueRenBtn() takes no row.
    indexpathDateView = row;
    // Scales heights from a screen 736 high: the panel's 350 stays 350 there and becomes 317 on a
    // screen of 667. Widths are not scaled; they follow W.
    const auto sy = [H](qreal v) { return qRound(v * H / 736); };
    auto *panel = new platform::ColorView(QColor(245, 245, 245));
    auto *title = new QLabel(QStringLiteral("日期"), panel);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("color:white;background:rgb(252,102,52);border-radius:5px;"));
    title->setGeometry((W - 60) / 2, sy(30), 60, sy(40));
    auto *wheel = new ui::DateWheel(panel);
    wheel->setObjectName(QStringLiteral("dateWheel"));
    wheel->setGeometry(0, sy(80), W, sy(200));
    // Unturned, the wheel confirms the day the row already holds.
    wheel->setDate(m_rows.wheelStart(row, platform::Clock::today()));
    // Filled at once, because dateChanged is connected only after the wheel is set. Without this,
    // confirming an unturned wheel would store the day left from an earlier opening, or nothing.
    pinStr = wheel->date().toString(kDay);
    connect(wheel, &ui::DateWheel::dateChanged, this, [this](const QDate &day) { pinStr = day.toString(kDay); });
    auto *cancel = new QPushButton(QStringLiteral("取消"), panel);
    cancel->setAccessibleName(QStringLiteral("取消"));
    cancel->setStyleSheet(QStringLiteral("color:white;background:lightgray;border-radius:5px;"));
    cancel->setGeometry(60, sy(290), 60, sy(40));
    // Cancelling drops the wheel's day: it sits in pinStr, and m_rows is untouched until the
    // confirm.
    connect(cancel, &QPushButton::clicked, this, [this] { quXiaoBtn(); });
    auto *confirm = new QPushButton(QStringLiteral("确定"), panel);
    confirm->setAccessibleName(QStringLiteral("确定"));
    confirm->setStyleSheet(QStringLiteral("color:white;background:rgb(252,102,52);border-radius:5px;"));
    confirm->setGeometry(W - 120, sy(290), 60, sy(40));
    connect(confirm, &QPushButton::clicked, this, [this] { shiJianQueRenBtn(); });
    beiShanView->addCentered(panel, QSize(W, sy(350)));
}

void EditUserInformation::shiJianQueRenBtn()
{
    // Uses the row and the day that dateView() prepared, so it makes sense only while a wheel is
    // open.
    m_rows.setValue(indexpathDateView, pinStr);
    quXiaoBtn();
    if (mainTableView)
        mainTableView->reloadData();
}

// Closes the wheel for cancel, confirm, a new opening and the destructor; with none open it does
// nothing.
void EditUserInformation::quXiaoBtn()
{
    if (beiShanView)
        beiShanView->remove();
    beiShanView = nullptr;
}

// --- saving

void EditUserInformation::saveUser()
{
    // The order matters: deliver() reads m_rows, so the typed text has to be there first, and the
    // result is handed over before the page is popped. Outside a navigation controller the page
    // stays and the values are still delivered.
    takeTypedValues();
    deliver();
    if (navigationController())
        navigationController()->popViewControllerAnimated(true);
}

void EditUserInformation::deliver()
{
    // The read-only page hands back nothing. Adding also stops here unless a subclass overrides
    // this, as AddUserViewController does to send a new dictionary.
    if (mode() != Mode::Edit)
        return;
    // The page's own userDict takes the edited rows and is what the signal carries.
    m_rows.writeInto(userDict);
    emit editUserBlock(userDict);
}
