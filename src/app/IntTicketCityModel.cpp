/*
 * Builds the table of the record's ten mapped fields on the first call and returns that same table
 * by reference afterwards; C++ makes the initialisation of the local static thread-safe.
 */
#include "IntTicketCityModel.h"

const net::Fields<IntTicketCityModel> &IntTicketCityModel::fields()
{
    static const auto f = net::Fields<Self>()
                              .NET_FIELD(CY_AIRPORTCODE)
                              .NET_FIELD(CY_CODE)
                              .NET_FIELD(CY_COUNTRY)
                              .NET_FIELD(CY_INTERNAME)
                              .NET_FIELD(CY_ENNAME)
                              .NET_FIELD(CY_PINYIN)
                              .NET_FIELD(CY_PINYINALL)
                              .NET_FIELD(CY_AIRPORT)
                              .NET_FIELD(CY_NAME)
                              .NET_FIELD(CY_ID);
    return f;
}
