#include "HotelControllerViewController.h"

HotelControllerViewController::HotelControllerViewController(QObject *parent)
    : NoNavViewController(parent)
{
}

void HotelControllerViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(m_titleName);
}
