/*
 * Turns script arguments into input, host events and time for the engine. The player's actions
 * follow one pattern: check and convert the arguments, change the input state, then run a frame so
 * that the game can react before the next script line. Positions go through one helper that limits
 * them to the screen and converts them to engine coordinates. Pausing, resuming, setting the clock
 * and asking to exit run no frame here.
 */
#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include "platform/Engine.h"
#include "platform/harness/Handlers.h"
#include "platform/harness/Harness.h"
#include "platform/harness/Numbers.h"
#include "platform/host/HostCallbacks.h"
#include "platform/input/InputState.h"
#include "platform/io/DataFolder.h"
#include "platform/io/FileNames.h"
#include "platform/io/OpenedFiles.h"
#include "platform/time/Clock.h"
#include "platform/time/DateTime.h"

// Commands that move time or act as the player and the host would.
namespace platform::handlers {

namespace {

constexpr int kFingers = 10;

// A position on the screen, in screenshot pixels; a finger cannot touch outside it.
Vec2 at(Harness& h, const CommandArgs& a, std::size_t i) {
  // i is the index of X and Y follows it, so the caller must have both. The limits are read from
  // the tree on each call and so follow the current screen size.
  const SceneTree& tree = h.engine().tree();
  float x = static_cast<float>(realArgument(a[i], "x", 0, tree.screenWidth()));
  float y = static_cast<float>(realArgument(a[i + 1], "y", 0, tree.screenHeight()));
  return h.toEngine({x, y});
}

// The keys a player uses, by name; any other key by its code.
int keyCode(const std::string& name) {
  static const std::map<std::string, int> kNamed = {
      {"escape", kKeyEscape}, {"back", kKeyEscape},   {"tab", kKeyTab},           {"enter", kKeyEnter},
      {"space", kKeySpace},   {"left", kKeyLeft},     {"right", kKeyRight},       {"up", kKeyUp},
      {"down", kKeyDown},     {"pageup", kKeyPageUp}, {"pagedown", kKeyPageDown}, {"f1", kKeyF1}};
  if (auto it = kNamed.find(name); it != kNamed.end()) return it->second;
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return name[0];  // a letter: SDL's code is the letter
  // A lone digit lands here too and is taken as a number: "5" means key code 5, not the key
  // labelled 5. The upper limit keeps the cast to int from overflowing.
  return static_cast<int>(wholeArgument(name, "a key code", 0, std::numeric_limits<int>::max()));
}

// "ctrl+shift+z": the modifiers and then the key, all held in the same frame.
std::vector<int> keyChord(const std::string& chord) {
  static const std::map<std::string, int> kModifiers = {{"ctrl", kKeyLeftCtrl}, {"shift", kKeyLeftShift}};
  std::vector<int> codes;
  std::size_t start = 0;
  // For "ctrl+shift+z" the plus signs at 4 and 10 cut off "ctrl" and "shift", and start ends at
  // 11, on "z". A plus sign in last place is not a separator, so it stays in the key's name.
  for (std::size_t plus = chord.find('+'); plus != std::string::npos && plus + 1 < chord.size();
       plus = chord.find('+', start)) {
    const std::string modifier = chord.substr(start, plus - start);
    auto it = kModifiers.find(modifier);
    if (it == kModifiers.end()) throw CommandFailure("unknown modifier '" + modifier + "' in '" + chord + "'");
    codes.push_back(it->second);
    start = plus + 1;
  }
  codes.push_back(keyCode(chord.substr(start)));
  return codes;
}

}  // namespace

void wait(Harness& h, const CommandArgs& a) {
  h.waitSeconds(realArgument(a[0], "seconds", 0, Harness::kMaxWaitSeconds));
}

void frames(Harness& h, const CommandArgs& a) {
  h.frames(static_cast<int>(wholeArgument(a[0], "the frame count", 0, Harness::kMaxFrames)));
}

void clock(Harness& h, const CommandArgs& a) {
  if (!h.clock()) throw CommandFailure("this run has no virtual clock");
  auto when = parseExact(a[0] + " " + a[1], "yyyy-MM-dd HH:mm:ss");
  if (!when) throw CommandFailure("expected YYYY-MM-DD HH:MM:SS, got '" + a[0] + " " + a[1] + "'");
  h.clock()->set(*when);
}

void tap(Harness& h, const CommandArgs& a) { h.tap(at(h, a, 0)); }

void touch(Harness& h, const CommandArgs& a) {
  InputState& input = h.engine().input();
  // The finger is the optional fourth argument, 0 to 9. Without it the touch uses finger 0, the
  // one drag uses as well.
  int finger = a.size() > 3 ? static_cast<int>(wholeArgument(a[3], "the finger", 0, kFingers - 1)) : 0;
  const std::string& phase = a[0];
  if (phase == "began")
    input.beginTouch(finger, at(h, a, 1));
  else if (phase == "moved")
    input.moveTouch(finger, at(h, a, 1));
  else if (phase == "ended")
    input.endTouch(finger, at(h, a, 1));
  else if (phase == "cancelled")
    input.endTouch(finger, at(h, a, 1), true);
  else if (phase == "stationary")
    at(h, a, 1);
  else
    throw CommandFailure("unknown touch phase '" + phase + "'");
  // One frame for each accepted phase. A stationary touch only has its position checked, so the
  // finger stays as it was while time moves on; an unknown phase throws before this.
  h.frames(1);
}

void drag(Harness& h, const CommandArgs& a) {
  InputState& input = h.engine().input();
  // Both ends and the duration are read before the finger goes down, so a bad argument cannot
  // leave a touch half done.
  Vec2 from = at(h, a, 0), to = at(h, a, 2);
  double seconds = a.size() > 4 ? realArgument(a[4], "seconds", 0, Harness::kMaxWaitSeconds) : 0.3;
  // Rounded up to whole frames and at least one, so a drag of 0 seconds still moves. With the
  // frames for press and release, a drag takes steps + 2 frames.
  int steps = std::max(1, static_cast<int>(std::ceil(seconds / Harness::kFrameSeconds)));
  input.beginTouch(0, from);
  h.frames(1);
  // Counting from 1 makes the last move arrive at the target: with 4 steps from x 100 to 200 the
  // moves go to 125, 150, 175 and 200.
  for (int i = 1; i <= steps; ++i) {
    input.moveTouch(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    h.frames(1);
  }
  input.endTouch(0, to);
  h.frames(1);
}

void key(Harness& h, const CommandArgs& a) {
  // The whole chord is decoded before a key is pressed, so an unknown modifier leaves no key held.
  // The keys are down for one frame and up for the next.
  const std::vector<int> codes = keyChord(a[0]);
  for (int code : codes) h.engine().input().pressKey(code);
  h.frames(1);
  for (int code : codes) h.engine().input().releaseKey(code);
  h.frames(1);
}

void wheel(Harness& h, const CommandArgs& a) {
  InputState& input = h.engine().input();
  input.pointer = at(h, a, 0);
  input.scroll = {0, static_cast<float>(realArgument(a[2], "the notches", -100, 100))};
  h.frames(1);
}

// A file dropped on the window: a path relative to the data folder (a picture the game
// wrote there), or absolute.
void drop(Harness& h, const CommandArgs& a) {
  // The path operator / drops the data folder when the right side is absolute, which is how both
  // kinds of path work here.
  openedFiles(h.engine()).add(h.engine().files().path() / utf8Path(a[0]));
  h.frames(1);
}

void callback(Harness& h, const CommandArgs& a) {
  // An omitted argument is posted as an empty string.
  h.engine().hostCallbacks().post({a[0], a[1], a.size() > 2 ? a[2] : std::string()});
  h.frames(1);
}

void pause(Harness& h, const CommandArgs&) { h.engine().setPaused(true); }
void resume(Harness& h, const CommandArgs&) { h.engine().setPaused(false); }

void load(Harness& h, const CommandArgs& a) {
  h.engine().loadScene(a[0]);
  h.frames(1);
}

void exit(Harness& h, const CommandArgs&) { h.requestExit(); }

}  // namespace platform::handlers
