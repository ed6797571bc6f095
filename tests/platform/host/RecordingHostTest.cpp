/*
 * Checks that the recording host keeps successful calls in order, with their arguments, and throws
 * while it is set unreachable.
 */
#include <gtest/gtest.h>

#include "platform/Error.h"
#include "platform/host/RecordingHost.h"

namespace platform {
namespace {

TEST(RecordingHostTest, RecordsCallsInOrderAndFailsWhileUnreachable) {
  RecordingHost host;
  host.call("isActionLoaded", {"app_start"});
  host.call("hideBanner", {});
  host.setUnreachable(true);
  EXPECT_THROW(host.call("showBanner", {"Banner"}), PlatformError);
  host.setUnreachable(false);
  host.call("getValueFromServer", {"10", "83"});
  // The refused `showBanner` is absent: a call that throws leaves no record.
  EXPECT_EQ(host.calls(),
            (std::vector<HostCall>{
                {"isActionLoaded", {"app_start"}}, {"hideBanner", {}}, {"getValueFromServer", {"10", "83"}}}));
  host.clear();
  EXPECT_TRUE(host.calls().empty());
}

}  // namespace
}  // namespace platform
