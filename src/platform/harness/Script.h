#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

// A harness script that cannot be read or whose command failed; says the line.
class ScriptError : public std::runtime_error {
 public:
  ScriptError(const std::string& file, int line, const std::string& message);
};

// One line of a harness script: the command word and its arguments (a quoted argument
// keeps its spaces).
struct ScriptCommand {
  int line = 0;
  std::string name;
  std::vector<std::string> args;
};

struct Script {
  std::string file;
  std::vector<ScriptCommand> commands;
};

// Splits and checks every line before anything runs: unknown commands and wrong argument
// counts fail with the line number.
Script parseScript(const std::string& text, const std::string& file);

}  // namespace platform
