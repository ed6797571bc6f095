#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/harness/Script.h"

namespace platform {

class Engine;
class ManualClock;
class Node;

// Drives a running engine from a script, on the virtual clock: time, touches, keys, button
// presses, operation calls, pause and resume, host callbacks, screenshots, dumps and
// expectations. Positions in scripts are screenshot pixels: origin top-left, y down.
class Harness {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;

  // `clock` (may be null) is advanced with virtual time; outputs go to `outFolder`.
  Harness(Engine& engine, ManualClock* clock, std::filesystem::path outFolder);

  void run(const Script& script);    // throws ScriptError naming the failing line
  void frames(int count);            // runs frames on the virtual clock
  void waitSeconds(double seconds);  // whole frames covering that time
  void screenshot(const std::string& fileName);
  nlohmann::json dump() const;

 private:
  struct Commands;
  void execute(const ScriptCommand& command);
  void expect(const ScriptCommand& command);
  Node& nodeAt(const std::string& path) const;
  float toEngineY(float y) const;

  Engine& engine_;
  ManualClock* clock_;
  std::filesystem::path out_;
};

}  // namespace platform
