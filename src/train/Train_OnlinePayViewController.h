#pragma once

#include "ui/NoNavViewController.h"

#include <QString>

#include <functional>

namespace platform {
class WebView;
}

// The train order's payment web page. Each time it comes on screen it asks
// the service for the page's address; when the page heads for the return
// address the payment is over: the opener hears "火车票" and the page
// leaves. Every way out leaves at most once.
class Train_OnlinePayViewController : public NoNavViewController
{
    Q_OBJECT
public:
    explicit Train_OnlinePayViewController(QObject *parent = nullptr);

    void setTrainPayID(const QString &value) { m_trainPayID = value; }
    const QString &trainPayID() const { return m_trainPayID; }
    void setTrain_Order_Block(const std::function<void(const QString &)> &value) { m_Train_Order_Block = value; }
    const std::function<void(const QString &)> &Train_Order_Block() const { return m_Train_Order_Block; }

    platform::WebView *OnelineWebView() const { return m_OnelineWebView; }
    const QString &onelineStr() const { return m_onelineStr; }
    const QString &backStr() const { return m_backStr; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void readOnlineData();
    bool shouldStartLoad(const QUrl &url);
    void leaveWithAlert(const QString &title, const QString &message);
    void close();

    QString m_trainPayID{};
    std::function<void(const QString &)> m_Train_Order_Block{};
    platform::WebView *m_OnelineWebView = nullptr;
    QString m_onelineStr;
    QString m_backStr;
    int m_generation = 0;
    bool m_closed = false;
};
