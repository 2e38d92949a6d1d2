/*
 * Shows the stops of one train as a table under a fixed row of column titles. open creates the
 * page, gives it the train number and pushes it; viewDidLoad then builds the views and asks for
 * the timetable. The reply replaces wayToSiteModelArr, from which the cells are filled, and
 * decides whether the no-data picture appears.
 */
#include "train_numViewController.h"

#include "TrainRequests.h"
#include "train_shiftTableViewCell.h"

#include "platform/ColorView.h"
#include "platform/ImageView.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"
#include "platform/TableView.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

namespace {

const QString kCellId = QStringLiteral("train_StationCellID");
const QStringList kColumns{QStringLiteral("站序"), QStringLiteral("站名"), QStringLiteral("到时"),
                           QStringLiteral("发时"), QStringLiteral("停留")};

// Equal stretch and no spacing share the width evenly: five titles on 375 points get 75 each.
QHBoxLayout *columns(QWidget *row, const QStringList &texts, const QString &style)
{
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const QString &text : texts) {
        auto *label = new QLabel(text, row);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(style);
        layout->addWidget(label, 1);
    }
    return layout;
}

} // namespace

train_numViewController::train_numViewController(QObject *parent)
    : NoNavViewController(parent)
{
}

// Does nothing when the page is null or stands in no navigation controller.
void train_numViewController::open(platform::ViewController *from, const QString &number)
{
    if (!from || !from->navigationController())
        return;
    auto *stops = new train_numViewController;
    // The number has to be set before the push, since viewDidLoad reads it for the title and the
    // request and does not look again.
    stops->setTrain_shiftStr(number);
    from->navigationController()->pushViewController(stops, true);
}

void train_numViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(m_train_shiftStr);
    QWidget *root = view();
    m_columns = new platform::ColorView(QColor(235, 235, 235), root);
    m_columns->setObjectName(QStringLiteral("stopColumns"));
    columns(m_columns, kColumns, QStringLiteral("color:#079ceb;font-weight:bold;background:transparent;"));
    m_table = new platform::TableView(platform::TableView::Style::Plain, root);
    m_table->setObjectName(QStringLiteral("stops"));
    m_table->setDataSource(this);
    m_table->setDelegate(this);
    m_noData = new platform::ImageView(root);
    m_noData->setObjectName(QStringLiteral("noData"));
    m_noData->setAccessibleName(QStringLiteral("无数据"));
    m_noData->setImageNamed(QStringLiteral("无数据页面"));
    // Hidden until the reply arrives, so the picture does not appear while the stops are still
    // loading.
    m_noData->hide();
    root->installEventFilter(this);
    layout(platform::Screen::width(), qMax(1, root->height()));

    train::trainStops(m_train_shiftStr, this, [this](const net::Reply &reply) {
        auto read = train::readStops(reply);
        // Without a timetable the no-data picture shows, without a message.
        wayToSiteModelArr = read.succeeded() ? std::move(read.data) : QList<wayToSiteModel>{};
        // The list must be in place before the reload, because the cells read it by row. A failed
        // reply and an empty timetable both end here with an empty list.
        m_table->reloadData();
        m_noData->setVisible(wayToSiteModelArr.isEmpty());
        if (m_noData->isVisible())
            m_noData->raise();
    });
}

bool train_numViewController::eventFilter(QObject *watched, QEvent *event)
{
    // Only the height follows the view; the width is taken from the screen. The event is still
    // passed on to the base class.
    if (watched == view() && event->type() == QEvent::Resize)
        layout(platform::Screen::width(), view()->height());
    return NoNavViewController::eventFilter(watched, event);
}

// The title row takes the top 40 points and the table the rest, never less than 0. The picture is
// half the page each way and centred: for V = 600 it is 300 high and starts at 150.
void train_numViewController::layout(int W, int V)
{
    m_columns->setGeometry(0, 0, W, 40);
    m_table->setGeometry(0, 40, W, qMax(0, V - 40));
    m_noData->setGeometry(W / 4, (V - V / 2) / 2, W / 2, V / 2);
}

platform::TableViewCell *train_numViewController::cellForRowAtIndexPath(platform::TableView *table,
                                                                        const platform::IndexPath &indexPath)
{
    auto *cell = static_cast<train_shiftTableViewCell *>(table->dequeueReusableCellWithIdentifier(kCellId));
    if (!cell)
        cell = new train_shiftTableViewCell(kCellId);
    // at() requires a row inside the list, so the row count and wayToSiteModelArr have to agree.
    cell->showStop(wayToSiteModelArr.at(indexPath.row));
    return cell;
}
