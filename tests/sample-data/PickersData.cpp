#include "SampleData.h"

#include "pickers/AP_Sys_OrgModel.h"
#include "pickers/Sys_CostCenterModel.h"
#include "pickers/Sys_Org_CheckModel.h"

// The department tree, the cost centres and the approvers of a department.
SAMPLE_DATA_RECORD(AP_Sys_OrgModel, "App/Get_Org_Data.json", "RET.Sys_Org");
SAMPLE_DATA_RECORD(Sys_CostCenterModel, "App/Get_CostCenter_Data.json", "RET.Sys_CostCenter");
SAMPLE_DATA_RECORD(Sys_Org_CheckModel, "App/Get_Org_Check_Data.json", "RET.Sys_Org_Check");
