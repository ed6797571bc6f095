/*
 * Turns the program's arguments into an Options value and prints the help from fixed tables. The
 * parser walks the arguments once, storing each value as it comes, and checks which options go
 * together after the last one. Bad input leaves as std::invalid_argument, whose message is worded
 * for the player. The tables only feed the help text and the two accessors: the parser does not
 * consult them, so a new option needs both a row and a branch.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace app {

namespace {

// clang-format off
constexpr std::array kOptions{
  OptionRow{"--headless", "no window; frames run on the virtual clock (1/60 s a frame); with `--script`, the harness", "window"},
  OptionRow{"--size WxH", "screen size in pixels; a window of that aspect opens shrunk to fit in 90 % of the display's usable height and width", "540x960 (a window: the size and place it had last time, brought back onto a display that is there)"},
  OptionRow{"--data DIR", "persistent data folder (saves, pictures; the key-value store is in `DIR/prefs/`)", "`$MIRELLE_DATA_DIR`, else `$XDG_DATA_HOME/mirelle2d`, else `~/.local/share/mirelle2d`"},
  OptionRow{"--scene NAME", "first scene (`assets/scenes/NAME.json`, or a sample from `assets/samples/`)", "`Loading`"},
  OptionRow{"--clock T", "the local clock starts at T and advances with the game's time", "the system clock; headless: a fixed virtual clock"},
  OptionRow{"--script FILE", "harness script to run (headless only)", "none: one frame"},
  OptionRow{"--out DIR", "where `screenshot` and `dump` write", "`out`"},
  OptionRow{"--log", "also write the debug log to stderr (a window: or `\"log\": true` in `settings.json`)", "off: a window writes it to `$XDG_STATE_HOME/mirelle2d/mirelle.log` and shows warnings only; headless, the dump has it"},
  OptionRow{"--draw-every-frame", "headless: draw every frame, as a window does (for memory and speed measurements)", "draw only when pixels are needed"},
  OptionRow{"--report-start", "window: print `start: S s`, the time from process start to the first frame of \"GameScene\", and quit", "off"},
  OptionRow{"--renderer R", "window: `software` (SDL's, on the processor), `accelerated` (the graphics card's) or `auto`", "the `renderer` setting, else `auto`: software when the graphics driver is a software rasteriser or missing"},
  OptionRow{"PICTURE...", "pictures the game wrote, whose looks are put on one after another as a pasted look code (a file dropped on the window does the same)", "none"},
  OptionRow{"--version", "prints the game's version and exits", ""},
  OptionRow{"--help", "prints this table and exits", ""},
};

constexpr std::array kKeys{
  KeyRow{"`Tab`, `Shift+Tab`", "moves the focus ring to the next or the previous button"},
  KeyRow{"`Enter`, `Space`", "taps the button under the focus ring"},
  KeyRow{"`Left`, `Right`, the mouse wheel", "steps the open carousel to the previous or the next item"},
  KeyRow{"`Escape`", "the phone's back key: closes the open popup, else asks whether to leave"},
  KeyRow{"`F11`, `Alt+Enter`", "switches full screen"},
  KeyRow{"`F1`", "shows or hides the keys"},
  KeyRow{"`Ctrl+Z`, `Ctrl+Shift+Z` or `Ctrl+Y`", "undoes or redoes a change of the look (main and dress-up screens)"},
  KeyRow{"`Ctrl+V`", "puts on the look code on the clipboard, as the load menu's paste button"},
  KeyRow{"the mouse's left button, a touch", "a finger: tap and drag"},
};
// clang-format on

void parseSize(const std::string& text, Options& out) {
  // Splits at the first x, so a second one ends up in the height part and is refused there.
  auto x = text.find('x');
  try {
    // This throw, the one below and those of std::stoi (no digits, or a number too large for int)
    // all land in the catch, so every bad size gives the same message.
    if (x == std::string::npos) throw std::invalid_argument(text);
    std::size_t usedW = 0, usedH = 0;
    int w = std::stoi(text.substr(0, x), &usedW);
    int h = std::stoi(text.substr(x + 1), &usedH);
    // std::stoi stops quietly at the first character that is not a digit, so the used counts must
    // cover each part in full: "540x960px" gives 960 with usedH 3, but 5 characters follow the x,
    // and it is refused.
    if (usedW != x || usedH != text.size() - x - 1 || w < 16 || h < 16 || w > 8192 || h > 8192)
      throw std::invalid_argument(text);
    out.width = w;
    out.height = h;
    out.sizeGiven = true;
  } catch (const std::exception&) {
    throw std::invalid_argument("--size wants WIDTHxHEIGHT in pixels, 16 to 8192 each, like 540x960; got '" + text +
                                "'");
  }
}

void parseRenderer(const std::string& text, Options& out) {
  // An unknown name leaves the optional empty, which is what the next line tests.
  out.renderer = platform::rendererChoiceNamed(text);
  if (!out.renderer) throw std::invalid_argument("--renderer wants auto, software or accelerated; got '" + text + "'");
}

// Markdown's code marks are for the README; the terminal shows the words alone.
std::string plain(std::string text) {
  std::erase(text, '`');
  return text;
}

}  // namespace

// The span views an array that lives as long as the program, so callers may keep it.
std::span<const OptionRow> optionTable() { return kOptions; }

std::span<const KeyRow> keyTable() { return kKeys; }

// Expects the arguments without the program's name, which would otherwise be taken for a picture.
// An option given twice keeps its last value, while pictures add up in order.
Options parseCommandLine(const std::vector<std::string>& args) {
  Options out;
  bool logFlag = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Moves the loop's own index on, so the value is not read again as an option. It is taken as
    // it stands, even with a leading dash: "--out --log" names a folder "--log" and turns no log
    // on.
    auto value = [&]() -> std::string {
      if (i + 1 >= args.size()) throw std::invalid_argument(arg + " needs a value");
      return args[++i];
    };
    // Whatever matches no flag is a picture unless it is empty or starts with a dash; those are
    // refused as unknown options.
    if (arg == "--headless")
      out.headless = true;
    else if (arg == "--size")
      parseSize(value(), out);
    else if (arg == "--data")
      out.dataFolder = value();
    else if (arg == "--scene")
      out.scene = value();
    else if (arg == "--clock")
      out.clockStart = value();
    else if (arg == "--script")
      out.script = value();
    else if (arg == "--out")
      out.outFolder = value();
    else if (arg == "--log")
      logFlag = true;
    else if (arg == "--draw-every-frame")
      out.drawEveryFrame = true;
    else if (arg == "--report-start")
      out.reportStart = true;
    else if (arg == "--renderer")
      parseRenderer(value(), out);
    else if (arg == "--help" || arg == "-h")
      out.help = true;
    else if (arg == "--version")
      out.version = true;
    else if (!arg.empty() && arg[0] != '-')
      out.pictures.push_back(arg);
    else
      throw std::invalid_argument("unknown option '" + arg + "' (see --help)");
  }
  // These checks wait until the loop is done so that the order of the flags does not matter:
  // "--script a.txt --headless" is accepted. They also apply when --help is among the arguments,
  // since that only sets a flag.
  if (out.script && !out.headless) throw std::invalid_argument("--script runs only with --headless");
  if (out.drawEveryFrame && !out.headless)
    throw std::invalid_argument("--draw-every-frame is for --headless (a window draws every frame)");
  if (out.reportStart && out.headless) throw std::invalid_argument("--report-start measures a window, not --headless");
  // Tests whether the option was given, not its value, so even "--renderer auto" is refused here.
  if (out.renderer && out.headless)
    throw std::invalid_argument("--renderer is for a window (headless runs draw with the software renderer)");
  out.echoLog = logFlag;
  return out;
}

// The synopsis is typed out by hand and does not follow the tables; a new option has to be added
// to it as well.
std::string usage() {
  std::string text =
      "usage: mirelle [--headless] [--size WxH] [--data DIR] [--scene NAME] [--clock \"yyyy-mm-dd HH:MM:SS\"]\n"
      "               [--script FILE] [--out DIR] [--log] [--draw-every-frame] [--report-start]\n"
      "               [--renderer auto|software|accelerated] [PICTURE...]\n\n";
  // The widest option sets the column, which also keeps the padding below from going negative.
  // With "--draw-every-frame" at 18 characters, "--size WxH" (10) gets 10 spaces, and every
  // meaning starts after 22.
  std::size_t width = 0;
  for (const OptionRow& row : kOptions) width = std::max(width, std::string(row.option).size());
  for (const OptionRow& row : kOptions) {
    std::string option = row.option;
    text += "  " + option + std::string(width + 2 - option.size(), ' ') + plain(row.meaning);
    // An empty fallback, as for --version, prints no default line. The pointer is read unchecked,
    // so a row must hold "" and not null.
    if (*row.fallback) text += "\n  " + std::string(width + 2, ' ') + "default: " + plain(row.fallback);
    text += "\n";
  }
  text += "\nin the window:\n";
  width = 0;
  // Measured without the code marks, since they are not printed: the widest row is then the
  // mouse's, at 32 characters, where the marked Ctrl+Z row would have made it 36.
  for (const KeyRow& row : kKeys) width = std::max(width, plain(row.keys).size());
  for (const KeyRow& row : kKeys) {
    std::string keys = plain(row.keys);
    text += "  " + keys + std::string(width + 2 - keys.size(), ' ') + plain(row.action) + "\n";
  }
  return text;
}

std::string version() { return std::string("mirelle ") + MIRELLE_VERSION; }

}  // namespace app
