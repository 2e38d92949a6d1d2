/*
 * Holds one train order as flat text fields; amounts, dates and states are strings too, and
 * nothing here converts or checks them. The keys that TrainFillIn writes into the order it sends
 * under "Sys_Train_Order" are spelled like these fields, so a renamed field no longer matches that
 * side.
 */
#pragma once

#include "net/RecordMapping.h"

#include <QString>

// A train order as the service keeps it ("Sys_Train_Order"); the confirm page reads the cached one.
struct Sys_Train_OrderModel
{
    NET_RECORD(Sys_Train_OrderModel)
    NET_FIELD(QString, TR_TCODE);
    NET_FIELD(QString, TR_LINK_EMAIL);
    NET_FIELD(QString, TR_CODE);
    NET_FIELD(QString, TR_FCODE);
    NET_FIELD(QString, TR_LINK_SMS_TIME);
    NET_FIELD(QString, TR_ADDOPS_CONTENT);
    NET_FIELD(QString, TR_E_ID);
    NET_FIELD(QString, TR_ID);
    NET_FIELD(QString, TR_S_ID);
    NET_FIELD(QString, TR_PAY_TIME);
    NET_FIELD(QString, TR_PAY_CONTENT);
    NET_FIELD(QString, TR_TTIME);
    NET_FIELD(QString, TR_PAY_USERID);
    NET_FIELD(QString, TR_FTIME);
    NET_FIELD(QString, TR_TLAST);
    NET_FIELD(QString, TR_DURATION);
    NET_FIELD(QString, TR_SOURE);
    // The odd spelling is shared: TrainFillIn::writePayment() puts the payment type's name under
    // this same key.
    NET_FIELD(QString, TR_PAY_MENTT);
    NET_FIELD(QString, TR_PAY_STATES_END);
    NET_FIELD(QString, TR_LINK_SMS_STATES);
    NET_FIELD(QString, TR_ADDOPS_USERID);
    NET_FIELD(QString, TR_SERVICE_FEE);
    NET_FIELD(QString, TR_PAY_STATES);
    NET_FIELD(QString, TR_PAY_MENT_ID);
    NET_FIELD(QString, TR_ISWEB);
    NET_FIELD(QString, TR_SEQNO);
    NET_FIELD(QString, TR_LINK_NAME);
    NET_FIELD(QString, TR_STATES);
    NET_FIELD(QString, TR_TNAME);
    NET_FIELD(QString, TR_LINK_PHONE);
    NET_FIELD(QString, TR_FNAME);
    NET_FIELD(QString, TR_TDATE);
    NET_FIELD(QString, TR_FDATE);
    // TrainFillIn::writeTotals() writes this together with TR_FEE and TR_SERVICE_FEE, once a
    // ticket kind is chosen.
    NET_FIELD(QString, TR_SHOULD_FEE);
    NET_FIELD(QString, TR_ADD_TIME);
    NET_FIELD(QString, TR_CHECK_STATE);
    // The remark to the provider; TrainFillIn keeps the approver's remark outside the order, under
    // "Check_Content".
    NET_FIELD(QString, TR_CONTENT);
    NET_FIELD(QString, TR_NO);
    NET_FIELD(QString, TP_REFOUND_FEE);
    NET_FIELD(QString, TR_LINK_SMS);
    NET_FIELD(QString, TR_PAY_TYPE);
    NET_FIELD(QString, TR_APPLAY_ID);
    NET_FIELD(QString, TR_LINK_SMS_USER);
    NET_FIELD(QString, TR_FFIRST);
    NET_FIELD(QString, TR_ADD_USERID);
    NET_FIELD(QString, TR_ADDOPS_TIME);
    NET_FIELD(QString, TR_PAY_NO);
    NET_FIELD(QString, TR_FEE);
    NET_FIELD(QString, TR_NUMBER);
};
