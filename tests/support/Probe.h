#pragma once

#include <string>
#include <vector>

#include "platform/scene/Event.h"
#include "platform/scene/Node.h"

namespace testing_support {

// A component that writes every call it gets into a shared journal, for lifecycle tests.
// Registered as "Probe" with fields label, target, peer, onPoke, numbers, failIn, waitSeconds, logUpdates
// and operations Ping(), Hit(int), Say(string), Hide(), Aim(node), Pair(probe).
class Probe : public platform::Component {
 public:
  static std::vector<std::string>& journal();
  // The texts that Say(text) wrote for the probe labelled `label`, in the journal's order.
  static std::vector<std::string> said(const std::string& label);

  std::string label;
  platform::Node* target = nullptr;
  Probe* peer = nullptr;
  platform::Event onPoke;
  std::vector<int> numbers;
  std::string failIn;       // name of a lifecycle call that throws
  double waitSeconds = 0;   // when > 0, start() runs a task that waits this long
  bool logUpdates = false;  // journal every frame too

  void awake() override { note("awake"); }
  void onEnable() override { note("enable"); }
  void start() override;
  void update() override {
    if (logUpdates || failIn == "update") note("update");
  }
  void onDisable() override { note("disable"); }
  void onPause(bool paused) override { note(paused ? "pause" : "resume"); }
  void onDestroy() override { note("destroy"); }

  void Ping() { note("Ping"); }
  void Hit(int n) { note("Hit " + std::to_string(n)); }
  void Say(std::string text) { note("Say " + text); }
  void Hide() { node().setActive(false); }
  void Aim(platform::Node* at) { note("Aim " + (at ? at->name() : std::string("none"))); }
  void Pair(Probe* with) { note("Pair " + (with ? with->label : std::string("none"))); }

 private:
  void note(const std::string& what);
  platform::Task waiter();
};

}  // namespace testing_support
