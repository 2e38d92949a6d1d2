/*
 * Lays out five centred labels across the screen width once, when the cell is built, and later
 * fills them from one stop. showStop overwrites all five texts, so a reused cell keeps nothing of
 * its former stop.
 */
#include "train_shiftTableViewCell.h"

#include "platform/Fonts.h"
#include "platform/Screen.h"

#include <QLabel>

train_shiftTableViewCell::train_shiftTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : platform::TableViewCell(Style::Default, reuseIdentifier, parent)
{
    setSelectionStyle(SelectionStyle::None);
    loadUI();
}

void train_shiftTableViewCell::loadUI()
{
    const qreal W = platform::Screen::width();
    // Left to right order of the columns; the loop stores the label it creates through these
    // member addresses.
    QLabel **columns[] = {&train_numLab, &train_stationLab, &train_arriveLab, &train_goLab, &train_stayLab};
    for (int i = 0; i < 5; ++i) {
        auto *label = new QLabel(contentView());
        label->setFont(platform::Fonts::system(14));
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("color: #333333; background: transparent;"));
        // With W = 375 a column is 75 wide and the third one, i = 2, starts at 150.
        label->setGeometry(QRectF(i * W / 5, 0, W / 5, 44).toRect());
        *columns[i] = label;
    }
}

void train_shiftTableViewCell::showStop(const wayToSiteModel &stop)
{
    train_numLab->setText(stop.stationno);
    train_stationLab->setText(stop.name);
    train_arriveLab->setText(stop.arrtime);
    train_goLab->setText(stop.starttime);
    train_stayLab->setText(stop.interval);
    setAccessibleName(stop.name);
}
