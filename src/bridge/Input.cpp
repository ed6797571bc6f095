#include "bridge/Input.h"

#include <cstdint>
#include <map>
#include <memory>

#include "platform/Engine.h"
#include "platform/input/InputGate.h"
#include "platform/scene/Registration.h"
#include "platform/ui/EventDispatcher.h"
#include "platform/ui/EventSystem.h"

namespace {

// First in every frame, so that whoever reads touches sees them in the frame they happen.
const platform::Registration<Input> kInput("Input", [](auto& c) { c.updateOrder(platform::UpdateOrder::kReadsInput); });

const platform::InputState& raw() { return platform::engine().input(); }

// The block is the engine's, so that it holds across scene loads and reaches the dispatcher
// of every scene; overRideNeeded mirrors it for the game's code. Without a running engine
// (between a test's engines) there is only overRideNeeded.
platform::InputGate* gateIfAny() {
  platform::Engine* engine = platform::Engine::current();
  return engine ? &engine->inputGate() : nullptr;
}
platform::InputGate& gate() { return platform::engine().inputGate(); }
bool blocked() { return gate().blocked(); }

// The platform's touches the gate lets through: none while blocked, and none of a finger
// that went down while blocked.
std::vector<platform::Touch> admitted() {
  std::vector<platform::Touch> out;
  for (const platform::Touch& touch : raw().touches)
    if (gate().admits(touch)) out.push_back(touch);
  return out;
}

// The frame in which each key's press was last taken, kept by the engine it belongs to.
struct TakenKeys {
  std::map<int, std::uint64_t> frameOf;
};

// Creates the record on first use and hands it to the engine, so a new engine starts without
// presses taken under an earlier one.
TakenKeys& takenKeys() {
  auto& engine = platform::engine();
  if (auto* taken = engine.find<TakenKeys>()) return *taken;
  engine.provide(std::make_unique<TakenKeys>());
  return *engine.find<TakenKeys>();
}

// The saved dispatcher belongs to a scene's event system; after a scene load it may be gone.
bool stillLive(const platform::EventDispatcher* dispatcher) {
  // Compares addresses only and never reads through the saved pointer, which may dangle after a
  // scene load.
  for (auto* system : platform::engine().tree().findAll<platform::EventSystem>(true))
    if (&system->dispatcher() == dispatcher) return true;
  return false;
}

}  // namespace

platform::EventDispatcher* Input::last = nullptr;
platform::Vec3 Input::acceleration{};
const platform::Vec3 Input::outsite{-55555, 555555, 55555};
platform::Vec3 Input::mousePosition{};
platform::Vec2 Input::mouseScrollDelta{};
bool Input::overRideNeeded = false;
int Input::touchCount = 0;
std::vector<platform::Touch> Input::touches;
bool Input::multiTouchEnabled = false;
int Input::deviceOrientation = 0;

bool Input::GetKey(int key) { return !blocked() && raw().key(key); }
bool Input::GetKeyDown(int key) { return !blocked() && raw().keyDown(key); }
bool Input::TakeKeyDown(int key) {
  if (!GetKeyDown(key)) return false;
  const std::uint64_t now = platform::engine().time().frameCount;
  auto [at, first] = takenKeys().frameOf.try_emplace(key, now);
  if (!first && at->second == now) return false;
  at->second = now;
  return true;
}

bool Input::GetKeyUp(int key) { return !blocked() && raw().keyUp(key); }
bool Input::GetMouseButton(int button) { return !blocked() && raw().mouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return !blocked() && raw().mouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return !blocked() && raw().mouseButtonUp(button); }

platform::Touch Input::GetTouch(int i) {
  const auto live = admitted();
  if (i < 0 || static_cast<std::size_t>(i) >= live.size()) return platform::Touch{};
  return live[static_cast<std::size_t>(i)];
}

void Input::TurnOffUserInteraction() {
  last = platform::EventDispatcher::current();
  if (last) last->setEnabled(false);
  if (platform::InputGate* g = gateIfAny()) g->block(raw());
  overRideNeeded = true;
}

void Input::TurnOnUserInteraction() {
  platform::InputGate* g = gateIfAny();
  if (!overRideNeeded && !(g && g->blocked())) return;
  if (g && last && stillLive(last)) {
    last->setEnabled(true);
    last->makeCurrent();
  }
  if (g) g->release();
  overRideNeeded = false;
}

void Input::awake() { multiTouchEnabled = raw().multiTouchEnabled; }

void Input::update() {
  const auto& in = raw();
  mousePosition = {in.pointer.x, in.pointer.y, 0};
  deviceOrientation = in.deviceOrientation;
  acceleration = in.acceleration;
  overRideNeeded = blocked();
  if (!overRideNeeded) {
    touches = admitted();
    touchCount = static_cast<int>(touches.size());
    mouseScrollDelta = in.scroll;
  } else {
    touchCount = 0;
    touches.clear();
    mousePosition = outsite;
    mouseScrollDelta = {};
  }
}
