/*
 * Finds resource files in an ordered list of root folders and reads them whole, at once or on a
 * worker thread. Text is looked up without its extension under each root's "resources" folder,
 * while loadBytes and find take a full relative file name directly under the root. Absent text
 * gives nullopt, whereas a file that is found but can't be read throws.
 */
#include "platform/io/Resources.h"

#include <array>
#include <fstream>

#include "platform/Error.h"
#include "platform/io/FileNames.h"

namespace platform {

namespace {

constexpr std::array<const char*, 3> kTextExtensions = {".xml", ".txt", ".json"};

// The first root holding the file wins, so the order of the roots decides which copy is used. An
// error while checking a root counts as not found there.
std::optional<std::filesystem::path> findIn(const std::vector<std::filesystem::path>& roots,
                                            const std::string& relativeFile) {
  requireRelativePath(relativeFile);
  for (const auto& root : roots) {
    std::error_code ignored;
    if (std::filesystem::is_regular_file(root / relativeFile, ignored)) return root / relativeFile;
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> findText(const std::vector<std::filesystem::path>& roots,
                                              const std::string& path) {
  requireRelativePath(path);
  for (const auto& root : roots) {
    // Each root is tried with all extensions before the next root: a .json in the first beats an
    // .xml in the second.
    for (const char* extension : kTextExtensions) {
      std::filesystem::path file = root / "resources" / (path + extension);
      std::error_code ignored;
      if (std::filesystem::is_regular_file(file, ignored)) return file;
    }
  }
  return std::nullopt;
}

// Reads in chunks so a background load can report how far it got.
std::string readFile(const std::filesystem::path& file, BackgroundWork* progress) {
  std::ifstream in(file, std::ios::binary);
  std::error_code sizeError;
  const auto size = std::filesystem::file_size(file, sizeError);
  if (!in || sizeError) throw PlatformError("cannot read resource " + file.string());
  std::string text;
  text.reserve(size);
  char chunk[16 * 1024];
  // The last read usually falls short and sets the fail state, so gcount keeps its bytes. With
  // 20000 bytes, the passes append 16384 and 3616, reporting about 0.82 and then 1.
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    text.append(chunk, static_cast<std::size_t>(in.gcount()));
    if (progress && size > 0) progress->report(std::min(1.0f, static_cast<float>(text.size()) / size));
  }
  if (in.bad()) throw PlatformError("cannot read resource " + file.string());
  return text;
}

std::optional<std::string> loadTextFrom(const std::vector<std::filesystem::path>& roots, const std::string& path,
                                        BackgroundWork* progress) {
  const auto file = findText(roots, path);
  if (!file) return std::nullopt;
  return readFile(*file, progress);
}

}  // namespace

Resources::Resources(std::vector<std::filesystem::path> roots) : roots_(std::move(roots)) {}

std::optional<std::string> Resources::loadText(const std::string& path) const {
  return loadTextFrom(roots_, path, nullptr);
}

std::vector<std::uint8_t> Resources::loadBytes(const std::string& relativeFile) const {
  const auto file = find(relativeFile);
  if (!file) throw PlatformError("resource file \"" + relativeFile + "\" is in none of the resource folders");
  const std::string bytes = readFile(*file, nullptr);
  return {bytes.begin(), bytes.end()};
}

std::optional<std::filesystem::path> Resources::find(const std::string& relativeFile) const {
  return findIn(roots_, relativeFile);
}

// The lambda holds its own copies of the roots and path, so the worker doesn't depend on this
// object staying alive. A read error there is logged by ResourceRequest and ends as no text.
std::shared_ptr<ResourceRequest> Resources::loadTextAsync(const std::string& path) const {
  requireRelativePath(path);  // a bad path is the caller's fault: report it now, not as "absent"
  return std::make_shared<ResourceRequest>(
      [roots = roots_, path](BackgroundWork& progress) { return loadTextFrom(roots, path, &progress); });
}

}  // namespace platform
