/*
 * Holds one number shared by the whole process; reading it does not clear it.
 */
#include "OrderSegmentIndex.h"

namespace ui {

namespace {
int g_orderSegmentIndex = 0;
}

int orderSegmentIndex()
{
    return g_orderSegmentIndex;
}

void setOrderSegmentIndex(int index)
{
    g_orderSegmentIndex = index;
}

} // namespace ui
