#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/render/WindowRenderer.h"

namespace app {

// What the game was started with. Every option has a desktop default.
struct Options {
  bool headless = false;
  int width = 540;  // screen or window size in pixels
  int height = 960;
  bool sizeGiven = false;                 // --size was passed (else a window takes its remembered size)
  std::optional<std::string> dataFolder;  // persistent data; default: the user's data folder
  std::string scene = "Loading";          // first scene
  std::optional<std::string> clockStart;  // "yyyy-mm-dd HH:MM:SS": a virtual local clock
  std::optional<std::string> script;      // harness script (headless)
  std::string outFolder = "out";          // where the harness writes screenshots and dumps
  bool echoLog = false;                   // every log line to stderr, not only warnings (--log)
  bool drawEveryFrame = false;            // headless: draw each frame, as a window does
  bool reportStart = false;               // window: print the start-up time at the first game frame, then quit
  std::optional<platform::RendererChoice> renderer;  // window: forced; else the setting, else automatic
  std::vector<std::string> pictures;                 // pictures to open and put their look on, in order
  bool help = false;
  bool version = false;
};

// One row of the command-line table: what --help, the README and the man page all show.
struct OptionRow {
  const char* option;    // the flag and its value's name, "--size WxH"
  const char* meaning;   // what it does
  const char* fallback;  // what holds when it is not given
};

// One row of the keys table: what --help, the README's "Controls" and the man page all show.
struct KeyRow {
  const char* keys;    // "`F11`, `Alt+Enter`"
  const char* action;  // what they do
};

std::span<const OptionRow> optionTable();  // every option, in the order --help lists them
std::span<const KeyRow> keyTable();        // every key of the window, in the order --help lists them

// Parses argv; throws std::invalid_argument with a message that says what is wrong.
Options parseCommandLine(const std::vector<std::string>& args);
std::string usage();    // the --help text: synopsis, the option table, then the keys
std::string version();  // "mirelle 0.1"

}  // namespace app
