/*
 * Declares a help web page whose constructor fixes the path.
 */
#pragma once

#include "HelpWebViewController.h"

// The customer-service page.
class CustomerViewController : public HelpWebViewController
{
    Q_OBJECT
public:
    explicit CustomerViewController(QObject *parent = nullptr);
};
