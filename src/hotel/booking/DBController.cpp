/*
 * Runs the guarantee card form as the data source and delegate of its own table. The rows in
 * mainDataArray are the single store: cells are filled from them, and typing, the document type
 * list and the expiry picker write back through setValue. Text rows and choice rows use separate
 * cell kinds, told apart by row index. Saving ends editing first, then checks the rows, and only a
 * list without a gap is emitted before the page is popped.
 */
#include "DBController.h"

#include "CreditCell.h"
#include "GuaranteeCard.h"

#include "platform/Alert.h"
#include "platform/Animations.h"
#include "platform/BarButtonItem.h"
#include "platform/Clock.h"
#include "platform/ColorView.h"
#include "platform/Cover.h"
#include "platform/Fonts.h"
#include "platform/NavigationController.h"
#include "platform/NavigationItem.h"
#include "platform/Screen.h"
#include "platform/TextField.h"
#include "ui/DocumentTypes.h"
#include "ui/PopTableView.h"
#include "ui/WheelColumn.h"

#include <QLabel>
#include <QPushButton>

namespace {

// The year wheel's index counts from FirstYear, so 2025 is index 125. Filling the wheel, placing
// it and reading it back all rely on the same start.
constexpr int FirstYear = 1900;
constexpr int LastYear = 2099;
// Differs from CreditCell's identifier, so the two kinds of cell are never dequeued for each
// other; the cast in textCell depends on that.
const QString ChoiceIdentifier = QStringLiteral("DBChoiceCell");

bool isTextRow(int row)
{
    return row != hotel::card::DocumentType && row != hotel::card::Expiry && row != hotel::card::Amount;
}

void styleLabel(QLabel *label, const QString &color)
{
    label->setFont(platform::Fonts::system(14));
    label->setStyleSheet(QStringLiteral("color:%1;background:transparent;").arg(color));
}

} // namespace

DBController::DBController(QObject *parent)
    : NoNavViewController(parent)
{
}

void DBController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("请填写担保信息"));
    // Earlier rows stay first, so a reopened form shows what was saved.
    mainDataArray.append(hotel::card::freshRows(DBprice));
    // Page background: the page's view fills itself from its palette, and no table or sheet lies above it.
    view()->setPalette(QPalette(QColor(QStringLiteral("#f9f9f9"))));
    mainTableView = new platform::TableView(platform::TableView::Style::Plain, view());
    mainTableView->setObjectName(QStringLiteral("mainTableView"));
    mainTableView->setGeometry(0, 0, platform::Screen::width(), platform::Screen::height() - 64);
    mainTableView->setBackgroundColor(QColor(QStringLiteral("#f9f9f9")));
    mainTableView->setTableFooterView(new QWidget);
    mainTableView->setDataSource(this);
    mainTableView->setDelegate(this);
    navigationItem().setRightBarButtonItem(platform::BarButtonItem::withTitle(
        QStringLiteral("确定"), [this] { save(); }, this));
    // A field being typed in stores its text as editing ends.
    setTapEndsEditing();
    startExpiry();
}

// Starts the picker at the current month, so confirming without turning a wheel stores that month.
// Needs to run before showExpiryPicker, which reads the wheel positions out of these texts.
void DBController::startExpiry()
{
    const QDate today = platform::Clock::today();
    yearStr = hotel::card::yearText(today.year());
    monthStr = hotel::card::monthText(today.month());
    timeSelectedString = yearStr + monthStr;
}

QString DBController::valueOf(int row) const
{
    return mainDataArray.value(row).value;
}

// An index outside the list is ignored, which also covers the -200 of a cell that has no tag yet.
void DBController::setValue(int row, const QString &value)
{
    if (row >= 0 && row < mainDataArray.size())
        mainDataArray[row].value = value;
}

// Goes through the whole list, so rows beyond the ones on screen that carry the same title are
// emptied too.
void DBController::clearRowsTitled(const QString &title)
{
    for (booking::FormRow &row : mainDataArray)
        if (row.title == title)
            row.value.clear();
}

// The list can be longer than the form, since fresh rows are appended to those handed in. The
// table stops at RowCount, and the rest stay in the list unseen.
int DBController::numberOfRowsInSection(platform::TableView *, int)
{
    return int(std::min<qsizetype>(mainDataArray.size(), hotel::card::RowCount));
}

qreal DBController::heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &)
{
    return 44;
}

platform::TableViewCell *DBController::cellForRowAtIndexPath(platform::TableView *tableView,
                                                             const platform::IndexPath &indexPath)
{
    return isTextRow(indexPath.row) ? textCell(tableView, indexPath.row) : choiceCell(tableView, indexPath.row);
}

