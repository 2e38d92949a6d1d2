#pragma once

#include "ui/NoNavViewController.h"

#include <QPointer>
#include <QString>

namespace platform {
class WebView;
}

// A "客服中心" page: one page of the service's help, screen-sized.
class HelpWebViewController : public NoNavViewController
{
    Q_OBJECT
public:
    QPointer<platform::WebView> CustomerWebView;

protected:
    HelpWebViewController(QString path, QObject *parent);
    void viewDidLoad() override;

private:
    QString m_path;
};
