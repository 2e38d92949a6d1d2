#include "MSSCalendarCollectionViewCell.h"

#include "platform/Fonts.h"
#include "platform/Screen.h"

MSSCalendarCollectionViewCell::MSSCalendarCollectionViewCell(QWidget *parent)
    : platform::CollectionViewCell(parent)
    , dateLabel(new MSSCircleLabel(this))
    , subLabel(new QLabel(this))
{
    dateLabel->setAlignment(Qt::AlignCenter);
    dateLabel->setFont(platform::Fonts::system(13));
    subLabel->setAlignment(Qt::AlignCenter);
    subLabel->setFont(platform::Fonts::system(10));
    // Inside the grid's viewport a label would take the text colour of its
    // base background; the page colours days through the window-text colour.
    dateLabel->setForegroundRole(QPalette::WindowText);
    subLabel->setForegroundRole(QPalette::WindowText);
}

void MSSCalendarCollectionViewCell::resizeEvent(QResizeEvent *event)
{
    platform::CollectionViewCell::resizeEvent(event);
    layout(width(), height(), platform::Screen::width());
}

void MSSCalendarCollectionViewCell::layout(int W, int H, int SW)
{
    const int top = int(SW * 10.0 / 375);
    const int h = H / 2 - top;
    dateLabel->setGeometry(0, top, W, h);
    subLabel->setGeometry(0, top + h, W, h);
}
