/*
 * Tests the command-line parser and holds the README to the program. The README's option and key
 * tables are cut out of its text and compared cell by cell with optionTable() and keyTable(), and
 * usage() is searched for the options and a choice of keys. The parser is then given good and bad
 * arguments, and each refusal must say why.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/CommandLine.h"

namespace app {
namespace {

// A README table under `header`, row by row, its cells trimmed.
template <std::size_t N>
std::vector<std::array<std::string, N>> readmeTable(const std::string& header) {
  std::ifstream in(std::string(MIRELLE_TESTS_DIR) + "/../README.md");
  std::stringstream text;
  text << in.rdbuf();
  std::string readme = text.str();
  auto start = readme.find(header);
  // Google Test's ASSERT macros need a function returning void, so this uses EXPECT and leaves by
  // the return below.
  EXPECT_NE(start, std::string::npos) << "the README has no table " << header;
  if (start == std::string::npos) return {};
  std::vector<std::array<std::string, N>> rows;
  std::istringstream lines(readme.substr(start));
  std::string line;
  // These two reads pass over the header row and the separator row under it.
  std::getline(lines, line);
  std::getline(lines, line);
  // The first line that does not begin with "| " ends the table.
  while (std::getline(lines, line) && line.starts_with("| ")) {
    std::array<std::string, N> cells;
    // Without its leading "| ", the row "| a | b | c |" splits at the bars into "a ", " b " and "
    // c ", which are then trimmed.
    std::istringstream parts(line.substr(2));
    for (auto& cell : cells) {
      std::getline(parts, cell, '|');
      cell.erase(0, cell.find_first_not_of(' '));
      // In a blank cell nothing is found, and npos + 1 wraps round to 0, so the cell simply stays
      // empty.
      cell.erase(cell.find_last_not_of(' ') + 1);
    }
    rows.push_back(cells);
  }
  return rows;
}

// The README's command-line table: option, meaning, default.
std::vector<std::array<std::string, 3>> readmeRows() { return readmeTable<3>("| option | meaning | default |"); }

// --help, the man page (made from the README) and the README must not drift apart.
TEST(CommandLineTest, TheReadmeTableIsTheOptionTable) {
  auto rows = readmeRows();
  auto table = optionTable();
  // The loop indexes both tables by the same i, so unequal sizes must stop the test here.
  ASSERT_EQ(rows.size(), table.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i][0], '`' + std::string(table[i].option) + "`");
    EXPECT_EQ(rows[i][1], table[i].meaning) << table[i].option;
    EXPECT_EQ(rows[i][2], table[i].fallback) << table[i].option;
  }
  for (const OptionRow& row : table) EXPECT_NE(usage().find(row.option), std::string::npos) << row.option;
}

TEST(CommandLineTest, TheReadmeControlsAreTheKeyTableAndHelpListsThem) {
  auto rows = readmeTable<2>("| key | what it does |");
  auto table = keyTable();
  ASSERT_EQ(rows.size(), table.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i][0], table[i].keys);
    EXPECT_EQ(rows[i][1], table[i].action) << table[i].keys;
  }
  const std::string help = usage();
  // "F1 " has a trailing space so that "F11" cannot stand in for it.
  for (const char* key : {"Shift+Tab", "Space", "mouse wheel", "Escape", "F11", "Alt+Enter", "F1 "})
    EXPECT_NE(help.find(key), std::string::npos) << key;
  EXPECT_EQ(help.find('`'), std::string::npos) << "--help shows the words without the README's code marks";
}

TEST(CommandLineTest, ParsesOptionsAndRefusesBadOnesWithAReason) {
  Options options = parseCommandLine({"--headless", "--size", "720x1280", "--scene", "GameScene", "--version"});
  EXPECT_TRUE(options.headless);
  EXPECT_EQ(options.width, 720);
  EXPECT_TRUE(options.sizeGiven);
  EXPECT_TRUE(options.version);
  // An empty command line must leave sizeGiven false, so a size that was asked for can be told
  // from the default.
  EXPECT_FALSE(parseCommandLine({}).sizeGiven);
  const std::vector<std::string> pictures = {"my look.png", "/tmp/b.png"};
  EXPECT_EQ(parseCommandLine({"my look.png", "--headless", "/tmp/b.png"}).pictures, pictures)
      << "pictures to open, anywhere among the options";
  EXPECT_EQ(version(), std::string("mirelle ") + MIRELLE_VERSION);
  struct Bad {
    std::vector<std::string> args;
    const char* says;
  };
  // The two bad sizes fail for different reasons: "12x12" has the right form but is below 16,
  // while "540" has no height.
  for (const Bad& bad : {Bad{{"--size", "12x12"}, "16 to 8192"}, Bad{{"--size", "540"}, "WIDTHxHEIGHT"},
                         Bad{{"--data"}, "needs a value"}, Bad{{"--fly"}, "unknown option"},
                         Bad{{"--script", "x.txt"}, "only with --headless"}}) {
    try {
      parseCommandLine(bad.args);
      // Reached only when parseCommandLine() did not throw, which would otherwise pass unnoticed.
      ADD_FAILURE() << bad.args[0] << " was taken";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(bad.says), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace app
