#pragma once

#include <QtGlobal>

namespace testing_support {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif
#else
inline constexpr bool kAddressSanitizer = false;
#endif

// What a memory bound allows beyond what the code under test holds: a few
// megabytes the process moves meanwhile, and under AddressSanitizer its
// quarantine, which keeps freed blocks resident (256 MB by default).
inline constexpr qint64 kMemorySlack = (kAddressSanitizer ? 256 : 8) * qint64(1024 * 1024);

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

// How far the process's resident memory has risen, at its peak, above what
// it held when the watch started.
class MemoryWatch
{
public:
    MemoryWatch();
    // Whether the peak could be started afresh.
    bool started() const { return m_started; }
    qint64 peakRise() const { return residentMemory().peak - m_before; }

private:
    bool m_started;
    qint64 m_before;
};

} // namespace testing_support
