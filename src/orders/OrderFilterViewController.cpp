/*
 * Runs the order filter page as a grouped table over m_form, which holds the criteria and their
 * values. A tap goes from didSelectRowAtIndexPath through tapRow to a date, city or choice picker;
 * the answer is written into m_form and reloadData has the rows read from it again. Text rows
 * write to m_form on each change without a reload. rightBtn turns the form into a JSON filter,
 * hands it to blockData and pops the page. setDict and setStr have to be called before
 * viewDidLoad, where the form is opened with them.
 */
#include "OrderFilterViewController.h"

#include "OrderCellKit.h"
#include "platform/Alert.h"

#include "pickers/AddressPickerDemo.h"
#include "pickers/BAddressPickerController.h"
#include "platform/BarButtonItem.h"
#include "platform/Fonts.h"
#include "platform/Images.h"
#include "platform/KeyboardAvoidance.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"
#include "platform/TextField.h"
#include "ui/DateWheel.h"
#include "ui/PlaceholderLook.h"
#include "ui/PopTableView.h"
#include "ui/UIViewGeometry.h"
#include "ui/UWDatePickerView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

using Kind = OrderFilterForm::Row::Kind;

// A function-local static is built on first use, so a maker can be set before main without
// depending on initialisation order. All filter pages share it.
OrderFilterViewController::CityPickerMaker &pickerMaker()
{
    static OrderFilterViewController::CityPickerMaker maker;
    return maker;
}

// The style sheet replaces any sheet the widget had before, so rules of its own must be added
// after this call or they are lost.
void paint(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
    widget->setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
}

} // namespace

void OrderFilterViewController::setCityPickerMaker(CityPickerMaker maker)
{
    // Takes effect at the next tap on a city row, on pages already open too, because
    // openCityPicker reads the maker each time. An empty maker brings back the domestic picker.
    pickerMaker() = std::move(maker);
}

OrderFilterViewController::CityPickerMaker OrderFilterViewController::cityPickerMaker()
{
    return pickerMaker();
}

OrderFilterViewController::OrderFilterViewController(OrderFilterForm::Config config, QObject *parent)
    : NoNavViewController(parent)
    , m_form(std::move(config))
{
}

void OrderFilterViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(m_form.config().title);
    navigationItem().setRightBarButtonItem(platform::BarButtonItem::withTitle(
        QStringLiteral("查询  "), [this] { rightBtn(); }, this));
    // Opened before the table exists, so the first rows built already find their values in the
    // form.
    m_form.open(m_dict, m_str);

    m_screeningTabelView = new platform::TableView(platform::TableView::Style::Grouped, view());
    m_screeningTabelView->setBackgroundColor(QColor(235, 235, 235));
    m_screeningTabelView->setShowsVerticalScrollIndicator(false);
    m_screeningTabelView->setBounces(false);
    m_screeningTabelView->setSeparatorInset(QMargins(15, 0, 15, 0));
    m_screeningTabelView->setDataSource(this);
    m_screeningTabelView->setDelegate(this);
    m_screeningTabelView->setGeometry(0, 0, platform::Screen::width(), platform::Screen::height() - 64);
    // Stays null when the configuration turns it off. cellForRowAtIndexPath tests it while
    // building a text row, so only rows built after this point are wired to it.
    if (m_form.config().keyboardHandling)
        m_keyboard = new platform::KeyboardAvoidance(view(), platform::Screen::height());
}

void OrderFilterViewController::viewWillAppear(bool animated)
{
    NoNavViewController::viewWillAppear(animated);
    // Only the last confirmed result is dropped. What the user has entered lives in m_form and
    // survives another appearance of the page.
    m_TicketNameDict = QJsonObject();
}

int OrderFilterViewController::numberOfSections(platform::TableView *)
{
    return int(m_form.config().sections.size());
}

int OrderFilterViewController::numberOfRowsInSection(platform::TableView *, int section)
{
    // value() falls back to a default-built section for an index out of range, whereas at() in
    // rowAt needs a valid one.
    return int(m_form.config().sections.value(section).rows.size());
}

// Returns a reference into the form's configuration, so it must not be kept beyond the life of
// m_form.
const OrderFilterForm::Row &OrderFilterViewController::rowAt(const platform::IndexPath &indexPath) const
{
    return m_form.config().sections.at(indexPath.section).rows.at(indexPath.row);
}

