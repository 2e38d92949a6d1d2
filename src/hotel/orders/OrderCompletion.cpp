#include "OrderCompletion.h"

#include "ui/OrderFinishedNotification.h"
#include "ui/OrderSegmentIndex.h"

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
    // Set before posting: the post selects the orders tab, whose appearance reads it.
    ui::setOrderSegmentIndex(1);
    ui::postOrderFinished();
}
