#include "UserLists.h"

#include "AccountOperations.h"

namespace account {

namespace {

const QString kCertificates = QStringLiteral("Sys_User_NO");
const QString kMileageCards = QStringLiteral("Sys_User_Mileage");

} // namespace

ui::WholeListOperations certificateList()
{
    return {loadCertificates, saveCertificates, kCertificates};
}

ui::WholeListOperations mileageCardList()
{
    return {loadMileageCards, saveMileageCards, kMileageCards};
}

} // namespace account
