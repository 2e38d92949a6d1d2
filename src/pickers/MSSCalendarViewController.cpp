/*
 * Runs the range calendar page: it has the months built in the background, shows them in a grid
 * under a row of weekday names and turns taps into a start and an end day. viewDidLoad sets up the
 * grid and begins the first build; showFirstMonthsOnceDrawn shows those months and begins the
 * build of the rest, which append adds below. Cells and taps both read dataArray, which grows only
 * at its end, so a section number keeps its month. startDate and endDate hold local midnights in
 * seconds, 0 standing for a day not yet chosen.
 */
#include "MSSCalendarViewController.h"

#include "MSSCalendarCollectionReusableView.h"
#include "MSSCalendarCollectionViewCell.h"
#include "MSSCalendarManager.h"
#include "PickerView.h"
#include "platform/Accessibility.h"
#include "platform/Clock.h"
#include "platform/ColorView.h"
#include "platform/Fonts.h"
#include "platform/MainQueue.h"
#include "platform/Screen.h"
#include "ui/UIColorHex.h"

#include <QLabel>

#include <memory>
#include <utility>

namespace {

constexpr int WeekRowHeight = 40;
constexpr int TitleHeight = 50;

// Colours a label through its window-text role. The isBrushSet test matters: a label that merely
// inherits the same colour has not had it set, and would change with its parent's palette.
void paint(QLabel *label, const QColor &color)
{
    QPalette palette = label->palette();
    // A reused cell mostly keeps its colours: setting the same again costs a palette change.
    if (palette.isBrushSet(QPalette::Active, QPalette::WindowText) && palette.color(QPalette::WindowText) == color)
        return;
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

} // namespace

MSSCalendarViewController::MSSCalendarViewController(QObject *parent)
    : platform::ViewController(parent)
{
}

MSSCalendarViewController::~MSSCalendarViewController()
{
    // The pop-up is a child of the window, not of this page's view, so it would outlive the page
    // if not deleted here.
    if (m_popView)
        m_popView->deleteLater();
}

QWidget *MSSCalendarViewController::loadView()
{
    auto *view = new PickerView(Qt::white);
    view->onResize = [this](int W, int H) { layout(W, H); };
    return view;
}

void MSSCalendarViewController::viewDidLoad()
{
    platform::ViewController::viewDidLoad();
    const int W = platform::Screen::width();
    // Whole-number arithmetic: a screen 375 wide gives 54, one 414 wide gives 59. The weekday row
    // and layout() use the same formula, which keeps names and days in line.
    const int w = W * 54 / 375;
    auto *layoutObject = new platform::CollectionViewFlowLayout;
    layoutObject->itemSize = QSizeF(w, W * 60 / 375);
    layoutObject->minimumInteritemSpacing = 0;
    layoutObject->minimumLineSpacing = 0;
    layoutObject->headerReferenceSize = QSizeF(W, TitleHeight);
    m_collectionView = new platform::CollectionView(layoutObject, view());
    m_collectionView->registerClass(QStringLiteral("cell"), [] { return new MSSCalendarCollectionViewCell; });
    m_collectionView->registerClass(QStringLiteral("header"), [] { return new MSSCalendarCollectionReusableView; });
    m_collectionView->setDataSource(this);
    m_collectionView->setDelegate(this);
    // The pop-up's place is fixed in the window when it is made, so it would stay behind while its
    // day scrolled away.
    connect(m_collectionView, &platform::CollectionView::willBeginDragging, this, [this] { removePopView(); });
    currentDate = platform::Clock::now();
    layout(view()->width(), view()->height());
    // Watches for the view's first paint, which showFirstMonthsOnceDrawn waits for.
    view()->installEventFilter(this);
    initDataSource();
}

void MSSCalendarViewController::layout(int W, int H)
{
    Q_UNUSED(H);
    const int SW = platform::Screen::width();
    const int SH = platform::Screen::height();
    const int w = SW * 54 / 375;
    // Either may still be missing: a resize can come before viewDidLoad has made the grid, and the
    // weekday row is made only in show().
    if (m_weekRow)
        m_weekRow->setGeometry(0, 0, W, WeekRowHeight);
    // The width is seven cells exactly, not the screen's: at 375 that is 378, and a view of 375
    // would have no room for the seventh day of a week.
    if (m_collectionView)
        m_collectionView->setGeometry(0, WeekRowHeight, 7 * w, SH - 64 - WeekRowHeight);
}

void MSSCalendarViewController::initDataSource()
{
    // The months the screen opens on come first and show while the rest are built.
    auto manager = std::make_shared<MSSCalendarManager>(showChineseHoliday, showChineseCalendar, startDate);
    auto first = std::make_shared<QList<MSSCalendarHeaderModel>>();
    // Copied, so the job works on its own values and does not read the page's fields while it
    // runs; the shared pointers keep the manager and the list alive until it is done.
    const int count = limitMonth;
    const int placement = type;
    platform::MainQueue::background(
        [manager, first, count, placement] {
            *first = manager->monthsOfDataSource(count, placement, 0, manager->monthsToOpenOn(count, placement));
        },
        this,
        [this, manager, first] {
            m_manager = manager;
            m_firstMonths = std::move(*first);
            showFirstMonthsOnceDrawn();
        });
}

// Called both when the first months are ready and after the first paint; whichever comes second
// gets past the test.
void MSSCalendarViewController::showFirstMonthsOnceDrawn()
{
    // Building the days' cells takes longer than a frame: the page's first
    // frame (a tap's slide beginning) comes first, the days in the next. A
    // page not on screen is drawn no sooner for waiting.
    if (!m_firstMonths || !(m_drawn || !view()->isVisible()))
        return;
    // Empties m_firstMonths, so a further call stops at the test above and the months are not
    // shown twice.
    const QList<MSSCalendarHeaderModel> first = *std::exchange(m_firstMonths, std::nullopt);
    // startIndexPath is copied here, before the next job starts using the same manager.
    show(first, m_manager->startIndexPath);
    auto rest = std::make_shared<QList<MSSCalendarHeaderModel>>();
    const int count = limitMonth;
    const int placement = type;
    // The second stretch begins where the first ended, so its sections are numbered on from there.
    const int from = int(first.size());
    platform::MainQueue::background([manager = m_manager, rest, count, placement,
                                     from] { *rest = manager->monthsOfDataSource(count, placement, from, count); },
                                    this, [this, rest] { append(*rest); });
}

bool MSSCalendarViewController::eventFilter(QObject *watched, QEvent *event)
{
    // One paint is enough, so the filter takes itself off. The event still goes on to the base
    // class and the view is painted as usual.
    if (watched == view() && event->type() == QEvent::Paint) {
        m_drawn = true;
        view()->removeEventFilter(this);
        // Once the frame this paint is part of is out.
        platform::MainQueue::async(this, [this] { showFirstMonthsOnceDrawn(); });
    }
    return platform::ViewController::eventFilter(watched, event);
}

void MSSCalendarViewController::show(const QList<MSSCalendarHeaderModel> &months,
                                     std::optional<platform::IndexPath> startIndexPath)
{
    dataArray += months;
    addWeakView();
    m_collectionView->reloadData();
    // The start day's month comes first; without one, type 1 and type 0 open on the current month
    // and type 2 stays at the top. monthsToOpenOn has made sure that the month wanted is already
    // in this first stretch.
    if (startIndexPath) {
        m_collectionView->scrollToItemAtIndexPath(*startIndexPath);
    } else if (type == 1 && limitMonth > 0) {
        // The current month's position in a list of type 1, as in monthsToOpenOn: 2 of 6 months.
        m_collectionView->scrollToItemAtIndexPath({(limitMonth - 1) / 2, 0});
    } else if (type == 0 && !dataArray.isEmpty()) {
        // For type 0 the first stretch is the whole list, so its last month is the current one.
        const int last = int(dataArray.size()) - 1;
        // The month's first row at the top, its title above the view.
        m_collectionView->scrollToItemAtIndexPath({last, 0});
        m_collectionView->setContentOffset(m_collectionView->contentOffset() + QPointF(0, TitleHeight));
    }
    m_showsDays = true;
}

void MSSCalendarViewController::append(const QList<MSSCalendarHeaderModel> &months)
{
    // Nothing is left to add when the first stretch covered the list, yet loading counts as
    // finished all the same.
    if (!months.isEmpty()) {
        dataArray += months;
        m_collectionView->appendSections();
    }
    m_loaded = true;
}

void MSSCalendarViewController::addWeakView()
{
    // The row is built once, however often months are shown.
    if (m_weekRow)
        return;
    const int W = platform::Screen::width();
    const int w = W * 54 / 375;
    m_weekRow = new platform::ColorView(ui::colorWithHexString(QStringLiteral("#ebebeb")), view());
    // Sunday first, matching week 0 of the day cells; positions 0 and 6 are therefore the weekend
    // and drawn red.
    const QStringList names = {"日", "一", "二", "三", "四", "五", "六"};
    for (int i = 0; i < names.size(); ++i) {
        auto *label = new QLabel(names[i], m_weekRow);
        label->setGeometry(i * w, 0, w, WeekRowHeight);
        label->setAlignment(Qt::AlignCenter);
        QFont font = platform::Fonts::system(16);
        font.setBold(true);
        label->setFont(font);
        paint(label, ui::colorWithHexString(i == 0 || i == 6 ? QStringLiteral("#ff3333") : QStringLiteral("#333333")));
    }
    m_weekRow->setGeometry(0, 0, view()->width(), WeekRowHeight);
    m_weekRow->show();
}

int MSSCalendarViewController::numberOfSections(platform::CollectionView *)
{
    return int(dataArray.size());
}

int MSSCalendarViewController::numberOfItemsInSection(platform::CollectionView *, int section)
{
    // value() gives an empty month for a section out of range, hence 0 items.
    return int(dataArray.value(section).calendarItemArray.size());
}

// Decides whether a tap may choose a day. Blanks are refused and today is accepted; an earlier day
// is accepted only while beforeTodayCanTouch is false, a later one only while afterTodayCanTouch
// is false. The day's type must also agree with currentDate, since the manager read the clock
// separately.
bool MSSCalendarViewController::canTouch(const MSSCalendarModel &day) const
{
    if (day.day <= 0)
        return false;
    const QDate date(day.year, day.month, day.day);
    const QDate today = currentDate.date();
    if (date == today)
        return true;
    if (date < today)
        return day.type == 1 && !beforeTodayCanTouch;
    return day.type == 2 && !afterTodayCanTouch;
}

platform::CollectionViewCell *MSSCalendarViewController::cellForItemAtIndexPath(
    platform::CollectionView *collectionView, const platform::IndexPath &indexPath)
{
    const MSSCalendarModel day = dataArray.value(indexPath.section).calendarItemArray.value(indexPath.row);
    // A blank before the 1st shows nothing, so it has no cell for a reader to find.
    if (day.day <= 0)
        return nullptr;
    auto *cell = collectionView->dequeueReusable<MSSCalendarCollectionViewCell>(QStringLiteral("cell"));
    if (!cell)
        return nullptr;
    // Each label's colour is settled first and set once.
    QColor dateColor = Qt::black;
    QColor subColor(29, 154, 180);
    QString dateText = QString::number(day.day);
    QString subText = showChineseCalendar ? day.chineseCalendar : QString();
    bool selected = false;
    // The range goes before weekend and festival looks: with the 3rd and the 6th chosen, those two
    // read 开始 and 结束, while the 4th and 5th are marked but keep their lunar text. With no end
    // chosen endDate is 0, so no day falls between.
    if (day.dateInterval == startDate) {
        selected = true;
        dateColor = Qt::white;
        subText = QStringLiteral("开始");
    } else if (day.dateInterval == endDate) {
        selected = true;
        dateColor = Qt::white;
        subText = QStringLiteral("结束");
    } else if (day.dateInterval > startDate && day.dateInterval < endDate) {
        selected = true;
        dateColor = Qt::white;
    } else {
        if (day.week == 0 || day.week == 6)
            dateColor = subColor = ui::colorWithHexString(QStringLiteral("#ff3333"));
        // A festival's name, or 今天, takes the place of the day number; its colour, if wanted,
        // overrides the weekend red.
        if (!day.holiday.isEmpty()) {
            dateText = day.holiday;
            if (showHolidayDifferentColor)
                dateColor = subColor = QColor::fromRgbF(1, 0.5, 0);
        }
    }
    const QDate date(day.year, day.month, day.day);
    // Tested last, so a past day is grey whatever was settled above, even inside the range.
    if (date < currentDate.date())
        dateColor = subColor = QColor(150, 150, 150);
    // A reused cell still carries its former day, so texts, colours, selection and tapping are all
    // set anew, empty texts included.
    cell->dateLabel->setText(dateText);
    paint(cell->dateLabel, dateColor);
    cell->subLabel->setText(subText);
    paint(cell->subLabel, subColor);
    cell->setIsSelected(selected);
    cell->acceptsTaps = canTouch(day);
    // A reader hears a day a tap chooses as a choice of the range, and a day
    // no tap can choose (one gone by, drawn grey) by its texts alone.
    platform::Accessibility::setChoice(
        cell,
        cell->acceptsTaps ? std::optional(platform::Accessibility::Choice{cell->isSelected(), true}) : std::nullopt);
    return cell;
}

platform::CollectionReusableView *MSSCalendarViewController::viewForSupplementaryElement(
    platform::CollectionView *collectionView, platform::CollectionViewLayoutAttributes::Kind kind, int section)
{
    if (kind != platform::CollectionViewLayoutAttributes::Kind::Header)
        return nullptr;
    auto *header = collectionView->dequeueReusable<MSSCalendarCollectionReusableView>(QStringLiteral("header"));
    if (header)
        header->headerLabel->setText(dataArray.value(section).headerText);
    return header;
}

void MSSCalendarViewController::didSelectItemAtIndexPath(platform::CollectionView *,
                                                         const platform::IndexPath &indexPath)
{
    chooseItemAtIndexPath(indexPath);
}

// Moves the range on by one tap. Say the 10th is tapped first and becomes the start; the 8th, not
// being later, replaces it; the 12th then completes 8 to 12; a further tap on the 9th starts over
// with no end.
void MSSCalendarViewController::chooseItemAtIndexPath(const platform::IndexPath &indexPath)
{
    const MSSCalendarModel day = dataArray.value(indexPath.section).calendarItemArray.value(indexPath.row);
    if (!canTouch(day))
        return;
    const qint64 tapped = day.dateInterval;
    bool complete = false;
    if (startDate == 0) {
        startDate = tapped;
        // startDate has to be set before this call, because the pop-up's text is made from it.
        showPopViewWithIndexPath(indexPath);
    } else if (endDate < 1) {
        // Strictly later: tapping the start day again leaves it the start and does not make a
        // range of one day.
        if (tapped > startDate) {
            endDate = tapped;
            complete = true;
        } else {
            startDate = tapped;
            showPopViewWithIndexPath(indexPath);
        }
    } else {
        startDate = tapped;
        endDate = 0;
        showPopViewWithIndexPath(indexPath);
    }
    m_collectionView->reloadData();
    // Told last, when both dates are settled and the grid has been asked to show them.
    if (complete && delegate)
        delegate->calendarViewConfirmClickWithStartDate(startDate, endDate);
}

void MSSCalendarViewController::showPopViewWithIndexPath(const platform::IndexPath &indexPath)
{
    if (!showAlertView)
        return;
    // The former pop-up goes even if no new one can be shown for lack of a cell.
    removePopView();
    auto *cell = qobject_cast<MSSCalendarCollectionViewCell *>(m_collectionView->cellForItemAtIndexPath(indexPath));
    if (!cell)
        return;
    // Rows count the blanks before the 1st, so the remainder is the weekday column. In the outer
    // columns the bubble extends towards the middle of the page, so it is not cut off at the side.
    const int column = indexPath.row % 7;
    const auto arrow = column == 0 ? MSSCalendarPopView::Left
        : column == 6              ? MSSCalendarPopView::Right
                                   : MSSCalendarPopView::Middle;
    m_popView = new MSSCalendarPopView(cell->dateLabel, arrow);
    m_popView->setTopLabelText(QStringLiteral("请选择%1日期").arg(QStringLiteral("结束")));
    m_popView->setBottomLabelText(
        QDateTime::fromSecsSinceEpoch(startDate).date().toString(QStringLiteral("MM月dd日开始")));
    m_popView->showWithAnimation();
}

void MSSCalendarViewController::removePopView()
{
    if (m_popView) {
        // Hidden now, because deleteLater acts only once control is back in the event loop.
        m_popView->hide();
        m_popView->deleteLater();
        m_popView = nullptr;
    }
}

void MSSCalendarViewController::viewWillDisappear(bool animated)
{
    platform::ViewController::viewWillDisappear(animated);
    // Being a child of the window, the pop-up would otherwise stay over the next page.
    removePopView();
}
