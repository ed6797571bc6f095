/*
 * Turns script text into a list of commands, checking names and argument counts before any of them
 * runs. Each line is split into words, the leading words are matched to a row of the command
 * table, and the rest become the arguments. The first bad line throws, so a script is accepted
 * whole or not at all.
 */
#include "platform/harness/Script.h"

#include <sstream>

#include "platform/harness/Commands.h"

namespace platform {

namespace {

// Built from the command table, so the list in the error follows the table. "expect " is seven
// characters long, so "expect text" yields "text".
std::string expectationKinds() {
  std::string kinds;
  for (const auto& row : commandTable())
    if (row.name.starts_with("expect ")) kinds += (kinds.empty() ? "" : ", ") + std::string(row.name.substr(7));
  return kinds;
}

// Blanks separate words and a word starting with # ends the line: `tap 10 20 # note` gives three
// words, while `a#b` stays one. Quotes count only at the start of a word, have no escapes, and may
// enclose nothing, giving an empty argument.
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
    // Counted before blank and comment lines are skipped, so errors show the line's real place,
    // starting from 1.
    ++number;
    // getline leaves the carriage return of Windows line ends, which would otherwise stick to the
    // last word.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto words = split(line, file, number);
    if (words.empty()) continue;
    std::size_t nameWords = 0;
    // Also sets how many words the name took, two for "expect text", so they are left out of the
    // argument count.
    const Command* command = findCommand(words, nameWords);
    if (!command) {
      if (words[0] == "expect")
        throw ScriptError(file, number,
                          (words.size() > 1 ? "unknown expectation '" + words[1] + "'; " : std::string()) +
                              "expect one of: " + expectationKinds());
      throw ScriptError(file, number, "unknown command '" + words[0] + "'");
    }
    std::size_t count = words.size() - nameWords;
    if (count < command->minArgs || count > command->maxArgs)
      throw ScriptError(file, number, "usage: " + std::string(command->usage));
    // Keeps a pointer to the table's row, not a copy, so the table must outlive the script.
    script.commands.push_back({number, command, {words.begin() + static_cast<std::ptrdiff_t>(nameWords), words.end()}});
  }
  return script;
}

}  // namespace platform
