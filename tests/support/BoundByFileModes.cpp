#include "support/BoundByFileModes.h"

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <cstdint>

namespace testing_support {

namespace {

constexpr std::array<int, 2> kModeOverrides{CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH};

// Drops the overrides from the bounding set (so a program run later never regains them) and
// from this process's own sets.
bool dropModeOverrides() {
  for (const int capability : kModeOverrides)
    if (::prctl(PR_CAPBSET_DROP, capability, 0, 0, 0) != 0) return false;
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> data{};
  if (::syscall(SYS_capget, &header, data.data()) != 0) return false;
  for (const int capability : kModeOverrides) {
    const std::uint32_t bit = 1U << (capability % 32);
    auto& word = data[static_cast<std::size_t>(capability / 32)];
    word.effective &= ~bit;
    word.permitted &= ~bit;
    word.inheritable &= ~bit;
  }
  return ::syscall(SYS_capset, &header, data.data()) == 0;
}

}  // namespace

bool obeyFileModes() {
  if (::geteuid() != 0) return true;
  if (dropModeOverrides()) return true;
  return ::setgid(65534) == 0 && ::setuid(65534) == 0;
}

}  // namespace testing_support
