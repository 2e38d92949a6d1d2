#include "SampleData.h"

#include "intl/CurrentUserinformationModel.h"
#include "intl/Sys_InternationalApply.h"

// The international application: the form's pre-fill from the signed-in
// user and the list's applications with their travellers (the detail and a
// new application are cut from the same samples).
SAMPLE_DATA_RECORD(CurrentUserinformationModel, "App/Get_User.json", "RET.Sys_User");
// The personal data page keeps the user's identifier, the form the
// nationality and birthday that page does not show.
SAMPLE_DATA_IGNORES("App/Get_User.json", "RET.Sys_User", {"USER_UID", "UC_COUNTRY", "UC_BIRTHDAY"});
SAMPLE_DATA_RECORD(Sys_InternationalApply, "InternationalApp/Get_Order_DataList.json", "RET.Sys_InternationalApply");
