/*
 * Gives the shared filter page the hotel form and adds no behaviour of its own.
 */
#pragma once

#include "OrderFilterViewController.h"

// The hotel order filter page.
class Hotel_screeningViewController : public OrderFilterViewController
{
    Q_OBJECT
public:
    explicit Hotel_screeningViewController(QObject *parent = nullptr)
        : OrderFilterViewController(OrderFilterForm::hotels(), parent)
    {
    }
};
