/*
 * Registers two Probe subclasses with an early and a late update order, mixes them with plain
 * probes in one scene and compares the journal of a single frame. The registrations are
 * namespace-scope constants, so they are in place before a test loads JSON that names the classes.
 */
#include <gtest/gtest.h>

#include "platform/scene/Registration.h"
#include "support/Probe.h"
#include "support/TestEngine.h"

namespace {

using testing_support::Probe;

// Probes whose class asks to update before or after everyone else.
class EarlyProbe : public Probe {};
class LateProbe : public Probe {};

const platform::Registration<EarlyProbe> kEarly("EarlyProbe", [](auto& c) {
  c.updateOrder(platform::UpdateOrder::kReadsInput)
      .field("label", &EarlyProbe::label)
      .field("logUpdates", &EarlyProbe::logUpdates);
});
const platform::Registration<LateProbe> kLate("LateProbe", [](auto& c) {
  c.updateOrder(platform::UpdateOrder::kFollows)
      .field("label", &LateProbe::label)
      .field("logUpdates", &LateProbe::logUpdates);
});

TEST(UpdateOrder, ClassesUpdateByTheirOrderAndInTreeOrderWithinOne) {
  testing_support::TestEngine game;
  game.loadText(R"({"nodes": [
    {"name": "A", "components": [{"type": "LateProbe", "label": "late1", "logUpdates": true}]},
    {"name": "B", "components": [{"type": "Probe", "label": "plain1", "logUpdates": true}],
     "children": [{"name": "C", "components": [{"type": "EarlyProbe", "label": "early1", "logUpdates": true}]}]},
    {"name": "D", "components": [{"type": "Probe", "label": "plain2", "logUpdates": true},
                                 {"type": "EarlyProbe", "label": "early2", "logUpdates": true},
                                 {"type": "LateProbe", "label": "late2", "logUpdates": true}]}]})");
  // Drops whatever was logged up to here, so the comparison covers one frame.
  Probe::journal().clear();
  game.frames(1);
  // early1 sits on C, below B, yet runs before its parent's plain1. late1 is on the first root and
  // still waits for both plain probes. Within one order, B's branch precedes D.
  EXPECT_EQ(Probe::journal(), (std::vector<std::string>{"update early1", "update early2", "update plain1",
                                                        "update plain2", "update late1", "update late2"}));
}

}  // namespace
