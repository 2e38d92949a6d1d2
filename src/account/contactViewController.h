/*
 * Shows one fixed help page through the shared web page base.
 */
#pragma once

#include "HelpWebViewController.h"

// The contact page.
class contactViewController : public HelpWebViewController
{
    Q_OBJECT
public:
    explicit contactViewController(QObject *parent = nullptr);
};
