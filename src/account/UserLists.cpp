/*
 * Binds each list's load and save calls to their reply readers, for the whole-list pages to run.
 */
#include "UserLists.h"

#include "AccountOperations.h"
#include "AccountReaders.h"

namespace account {

ui::WholeListOperations certificateList()
{
    return {loadCertificates, saveCertificates, readCertificates, readListSaved};
}

ui::WholeListOperations mileageCardList()
{
    return {loadMileageCards, saveMileageCards, readMileageCards, readListSaved};
}

} // namespace account
