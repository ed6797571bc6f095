#include <fstream>
#include <limits>

#include "platform/Engine.h"
#include "platform/harness/Handlers.h"
#include "platform/harness/Harness.h"
#include "platform/harness/Numbers.h"
#include "platform/host/Clipboard.h"
#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"

// Commands that write: screenshots and dumps into the output folder, log lines, store entries.
namespace platform::handlers {

void screenshot(Harness& h, const CommandArgs& a) { h.screenshot(a[0]); }

void dump(Harness& h, const CommandArgs& a) {
  auto file = h.outputFile(a[0]);
  std::ofstream out(file);
  out << h.dump().dump(2) << "\n";
  if (!out) throw CommandFailure("cannot write " + file.string());
}

void log(Harness&, const CommandArgs& a) { debugLog(a[0]); }

// Store writes are saved at once, as if an earlier run had made them.
void set(Harness& h, const CommandArgs& a) {
  h.engine().store().setString(a[0], a[1]);
  h.engine().store().save();
}

void clipboard(Harness& h, const CommandArgs& a) { platform::clipboard(h.engine()).setText(a[0]); }

void setint(Harness& h, const CommandArgs& a) {
  using StoreInt = decltype(std::declval<KeyValueStore&>().getInt("", 0));
  auto value =
      wholeArgument(a[1], "the value", std::numeric_limits<StoreInt>::min(), std::numeric_limits<StoreInt>::max());
  h.engine().store().setInt(a[0], static_cast<StoreInt>(value));
  h.engine().store().save();
}

}  // namespace platform::handlers
