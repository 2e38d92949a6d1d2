#pragma once

#include "ui/WholeList.h"

// The signed-in user's own lists that the service keeps whole.
namespace account {

// The whole lists behind the documents and mileage-card pages.
ui::WholeListOperations certificateList();
ui::WholeListOperations mileageCardList();

} // namespace account
