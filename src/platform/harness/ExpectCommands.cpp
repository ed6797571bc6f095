/*
 * Checks the game's current state against a script line. The handlers fetch one value, mostly as
 * text, and pass it with the comparison's result to check, which returns quietly or throws a
 * CommandFailure naming both sides. They run no frame themselves, so the script must let time pass
 * before it expects the effect of an action.
 */
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/harness/Handlers.h"
#include "platform/harness/Harness.h"
#include "platform/harness/Numbers.h"
#include "platform/harness/StateDump.h"
#include "platform/host/Clipboard.h"
#include "platform/io/DataFolder.h"
#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"

// `expect` lines: each compares one thing a tester can see and fails saying what was found.
namespace platform::handlers {

namespace {

// Builds the message from the arguments: for "Menu/Title" and "Play" it reads "expected text
// Menu/Title = Play, found Quit". Further arguments follow with spaces, as for a rectangle, and a
// single one stands without "=". At least one argument is needed.
void check(bool ok, const std::string& what, const CommandArgs& a, const std::string& actual) {
  if (ok) return;
  std::string wanted = a[0];
  for (std::size_t i = 1; i < a.size(); ++i) wanted += (i == 1 ? " = " : " ") + a[i];
  throw CommandFailure("expected " + what + " " + wanted + ", found " + actual);
}

bool flag(const std::string& text) {
  if (text == "true") return true;
  if (text == "false") return false;
  throw CommandFailure("expected true or false, got '" + text + "'");
}

// The first value under `key` that a component of the node shows in the dump.
std::string shown(const Node& node, const std::string& key) {
  for (const auto& c : node.components()) {
    // A fresh object for each component, so a key written by one is not mistaken for another's. A
    // value that is not a string is passed over and the search goes on.
    nlohmann::json state;
    c->dumpState(state);
    if (state.contains(key) && state[key].is_string()) return state[key].get<std::string>();
  }
  return "<none>";
}

// NODE/PATH VALUE: the node shows VALUE under `key` in the dump.
void expectShown(Harness& h, const CommandArgs& a, const std::string& key) {
  std::string actual = shown(h.nodeAt(a[0]), key);
  check(actual == a[1], key, a, actual);
}

std::string storeText(const KeyValueStore& store, const std::string& key) {
  auto entries = store.entries();
  auto it = entries.find(key);
  if (it == entries.end()) return "<absent>";
  // Text is compared as stored, numbers as std::to_string writes them: an integer 3 is "3", while
  // a floating-point 0.5 would be "0.500000". The script must give the value in that form.
  return std::visit(
      [](const auto& v) {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
          return v;
        else
          return std::to_string(v);
      },
      it->second);
}

bool logged(const std::string& text) {
  // Qualified because plain log would name the handler in this namespace. The text may stand
  // anywhere within a line.
  auto lines = platform::log().lines();
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

}  // namespace

void expectActive(Harness& h, const CommandArgs& a) {
  bool actual = h.nodeAt(a[0]).activeSelf();
  check(actual == flag(a[1]), "active", a, actual ? "true" : "false");
}

void expectVisible(Harness& h, const CommandArgs& a) {
  bool actual = h.nodeAt(a[0]).activeInHierarchy();
  check(actual == flag(a[1]), "visible", a, actual ? "true" : "false");
}

void expectSprite(Harness& h, const CommandArgs& a) { expectShown(h, a, "sprite"); }
void expectColor(Harness& h, const CommandArgs& a) { expectShown(h, a, "color"); }
void expectText(Harness& h, const CommandArgs& a) { expectShown(h, a, "text"); }

// The popup the dump names as open ("popup"), `none` when it names none.
void expectPopup(Harness& h, const CommandArgs& a) {
  const nlohmann::json top = summaries(h.engine());
  // A missing "popup" and one that is not a string both read as "none", so "expect popup none"
  // passes for either.
  const std::string actual =
      top.contains("popup") && top["popup"].is_string() ? top["popup"].get<std::string>() : std::string("none");
  check(actual == a[0], "popup", a, actual);
}

void expectRect(Harness& h, const CommandArgs& a) {
  Rect actual = screenRect(h.nodeAt(a[0]));
  const SceneTree& tree = h.engine().tree();
  // Four times the longer side, so 3840 on a 540 x 960 screen. Negative values are allowed too,
  // since a node may lie partly or wholly off the screen.
  double limit = std::max(tree.screenWidth(), tree.screenHeight()) * 4.0;
  float wanted[4];
  for (int i = 0; i < 4; ++i)
    wanted[i] =
        static_cast<float>(realArgument(a[static_cast<std::size_t>(i) + 1], "a rectangle value", -limit, limit));
  // Within half a pixel: layout arithmetic in floats leaves fractions.
  bool same = std::abs(actual.x - wanted[0]) <= 0.5f && std::abs(actual.y - wanted[1]) <= 0.5f &&
              std::abs(actual.width - wanted[2]) <= 0.5f && std::abs(actual.height - wanted[3]) <= 0.5f;
  // Each of the four values has its own tolerance, with the edge included: 100.5 matches 100,
  // 100.6 does not.
  check(same, "rect", a, screenRectText(actual));
}

void expectSound(Harness& h, const CommandArgs& a) {
  // Checked first, because the comparison below would take any misspelt word to mean silent.
  if (a[1] != "played" && a[1] != "silent") throw CommandFailure("expected played or silent, got '" + a[1] + "'");
  bool played = h.soundPlayed(h.nodeAt(a[0]));
  check(played == (a[1] == "played"), "sound", a, played ? "played" : "silent");
}

void expectStore(Harness& h, const CommandArgs& a) {
  std::string actual = storeText(h.engine().store(), a[0]);
  check(actual == a[1], "store", a, actual);
}

void expectNoStore(Harness& h, const CommandArgs& a) {
  std::string actual = storeText(h.engine().store(), a[0]);
  // On failure the value found is shown, which tells the tester what was left in the store.
  check(actual == "<absent>", "nostore", a, actual);
}

void expectLog(Harness&, const CommandArgs& a) { check(logged(a[0]), "log", a, "no such line"); }
void expectNoLog(Harness&, const CommandArgs& a) { check(!logged(a[0]), "nolog", a, "it was logged"); }

void expectFile(Harness& h, const CommandArgs& a) { check(h.engine().files().exists(a[0]), "file", a, "no such file"); }
void expectNoFile(Harness& h, const CommandArgs& a) {
  check(!h.engine().files().exists(a[0]), "nofile", a, "the file exists");
}

void expectClipboard(Harness& h, const CommandArgs& a) {
  // Qualified for the same reason as the log: the handler called clipboard hides the function. The
  // quotes in the message make an empty clipboard visible.
  const std::string held = platform::clipboard(h.engine()).text();
  check(held == a[0], "clipboard", a, "\"" + held + "\"");
}

}  // namespace platform::handlers
