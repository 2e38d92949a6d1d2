#pragma once

#include "AP_AppOneCell.h"

// The same row as AP_AppOneCell under its own name.
class AP_AppTwoCell : public AP_AppOneCell
{
public:
    using AP_AppOneCell::AP_AppOneCell;
};
