/*
 * Runs the sliding panel that lists a stay's nights and their prices, serving as data source and
 * delegate of its own table. The owner fills the public fields first, because openAbove takes the
 * panel's height from day and the reloaded rows read day and the charge lists. Taps on the cover
 * and the hiding of the page both end in close(), the same call the owner can make. The flag
 * m_open ties these together: it decides whether closed() is emitted and whether the panel is
 * still visible once a slide down has ended.
 */
#include "DetailsOfChargesView.h"

#include "BookingWidgets.h"
#include "DetailsOfChargesViewCell.h"
#include "HotelDetailTexts.h"
#include "HotelFillInSetup.h"

#include "platform/Animations.h"
#include "platform/ColorView.h"
#include "platform/Cover.h"
#include "platform/Fonts.h"
#include "platform/Screen.h"
#include "platform/TableView.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>

#include <algorithm>

namespace {

void styleRowLabel(QLabel *label, const QString &color)
{
    label->setFont(platform::Fonts::system(14));
    label->setStyleSheet(QStringLiteral("color:%1;background:transparent;").arg(color));
}

} // namespace

DetailsOfChargesView::DetailsOfChargesView(QWidget *parent)
    : platform::ColorView(Qt::white, parent)
{
    setObjectName(QStringLiteral("DetailsOfChargesView"));
    setAccessibleName(QStringLiteral("费用明细"));
    const QString dark = QStringLiteral("#333333");
    detailed = hotel::detailLabel(this, QStringLiteral("detailed"), dark, 16);
    detailed->setText(QStringLiteral("费用明细"));
    detailed->setAlignment(Qt::AlignCenter);
    mainTableView = new platform::TableView(platform::TableView::Style::Plain, this);
    mainTableView->setObjectName(QStringLiteral("mainTableView"));
    mainTableView->setDataSource(this);
    mainTableView->setDelegate(this);
    pay = hotel::detailLabel(this, QStringLiteral("pay"), dark, 14);
    pay->setText(QStringLiteral("到店支付"));
    price = hotel::detailLabel(this, QStringLiteral("price"), QStringLiteral("#fd8231"), 14);
    price->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    resize(platform::Screen::width(), ClosedHeight);
}

// With 3 nights the rows take 3 * 44 = 132 and the chrome 134, so the panel is 266 high. On a
// screen 800 high the cap is 480, which 10 nights (574) would pass, so they get 480 and the table
// has to scroll. A negative count is taken as 0 and leaves the chrome alone.
int DetailsOfChargesView::openHeight(int nights, int screenHeight)
{
    return int(std::min(qreal(std::max(nights, 0) * RowHeight + OpenChrome), 0.6 * screenHeight));
}

void DetailsOfChargesView::openAbove(QWidget *footer)
{
    QWidget *page = footer ? footer->parentWidget() : nullptr;
    if (!page)
        return;
    // A new parent means a new starting frame just below the page's bottom edge, so that the slide
    // begins out of sight. Changing the parent also hides a widget in Qt, which is one reason for
    // the show() further down.
    if (parentWidget() != page) {
        setParent(page);
        page->installEventFilter(this);
        setGeometry(0, page->height(), page->width(), ClosedHeight);
    }
    // The guarded pointer turns null when the cover is deleted, and a new cover is then made;
    // otherwise the same one is shown again and the filter is not installed twice.
    if (!m_backView) {
        m_backView = platform::Cover::showIn(page);
        m_backView->setObjectName(QStringLiteral("backView"));
        m_backView->setAccessibleName(QStringLiteral("关闭费用明细"));
        m_backView->installEventFilter(this);
    }
    m_backView->setGeometry(0, 0, page->width(), footer->y());
    m_backView->show();
    // The cover is raised before the panel. In the reverse order it would lie over the panel and
    // take the clicks meant for it.
    m_backView->raise();
    show();
    raise();
    // Set before the slide starts: if the callback of an earlier close() still runs, it reads this
    // flag and leaves the panel visible.
    m_open = true;
    const int h = openHeight(day, platform::Screen::height());
    slideTo(QRect(0, footer->y() - h, page->width(), h));
    mainTableView->reloadData();
}

