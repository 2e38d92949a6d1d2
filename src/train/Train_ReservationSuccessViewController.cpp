#include "Train_ReservationSuccessViewController.h"

#include "platform/Screen.h"
#include "ui/OrderFinishedNotification.h"
#include "ui/OrderSegmentIndex.h"

#include <QLabel>

Train_ReservationSuccessViewController::Train_ReservationSuccessViewController(QObject *parent)
    : NoLeftSlidViewController(parent)
{
}

void Train_ReservationSuccessViewController::viewDidLoad()
{
    NoLeftSlidViewController::viewDidLoad();
    setTitle(QStringLiteral("预订成功"));
    auto *content = new QLabel(contentStr, view());
    content->setObjectName(QStringLiteral("contentStr"));
    content->setAlignment(Qt::AlignCenter);
    content->setGeometry(0, 20, platform::Screen::width(), 30);
}

void Train_ReservationSuccessViewController::finish()
{
    // Set before posting: the post selects the orders tab, whose appearance reads it.
    ui::setOrderSegmentIndex(2);
    ui::postOrderFinished();
}
