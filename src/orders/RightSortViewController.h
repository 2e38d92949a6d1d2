/*
 * Picks the flight form for the shared filter page and adds nothing else to it.
 */
#pragma once

#include "OrderFilterViewController.h"

// The flight order filter page.
class RightSortViewController : public OrderFilterViewController
{
    Q_OBJECT
public:
    explicit RightSortViewController(QObject *parent = nullptr)
        : OrderFilterViewController(OrderFilterForm::flights(), parent)
    {
    }
};
