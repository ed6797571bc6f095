/*
 * Turns a controller written in a scene into the shared table of parameters, states and
 * transitions that animators run. The codec at the end picks among three forms: a ready-made name,
 * a pair of open and close clips, or a full description. In a full description names become
 * indices into the controller's vectors, so parameters and states are read before the entry and
 * the transitions that refer to them. Malformed input goes to ctx.fail, and the code after such a
 * call relies on it not returning.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/anim/ClipLibrary.h"
#include "platform/log/Excerpt.h"

namespace platform {

namespace {

constexpr const char* kIsOpen = "IsOpen";

// Without this check a misspelt optional key, such as "trigers", would silently leave its default
// in place.
void expectKeys(const nlohmann::json& j, std::initializer_list<const char*> allowed, const char* what,
                const LoadContext& ctx) {
  if (!j.is_object()) ctx.fail(std::string("expected ") + what + " object, got " + jsonExcerpt(j));
  for (const auto& [key, value] : j.items()) {
    // The init-capture gives the lambda a variable of its own, since C++17 does not let a lambda
    // capture a structured binding directly.
    bool known = std::any_of(allowed.begin(), allowed.end(), [&name = key](const char* k) { return name == k; });
    if (known) continue;
    std::string list;
    for (const char* k : allowed) list += (list.empty() ? "" : ", ") + std::string(k);
    ctx.fail("unknown key '" + key + "' in " + what + " (known: " + list + ")");
  }
}

// Booleans come first and triggers after them, and transitions store these positions: "parameters"
// {"IsOpen": false} with "triggers" ["Day"] gives IsOpen index 0 and Day index 1.
std::vector<AnimatorParameter> readParameters(const nlohmann::json& j, const LoadContext& ctx) {
  std::vector<AnimatorParameter> out;
  // Kept in a named variable because items() only refers to the object; called on a temporary, it
  // would dangle during the loop.
  const nlohmann::json booleans = j.value("parameters", nlohmann::json::object());
  for (const auto& [name, value] : booleans.items()) {
    if (!value.is_boolean()) ctx.fail("parameter '" + name + "' needs a starting value, true or false");
    out.push_back({name, false, value.get<bool>()});
  }
  for (const auto& name : j.value("triggers", nlohmann::json::array())) {
    if (!name.is_string()) ctx.fail("\"triggers\" is a list of trigger names");
    out.push_back({name.get<std::string>(), true, false});
  }
  return out;
}

AnimatorState readState(const nlohmann::json& j, const LoadContext& ctx) {
  expectKeys(j, {"name", "clip", "loop", "speed"}, "a state", ctx);
  if (!j.contains("name") || !j["name"].is_string()) ctx.fail("a state needs a \"name\"");
  AnimatorState state{j["name"].get<std::string>(), {}, j.value("loop", false), j.value("speed", 1.0f)};
  if (j.contains("clip")) state.clip = readClip(j["clip"], ctx);
  // Speed multiplies the time added each frame, so at 0 or below the clip would never reach its
  // end and "atEnd" transitions would never be taken.
  if (state.speed <= 0) ctx.fail("state '" + state.name + "' needs a speed above 0");
  return state;
}

// Anything but a string, including the null that stands for a missing "to", takes the same path as
// an unknown name and fails with the list of states.
int stateIndex(const AnimatorController& c, const nlohmann::json& name, const LoadContext& ctx) {
  int index = name.is_string() ? c.findState(name.get<std::string>()) : -1;
  if (index < 0) ctx.fail(jsonExcerpt(name) + " is not a state of this controller (states: " + c.stateNames() + ")");
  return index;
}

int parameterIndex(const AnimatorController& c, const std::string& name, bool trigger, const LoadContext& ctx) {
  int index = c.findParameter(name);
  // The kind must match as well as the name, because a transition resets the triggers it uses but
  // leaves booleans alone. The test for a negative index has to come first, as it guards the
  // subscript.
  if (index < 0 || c.parameters[index].trigger != trigger)
    ctx.fail("'" + name + "' is not declared as a " +
             (trigger ? "trigger (add it to \"triggers\")" : "boolean (add it to \"parameters\")"));
  return index;
}

AnimatorTransition readTransition(const AnimatorController& c, const nlohmann::json& j, const LoadContext& ctx) {
  expectKeys(j, {"from", "to", "if", "trigger", "atEnd"}, "a transition", ctx);
  AnimatorTransition t;
  nlohmann::json from = j.value("from", nlohmann::json("*"));
  t.from = from == "*" ? AnimatorTransition::kAnyState : stateIndex(c, from, ctx);
  t.to = stateIndex(c, j.value("to", nlohmann::json()), ctx);
  const nlohmann::json conditions = j.value("if", nlohmann::json::object());
  for (const auto& [name, value] : conditions.items()) {
    if (!value.is_boolean()) ctx.fail("condition on '" + name + "' needs true or false");
    t.bools.push_back({parameterIndex(c, name, false, ctx), value.get<bool>()});
  }
  // A scene can name one trigger per transition, so the list ends up with one index or none.
  if (j.contains("trigger")) t.triggers.push_back(parameterIndex(c, j["trigger"].get<std::string>(), true, ctx));
  t.atEnd = j.value("atEnd", false);
  return t;
}

AnimatorControllerRef readFull(const nlohmann::json& j, const LoadContext& ctx) {
  expectKeys(j, {"parameters", "triggers", "entry", "entryAtEnd", "states", "transitions"}, "a controller", ctx);
  auto c = std::make_shared<AnimatorController>();
  c->parameters = readParameters(j, ctx);
  if (!j.contains("states") || !j["states"].is_array() || j["states"].empty())
    ctx.fail("a controller needs a list of \"states\"");
  for (std::size_t i = 0; i < j["states"].size(); ++i) c->states.push_back(readState(j["states"][i], ctx.element(i)));
  // Index 0 is valid as the default because an empty state list was refused above.
  c->entry = j.contains("entry") ? stateIndex(*c, j["entry"], ctx) : 0;
  c->entryAtEnd = j.value("entryAtEnd", false);
  // Written order is kept, since it decides which of several transitions that hold is taken.
  for (const auto& t : j.value("transitions", nlohmann::json::array()))
    c->transitions.push_back(readTransition(*c, t, ctx));
  return c;
}

}  // namespace

// When two states share a name, the first one is found.
int AnimatorController::findState(const std::string& name) const {
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::findParameter(const std::string& name) const {
  for (std::size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == name) return static_cast<int>(i);
  return -1;
}

std::string AnimatorController::stateNames() const {
  std::string names;
  for (const auto& s : states) names += (names.empty() ? "" : ", ") + s.name;
  return names;
}

AnimatorControllerRef openCloseController(AnimationClip open, AnimationClip close) {
  auto c = std::make_shared<AnimatorController>();
  c->parameters = {{kIsOpen, false, false}};
  c->states = {{"Closed", std::move(close), false, 1}, {"Open", std::move(open), false, 1}};
  // Each entry is from, to, boolean conditions, triggers, atEnd, with indices into the two lists
  // above, so reordering those lists breaks it. In Closed (0), setting parameter 0 to true
  // satisfies {0, 1, {{0, true}}} and enters Open (1). As atEnd is false, a panel can turn back
  // before its clip is over.
  c->transitions = {{0, 1, {{0, true}}, {}, false}, {1, 0, {{0, false}}, {}, false}};
  c->entry = 0;
  // Starting at the end of the close clip puts the panel in its closed pose without playing the
  // closing movement.
  c->entryAtEnd = true;
  return c;
}

AnimatorControllerRef readyMadeController(const std::string& name) {
  // Built once, on the first call; initialisation of a local static is thread-safe, which matters
  // because scenes may also be built on a worker thread.
  static const std::map<std::string, AnimatorControllerRef> controllers = [] {
    auto pair = [](const std::string& open, const std::string& close) {
      // The clips are dereferenced unchecked, so each name passed to this lambda must exist in the
      // clip library. The edge names below have to match the ones used there.
      return openCloseController(*readyMadeClip(open), *readyMadeClip(close));
    };
    std::map<std::string, AnimatorControllerRef> made;
    made["fade"] = pair("fadeIn", "fadeOut");
    made["pop"] = pair("popIn", "popOut");
    for (const char* edge : {"Left", "Right", "Top", "Bottom"})
      made[std::string("slide") + edge] = pair(std::string("slideIn") + edge, std::string("slideOut") + edge);
    // The aliases share the same controller object as the name they stand for.
    made["panel"] = made["slideBottom"];
    made["popup"] = made["pop"];
    made["menu"] = made["fade"];
    return made;
  }();
  auto it = controllers.find(name);
  return it == controllers.end() ? nullptr : it->second;
}

void FieldCodec<AnimatorControllerRef>::read(const nlohmann::json& j, AnimatorControllerRef& out,
                                             const LoadContext& ctx) {
  if (j.is_string()) {
    out = readyMadeController(j.get<std::string>());
    if (!out)
      ctx.fail('\'' + j.get<std::string>() +
               "' is not a ready-made controller (fade, pop, slideLeft, slideRight, "
               "slideTop, slideBottom, panel, popup, menu)");
  } else if (j.is_object() && j.contains("open")) {
    // The short form is recognised by "open" alone. An object with only "close" goes to readFull,
    // which refuses it as an unknown key.
    expectKeys(j, {"open", "close"}, "an open/close controller", ctx);
    if (!j.contains("close")) ctx.fail("an open/close controller needs both \"open\" and \"close\" clips");
    out = openCloseController(readClip(j["open"], ctx), readClip(j["close"], ctx));
  } else {
    out = readFull(j, ctx);
  }
}

}  // namespace platform
