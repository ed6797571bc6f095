#include "platform/harness/Script.h"

#include <map>
#include <sstream>

namespace platform {

namespace {

struct Arity {
  std::size_t min;
  std::size_t max;
  const char* usage;
};

// Every command with its argument counts and its usage line for error messages.
const std::map<std::string, Arity>& commands() {
  static const std::map<std::string, Arity> table = {
      {"wait", {1, 1, "wait SECONDS"}},
      {"frames", {1, 1, "frames COUNT"}},
      {"clock", {2, 2, "clock YYYY-MM-DD HH:MM:SS"}},
      {"tap", {2, 2, "tap X Y"}},
      {"touch", {3, 4, "touch began|moved|stationary|ended|cancelled X Y [FINGER]"}},
      {"drag", {4, 5, "drag X1 Y1 X2 Y2 [SECONDS]"}},
      {"key", {1, 1, "key escape|back|CODE"}},
      {"press", {1, 1, "press NODE/PATH"}},
      {"call", {2, 3, "call NODE/PATH Class.operation [ARGUMENT]"}},
      {"callback", {2, 3, "callback NODE operation [ARGUMENT]"}},
      {"pause", {0, 0, "pause"}},
      {"resume", {0, 0, "resume"}},
      {"load", {1, 1, "load SCENE"}},
      {"screenshot", {1, 1, "screenshot FILE.png"}},
      {"dump", {1, 1, "dump FILE.json"}},
      {"log", {1, 1, "log \"TEXT\""}},
      {"set", {2, 2, "set KEY \"TEXT\""}},
      {"setint", {2, 2, "setint KEY NUMBER"}},
      {"expect", {2, 3, "expect active|sprite|color|text|store|nostore|log|nolog|file|nofile ..."}},
  };
  return table;
}

std::vector<std::string> split(const std::string& line, const std::string& file, int number) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size() || line[i] == '#') break;
    std::string word;
    if (line[i] == '"') {
      std::size_t close = line.find('"', i + 1);
      if (close == std::string::npos) throw ScriptError(file, number, "a quoted argument is not closed");
      word = line.substr(i + 1, close - i - 1);
      i = close + 1;
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') word += line[i++];
    }
    words.push_back(std::move(word));
  }
  return words;
}

}  // namespace

ScriptError::ScriptError(const std::string& file, int line, const std::string& message)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + message) {}

Script parseScript(const std::string& text, const std::string& file) {
  Script script{file, {}};
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto words = split(line, file, number);
    if (words.empty()) continue;
    auto it = commands().find(words[0]);
    if (it == commands().end()) throw ScriptError(file, number, "unknown command '" + words[0] + "'");
    std::size_t count = words.size() - 1;
    if (count < it->second.min || count > it->second.max)
      throw ScriptError(file, number, std::string("usage: ") + it->second.usage);
    script.commands.push_back({number, words[0], {words.begin() + 1, words.end()}});
  }
  return script;
}

}  // namespace platform
