#include "platform/harness/Harness.h"

#include <cmath>
#include <fstream>
#include <map>

#include "platform/Engine.h"
#include "platform/harness/StateDump.h"
#include "platform/host/HostCallbacks.h"
#include "platform/image/Png.h"
#include "platform/io/DataFolder.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Event.h"
#include "platform/scene/Pressable.h"
#include "platform/scene/SendMessage.h"
#include "platform/store/KeyValueStore.h"
#include "platform/time/Clock.h"
#include "platform/time/DateTime.h"

namespace platform {

namespace {

// Raised inside a command; run() adds the file and line.
struct CommandFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

double number(const std::string& text, const char* what) {
  try {
    std::size_t used = 0;
    double value = std::stod(text, &used);
    if (used == text.size() && std::isfinite(value)) return value;
  } catch (const std::exception&) {
  }
  throw CommandFailure(std::string(what) + " must be a number, got '" + text + "'");
}

int keyCode(const std::string& name) {
  if (name == "escape" || name == "back") return kKeyEscape;
  return static_cast<int>(number(name, "a key code"));
}

bool flag(const std::string& text) {
  if (text == "true") return true;
  if (text == "false") return false;
  throw CommandFailure("expected true or false, got '" + text + "'");
}

// The first value under `key` that a component of the node shows in the dump.
std::optional<nlohmann::json> shown(const Node& node, const std::string& key) {
  for (const auto& c : node.components()) {
    nlohmann::json state;
    c->dumpState(state);
    if (state.contains(key)) return state[key];
  }
  return std::nullopt;
}

std::string storeText(const KeyValueStore& store, const std::string& key) {
  auto entries = store.entries();
  auto it = entries.find(key);
  if (it == entries.end()) return "<absent>";
  return std::visit([](const auto& v) {
    if constexpr (std::is_same_v<std::decay_t<decltype(v)>, int>) return std::to_string(v);
    else return v;
  }, it->second);
}

}  // namespace

Harness::Harness(Engine& engine, ManualClock* clock, std::filesystem::path outFolder)
    : engine_(engine), clock_(clock), out_(std::move(outFolder)) {
  log().setCapture(true);
}

void Harness::frames(int count) {
  for (int i = 0; i < count; ++i) {
    if (clock_) clock_->advance(kFrameSeconds);
    engine_.step(kFrameSeconds);
  }
}

void Harness::waitSeconds(double seconds) {
  frames(static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-6)));
}

float Harness::toEngineY(float y) const { return static_cast<float>(engine_.tree().screenHeight()) - y; }

Node& Harness::nodeAt(const std::string& path) const {
  auto slash = path.find('/');
  std::string first = path.substr(0, slash);
  for (const auto& root : engine_.tree().roots()) {
    if (root->name() != first) continue;
    Node* found = slash == std::string::npos ? root.get() : root->find(path.substr(slash + 1));
    if (found) return *found;
  }
  throw CommandFailure("no node at '" + path + "'");
}

void Harness::screenshot(const std::string& fileName) {
  FrameDrawer* drawer = engine_.drawer();
  if (!drawer) throw CommandFailure("screenshot needs a renderer; this run has none");
  drawer->draw(engine_.tree());
  Picture picture = drawer->readPixels(0, 0, 0, 0);
  auto bytes = encodePng(picture);
  std::filesystem::create_directories(out_);
  std::ofstream file(out_ / fileName, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!file) throw CommandFailure("cannot write " + (out_ / fileName).string());
}

nlohmann::json Harness::dump() const { return dumpState(engine_); }

void Harness::run(const Script& script) {
  for (const auto& command : script.commands) {
    try {
      execute(command);
    } catch (const ScriptError&) {
      throw;
    } catch (const std::exception& e) {
      throw ScriptError(script.file, command.line, command.name + ": " + e.what());
    }
  }
}