// Fills a row that is chosen or only displayed, not typed. Colours and accessory are set on every
// pass because a reused cell may come from the amount row, which has its own colour and no arrow.
platform::TableViewCell *DBController::choiceCell(platform::TableView *tableView, int row)
{
    platform::TableViewCell *cell = tableView->dequeueReusableCellWithIdentifier(ChoiceIdentifier);
    if (!cell) {
        cell = new platform::TableViewCell(platform::TableViewCell::Style::Value1, ChoiceIdentifier);
        cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
        cell->setBackgroundColor(Qt::white);
        // Titles line up with the card rows' on wide screens.
        cell->textLabel()->setIndent(CreditCell::screenMargin() - 15);
    }
    const booking::FormRow entry = mainDataArray.value(row);
    styleLabel(cell->textLabel(), QStringLiteral("#6d6d6d"));
    cell->textLabel()->setText(entry.title);
    if (row == hotel::card::Amount) {
        // The amount handed in at this opening, also on a reopened form.
        cell->setAccessoryType(platform::TableViewCell::AccessoryType::None);
        styleLabel(cell->detailTextLabel(), QStringLiteral("#fd8231"));
        cell->detailTextLabel()->setText(hotel::card::amountText(DBprice));
        return cell;
    }
    cell->setAccessoryType(platform::TableViewCell::AccessoryType::DisclosureIndicator);
    // Grey or dark depends on the stored value, not on the text shown, so a row without a value
    // stays grey whatever shown() returns.
    styleLabel(cell->detailTextLabel(), entry.value.isEmpty() ? QStringLiteral("#a4a4a4") : QStringLiteral("#333333"));
    cell->detailTextLabel()->setText(entry.shown());
    return cell;
}

// Fills a typed row. Signals are connected only when a cell is created; connecting on each reuse
// would stack up handlers. They ask the cell for its row when they fire, so a reused cell writes
// to the row it shows now and not the one it was made for.
platform::TableViewCell *DBController::textCell(platform::TableView *tableView, int row)
{
    auto *cell = static_cast<CreditCell *>(tableView->dequeueReusableCellWithIdentifier(CreditCell::Identifier));
    if (!cell) {
        cell = new CreditCell;
        // Kept in the row as it is typed, so that nothing typed is lost when the row scrolls away.
        CreditCell *made = cell;
        connect(made->textFild, &platform::TextField::didChange, this,
                [this, made](const QString &text) { setValue(made->row(), text); });
        connect(made->textFild, &platform::TextField::didEndEditing, this,
                [this, made] { setValue(made->row(), made->textFild->text()); });
        connect(made, &CreditCell::telBlock, this, [this](const QString &rowTitle) {
            // Editing has to end before the clearing: didEndEditing stores the field's text, and
            // coming later it would put the old entry back.
            endEditing();
            clearRowsTitled(rowTitle);
            mainTableView->reloadData();
        });
    }
    cell->setBackgroundColor(Qt::white);
    // Tagged before the text is set, so a change signal raised by the new text would be stored
    // under this row and not the cell's previous one.
    cell->setRow(row);
    const QString title = mainDataArray.value(row).title;
    cell->title->setText(title);
    platform::TextField *field = cell->textFild;
    field->setAccessibleName(title);
    field->setText(valueOf(row));
    field->setInputMethodHints(row == hotel::card::CardNumber || row == hotel::card::Ccv ? Qt::ImhDigitsOnly
                                   : row == hotel::card::DocumentNumber ? Qt::ImhPreferNumbers | Qt::ImhNoPredictiveText
                                                                        : Qt::ImhNone);
    // The security code is the card's secret: typed, it is never shown. Cells
    // are reused, so every other row sets the plain look back.
    field->setEchoMode(row == hotel::card::Ccv ? QLineEdit::Password : QLineEdit::Normal);
    // Replaced on every pass, because it captures the row by value; a rule left from an earlier
    // use would judge input by another row's limits.
    field->shouldChangeCharacters = [field, row](int start, int length, const QString &replacement) {
        return hotel::card::acceptsChange(row, field->textBeforeChange(), start, length, replacement);
    };
    return cell;
}

// The two choice rows open their pickers; a tap on another row just ends editing, which stores the
// text being typed.
void DBController::didSelectRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath)
{
    if (indexPath.row == hotel::card::DocumentType)
        chooseDocumentType();
    else if (indexPath.row == hotel::card::Expiry)
        showExpiryPicker();
    else
        endEditing();
}

// Editing ends first so that a half-typed field is in its row before the table reloads. The choice
// comes back later through the signal; until then the row keeps its old value.
void DBController::chooseDocumentType()
{
    endEditing();
    auto *pop = PopTableView::popView();
    pop->title_1()->setText(QStringLiteral("请选择证件类型"));
    pop->setDataSource(ui::documentTypes());
    pop->setSeleStr(valueOf(hotel::card::DocumentType));
    connect(pop, &PopTableView::popSelectedBlock, this, [this](const QString &type) {
        setValue(hotel::card::DocumentType, type);
        mainTableView->reloadData();
    });
}

