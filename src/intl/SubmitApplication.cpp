#include "SubmitApplication.h"

#include "platform/Screen.h"

SubmitApplication::SubmitApplication(QObject *parent)
    : NoNavViewController(parent)
{
}

void SubmitApplication::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("国际机票"));
    m_rows = new pickers::RouteDateRows(this,
                                        {
                                            {QStringLiteral("出发城市"), QStringLiteral("北京"), QStringLiteral("5")},
                                            {QStringLiteral("到达城市"), QStringLiteral("东京"), QStringLiteral("4")},
                                        },
                                        QStringLiteral("出发日期"), {QStringLiteral("请选择出行日期"), 365, false});
    m_rows->layout(platform::Screen::width(), platform::Screen::height());
}
