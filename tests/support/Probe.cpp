/*
 * Records lifecycle calls and operations as lines in one journal shared by all probes, and can
 * throw from a chosen call. The optional task begun in start() adds a line after each kind of wait
 * it passes.
 */
#include "support/Probe.h"

#include <stdexcept>

#include "platform/scene/Registration.h"

namespace testing_support {

static const platform::Registration<Probe> kProbe("Probe", [](auto& c) {
  c.field("label", &Probe::label)
      .field("target", &Probe::target)
      .field("peer", &Probe::peer)
      .field("onPoke", &Probe::onPoke)
      .field("numbers", &Probe::numbers)
      .field("failIn", &Probe::failIn)
      .field("waitSeconds", &Probe::waitSeconds)
      .field("logUpdates", &Probe::logUpdates)
      .op("Ping", &Probe::Ping)
      .op("Hit", &Probe::Hit)
      .hostCallback("Say", &Probe::Say)
      .op("Hide", &Probe::Hide)
      .op("Aim", &Probe::Aim)
      .op("Pair", &Probe::Pair);
});

std::vector<std::string>& Probe::journal() {
  static std::vector<std::string> entries;
  return entries;
}

std::vector<std::string> Probe::said(const std::string& label) {
  const std::string prefix = "Say ", suffix = " " + label;
  std::vector<std::string> out;
  // With label A, "Say hi A" gives "hi" (8 - 4 - 2 characters). The length check keeps out "Say
  // A", where prefix and suffix would share one space.
  for (const auto& line : journal())
    if (line.size() >= prefix.size() + suffix.size() && line.starts_with(prefix) && line.ends_with(suffix))
      out.push_back(line.substr(prefix.size(), line.size() - prefix.size() - suffix.size()));
  return out;
}

void Probe::note(const std::string& what) {
  // Journalled before the throw, so a failing call still leaves its line.
  journal().push_back(what + " " + label);
  if (what == failIn) throw std::runtime_error("probe " + label + " fails in " + what);
}

void Probe::start() {
  note("start");
  if (waitSeconds > 0) startTask("waiter", waiter());
}

platform::Task Probe::waiter() {
  note("task begins");
  // Qualified because the member waitSeconds has the same name as the function.
  co_await platform::waitSeconds(waitSeconds);
  note("task waited");
  co_await platform::nextFrame();
  note("task next frame");
  co_await platform::endOfFrame();
  note("task end of frame");
}

}  // namespace testing_support
