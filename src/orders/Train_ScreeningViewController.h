/*
 * Picks the train form for the shared filter page and adds nothing else to it.
 */
#pragma once

#include "OrderFilterViewController.h"

// The train order filter page.
class Train_ScreeningViewController : public OrderFilterViewController
{
    Q_OBJECT
public:
    explicit Train_ScreeningViewController(QObject *parent = nullptr)
        : OrderFilterViewController(OrderFilterForm::trains(), parent)
    {
    }
};
