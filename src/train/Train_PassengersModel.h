/*
 * Holds what the service reports about a single ticket as a plain record of text fields. Amounts,
 * states and times stay QStrings, so code that reads them compares or displays text and must not
 * expect numbers. NET_RECORD names the struct and each NET_FIELD gives it one member, which the
 * refund row and the passenger page read directly.
 */
#pragma once

#include "net/RecordMapping.h"

#include <QString>

// One ticket of a placed train order ("Sys_Train_Passengers" of an order's
// detail): the traveller, the seat and the refund state.
struct Train_PassengersModel
{
    NET_RECORD(Train_PassengersModel)
    NET_FIELD(QString, TP_TMONEY_CONTENT);
    NET_FIELD(QString, TP_ID);
    NET_FIELD(QString, TP_PE_TYPE);
    NET_FIELD(QString, TP_PE_SHOULD_FEE);
    NET_FIELD(QString, TP_TMONEY_STATES);
    NET_FIELD(QString, TP_USER_ID);
    NET_FIELD(QString, TP_TICKET_KEY);
    NET_FIELD(QString, TP_PE_PHONE);
    NET_FIELD(QString, TR_ID);
    NET_FIELD(QString, TP_SMS);
    NET_FIELD(QString, TP_SMS_TIME);
    // The passenger page shows this in its last refund row, 实退金额, below TP_REFOUND_FEE as 退票费.
    NET_FIELD(QString, TP_TMONEY_FEE);
    NET_FIELD(QString, TP_PE_NAME);
    NET_FIELD(QString, TP_PE_SERVICE_FEE);
    NET_FIELD(QString, TP_SMS_USER);
    NET_FIELD(QString, TP_COST_NAME);
    NET_FIELD(QString, TP_REFOUND_FEE);
    NET_FIELD(QString, TP_CT_OPS_TIME);
    NET_FIELD(QString, TP_CT_STATES);
    // Drives the refund display: the passenger page derives its number of refund rows from this
    // text, and shows a value other than train::kRefundApplied to the user as it came.
    NET_FIELD(QString, TP_REFOUND_STATES);
    NET_FIELD(QString, TP_PRICE);
    NET_FIELD(QString, TP_REFOUND_OPS_USERID);
    NET_FIELD(QString, TP_PE_NO);
    NET_FIELD(QString, TP_ISREFOUND);
    NET_FIELD(QString, TP_CT_OPS_USER);
    NET_FIELD(QString, TP_CT_CONTENT);
    NET_FIELD(QString, TP_CX);
    NET_FIELD(QString, TP_PE_CLASS);
    NET_FIELD(QString, TP_REFOUND_USERID);
    NET_FIELD(QString, TP_SEATTYPE);
    NET_FIELD(QString, TP_REFOUND_OPS_TIME);
    NET_FIELD(QString, TP_REFOUND_OPS_CONTENT);
    NET_FIELD(QString, TP_TMONEY_USERID);
    NET_FIELD(QString, TP_SMS_STATES);
    NET_FIELD(QString, TP_COST_ID);
    NET_FIELD(QString, TP_NUMBERTYPE);
    NET_FIELD(QString, TP_PROJECT_NO);
    NET_FIELD(QString, TP_QTY);
    NET_FIELD(QString, TP_REFOUND_TIME);
    NET_FIELD(QString, TP_TMONEY_TIME);
    NET_FIELD(QString, TP_SEATNO);
    NET_FIELD(QString, TP_ORG_ID);
    NET_FIELD(QString, TP_ORG_NAME);
    NET_FIELD(QString, TP_CONTENT);
    NET_FIELD(QString, TP_SEATNAME);
};
