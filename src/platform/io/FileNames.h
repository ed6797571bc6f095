#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Throws PlatformError saying why when `name` is not a plain file name: empty, absolute,
// with a path separator, "." or "..", or containing "..". Keeps data-folder files inside it.
void requirePlainFileName(std::string_view name);
// Throws PlatformError saying why when `path` could leave its root: empty, absolute, or
// containing "..". Separators are allowed ("XML/Language/Language_eng").
void requireRelativePath(std::string_view path);
// A text (a title) made one harmless file name: separators and control characters become
// "_", and a name that would be empty or start with "." gets "picture" in front.
std::string fileNameSafe(std::string text);
// A path from UTF-8 text (SDL, scripts and the command line speak UTF-8).
std::filesystem::path utf8Path(std::string_view text);

}  // namespace platform
