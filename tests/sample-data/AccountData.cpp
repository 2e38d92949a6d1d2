#include "SampleData.h"

#include "account/CardMileageCellModel.h"
#include "account/CertificateCellModel.h"
#include "account/SysUserModel.h"
#include "account/UserInformationModel.h"

// The login page reads the status and the user's identifier.
SAMPLE_DATA_RECORD(sample_data::DataReply, "App/Login_Ops.json", "RET");
SAMPLE_DATA_RECORD(SysUserModel, "App/Login_Ops.json", "RET.Sys_User");
SAMPLE_DATA_IGNORES("App/Login_Ops.json", "RET.Sys_User",
                    {"USER_LOGINNAME", "USER_MOBILE", "USER_COMPANYCODE", "USER_COMPANYNAME", "USER_DEPTNAME",
                     "USER_POSITION"});

// The personal data page, its editors and the side menu.
SAMPLE_DATA_RECORD(UserInformationModel, "App/Get_User.json", "RET");
SAMPLE_DATA_IGNORES("App/Get_User.json", "RET.Sys_User",
                    {"USER_LOGINNAME", "USER_MOBILE", "USER_COMPANYCODE", "USER_COMPANYNAME", "USER_DEPTNAME",
                     "USER_POSITION"});
SAMPLE_DATA_IGNORES("App/Get_User.json", "RET.Sys_Org", {"O_ID"});
// The user's identifier is the session's; each save puts it back in.
SAMPLE_DATA_IGNORES("App/Get_User.json", "RET.Sys_User_NO", {"USER_ID"});

// The whole lists of documents and mileage cards.
SAMPLE_DATA_RECORD(CertificateCellModel, "App/Get_Sys_User_NO_List.json", "RET.Sys_User_NO");
SAMPLE_DATA_IGNORES("App/Get_Sys_User_NO_List.json", "RET.Sys_User_NO", {"USERNO_ID", "USER_ID"});
SAMPLE_DATA_RECORD(CardMileageCellModel, "App/Get_Sys_User_Mileage_List.json", "RET.Sys_User_Mileage");
SAMPLE_DATA_IGNORES("App/Get_Sys_User_Mileage_List.json", "RET.Sys_User_Mileage", {"UM_ID", "UM_USERID"});

// Replies that carry only a status under "DATA".
SAMPLE_DATA_RECORD(sample_data::DataReply, "App/Save_Sys_User.json", "RET");
SAMPLE_DATA_RECORD(sample_data::DataReply, "App/Save_Sys_User_NO.json", "RET");
SAMPLE_DATA_RECORD(sample_data::DataReply, "App/Save_Sys_User_Mileage.json", "RET");
SAMPLE_DATA_RECORD(sample_data::DataReply, "App/Add_Sys_Suggerstion.json", "RET");
SAMPLE_DATA_RECORD(sample_data::DataReply, "App/Exit_System.json", "RET");
SAMPLE_DATA_RECORD(sample_data::DataReply, "App/Update_PassWord.json", "RET");
SAMPLE_DATA_RECORD(sample_data::DataReply, "App/Update_PassWordEx.json", "RET");
SAMPLE_DATA_RECORD(sample_data::DataReply, "App/Get_Right_Code.json", "RET");
