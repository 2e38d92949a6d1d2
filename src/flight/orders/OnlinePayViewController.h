#pragma once

#include "net/Reply.h"
#include "ui/NoNavViewController.h"

#include <QUrl>

#include <QString>

#include <functional>
#include <optional>

namespace platform {
class WebView;
}

// The payment web page of a flight order or of its rebooking fee. It asks the
// service for the payment address and closes, telling its caller "刷新", as
// soon as the payment site heads for the return address. It closes at most
// once.
class OnlinePayViewController : public NoNavViewController
{
    Q_OBJECT
public:
    explicit OnlinePayViewController(QObject *parent = nullptr);

    void setOnlinePayOrderData(const QString &value) { m_onlinePayOrderData = value; }
    const QString &onlinePayOrderData() const { return m_onlinePayOrderData; }
    void setOnlinePayType(const QString &value) { m_onlinePayType = value; }
    const QString &onlinePayType() const { return m_onlinePayType; }
    // Set, even to an empty text, the page pays that rebooking fee.
    void setChangePaySSid(const QString &value) { m_changePaySSid = value; }
    const std::optional<QString> &changePaySSid() const { return m_changePaySSid; }
    void setList_Block(const std::function<void(const QString &)> &value) { m_List_Block = value; }
    const std::function<void(const QString &)> &List_Block() const { return m_List_Block; }

    platform::WebView *OnelineWebView() const { return m_OnelineWebView; }
    const QString &onelineStr() const { return m_onelineStr; }
    const QString &backStr() const { return m_backStr; }

protected:
    void viewDidLoad() override;

private:
    void readOnlineData();
    void readChangePay();
    void takeReply(const net::Reply &reply, const QString &refusedTitle);
    bool shouldStartLoad(const QUrl &url);
    void close();

    platform::WebView *m_OnelineWebView = nullptr;
    QString m_onelineStr;
    QString m_backStr;
    bool m_closed = false;

    QString m_onlinePayOrderData{};
    QString m_onlinePayType{};
    std::optional<QString> m_changePaySSid{};
    std::function<void(const QString &)> m_List_Block{};
};