QWidget *OrderFilterViewController::viewForHeaderInSection(platform::TableView *, int section)
{
    auto *header = new QWidget;
    const int W = platform::Screen::width();
    // Must agree with heightForHeaderInSection, which gives the table the same 40 and 33.
    const int height = section == 0 ? 40 : 33;
    header->resize(W, height);
    auto *title = orders::label(header, QRect(0, 0, W / 2, height), m_form.config().sections.value(section).header,
                                QStringLiteral("#6d6d6d"), 14);
    title->setFont(platform::Fonts::system(14));
    // Just the first header carries the clear button. m_cleanButton is a QPointer, so it turns
    // null when that header is deleted and is set again when a new one is built.
    if (section == 0) {
        m_cleanButton = new QPushButton(QStringLiteral("清除"), header);
        m_cleanButton->setGeometry(W - 60, 0, 50, height);
        // The size follows the screen: a width of 375 gives 15.
        m_cleanButton->setFont(platform::Fonts::system(W * 0.04));
        m_cleanButton->setStyleSheet(
            QStringLiteral("QPushButton { border: none; background: transparent; color: #6d6d6d; }"
                           " QPushButton:pressed { color: #1a90da; }"));
        connect(m_cleanButton, &QPushButton::clicked, this, &OrderFilterViewController::cleanBtn);
    }
    return header;
}

platform::TableViewCell *OrderFilterViewController::cellForRowAtIndexPath(platform::TableView *,
                                                                          const platform::IndexPath &indexPath)
{
    const OrderFilterForm::Row &row = rowAt(indexPath);
    auto *cell = new platform::TableViewCell(platform::TableViewCell::Style::Default, QStringLiteral("screening"));
    cell->imageView()->setPixmap(platform::Images::named(row.icon));
    cell->textLabel()->setText(row.title);
    cell->textLabel()->setFont(platform::Fonts::system(14));
    paint(cell->textLabel(), QColor(0x6d, 0x6d, 0x6d));
    cell->setAccessoryType(platform::TableViewCell::AccessoryType::DisclosureIndicator);
    const int W = platform::Screen::width();
    // The value takes the right two thirds less 45 for the disclosure indicator: at a width of 360
    // it starts at 120, is 195 wide and ends at 315. The height equals the row height of 44.
    const QRect valueFrame(W / 3, 0, W * 2 / 3 - 45, 44);
    if (row.kind == Kind::Text) {
        cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
        auto *field = new platform::TextField(cell->contentView());
        field->setGeometry(valueFrame);
        field->setFrame(false);
        field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        field->setFont(platform::Fonts::system(14));
        field->setPlaceholderText(QStringLiteral("请输入"));
        field->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; color: #333333; }"));
        QPalette palette = field->palette();
        palette.setColor(QPalette::PlaceholderText, ui::placeholderColor());
        field->setPalette(palette);
        // Set before didChange is connected, so showing the stored value is not written back to
        // the form as an edit.
        field->setText(m_form.value(row.key));
        if (row.ascii)
            field->setInputMethodHints(Qt::ImhPreferLatin | Qt::ImhNoPredictiveText);
        // The handler outlives this call, so it captures a copy of the key and not the row
        // reference.
        const QString key = row.key;
        // No reloadData here: rebuilding the rows would replace the field the user is typing in.
        connect(field, &platform::TextField::didChange, this,
                [this, key](const QString &text) { m_form.setText(key, text); });
        if (m_keyboard) {
            connect(field, &platform::TextField::didBeginEditing, this,
                    [this, field] { m_keyboard->fieldBeganEditing(field); });
            connect(field, &platform::TextField::didEndEditing, this, [this] { m_keyboard->editingEnded(); });
            // Return closes the keyboard through endEditing, whichever field has the focus.
            field->shouldReturn = [this] {
                endEditing();
                return false;
            };
        }
        // A rebuilt row replaces the entry of its key, so the map leads to the field built last.
        m_fields.insert(key, field);
        return cell;
    }
    auto *value = new QLabel(m_form.value(row.key), cell->contentView());
    value->setObjectName(QStringLiteral("value"));
    value->setGeometry(valueFrame);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setFont(platform::Fonts::system(14));
    paint(value, m_form.showsPlaceholder(row.key) ? ui::placeholderColor() : QColor(0x33, 0x33, 0x33));
    return cell;
}

void OrderFilterViewController::didSelectRowAtIndexPath(platform::TableView *tableView,
                                                        const platform::IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    tapRow(rowAt(indexPath).key);
}

