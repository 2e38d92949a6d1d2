#include "ChiHotel.h"

ChiHotel::ChiHotel(QObject *parent)
    : NoNavViewController(parent)
{
}

void ChiHotel::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("国内酒店"));
}

