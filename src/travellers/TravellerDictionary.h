#pragma once

#include "AP_User_NameModel.h"

#include <QJsonObject>
#include <QStringList>

// The dictionary of 27 text keys in which the fill-in pages keep each chosen traveller.
namespace travellers {

// Every key, in its usual order.
const QStringList &travellerDictionaryKeys();

// Gives each missing key its default: "0" for the insurance and safety counts, else "".
QJsonObject withTravellerDefaults(QJsonObject dictionary);

// A chosen traveller as the picker hands it back.
QJsonObject travellerDictionary(const AP_User_NameModel &record);

} // namespace travellers
