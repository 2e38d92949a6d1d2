#include "AP_OfferingHelpViewController.h"

AP_OfferingHelpViewController::AP_OfferingHelpViewController(QObject *parent)
    : ViewController(parent)
{
}

void AP_OfferingHelpViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    setTitle(QStringLiteral("订单"));
}

void AP_OfferingHelpViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    if (!m_todayBool)
        return;
    m_pageIndex = 1;
    m_filter = m_todayDic;
    if (onFilteredReload)
        onFilteredReload(m_filter);
}

void AP_OfferingHelpViewController::viewDidDisappear(bool animated)
{
    ViewController::viewDidDisappear(animated);
    m_todayBool = false;
}
