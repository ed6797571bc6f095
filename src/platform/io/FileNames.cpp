/*
 * Judges names by their text alone, without looking at the disk; the checks throw through refuse,
 * while fileNameSafe repairs.
 */
#include "platform/io/FileNames.h"

#include <string>

#include "platform/Error.h"

namespace platform {

namespace {

[[noreturn]] void refuse(std::string_view name, const char* why) {
  throw PlatformError("file name \"" + std::string(name) + "\" refused: " + why);
}

void requireNoEscape(std::string_view path) {
  if (path.empty()) refuse(path, "it is empty");
  if (path.front() == '/') refuse(path, "it is absolute; give a name relative to the folder");
  // Matches anywhere, so "a..b" is refused as well.
  if (path.find("..") != std::string_view::npos) refuse(path, "it contains \"..\"");
  // System calls stop at a NUL and would open a shorter name than the one checked.
  if (path.find('\0') != std::string_view::npos) refuse(path, "it contains a NUL character");
}

}  // namespace

void requirePlainFileName(std::string_view name) {
  requireNoEscape(name);
  if (name.find_first_of("/\\") != std::string_view::npos)
    refuse(name, "it has a path separator; files live directly in the folder");
  if (name == ".") refuse(name, "it names the folder itself");
}

void requireRelativePath(std::string_view path) { requireNoEscape(path); }

std::string fileNameSafe(std::string text) {
  for (char& c : text) {
    // Without the cast, UTF-8 bytes above 0x7F would be negative where char is signed and turn
    // into "_".
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) c = '_';
  }
  // "" becomes "picture" and ".a" becomes "picture.a".
  return text.empty() || text.starts_with('.') ? "picture" + text : text;
}

std::filesystem::path utf8Path(std::string_view text) { return {std::u8string(text.begin(), text.end())}; }

}  // namespace platform
