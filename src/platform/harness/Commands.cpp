/*
 * Holds the script commands as one table and finds a row from the words of a split line. The table
 * is built once, on first use, and the lookup scans it for a two-word name and then for a one-word
 * name. The row handed back carries the argument limits, the usage line and the handler, so a
 * command is described in one place.
 */
#include "platform/harness/Commands.h"

#include "platform/harness/Handlers.h"

namespace platform {

// clang-format off
const std::vector<Command>& commandTable() {
  using namespace handlers;
  // Static, so the row pointers findCommand returns stay valid for the rest of the run. The two
  // numbers are the fewest and the most arguments after the name: touch takes a phase, X, Y and
  // perhaps a finger, hence 3 and 4. Handlers index their arguments without testing the size
  // except for optional ones, so the minimum must cover each index a handler reads untested.
  static const std::vector<Command> table = {
      {"wait",            1, 1, "wait SECONDS", wait},
      {"frames",          1, 1, "frames COUNT", frames},
      {"clock",           2, 2, "clock YYYY-MM-DD HH:MM:SS", clock, true},
      {"tap",             2, 2, "tap X Y", tap},
      {"touch",           3, 4, "touch began|moved|stationary|ended|cancelled X Y [FINGER]", touch},
      {"drag",            4, 5, "drag X1 Y1 X2 Y2 [SECONDS]", drag},
      {"key",             1, 1, "key [ctrl+][shift+]escape|back|tab|enter|space|left|right|up|down|pageup|pagedown|f1|a-z|CODE", key},
      {"wheel",           3, 3, "wheel X Y NOTCHES", wheel},
      {"press",           1, 1, "press NODE/PATH", press},
      {"call",            2, 3, "call NODE/PATH Class.operation [ARGUMENT]", call},
      {"callback",        2, 3, "callback NODE operation [ARGUMENT]", callback},
      {"pause",           0, 0, "pause", pause},
      {"resume",          0, 0, "resume", resume},
      {"load",            1, 1, "load SCENE", load},
      {"exit",            0, 0, "exit", exit},
      {"screenshot",      1, 1, "screenshot FILE.png", screenshot},
      {"dump",            1, 1, "dump FILE.json", dump},
      {"log",             1, 1, "log \"TEXT\"", log, true},
      {"set",             2, 2, "set KEY \"TEXT\"", set, true},
      {"setint",          2, 2, "setint KEY NUMBER", setint, true},
      {"clipboard",       1, 1, "clipboard \"TEXT\"", clipboard, true},
      {"drop",            1, 1, "drop PATH", drop},
      {"expect active",   2, 2, "expect active NODE/PATH true|false", expectActive},
      {"expect visible",  2, 2, "expect visible NODE/PATH true|false", expectVisible},
      {"expect sprite",   2, 2, "expect sprite NODE/PATH NAME", expectSprite},
      {"expect color",    2, 2, "expect color NODE/PATH RRGGBBAA", expectColor},
      {"expect text",     2, 2, "expect text NODE/PATH \"TEXT\"", expectText},
      {"expect popup",    1, 1, "expect popup NAME|none", expectPopup},
      {"expect rect",     5, 5, "expect rect NODE/PATH X Y WIDTH HEIGHT", expectRect},
      {"expect sound",    2, 2, "expect sound NODE/PATH played|silent", expectSound},
      {"expect store",    2, 2, "expect store KEY VALUE", expectStore},
      {"expect nostore",  1, 1, "expect nostore KEY", expectNoStore},
      {"expect log",      1, 1, "expect log \"TEXT\"", expectLog},
      {"expect nolog",    1, 1, "expect nolog \"TEXT\"", expectNoLog},
      {"expect file",     1, 1, "expect file NAME", expectFile},
      {"expect nofile",   1, 1, "expect nofile NAME", expectNoFile},
      {"expect clipboard", 1, 1, "expect clipboard \"TEXT\"", expectClipboard},
  };
  return table;
}
// clang-format on

const Command* findCommand(const std::vector<std::string>& words, std::size_t& nameWords) {
  if (words.empty()) return nullptr;
  // Two words are tried first so that "expect rect" is matched whole. For "tap 10 20" no row is
  // named "tap 10", so the second pass matches "tap" and nameWords becomes 1.
  for (std::size_t count : {std::size_t{2}, std::size_t{1}}) {
    if (words.size() < count) continue;
    std::string name = count == 2 ? words[0] + " " + words[1] : words[0];
    // Expectations have two-word names, so a lone "expect" or an unknown "expect foo" ends here as
    // no command.
    if (count == 1 && name == "expect") return nullptr;
    for (const auto& row : commandTable())
      if (row.name == name) {
        nameWords = count;
        return &row;
      }
  }
  // nameWords is left as the caller set it, so it may be read only when a row came back.
  return nullptr;
}

}  // namespace platform
