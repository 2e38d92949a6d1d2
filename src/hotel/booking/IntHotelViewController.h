#pragma once

#include "ui/NoNavViewController.h"

// An empty hotel page on the app's base page; nothing opens it yet.
class IntHotelViewController : public NoNavViewController
{
    Q_OBJECT
public:
    explicit IntHotelViewController(QObject *parent = nullptr);
};
