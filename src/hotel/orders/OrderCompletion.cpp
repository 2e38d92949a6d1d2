#include "OrderCompletion.h"

#include "ui/OrderFinishedNotification.h"

OrderCompletion::OrderCompletion(QObject *parent)
    : NoNavViewController(parent)
{
}

void OrderCompletion::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("提交成功"));
}

void OrderCompletion::finish()
{
    ui::postOrderFinished();
}
