/*
 * Builds the journey row once, with sample texts in its labels, and later replaces the texts for
 * each journey. The constructor runs loadUI, which makes the labels and the stops button and sets
 * their frames from the screen width. journeyRow is the way in for a table: it takes a cell
 * waiting for reuse or makes a new one, then hands the journey's fields to showJourney. A tap on
 * the button goes out as a signal, which journeyRow has tied to the opening of the stops page.
 */
#include "train_OrderOneTableViewCell.h"

#include "TrainListRows.h"
#include "TrainOrderTexts.h"
#include "train_numViewController.h"

#include "platform/Fonts.h"
#include "platform/Images.h"
#include "platform/Screen.h"
#include "platform/TableView.h"
#include "platform/ViewController.h"
#include "ui/Button.h"

#include <QLabel>
#include <QPointer>

namespace {

// Callers pass the horizontal alignment alone; the vertical centring is added here.
QLabel *label(QWidget *parent, const QString &name, qreal size, const QString &color, Qt::Alignment alignment,
              const QString &text)
{
    auto *out = new QLabel(text, parent);
    out->setObjectName(name);
    out->setFont(platform::Fonts::system(size));
    out->setAlignment(alignment | Qt::AlignVCenter);
    out->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(color));
    return out;
}

} // namespace

train_OrderOneTableViewCell::train_OrderOneTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : platform::TableViewCell(Style::Default, reuseIdentifier, parent)
{
    setSelectionStyle(SelectionStyle::None);
    loadUI();
}

void train_OrderOneTableViewCell::loadUI()
{
    const qreal W = platform::Screen::width();
    // Fonts and widths grow with the screen, while heights and the 15-point side margins stay
    // fixed. On a width of 414, u is 1.104, so a width of 100 * u comes to about 110.
    const qreal u = W / 375.0;
    QWidget *content = contentView();
    const QString dark = QStringLiteral("#333333");
    train_One_numLab = label(content, QStringLiteral("train_One_numLab"), 14 * u, dark, Qt::AlignLeft, "G1");
    train_One_numLab->setGeometry(QRectF(15, 15, 100 * u, 18).toRect());
    train_One_dateLab = label(content, QStringLiteral("train_One_dateLab"), 14 * u, dark, Qt::AlignRight,
                              QStringLiteral("2027年01月01日 周五 开"));
    train_One_dateLab->setGeometry(QRectF(W - 15 - 225 * u, 15, 225 * u, 18).toRect());
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: 15 + 18 gives bottom()
    // 32, the edge is at 33, and the stations start at 41.
    const qreal stationTop = train_One_numLab->geometry().bottom() + 1 + 8;
    train_One_startLab =
        label(content, QStringLiteral("train_One_startLab"), 22 * u, dark, Qt::AlignLeft, QStringLiteral("北京南"));
    train_One_startLab->setGeometry(QRectF(15, stationTop, 110 * u, 30).toRect());
    train_One_startDateLab =
        label(content, QStringLiteral("train_One_startDateLab"), 16 * u, dark, Qt::AlignLeft, QStringLiteral("07:00"));
    train_One_startDateLab->setGeometry(QRectF(15, stationTop + 30 + 8, 60 * u, 20).toRect());
    train_One_stoppingBtn = new ui::Button(content);
    train_One_stoppingBtn->setObjectName(QStringLiteral("train_One_stoppingBtn"));
    train_One_stoppingBtn->setAccessibleName(QStringLiteral("经停"));
    train_One_stoppingBtn->setImage(platform::Images::named(QStringLiteral("icon_jingting_active")));
    // On a width of 375 the button spans 137.5 to 237.5, between the start station, which ends at
    // 125, and the arrival station, which begins at 250.
    train_One_stoppingBtn->setGeometry(QRectF((W - 100 * u) / 2, stationTop, 100 * u, 30).toRect());
    // The number is read from the label at the tap, not captured here, because a reused cell goes
    // on to show other trains.
    connect(train_One_stoppingBtn, &QPushButton::clicked, this,
            [this] { emit trainStopping_Action(train_One_numLab->text()); });
    train_One_TimeLabe = label(content, QStringLiteral("train_One_TimeLabe"), 12 * u, QStringLiteral("#6d6d6d"),
                               Qt::AlignHCenter, QStringLiteral("4小时30分"));
    train_One_TimeLabe->setGeometry(QRectF((W - 150 * u) / 2, stationTop + 30 + 5, 150 * u, 18).toRect());
    train_One_arriveLab =
        label(content, QStringLiteral("train_One_arriveLab"), 22 * u, dark, Qt::AlignRight, QStringLiteral("上海虹桥"));
    train_One_arriveLab->setGeometry(QRectF(W - 110 * u - 15, stationTop, 110 * u, 30).toRect());
    train_One_arriveDateLab = label(content, QStringLiteral("train_One_arriveDateLab"), 16 * u, dark, Qt::AlignRight,
                                    QStringLiteral("11:30"));
    // Both times end at 41 + 38 + 20 = 99 points on every screen width, so a lower row would cut
    // them off.
    train_One_arriveDateLab->setGeometry(QRectF(W - 60 * u - 15, stationTop + 30 + 8, 60 * u, 20).toRect());
}

// Every text label is set on each call, even to an empty string, so neither the sample texts nor
// the previous journey show through in a reused cell.
void train_OrderOneTableViewCell::showJourney(const Journey &journey, const QDate &today)
{
    train_One_numLab->setText(journey.number);
    train_One_startLab->setText(journey.fromName);
    train_One_arriveLab->setText(journey.toName);
    train_One_startDateLab->setText(journey.fromTime);
    train_One_arriveDateLab->setText(journey.toTime);
    // An empty day leaves the label blank and never reaches journeyDay.
    train_One_dateLab->setText(journey.day.isEmpty() ? QString() : train::journeyDay(journey.day, today));
    train_One_TimeLabe->setText(train::durationText(journey.minutes));
}

train_OrderOneTableViewCell *train_OrderOneTableViewCell::journeyRow(platform::TableView *tableView,
                                                                     const train_OrderOne_Model &journey,
                                                                     const QDate &today, platform::ViewController *page)
{
    const QString identifier = QStringLiteral("train");
    // The cast is unchecked: within one table, the identifier "train" must belong to this class
    // alone.
    auto *cell = static_cast<train_OrderOneTableViewCell *>(tableView->dequeueReusableCellWithIdentifier(identifier));
    if (!cell) {
        cell = new train_OrderOneTableViewCell(identifier);
        // Connected only when the cell is made. Doing it on each call would add a connection at
        // every reuse, and one tap would then open the stops page several times. With the page as
        // context, the connection ends when the page is destroyed.
        connect(cell, &train_OrderOneTableViewCell::trainStopping_Action, page,
                [page](const QString &number) { train_numViewController::open(page, number); });
    }
    const train_OrderOne_Model &j = journey;
    // The values fill Journey by position and all are QString, so a swapped pair would still
    // compile. Names come before times here, unlike the field order of train_OrderOne_Model.
    cell->showJourney({j.number, j.F_name, j.T_name, j.F_time, j.T_time, j.IDATE, j.duration}, today);
    return cell;
}
