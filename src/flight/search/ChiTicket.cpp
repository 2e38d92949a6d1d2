#include "ChiTicket.h"

ChiTicket::ChiTicket(QObject *parent)
    : NoNavViewController(parent)
{
}

void ChiTicket::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("国内机票"));
}

