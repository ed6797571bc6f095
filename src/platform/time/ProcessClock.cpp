#include "platform/time/ProcessClock.h"

#include <time.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace platform {

namespace {

// Field 22 of /proc/self/stat: the start, in clock ticks since boot. The command name in
// field 2 may hold spaces, so fields are counted after its closing parenthesis.
double startSinceBoot() {
  std::ifstream in("/proc/self/stat");
  std::string line;
  if (!std::getline(in, line)) return -1;
  auto close = line.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(line.substr(close + 2));
  std::string field;
  for (int index = 3; index <= 22 && fields >> field; ++index)
    if (index == 22) return std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
  return -1;
}

}  // namespace

double secondsSinceProcessStart() {
  const double start = startSinceBoot();
  timespec now{};
  if (start < 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return 0;
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - start;
}

}  // namespace platform
