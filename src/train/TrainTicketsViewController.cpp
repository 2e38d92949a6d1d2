#include "TrainTicketsViewController.h"

#include "platform/Screen.h"

TrainTicketsViewController::TrainTicketsViewController(QObject *parent)
    : NoNavViewController(parent)
{
}

void TrainTicketsViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("火车票"));
    m_rows = new pickers::RouteDateRows(this,
                                        {
                                            {QStringLiteral("出发站"), QStringLiteral("北京"), QStringLiteral("1")},
                                            {QStringLiteral("到达站"), QStringLiteral("上海"), QStringLiteral("1")},
                                        },
                                        QStringLiteral("出发日期"), {QStringLiteral("日历"), 60, true});
    m_rows->layout(platform::Screen::width(), platform::Screen::height());
}
