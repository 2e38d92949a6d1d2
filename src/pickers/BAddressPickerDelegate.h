#pragma once

#include <QString>

class BAddressPickerController;

namespace platform {
class SearchBar;
}

// Hears of the city chosen and of the search starting and ending.
class BAddressPickerDelegate
{
public:
    virtual ~BAddressPickerDelegate() = default;
    virtual void addressPicker(BAddressPickerController *addressPicker, const QString &city) = 0;
    virtual void beginSearch(platform::SearchBar *) {}
    virtual void endSearch(platform::SearchBar *) {}
};
