#pragma once

#include <QStringList>

class BAddressPickerController;

// Gives the city list its hot cities.
class BAddressPickerDataSource
{
public:
    virtual ~BAddressPickerDataSource() = default;
    virtual QStringList arrayOfHotCitiesInAddressPicker(BAddressPickerController *addressPicker) = 0;
};
