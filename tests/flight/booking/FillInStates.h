#pragma once

#include "flight/booking/FillInSections.h"

// A business trip with approval for the signed-in user as the one traveller:
// department, contact and the order-content, approval-reason and both
// price-reason rows asked. Tests add the payment types, legs and the rows
// they look at.
inline FillInState signedInBusinessTrip()
{
    FillInState state;
    state.order.User_ID = "U-1001";
    state.order.User_Name = "陈思远";
    state.order.Org_Name = "市场部";
    state.order.Link_User = "13800138000";
    state.order.Is_Check = "1";
    AP_IsShowIsWriteModel flags;
    flags.Is_Show_Order_Content = "1";
    flags.Is_Show_AccpectContent = "1";
    flags.Is_Show_LowerPrice = "1";
    flags.Is_Show_AllPrice = "1";
    state.flags = flags;
    state.userName = "CHEN SIYUAN";
    return state;
}
