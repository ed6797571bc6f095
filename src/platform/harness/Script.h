#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

struct Command;

// A harness script that cannot be read or whose command failed; says the line.
class ScriptError : public std::runtime_error {
 public:
  ScriptError(const std::string& file, int line, const std::string& message);
};

// One line of a harness script: its row of the command table and the arguments after the
// command's name (a quoted argument keeps its spaces).
struct ScriptCommand {
  int line = 0;
  const Command* command = nullptr;
  std::vector<std::string> args;
};

struct Script {
  std::string file;
  std::vector<ScriptCommand> commands;
};

// Splits and checks every line before anything runs: unknown commands and wrong argument
// counts fail with the line number. Reads only `text`: safe on any input.
Script parseScript(const std::string& text, const std::string& file);

}  // namespace platform
