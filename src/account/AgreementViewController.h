#pragma once

#include "ui/NoNavViewController.h"

#include <QPointer>

namespace platform {
class WebView;
}

// "协议条款": the terms, as the service publishes them.
class AgreementViewController : public NoNavViewController
{
    Q_OBJECT
public:
    explicit AgreementViewController(QObject *parent = nullptr);

    QPointer<platform::WebView> AgreeMentWebView;

protected:
    void viewDidLoad() override;
};
