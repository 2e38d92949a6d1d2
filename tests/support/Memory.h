#pragma once

#include <QtGlobal>

namespace testing_support {

// The process's resident memory in bytes: now, and its peak since the last
// reset (or since it started); -1 where the system does not tell.
struct ResidentMemory
{
    qint64 now = -1;
    qint64 peak = -1;
};
ResidentMemory residentMemory();

// Starts the peak afresh from what is resident now; false where the system cannot.
bool resetPeakMemory();

} // namespace testing_support
