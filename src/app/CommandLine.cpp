#include "app/CommandLine.h"

#include <stdexcept>

namespace app {

namespace {

void parseSize(const std::string& text, Options& out) {
  auto x = text.find('x');
  try {
    if (x == std::string::npos) throw std::invalid_argument(text);
    std::size_t usedW = 0, usedH = 0;
    int w = std::stoi(text.substr(0, x), &usedW);
    int h = std::stoi(text.substr(x + 1), &usedH);
    if (usedW != x || usedH != text.size() - x - 1 || w < 16 || h < 16 || w > 8192 || h > 8192)
      throw std::invalid_argument(text);
    out.width = w;
    out.height = h;
  } catch (const std::exception&) {
    throw std::invalid_argument("--size wants WIDTHxHEIGHT in pixels, 16 to 8192 each, like 540x960; got '" + text +
                                "'");
  }
}

}  // namespace

Options parseCommandLine(const std::vector<std::string>& args) {
  Options out;
  bool logFlag = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= args.size()) throw std::invalid_argument(arg + " needs a value");
      return args[++i];
    };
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
    else if (arg == "--help" || arg == "-h")
      out.help = true;
    else
      throw std::invalid_argument("unknown option '" + arg + "' (see --help)");
  }
  if (out.script && !out.headless) throw std::invalid_argument("--script runs only with --headless");
  // A headless run keeps its log in the dump; the console stays for errors unless asked.
  out.echoLog = !out.headless || logFlag;
  return out;
}

std::string usage() {
  return "usage: mirelle [--headless] [--size WxH] [--data DIR] [--scene NAME] [--clock \"yyyy-mm-dd HH:MM:SS\"]\n"
         "               [--script FILE] [--out DIR]\n"
         "  --headless   run without a window, on the virtual clock (with --script: the test harness)\n"
         "  --size       screen size in pixels (default 540x960)\n"
         "  --data       persistent data folder (default: $MIRELLE_DATA_DIR, else the XDG data folder)\n"
         "  --scene      first scene (default Loading)\n"
         "  --clock      start the local clock at this time and advance it with virtual time\n"
         "  --script     harness script to run (see README)\n"
         "  --out        folder for screenshots and dumps (default out)\n"
         "  --log        headless: also write the debug log to stderr (it is always in the dump)\n";
}

}  // namespace app
