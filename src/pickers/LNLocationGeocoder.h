#pragma once

#include <QString>

#include <optional>

// The names of a place found for a position; any of them may be absent.
struct LNLocationGeocoder
{
    std::optional<QString> formatterAddress;
    std::optional<QString> province;
    std::optional<QString> city;
    std::optional<QString> district;
    std::optional<QString> locality;
};
