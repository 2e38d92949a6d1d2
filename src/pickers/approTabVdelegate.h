#pragma once

#include "approInforModel.h"

class approInformationTableViewCell;

// Hears of a tap on an approval step's remark.
class approTabVdelegate
{
public:
    virtual ~approTabVdelegate() = default;
    virtual void approTabVClick(approInformationTableViewCell *cell, const approInforModel &headerViewModel) = 0;
};