void Harness::execute(const ScriptCommand& c) {
  const auto& a = c.args;
  InputState& input = engine_.input();
  auto at = [&](std::size_t i) { return Vec2{static_cast<float>(number(a[i], "x")), toEngineY(static_cast<float>(number(a[i + 1], "y")))}; };
  if (c.name == "wait") {
    waitSeconds(number(a[0], "seconds"));
  } else if (c.name == "frames") {
    frames(static_cast<int>(number(a[0], "the frame count")));
  } else if (c.name == "clock") {
    if (!clock_) throw CommandFailure("this run has no virtual clock");
    auto when = parseExact(a[0] + " " + a[1], "yyyy-MM-dd HH:mm:ss");
    if (!when) throw CommandFailure("expected YYYY-MM-DD HH:MM:SS, got '" + a[0] + " " + a[1] + "'");
    clock_->set(*when);
  } else if (c.name == "tap") {
    input.beginTouch(0, at(0));
    frames(1);
    input.endTouch(0, at(0));
    frames(1);
  } else if (c.name == "touch") {
    int finger = a.size() > 3 ? static_cast<int>(number(a[3], "the finger")) : 0;
    const std::string& phase = a[0];
    if (phase == "began") input.beginTouch(finger, at(1));
    else if (phase == "moved") input.moveTouch(finger, at(1));
    else if (phase == "ended") input.endTouch(finger, at(1));
    else if (phase == "cancelled") input.endTouch(finger, at(1), true);
    else if (phase != "stationary") throw CommandFailure("unknown touch phase '" + phase + "'");
    frames(1);
  } else if (c.name == "drag") {
    Vec2 from = at(0), to = at(2);
    double seconds = a.size() > 4 ? number(a[4], "seconds") : 0.3;
    int steps = std::max(1, static_cast<int>(std::ceil(seconds / kFrameSeconds)));
    input.beginTouch(0, from);
    frames(1);
    for (int i = 1; i <= steps; ++i) {
      float t = static_cast<float>(i) / static_cast<float>(steps);
      input.moveTouch(0, from + (to - from) * t);
      frames(1);
    }
    input.endTouch(0, to);
    frames(1);
  } else if (c.name == "key") {
    input.pressKey(keyCode(a[0]));
    frames(1);
    input.releaseKey(keyCode(a[0]));
    frames(1);
  } else if (c.name == "press") {
    Node& node = nodeAt(a[0]);
    Pressable* pressable = nullptr;
    for (const auto& comp : node.components())
      if (!pressable) pressable = dynamic_cast<Pressable*>(comp.get());
    if (!pressable) throw CommandFailure("'" + a[0] + "' has nothing to press");
    if (!pressable->press()) throw CommandFailure("'" + a[0] + "' cannot be pressed now (hidden, not interactable or blocked)");
  } else if (c.name == "call") {
    Node& node = nodeAt(a[0]);
    auto dot = a[1].find('.');
    if (dot == std::string::npos) throw CommandFailure("expected Class.operation, got '" + a[1] + "'");
    std::string cls = a[1].substr(0, dot), op = a[1].substr(dot + 1);
    Component* target = nullptr;
    for (const auto& comp : node.components())
      if (!target && comp->className() == cls) target = comp.get();
    if (!target) throw CommandFailure("'" + a[0] + "' has no component " + cls);
    if (!callByName(*target, op, a.size() > 2 ? a[2] : ""))
      throw CommandFailure("cannot call " + a[1] + " with that argument");
  } else if (c.name == "callback") {
    engine_.hostCallbacks().post({a[0], a[1], a.size() > 2 ? a[2] : ""});
    frames(1);
  } else if (c.name == "pause") {
    engine_.setPaused(true);
  } else if (c.name == "resume") {
    engine_.setPaused(false);
  } else if (c.name == "load") {
    engine_.loadScene(a[0]);
    frames(1);
  } else if (c.name == "screenshot") {
    screenshot(a[0]);
  } else if (c.name == "dump") {
    std::filesystem::create_directories(out_);
    std::ofstream(out_ / a[0]) << dump().dump(2) << "\n";
  } else if (c.name == "log") {
    debugLog(a[0]);
  } else if (c.name == "expect") {
    expect(c);
  }
}

void Harness::expect(const ScriptCommand& c) {
  const auto& a = c.args;
  const std::string& what = a[0];
  auto need = [&](std::size_t count) {
    if (a.size() != count + 1) throw CommandFailure("expect " + what + " takes " + std::to_string(count) + " arguments");
  };
  auto check = [&](bool ok, const std::string& actual) {
    if (!ok) throw CommandFailure("expected " + what + " " + a[1] + (a.size() > 2 ? " = " + a[2] : "") + ", found " + actual);
  };
  if (what == "active" || what == "visible") {
    need(2);
    Node& node = nodeAt(a[1]);
    bool actual = what == "active" ? node.activeSelf() : node.activeInHierarchy();
    check(actual == flag(a[2]), actual ? "true" : "false");
  } else if (what == "sprite" || what == "color" || what == "text") {
    need(2);
    auto value = shown(nodeAt(a[1]), what);
    std::string actual = value && value->is_string() ? value->get<std::string>() : "<none>";
    check(actual == a[2], actual);
  } else if (what == "store" || what == "nostore") {
    need(what == "store" ? 2 : 1);
    std::string actual = storeText(engine_.store(), a[1]);
    check(what == "store" ? actual == a[2] : actual == "<absent>", actual);
  } else if (what == "log" || what == "nolog") {
    need(1);
    auto lines = log().lines();
    bool found = std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(a[1]) != std::string::npos; });
    check(found == (what == "log"), found ? "it was logged" : "no such line");
  } else if (what == "file" || what == "nofile") {
    need(1);
    bool exists = engine_.files().exists(a[1]);
    check(exists == (what == "file"), exists ? "the file exists" : "no such file");
  } else {
    throw CommandFailure("unknown expectation '" + what + "'");
  }
}

}  // namespace platform