void DetailsOfChargesView::close()
{
    if (m_backView)
        m_backView->hide();
    // Remembered before the flag is cleared, so that closing a panel that is already closed parks
    // it again but emits nothing.
    const bool wasOpen = m_open;
    m_open = false;
    // Parked under the page it is hidden too, so that no reader hears it.
    if (QWidget *page = parentWidget())
        platform::Animations::animate(
            platform::Animations::enabled(), this, "geometry", QRect(0, page->height(), page->width(), ClosedHeight),
            [this] { setVisible(m_open); }, SlideMs);
    // Emitted here and not from the animation's callback, so a listener must not assume that the
    // panel has already reached its parking place.
    if (wasOpen)
        emit closed();
}

void DetailsOfChargesView::slideTo(const QRect &frame)
{
    platform::Animations::animate(platform::Animations::enabled(), this, "geometry", frame, {}, SlideMs);
}

bool DetailsOfChargesView::eventFilter(QObject *watched, QEvent *event)
{
    // The release is consumed here, while the page's hide event below is passed on after the panel
    // has closed.
    if (watched == m_backView && event->type() == QEvent::MouseButtonRelease) {
        close();
        return true;
    }
    // The page going away takes the panel down with it.
    if (watched == parentWidget() && event->type() == QEvent::Hide && m_open)
        close();
    return QWidget::eventFilter(watched, event);
}

int DetailsOfChargesView::numberOfRowsInSection(platform::TableView *, int)
{
    return std::max(day, 0);
}

platform::TableViewCell *DetailsOfChargesView::cellForRowAtIndexPath(platform::TableView *tableView,
                                                                     const platform::IndexPath &indexPath)
{
    // The cast holds as long as this identifier is used for this cell class alone.
    auto *cell = static_cast<DetailsOfChargesViewCell *>(
        tableView->dequeueReusableCellWithIdentifier(DetailsOfChargesViewCell::Identifier));
    if (!cell) {
        cell = new DetailsOfChargesViewCell;
        const QString dark = QStringLiteral("#333333");
        // Fonts and colours are set once, on a new cell; a reused one keeps them, while its texts
        // are written again on each call.
        styleRowLabel(cell->date, dark);
        styleRowLabel(cell->breakfast, dark);
        styleRowLabel(cell->numberRoom, dark);
        styleRowLabel(cell->price, QStringLiteral("#fd8231"));
    }
    // Agreement nights carry their own dates; ordinary ones count from check-in.
    const QList<hotel::ChargeRow> rows = daysListArray.isEmpty() ? hotel::ordinaryCharges(startDate, day, mainDataArray)
                                                                 : hotel::agreementCharges(daysListArray, day);
    // The list can be shorter than day; value() then gives a default row instead of reading past
    // the end.
    const hotel::ChargeRow row = rows.value(indexPath.row);
    cell->date->setText(row.date);
    cell->price->setText(row.price);
    cell->breakfast->setText(breakfast);
    cell->numberRoom->setText(numberRoom);
    return cell;
}

qreal DetailsOfChargesView::heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &)
{
    return RowHeight;
}

void DetailsOfChargesView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layout(width(), height());
}

void DetailsOfChargesView::layout(int W, int H)
{
    // At a height of 266 the title takes 44, the table 134 and the footer starts at 178. Below 132
    // the table shrinks to nothing and the footer stays under the title instead of sliding over
    // it.
    detailed->setGeometry(0, 0, W, TitleHeight);
    mainTableView->setGeometry(0, TitleHeight, W, std::max(0, H - TitleHeight - FooterHeight));
    const int footerTop = std::max(TitleHeight, H - FooterHeight);
    pay->setGeometry(15, footerTop, 100, 44);
    price->setGeometry(W - 215, footerTop, 200, 44);
}

// The total changes at once, but the rows show the new day and room count only after the table is
// reloaded, as openAbove does. The breakfast text and both charge lists are left untouched.
void DetailsOfChargesView::fill(const HotelFillInSetup &setup)
{
    const HotelFillInModel &record = setup.record();
    startDate = record.SDate;
    endDate = record.EDate;
    numberRoom = QStringLiteral("X %1间").arg(setup.rooms());
    day = hotel::nightsOf(record);
    price->setText(QStringLiteral("¥ %1").arg(setup.totalAmount));
}
