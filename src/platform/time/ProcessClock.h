#pragma once

namespace platform {

// Seconds since this process was started by the system (before the program was loaded and
// linked), on the monotonic boot clock. Resolution is the kernel's tick (10 ms here); 0 when
// the start time cannot be read.
double secondsSinceProcessStart();

}  // namespace platform
