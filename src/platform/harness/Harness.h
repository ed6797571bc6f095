#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/harness/Script.h"
#include "platform/harness/SoundLedger.h"
#include "platform/math/Vec.h"

namespace platform {

class Engine;
class ManualClock;
class Node;

// Drives a running engine from a script, on the virtual clock: time, touches, keys, button
// presses, operation calls, pause and resume, host callbacks, screenshots, dumps and
// expectations. Positions in scripts are screenshot pixels: origin top-left, y down.
// While a harness lives, background loads advance with virtual time (see BackgroundWork).
class Harness {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;
  static constexpr double kMaxWaitSeconds = 3600;  // one wait or drag runs at most an hour of virtual time
  static constexpr int kMaxFrames = 216000;        // the same in frames

  enum class End { Finished, Exited };  // Exited: the script ended the process with `exit`

  // `clock` (may be null) is advanced with virtual time; outputs go to `outFolder`.
  Harness(Engine& engine, ManualClock* clock, std::filesystem::path outFolder);
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  // The first scene is started by `start` right before the first command that needs it, so
  // the script's leading store and clock lines are in place when its components start.
  void setSceneStart(std::function<void()> start) { sceneStart_ = std::move(start); }
  void startScene();  // runs the pending scene start, if any

  End run(const Script& script);     // throws ScriptError naming the failing line
  void frames(int count);            // runs frames on the virtual clock
  void waitSeconds(double seconds);  // whole frames covering that time
  void tap(Vec2 enginePixel);        // finger 0 down for one frame, up in the next
  void screenshot(const std::string& fileName);
  nlohmann::json dump();  // what `dump` writes; marks the sounds played so far as reported

  // For the command handlers.
  Engine& engine() { return engine_; }
  ManualClock* clock() const { return clock_; }
  Node& nodeAt(const std::string& path) const;                          // throws CommandFailure when absent
  Vec2 toEngine(Vec2 screenshotPixel) const;                            // y flipped to the engine's lower-left origin
  std::filesystem::path outputFile(const std::string& fileName) const;  // inside the output folder, or throws
  void requestExit() { exit_ = true; }
  bool soundPlayed(const Node& node);  // its sound source played since the last dump or check

 private:
  Engine& engine_;
  ManualClock* clock_;
  std::filesystem::path out_;
  std::function<void()> sceneStart_;
  SoundLedger sounds_;
  bool exit_ = false;
};

}  // namespace platform
