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
  return std::visit(
      [](const auto& v) {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, int>)
          return std::to_string(v);
        else
          return v;
      },
      it->second);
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

void Harness::waitSeconds(double seconds) { frames(static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-6))); }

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

// One handler a script command; the command words and their argument counts are checked
// when the script is parsed.
struct Harness::Commands {
  using Args = std::vector<std::string>;
  using Handler = void (*)(Harness&, const Args&);

  static Vec2 at(const Harness& h, const Args& a, std::size_t i) {
    return {static_cast<float>(number(a[i], "x")), h.toEngineY(static_cast<float>(number(a[i + 1], "y")))};
  }
  static const std::string& optional(const Args& a, std::size_t i) {
    static const std::string none;
    return a.size() > i ? a[i] : none;
  }

  static void wait(Harness& h, const Args& a) { h.waitSeconds(number(a[0], "seconds")); }
  static void frames(Harness& h, const Args& a) { h.frames(static_cast<int>(number(a[0], "the frame count"))); }

  static void clock(Harness& h, const Args& a) {
    if (!h.clock_) throw CommandFailure("this run has no virtual clock");
    auto when = parseExact(a[0] + " " + a[1], "yyyy-MM-dd HH:mm:ss");
    if (!when) throw CommandFailure("expected YYYY-MM-DD HH:MM:SS, got '" + a[0] + " " + a[1] + "'");
    h.clock_->set(*when);
  }

  static void tap(Harness& h, const Args& a) {
    h.engine_.input().beginTouch(0, at(h, a, 0));
    h.frames(1);
    h.engine_.input().endTouch(0, at(h, a, 0));
    h.frames(1);
  }

  static void touch(Harness& h, const Args& a) {
    InputState& input = h.engine_.input();
    int finger = a.size() > 3 ? static_cast<int>(number(a[3], "the finger")) : 0;
    const std::string& phase = a[0];
    if (phase == "began")
      input.beginTouch(finger, at(h, a, 1));
    else if (phase == "moved")
      input.moveTouch(finger, at(h, a, 1));
    else if (phase == "ended")
      input.endTouch(finger, at(h, a, 1));
    else if (phase == "cancelled")
      input.endTouch(finger, at(h, a, 1), true);
    else if (phase != "stationary")
      throw CommandFailure("unknown touch phase '" + phase + "'");
    h.frames(1);
  }

  static void drag(Harness& h, const Args& a) {
    InputState& input = h.engine_.input();
    Vec2 from = at(h, a, 0), to = at(h, a, 2);
    double seconds = a.size() > 4 ? number(a[4], "seconds") : 0.3;
    int steps = std::max(1, static_cast<int>(std::ceil(seconds / kFrameSeconds)));
    input.beginTouch(0, from);
    h.frames(1);
    for (int i = 1; i <= steps; ++i) {
      input.moveTouch(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
      h.frames(1);
    }
    input.endTouch(0, to);
    h.frames(1);
  }

  static void key(Harness& h, const Args& a) {
    h.engine_.input().pressKey(keyCode(a[0]));
    h.frames(1);
    h.engine_.input().releaseKey(keyCode(a[0]));
    h.frames(1);
  }

  static void press(Harness& h, const Args& a) {
    Pressable* pressable = nullptr;
    for (const auto& comp : h.nodeAt(a[0]).components())
      if (!pressable) pressable = dynamic_cast<Pressable*>(comp.get());
    if (!pressable) throw CommandFailure("'" + a[0] + "' has nothing to press");
    if (!pressable->press())
      throw CommandFailure("'" + a[0] + "' cannot be pressed now (hidden, not interactable or blocked)");
  }

  static void call(Harness& h, const Args& a) {
    auto dot = a[1].find('.');
    if (dot == std::string::npos) throw CommandFailure("expected Class.operation, got '" + a[1] + "'");
    std::string cls = a[1].substr(0, dot);
    Component* target = nullptr;
    for (const auto& comp : h.nodeAt(a[0]).components())
      if (!target && comp->className() == cls) target = comp.get();
    if (!target) throw CommandFailure("'" + a[0] + "' has no component " + cls);
    if (!callByName(*target, a[1].substr(dot + 1), optional(a, 2)))
      throw CommandFailure("cannot call " + a[1] + " with that argument");
  }

  static void callback(Harness& h, const Args& a) {
    h.engine_.hostCallbacks().post({a[0], a[1], optional(a, 2)});
    h.frames(1);
  }

  static void pause(Harness& h, const Args&) { h.engine_.setPaused(true); }
  static void resume(Harness& h, const Args&) { h.engine_.setPaused(false); }

  static void load(Harness& h, const Args& a) {
    h.engine_.loadScene(a[0]);
    h.frames(1);
  }

  static void screenshot(Harness& h, const Args& a) { h.screenshot(a[0]); }

  static void dump(Harness& h, const Args& a) {
    std::filesystem::create_directories(h.out_);
    std::ofstream(h.out_ / a[0]) << h.dump().dump(2) << "\n";
  }

  static void log(Harness&, const Args& a) { debugLog(a[0]); }

  // Store writes are saved at once, as if an earlier run had made them.
  static void set(Harness& h, const Args& a) {
    h.engine_.store().setString(a[0], a[1]);
    h.engine_.store().save();
  }
  static void setint(Harness& h, const Args& a) {
    double value = number(a[1], "the value");
    if (value != std::floor(value)) throw CommandFailure("setint wants a whole number, got '" + a[1] + "'");
    h.engine_.store().setInt(a[0], static_cast<int>(value));
    h.engine_.store().save();
  }

  static const std::map<std::string_view, Handler>& table() {
    static const std::map<std::string_view, Handler> handlers = {{"wait", wait},   {"frames", frames},
                                                                 {"clock", clock}, {"tap", tap},
                                                                 {"touch", touch}, {"drag", drag},
                                                                 {"key", key},     {"press", press},
                                                                 {"call", call},   {"callback", callback},
                                                                 {"pause", pause}, {"resume", resume},
                                                                 {"load", load},   {"screenshot", screenshot},
                                                                 {"dump", dump},   {"log", log},
                                                                 {"set", set},     {"setint", setint}};
    return handlers;
  }
};

void Harness::execute(const ScriptCommand& c) {
  if (c.name == "expect") return expect(c);
  auto it = Commands::table().find(c.name);
  if (it == Commands::table().end()) throw CommandFailure("no handler for '" + c.name + "'");
  it->second(*this, c.args);
}

void Harness::expect(const ScriptCommand& c) {
  const auto& a = c.args;
  const std::string& what = a[0];
  auto need = [&](std::size_t count) {
    if (a.size() != count + 1)
      throw CommandFailure("expect " + what + " takes " + std::to_string(count) + " arguments");
  };
  auto check = [&](bool ok, const std::string& actual) {
    if (!ok)
      throw CommandFailure("expected " + what + " " + a[1] + (a.size() > 2 ? " = " + a[2] : "") + ", found " + actual);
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
    bool found = std::any_of(lines.begin(), lines.end(),
                             [&](const std::string& l) { return l.find(a[1]) != std::string::npos; });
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
