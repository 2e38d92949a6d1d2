/*
 * Runs a filter sheet that slides up from the bottom, with three columns of choices: departure
 * time, cabin and airline. Each column has a confirmed selection and a working one. open() copies
 * the confirmed into the working, taps change only the working, and selectFinishClick() copies
 * them back and reports them. Cancelling therefore loses nothing that was confirmed.
 * m_tableViewType decides which rows and which working selection the table uses, and row 0 of a
 * column stands for no choice made there.
 */
#include "AP_MZSiftTableView.h"

#include "AP_MZSiftTableViewCell.h"

#include "platform/Animations.h"
#include "platform/ImageView.h"
#include "platform/NotificationCenter.h"
#include "platform/Preferences.h"
#include "platform/Screen.h"
#include "platform/SegmentedControl.h"
#include "platform/TabGroup.h"
#include "platform/TableView.h"
#include "ui/UIColorHex.h"

#include <QPushButton>

namespace {

const QColor kGrey(235, 235, 235);

QPushButton *plainButton(const QString &title, QWidget *parent)
{
    auto *b = new QPushButton(title, parent);
    b->setFlat(true);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

void paint(QPushButton *button, const QColor &color)
{
    // The column buttons are held in guarded pointers, which turn null when a button is destroyed.
    if (!button)
        return;
    button->setStyleSheet(QStringLiteral("QPushButton{background:%1;color:#333333;border:none;}").arg(color.name()));
}

} // namespace

AP_MZSiftTableView::AP_MZSiftTableView(QWidget *parent)
    : platform::ColorView(kGrey, parent)
{
    setObjectName(QStringLiteral("AP_MZSiftTableView"));

    // The columns switch the list beside them, as tabs do.
    m_columns = new platform::TabGroup(this);
    datebtnone = new platform::SegmentButton(QStringLiteral("起飞时段"), m_columns);
    datebtntwo = new platform::SegmentButton(QStringLiteral("舱位"), m_columns);
    datebtnthree = new platform::SegmentButton(QStringLiteral("航空公司"), m_columns);
    // The tag is the column's number; the click handler reads it back as both the table type and
    // the tab index.
    datebtnone->setProperty("tag", 0);
    datebtntwo->setProperty("tag", 1);
    datebtnthree->setProperty("tag", 2);
    for (QPushButton *b : {datebtnone.data(), datebtntwo.data(), datebtnthree.data()}) {
        m_columns->addTab(b);
        connect(b, &QPushButton::clicked, this, [this, b] { leftButtonClickCutTbaleViewDataSource(b); });
    }

    cancelButton = plainButton(QStringLiteral("取消"), this);
    expelButton = plainButton(QStringLiteral("重置"), this);
    certainButton = plainButton(QStringLiteral("确定"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    expelButton->setObjectName(QStringLiteral("expelButton"));
    certainButton->setObjectName(QStringLiteral("certainButton"));
    const int W = platform::Screen::width();
    // The word stands in from the left edge on every phone, by the width's share.
    const int inset = W == 320 ? 60 : qRound(W * 40.0 / 375);
    cancelButton->setStyleSheet(
        QStringLiteral("QPushButton{padding-left:%1px;text-align:left;border:none;}").arg(inset));
    connect(cancelButton, &QPushButton::clicked, this, [this] { cancelClick(); });
    connect(expelButton, &QPushButton::clicked, this, [this] { resumeDefault(); });
    connect(certainButton, &QPushButton::clicked, this, [this] { selectFinishClick(); });
    // Read as drawn: the bar of buttons along the top, then the columns and
    // the list beside them (none covers another).
    m_columns->raise();

    intr = int(platform::Preferences::standard().integerForKey(QStringLiteral("self.footerView")));
    tableView = new platform::TableView(platform::TableView::Style::Plain, this);
    tableView->setDataSource(this);
    tableView->setDelegate(this);
    tableView->setTableFooterView(new QWidget);
    // Both calls need the columns and the table in place, since they select a tab and reload the
    // rows.
    paintColumnButtons(0);
    setTableViewType(0);
}

void AP_MZSiftTableView::presentView()
{
    const int W = platform::Screen::width(), H = platform::Screen::height();
    hide();
    // The sheet starts just below the screen and moves up to the middle: on a height of 667, from
    // 667 to 333.
    setGeometry(0, H, W, H / 2 + 64);
    platform::Animations::animate(true, this, "geometry", QRect(0, H / 2, W, H / 2 + 64), {}, 800);
}

void AP_MZSiftTableView::open(const QStringList &times, const QStringList &cabins,
                              const std::optional<QString> &presetCabin, const std::optional<QString> &presetAirline)
{
    // These marks belong to one opening; dismissView() adds up two of them to tell how the sheet
    // was left.
    cancel = resume = select = 0;
    selectDateDataSource = selectDate;
    selectPlaceDataSource = selectPlaceData;
    selectCompanyDataSource = selectCompanyData;
    // Presets join the working selection only, so they are forgotten if the user cancels.
    if (presetCabin)
        selectPlaceDataSource.append(*presetCabin);
    if (presetAirline)
        selectCompanyDataSource.append(*presetAirline);
    intr = 0;
    dateDataSource = times;
    presentView();
    setTableViewType(0);
    paintColumnButtons(0);
    // The time column is the one on show, so the cabins can be set after the reload; switching to
    // their column reloads the table.
    placeDataSource = cabins;
}

// Fills in the airline column separately from open(), and moves the sheet to 64 above the middle.
// The names begin with the row for no choice, which has no code, so codes are one place behind
// names.
void AP_MZSiftTableView::showAirlines(const QStringList &names, const QStringList &codes)
{
    companyDataSource = names;
    imageArray = codes;
    tableView->reloadData();
    const int W = platform::Screen::width(), H = platform::Screen::height();
    platform::Animations::animate(true, this, "geometry", QRect(0, H / 2 - 64, W, H / 2), {}, 500);
}

void AP_MZSiftTableView::dismissView()
{
    // A reset counts 2 and a confirmation 3, so the notification goes out only when the sheet was
    // reset and then confirmed. A reset followed by cancel gives 2 and stays silent.
    if (resume + select == 5)
        platform::NotificationCenter::defaultCenter().postNotification(QStringLiteral("dismissView"), this);
    const int W = platform::Screen::width(), H = platform::Screen::height();
    platform::Animations::animate(
        true, this, "geometry", QRect(0, H, W, H / 2), [this] { hideOffThePage(); }, 1000);
    btnNum = 0;
}

void AP_MZSiftTableView::hideOffThePage()
{
    // Parked under the page it is hidden too, so that no reader hears it;
    // an opening since the slide began keeps it.
    if (parentWidget() && y() >= parentWidget()->height())
        hide();
}

void AP_MZSiftTableView::setTableViewType(int type)
{
    m_tableViewType = type;
    tableView->reloadData();
}

void AP_MZSiftTableView::paintColumnButtons(int shown)
{
    const QPointer<QPushButton> buttons[] = {datebtnone, datebtntwo, datebtnthree};
    for (int i = 0; i < 3; ++i)
        paint(buttons[i], i == shown ? QColor(Qt::white) : kGrey);
    m_columns->setSelectedIndex(shown);
}

void AP_MZSiftTableView::leftButtonClickCutTbaleViewDataSource(QPushButton *button)
{
    const int tag = button ? button->property("tag").toInt() : 0;
    setTableViewType(tag);
    paintColumnButtons(tag);
}

void AP_MZSiftTableView::selectFinishClick()
{
    if (select == 0)
        select = 3;
    // The working choices become the confirmed ones before the callback runs, and the next open()
    // starts from them.
    selectDate = selectDateDataSource;
    selectPlaceData = selectPlaceDataSource;
    selectCompanyData = selectCompanyDataSource;
    if (selectFinish)
        selectFinish(selectDateDataSource, selectPlaceDataSource, selectCompanyDataSource, btnNum);
    // This comes after the callback because it sets btnNum back to 0, and the callback needs the
    // value that a reset left there.
    dismissView();
}

// Empties the working selections of all three columns and leaves the sheet open. The confirmed
// ones stay until the user confirms, so a cancel after this brings them back at the next open().
void AP_MZSiftTableView::resumeDefault()
{
    if (resume == 0)
        resume = 2;
    selectDateDataSource.clear();
    selectPlaceDataSource.clear();
    selectCompanyDataSource.clear();
    btnNum = 2;
    platform::NotificationCenter::defaultCenter().postNotification(QStringLiteral("removeAllObjects"), this);
    tableView->reloadData();
}

void AP_MZSiftTableView::cancelClick()
{
    if (cancel == 0)
        cancel = 1;
    // The working selections need no undoing here, as open() overwrites them.
    dismissView();
}

bool AP_MZSiftTableView::isArrayOfString(const QStringList &list, const QString &string)
{
    return list.contains(string);
}

// Returns a reference so that a tap changes the member itself. The cases must match those of
// rowsOfShownColumn(), or ticks and taps would apply to another column's choices.
QStringList &AP_MZSiftTableView::workingSelection()
{
    switch (m_tableViewType) {
    case 1:
        return selectPlaceDataSource;
    case 2:
        return selectCompanyDataSource;
    default:
        return selectDateDataSource;
    }
}

const QStringList &AP_MZSiftTableView::rowsOfShownColumn() const
{
    switch (m_tableViewType) {
    case 1:
        return placeDataSource;
    case 2:
        return companyDataSource;
    default:
        return dateDataSource;
    }
}

int AP_MZSiftTableView::numberOfRowsInSection(platform::TableView *, int)
{
    return int(rowsOfShownColumn().size());
}

qreal AP_MZSiftTableView::heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &)
{
    // Rows grow with the screen: 44 at a height of 667, about 48.6 at 736.
    return platform::Screen::height() * 44.0 / 667;
}

platform::TableViewCell *AP_MZSiftTableView::cellForRowAtIndexPath(platform::TableView *table,
                                                                   const platform::IndexPath &indexPath)
{
    auto *cell = qobject_cast<AP_MZSiftTableViewCell *>(
        table->dequeueReusableCellWithIdentifier(AP_MZSiftTableViewCell::Identifier));
    if (!cell)
        cell = new AP_MZSiftTableViewCell(this);
    // A reused cell may still carry the tick of its former row.
    cell->setTicked(false);
    const QStringList &rows = rowsOfShownColumn();
    const int r = indexPath.row;
    if (m_tableViewType == 2) {
        cell->integer = intr == 1 ? 0 : 1;
        cell->image->show();
        cell->setTitle(r < rows.size() ? rows.at(r) : QString());
        // Row 3 takes code 2, because row 0 has none. A missing code gives an empty string, and
        // with it an empty logo URL.
        const QString code = r == 0 ? QString() : imageArray.value(r - 1);
        cell->setImg(code, code.isEmpty() || !logoOf ? QUrl() : logoOf(code));
    } else {
        cell->integer = 0;
        cell->image->hide();
        cell->setTitle(r < rows.size() ? rows.at(r) : QString());
    }
    const QStringList &selection = workingSelection();
    // Choices are matched by their text. Row 0 is ticked for as long as nothing in its column is
    // chosen.
    if (isArrayOfString(selection, cell->title()) || (r == 0 && selection.isEmpty()))
        cell->setTicked(true);
    return cell;
}

void AP_MZSiftTableView::didSelectRowAtIndexPath(platform::TableView *table, const platform::IndexPath &indexPath)
{
    table->deselectRowAtIndexPath(indexPath, true);
    const QStringList &rows = rowsOfShownColumn();
    if (indexPath.row < 0 || indexPath.row >= rows.size())
        return;
    QStringList &selection = workingSelection();
    // Row 0 drops the choices of the shown column only; the other two columns keep theirs.
    if (indexPath.row == 0) {
        platform::NotificationCenter::defaultCenter().postNotification(QStringLiteral("cancelAllSelectState"), this);
        // The cast yields null if the table has no such cell to give, and then the tick is
        // skipped.
        if (auto *first = qobject_cast<AP_MZSiftTableViewCell *>(table->cellForRowAtIndexPath(indexPath)))
            first->setTicked(true);
        selection.clear();
        return;
    }
    const QString title = rows.at(indexPath.row);
    // A second tap takes the choice back. A preset that was already confirmed is in the list
    // twice, and removeAll() takes out both.
    if (selection.contains(title))
        selection.removeAll(title);
    else
        selection.append(title);
    // The reload works out every tick anew, including that of row 0, which depends on whether the
    // selection is now empty.
    table->reloadData();
}

void AP_MZSiftTableView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layout(width(), height());
}

void AP_MZSiftTableView::layout(int w, int h)
{
    const int bar = 44;
    const int column = w / 4;
    cancelButton->setGeometry(0, 0, w / 3, bar);
    expelButton->setGeometry(w / 3, 0, w / 3, bar);
    // The last button takes the remainder of the division: a width of 320 gives 106, 106 and 108.
    certainButton->setGeometry(2 * w / 3, 0, w - 2 * w / 3, bar);
    m_columns->setGeometry(0, bar, column, 3 * bar);
    const QPointer<QPushButton> buttons[] = {datebtnone, datebtntwo, datebtnthree};
    for (int i = 0; i < 3; ++i)
        if (buttons[i])
            buttons[i]->setGeometry(0, i * bar, column, bar);
    // The list keeps a height of 0 while the sheet is lower than its bar.
    tableView->setGeometry(column, bar, w - column, qMax(0, h - bar));
}
