/*
 * Carries one hotel order as plain text fields, amounts, dates and counts included, so code that
 * calculates with one has to convert it first. The record has no logic of its own. hotelCard and
 * hotelApprovalCard turn it into what a row shows, and the hotel cells keep a copy of it.
 */
#pragma once

#include "net/RecordMapping.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

// One hotel order of the order and approval lists ("Sys_Hotel_Order").
// The guarantee card's number, security code and expiry that the service
// sends along are not kept: card data lives only in the guarantee forms.
struct Hotel_OrderListModel
{
    // Takes the struct's own name, so a rename has to change both.
    NET_RECORD(Hotel_OrderListModel)
    NET_FIELD(QString, HO_IMG_URL);
    NET_FIELD(QString, HO_XGREAD);
    NET_FIELD(QString, HO_HP);
    NET_FIELD(QString, HO_CHUANG_NAME);
    NET_FIELD(QString, HO_MAX_COUNT);
    NET_FIELD(QString, HO_ORDER_TYPE);
    NET_FIELD(QString, HO_PRODUCT_ID);
    // Shown cut by first16: beside the guests in the orders tab, and in the place of the state on
    // approval cards.
    NET_FIELD(QString, HO_ADD_TIME);
    NET_FIELD(QString, HO_IS_DB);
    NET_FIELD(QString, HO_HOTEL_PHONE);
    NET_FIELD(QString, HO_LINK_EMAIL);
    NET_FIELD(QString, HO_DB_FEE);
    NET_FIELD(QString, HO_CARD_NAME);
    NET_FIELD(QString, HO_IMGSRC);
    // The amount on both hotel cards, formatted by hotelAmount.
    NET_FIELD(QString, HO_TOTAL_FEE);
    NET_FIELD(QString, HO_CANCELTIME);
    NET_FIELD(QString, HO_KD);
    NET_FIELD(QString, HO_GUID);
    NET_FIELD(QString, HO_MIN_FEE);
    NET_FIELD(QString, HO_IS_SIGN);
    NET_FIELD(QString, HO_SS2);
    NET_FIELD(QString, HO_CONTENT);
    NET_FIELD(QString, HO_GX);
    NET_FIELD(QString, HO_HG_ID);
    NET_FIELD(QString, HO_DB_CONTENT);
    NET_FIELD(QString, HO_MJ);
    // The state text of the orders tab, which also selects its colour. Approval cards do not show
    // it.
    NET_FIELD(QString, HO_STATES);
    NET_FIELD(QString, HO_LINK_NAME);
    NET_FIELD(QString, HO_E_STATES);
    NET_FIELD(QString, HO_RZTS);
    NET_FIELD(QString, HO_BX);
    NET_FIELD(QString, HO_E_ORDER_ID);
    NET_FIELD(QString, HO_CITY_NAME);
    NET_FIELD(QString, HO_IN_DATE);
    NET_FIELD(QString, HO_EE_ID);
    NET_FIELD(QString, HO_PAYMENTDEADLINETIME);
    // The guests' line of both cards. The lower-case "s" belongs to the field's name.
    NET_FIELD(QString, HO_PE_NAMEs);
    NET_FIELD(QString, HO_ONE_SUMFEE);
    NET_FIELD(QString, HO_HG_GUID);
    NET_FIELD(QString, HO_HOTEL_ADDRESS);
    // Selects the picture beside the order number in the orders tab; approval cards pass no
    // picture.
    NET_FIELD(QString, HO_G_OR_S);
    NET_FIELD(QString, HO_GY);
    NET_FIELD(QString, HO_IS_DB_CONTENT);
    NET_FIELD(QString, HO_END_TIME);
    NET_FIELD(QString, HO_ONE_FEE);
    NET_FIELD(QString, HO_RELATION_ID);
    NET_FIELD(QString, HO_GUARANTEEAMOUT);
    NET_FIELD(QString, HO_OUT_DATE);
    NET_FIELD(QString, HO_ROOM_COUNT);
    // This is what the cards show as the order number, not HO_ORDER_CODE.
    NET_FIELD(QString, HO_ID);
    NET_FIELD(QString, HO_CR_ID);
    NET_FIELD(QString, HO_CITY);
    NET_FIELD(QString, HO_LINK_PHONE);
    NET_FIELD(QString, HO_PAY_TYPE);
    NET_FIELD(QString, HO_TYPE);
    // The second line of both cards.
    NET_FIELD(QString, HO_HOTEL_NAME);
    NET_FIELD(QString, HO_GREAD);
    NET_FIELD(QString, HO_BY);
    NET_FIELD(QString, HO_GOOD);
    // Shown only on the approved list's card, at the side of the guests' line, in a colour chosen
    // from the same text.
    NET_FIELD(QString, HO_CHECK_STATES);
    NET_FIELD(QString, HO_CARD_TYPE);
    NET_FIELD(QString, HO_SS1);
    NET_FIELD(QString, HO_POSITION);
    NET_FIELD(QString, HO_END_USER);
    NET_FIELD(QString, HO_ROOM_NAME);
    NET_FIELD(QString, HO_ZC);
    NET_FIELD(QString, HO_IP);
    NET_FIELD(QString, HO_CP_NAME);
    NET_FIELD(QString, HO_IN_DATETIME);
    NET_FIELD(QString, HO_OUT_DATETIME);
    NET_FIELD(QString, HO_DAY_COUNT);
    NET_FIELD(QString, HO_PAYMENT_CONTENT);
    NET_FIELD(QString, HO_ORDER_CODE);
    NET_FIELD(QString, HO_EXIT_HOTEL_CONTENT);
    NET_FIELD(QString, HO_ROOM_ID);
    NET_FIELD(QString, HO_MAX_FEE);
    NET_FIELD(QString, HO_ADD_USERID);
    NET_FIELD(QString, HO_DP);
    NET_FIELD(QString, HO_PAYMENT_STATES);
};
