/*
 * Holds a set of flags as the texts they arrive in and turns them into numbers or booleans on
 * request. Callers pass a field to isOn, which relies on flag for the parsing, so an absent value
 * and a zero both read as off.
 */
#pragma once

#include "net/RecordMapping.h"

#include <QString>

// The company's show and write flags of the fill-in rows and its reason lists.
struct AP_IsShowIsWriteModel
{
    NET_RECORD(AP_IsShowIsWriteModel)

    NET_FIELD(QString, Is_Show_BX);
    NET_FIELD(QString, Is_Write_Seat);
    NET_FIELD(QString, Is_Show_Seat);
    NET_FIELD(QString, Is_Show_Seat_Data);
    NET_FIELD(QString, Is_Write_LowerPrice);
    NET_FIELD(QString, Is_Show_LowerPrice);
    NET_FIELD(QString, Is_Show_LowerPrice_Data);
    NET_FIELD(QString, Is_Write_AllPrice);
    NET_FIELD(QString, Is_Show_AllPrice);
    NET_FIELD(QString, Is_Show_AllPrice_Data);
    NET_FIELD(QString, Is_Write_AccpectContent);
    NET_FIELD(QString, Is_Show_AccpectContent_Data);
    NET_FIELD(QString, Is_Show_AccpectContent);
    NET_FIELD(QString, Is_Write_Order_Content);
    NET_FIELD(QString, Is_Show_Order_Content);
    NET_FIELD(QString, Is_Show_Order_Content_Data);
    NET_FIELD(QString, Is_Write_TRAVELCONTENT);
    NET_FIELD(QString, Is_Show_TRAVELCONTENT);
    NET_FIELD(QString, Is_Show_TRAVELCONTENT_Data);
    NET_FIELD(QString, Is_Show_Order_Bak);
    NET_FIELD(QString, Is_Write_Order_Bak);
    NET_FIELD(QString, Is_Write_UATP_CARDNO);
    // When on, the traveller page adds its entry row of kind 7; CARDTIME below does the same for
    // kind 8.
    NET_FIELD(QString, Is_Show_UATP_CARDNO);
    NET_FIELD(QString, Is_Write_UATP_CARDTIME);
    NET_FIELD(QString, Is_Show_UATP_CARDTIME);
    NET_FIELD(QString, Is_Write_CHECKUSER);
    // Adds the row of kind 5 on the traveller page.
    NET_FIELD(QString, Is_Show_CHECKUSER);
    NET_FIELD(QString, Is_Write_ConstCenter);
    NET_FIELD(QString, Is_Show_ConstCenter);
    // Adds the row of kind 2 on the traveller page, which may also show it without this flag.
    NET_FIELD(QString, Is_Show_ProjectNo);
    NET_FIELD(QString, Is_Write_ProjectNo);
    NET_FIELD(QString, Is_Write_AREA);
    NET_FIELD(QString, Is_Show_AREA);
    NET_FIELD(QString, Is_Write_TRAVEL_NO);
    NET_FIELD(QString, Is_Show_TRAVEL_NO);
    NET_FIELD(QString, Is_Write_DBI);
    NET_FIELD(QString, Is_Show_DBI);

    // A flag text read as its leading decimal integer; empty or not a number is 0.
    static int flag(const QString &text)
    {
        // Takes an optional sign and the digits that follow, and drops the rest: 1,2 gives 1 and
        // -3x gives -3. A lone sign, a word such as true or a number too large for int gives 0,
        // because toInt returns 0 on failure.
        const QString trimmed = text.trimmed();
        qsizetype end = 0;
        if (end < trimmed.size() && (trimmed.at(end) == u'-' || trimmed.at(end) == u'+'))
            ++end;
        while (end < trimmed.size() && trimmed.at(end).isDigit())
            ++end;
        return trimmed.left(end).toInt();
    }
    // Counts any value other than zero as on, negative ones included.
    static bool isOn(const QString &text) { return flag(text) != 0; }
};
