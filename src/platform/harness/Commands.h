#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Harness;

// Raised inside a command; the harness adds the script file and line.
struct CommandFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

using CommandArgs = std::vector<std::string>;

// One row per script command, read both when a script is checked and when it runs: its
// name (expectations are named by two words, "expect rect"), how many arguments follow the
// name, the usage line shown for a wrong count, and the handler.
struct Command {
  std::string_view name;
  std::size_t minArgs;
  std::size_t maxArgs;
  std::string_view usage;
  void (*run)(Harness&, const CommandArgs&);
  bool beforeScene = false;  // runs before the first scene starts when it comes first (store and clock set-up)
};

const std::vector<Command>& commandTable();
// The row named by the first words of a split line, or null; `nameWords` is how many words the name took.
const Command* findCommand(const std::vector<std::string>& words, std::size_t& nameWords);

}  // namespace platform