// Editing ends first, so no text field keeps the focus under a pop-up or a pushed picker. An
// unknown key then does nothing.
void OrderFilterViewController::tapRow(const QString &key)
{
    endEditing();
    const OrderFilterForm::Row *row = m_form.row(key);
    if (!row)
        return;
    switch (row->kind) {
    case Kind::Date:
        openDatePicker(key);
        break;
    case Kind::City:
        openCityPicker(key);
        break;
    case Kind::Choice:
        openChoices(key);
        break;
    case Kind::Text:
        break;
    }
}

void OrderFilterViewController::openDatePicker(const QString &key)
{
    // getSelectDate receives a date and a type but no row, so the key has to be remembered here.
    m_seleKey = key;
    UWDatePickerView *picker = UWDatePickerView::instanceDatePickerView();
    picker->setDelegate(this);
    // getSelectDate ignores any type other than 0.
    picker->type = 0;
    QString shown = m_form.value(key);
    // "请选择" is the text of a row without a date. Otherwise "2024年05月06日" becomes "2024-05-06" and
    // preselects that day; a text that does not parse leaves the picker at its own date.
    if (shown != QStringLiteral("请选择")) {
        shown.replace(QStringLiteral("年"), QStringLiteral("-")).replace(QStringLiteral("月"), QStringLiteral("-"));
        shown.remove(QStringLiteral("日"));
        const QDate day = QDate::fromString(shown, QStringLiteral("yyyy-MM-dd"));
        if (day.isValid())
            picker->datePickerView()->setDate(day);
    }
    picker->show();
}

void OrderFilterViewController::getSelectDate(const QString &date, qint32 type)
{
    if (type != 0 || m_seleKey.isEmpty())
        return;
    // On a refusal the table is not reloaded, so the row goes on showing its earlier text under
    // the alert.
    if (!m_form.chooseDate(m_seleKey, date)) {
        platform::Alert::show(QStringLiteral("温馨提示"), QStringLiteral("开始日期不能超过截止时间,请重试!"), {});
        return;
    }
    m_screeningTabelView->reloadData();
}

void OrderFilterViewController::openCityPicker(const QString &key)
{
    // The picker holds this callback and may outlive the page; the QPointer then reads null and
    // the choice is dropped.
    QPointer<OrderFilterViewController> self(this);
    auto chosen = [self, key](const QString &name) {
        if (!self)
            return;
        self->m_form.chooseCity(key, name);
        self->m_screeningTabelView->reloadData();
    };
    platform::ViewController *picker = nullptr;
    if (const CityPickerMaker maker = cityPickerMaker()) {
        picker = maker(chosen);
    } else {
        // The domestic cities; the picker calls back and closes itself.
        auto *cities = new AddressPickerDemo;
        cities->setBlock(chosen);
        picker = cities;
    }
    // A maker may return null, and the page may be in no navigation controller; nothing is pushed
    // in either case.
    if (picker && navigationController())
        navigationController()->pushViewController(picker, true);
}

// The key must belong to a row of the form, since row is used without a test; tapRow has looked it
// up before calling.
void OrderFilterViewController::openChoices(const QString &key)
{
    const OrderFilterForm::Row *row = m_form.row(key);
    PopTableView *pop = PopTableView::popView();
    m_choiceList = pop;
    pop->title_1()->setText(row->choiceTitle);
    pop->setDataSource(row->choices);
    pop->setSeleStr(m_form.value(key));
    // With this as the context object, Qt drops the connection when the page is destroyed, so the
    // captured pointer is not used afterwards.
    connect(pop, &PopTableView::popSelectedBlock, this, [this, key](const QString &text) {
        m_form.chooseChoice(key, text);
        m_screeningTabelView->reloadData();
    });
}

void OrderFilterViewController::endEditing()
{
    // Entries can outlast their fields when rows are rebuilt, hence the null test. as_const keeps
    // the loop from detaching the shared map.
    for (const QPointer<platform::TextField> &field : std::as_const(m_fields))
        if (field)
            field->resignFirstResponder();
}

// Empties the criteria but neither calls blockData nor closes the page; the cleared filter reaches
// the caller on the next rightBtn. m_fields is emptied before the reload because rebuilt text rows
// register their new fields in it.
void OrderFilterViewController::cleanBtn()
{
    m_str.clear();
    m_form.clear();
    m_fields.clear();
    m_screeningTabelView->reloadData();
}

void OrderFilterViewController::rightBtn()
{
    // Ends any open edit before the form is read. blockData is optional and runs before the pop,
    // while the page is still on the navigation stack.
    endEditing();
    m_TicketNameDict = m_form.confirm();
    if (blockData)
        blockData(m_TicketNameDict);
    if (platform::NavigationController *navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
