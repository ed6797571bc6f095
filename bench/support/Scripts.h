#pragma once

// The harness scripts of the editor's tests, played again at the 1080x1920 reference size.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace bench {

inline std::string fileText(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline std::filesystem::path editorScenarios() {
  return std::filesystem::path(MIRELLE_SOURCE_DIR) / "tests" / "scenarios" / "editor";
}

// The walkthrough's taps are written for a 540x960 screen; this one is twice as large.
inline std::string scaledTaps(const std::string& walk) {
  std::istringstream in(walk);
  std::ostringstream out;
  for (std::string line; std::getline(in, line);) {
    float x = 0, y = 0;
    if (std::sscanf(line.c_str(), "tap %f %f", &x, &y) == 2)
      out << "tap " << x * 2 << " " << y * 2 << "\n";
    else
      out << line << "\n";
  }
  return out.str();
}

// The store lines that own every item the walkthrough chooses.
inline std::string ownedItems() {
  std::ostringstream script;
  std::istringstream owned(fileText(editorScenarios() / "owned.txt"));
  for (std::string line; std::getline(owned, line);)
    if (!line.empty() && line[0] != '#') script << "set \"" << line << "\" \"\"\n";
  return script.str();
}

// Every chooser of the main and dress-up screens, ending on the capture screen.
inline std::string dressEveryCategory() { return scaledTaps(fileText(editorScenarios() / "dress_every_category.txt")); }

}  // namespace bench
