#include "AP_MakeSureTheOrder.h"

#include "ui/OrderFinishedNotification.h"

AP_MakeSureTheOrder::AP_MakeSureTheOrder(QObject *parent)
    : NoNavViewController(parent)
{
}

void AP_MakeSureTheOrder::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("预订成功"));
}

void AP_MakeSureTheOrder::finish()
{
    ui::postOrderFinished();
}
