#include "SampleData.h"

#include "pickers/AP_ORG_NAMEmodel.h"
#include "pickers/AP_SysModel.h"
#include "pickers/AP_Sys_OrgModel.h"

// The department tree, the cost-centre picker and the approver levels.
SAMPLE_DATA_RECORD(AP_Sys_OrgModel, "App/Get_Org_Data.json", "RET.Sys_Org");
SAMPLE_DATA_RECORD(AP_SysModel, "App/Get_CostCenter_Data.json", "RET.Sys_CostCenter");
SAMPLE_DATA_RECORD(AP_ORG_NAMEmodel, "App/Get_Org_Check_Data.json", "RET.Sys_Org_Check");