// Builds the sheet afresh on each opening and slides it in from below. The cover pointer marks the
// picker as open, so a second tap does nothing while it is set, and it empties itself when the
// cover is destroyed.
void DBController::showExpiryPicker()
{
    endEditing();
    if (m_pickerCover)
        return;
    m_pickerCover = platform::Cover::show();
    if (!m_pickerCover)
        return;
    const int W = m_pickerCover->width();
    const int H = m_pickerCover->height();
    auto *panel = new platform::ColorView(Qt::white, m_pickerCover);
    panel->setObjectName(QStringLiteral("expiryPicker"));
    auto *title = new QLabel(QStringLiteral("时间选择"), panel);
    title->setAlignment(Qt::AlignCenter);
    styleLabel(title, QStringLiteral("#333333"));
    title->setGeometry(0, 0, W, 50);

    QStringList years;
    for (int year = FirstYear; year <= LastYear; ++year)
        years << hotel::card::yearText(year);
    QStringList months;
    for (int month = 1; month <= 12; ++month)
        months << QStringLiteral("%1月").arg(month);
    m_years = new ui::WheelColumn(panel);
    m_years->setAccessibleName(QStringLiteral("年"));
    m_years->setItems(years);
    m_years->setGeometry(0, 50, W / 2, 150);
    // The leading digits give the index: "2025年" becomes 2025 - 1900 = 125, and below "03月"
    // becomes 3 - 1 = 2. Both wheels are placed before their signals are connected, so placing
    // them does not run the handlers.
    m_years->setCurrentIndex(yearStr.left(4).toInt() - FirstYear);
    m_months = new ui::WheelColumn(panel);
    m_months->setAccessibleName(QStringLiteral("月"));
    m_months->setItems(months);
    // The month wheel takes the remainder, so an odd width leaves no gap: 375 splits into 187 and
    // 188.
    m_months->setGeometry(W / 2, 50, W - W / 2, 150);
    m_months->setCurrentIndex(monthStr.left(2).toInt() - 1);
    // Turning a wheel changes only the picker's own texts; the form's row is written in
    // confirmExpiry. After a cancel the row is untouched, while the next opening starts from the
    // last wheel position.
    connect(m_years, &ui::WheelColumn::currentIndexChanged, this, [this](int index) {
        yearStr = hotel::card::yearText(FirstYear + index);
        timeSelectedString = yearStr + monthStr;
    });
    connect(m_months, &ui::WheelColumn::currentIndexChanged, this, [this](int index) {
        monthStr = hotel::card::monthText(index + 1);
        timeSelectedString = yearStr + monthStr;
    });

    const QString buttonStyle = QStringLiteral("color:white;background:rgb(62,162,232);border-radius:5px;");
    auto *cancel = new QPushButton(QStringLiteral("取消"), panel);
    cancel->setStyleSheet(buttonStyle);
    cancel->setGeometry(30, 226, 80, 40);
    connect(cancel, &QPushButton::clicked, this, &DBController::closeExpiryPicker);
    auto *confirm = new QPushButton(QStringLiteral("确定"), panel);
    confirm->setStyleSheet(buttonStyle);
    confirm->setGeometry(W - 30 - 80, 226, 80, 40);
    connect(confirm, &QPushButton::clicked, this, &DBController::confirmExpiry);

    // Starts just below the cover's bottom edge. The slide lifts it by 315 of its 316 points, so
    // its last point stays below the edge.
    panel->setGeometry(0, H, W, PickerHeight);
    panel->show();
    platform::Animations::animate(platform::Animations::enabled(), panel, "geometry",
                                  QRect(0, H - PickerRise, W, PickerHeight), {}, SlideMs);
}

// Stores the joined text, such as "2025年03月", then closes the sheet and reloads so the row shows
// it.
void DBController::confirmExpiry()
{
    setValue(hotel::card::Expiry, timeSelectedString);
    closeExpiryPicker();
    mainTableView->reloadData();
}

// Slides the sheet out and then removes the cover. The member is cleared at the start, so a second
// tap during the slide finds nothing to close, and the picker can be opened again at once.
void DBController::closeExpiryPicker()
{
    platform::Cover *cover = m_pickerCover;
    m_pickerCover = nullptr;
    if (!cover)
        return;
    QWidget *panel = cover->findChild<QWidget *>(QStringLiteral("expiryPicker"));
    if (!panel) {
        cover->remove();
        return;
    }
    // The cover is held weakly, since it may be destroyed before the slide ends; the callback then
    // does nothing.
    platform::Animations::animate(
        platform::Animations::enabled(), panel, "geometry", QRect(0, cover->height(), panel->width(), panel->height()),
        [cover = QPointer(cover)] {
            if (cover)
                cover->remove();
        },
        SlideMs);
}

// Ending editing stores the text still in a field, so the check sees it. firstGap's message
// becomes the alert's title, and the page stays open with its rows as they are. An empty message
// means the list may go out, and it is emitted before the page is popped.
void DBController::save()
{
    endEditing();
    const QString gap = hotel::card::firstGap(mainDataArray);
    if (!gap.isEmpty()) {
        platform::Alert::show(gap, QString(), {});
        return;
    }
    emit DBuser(mainDataArray);
    if (navigationController())
        navigationController()->popViewControllerAnimated(true);
}
