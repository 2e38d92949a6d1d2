#pragma once

#include "ui/ViewController.h"

#include <QVariantMap>
#include <functional>

// The root of the orders tab. The home page's trip message hands it a
// filter: while the flag is set, each time the page is about to show it
// starts its list afresh with that filter; hiding the page clears the flag.
class AP_OfferingHelpViewController : public ViewController
{
    Q_OBJECT
public:
    explicit AP_OfferingHelpViewController(QObject *parent = nullptr);

    void setTodayDic(const QVariantMap &filter) { m_todayDic = filter; }
    QVariantMap todayDic() const { return m_todayDic; }
    void setTodayBool(bool flag) { m_todayBool = flag; }
    bool todayBool() const { return m_todayBool; }

    // The filter the list runs with, and the page it starts from.
    QVariantMap filter() const { return m_filter; }
    int pageIndex() const { return m_pageIndex; }

    // Called when the list starts afresh with a filter.
    std::function<void(const QVariantMap &filter)> onFilteredReload;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    QVariantMap m_todayDic;
    bool m_todayBool = false;
    QVariantMap m_filter;
    int m_pageIndex = 1;
};
