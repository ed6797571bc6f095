/*
 * Keeps named files in one folder and replaces each as a whole. Names pass through filePath, which
 * refuses all but plain ones before the disk is touched. A write runs createTemporary,
 * fillTemporary, rename and syncFolder in that order; the helpers report through errno or
 * std::system_error, and writeAll turns either into a PlatformError. resolveDataFolder chooses and
 * creates the folder, which has to exist before a DataFolder is constructed on it.
 */
#include "platform/io/DataFolder.h"

#ifdef __ANDROID__
#include <SDL_system.h>
#endif

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>
#include <system_error>
#include <utility>

#include "platform/Error.h"
#include "platform/io/FileNames.h"
#include "platform/io/UserFolders.h"

namespace platform {

namespace {

// createTemporary builds names from these three constants and isOwnTemporary recognises them by
// the same ones. After a change of marker or tag length, leftovers named the earlier way are no
// longer removed.
constexpr std::string_view kTempMarker = ".tmp-";
constexpr std::size_t kTempTagLength = 6;
constexpr std::string_view kTagLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// Temporary files of writeAll are hidden ("." first) and carry the marker; a crash mid-write
// may leave one behind, so listings skip them.
bool isTemporary(const std::string& name) {
  // Looser than isOwnTemporary: ".a.tmp-x" is hidden from list() but not deleted by
  // removeStaleTemporaries().
  return name.starts_with('.') && name.find(kTempMarker) != std::string::npos;
}

// Exactly the names writeAll gives its temporary files: "." + a name + the marker + a tag.
bool isOwnTemporary(const std::string& name) {
  // The last marker counts, since the name itself may contain one. A position of at least 2 leaves
  // room for the dot and one character: ".a.tmp-Ab3dE9" has it at 2, while ".tmp-Ab3dE9" has it at
  // 0 and is refused.
  const std::size_t marker = name.rfind(kTempMarker);
  if (!name.starts_with('.') || marker == std::string::npos || marker < 2) return false;
  const std::string_view tag = std::string_view(name).substr(marker + kTempMarker.size());
  return tag.size() == kTempTagLength && tag.find_first_not_of(kTagLetters) == std::string_view::npos;
}

mode_t modeOf(FileAccess access) { return access == FileAccess::kShared ? 0666 : 0600; }

// Creates a new temporary file beside `file` with the folder's access (the umask applies);
// `temporary` receives its path.
int createTemporary(const std::filesystem::path& folder, const std::string& name, FileAccess access,
                    std::string& temporary) {
  // One generator per thread, because a shared one would need a lock.
  thread_local std::mt19937 tags(std::random_device{}());
  std::uniform_int_distribution<std::size_t> letter(0, kTagLetters.size() - 1);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string tag(kTempTagLength, ' ');
    for (char& c : tag) c = kTagLetters[letter(tags)];
    temporary = (folder / ("." + name + std::string(kTempMarker) + tag)).string();
    // O_EXCL makes the open fail when the name is already there, so another writer's temporary
    // file is never opened and overwritten.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, modeOf(access));
    // Only a name clash is worth another tag. Any other failure, such as a full disk, goes back at
    // once with its errno for the caller's message.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

std::string errnoText() { return std::strerror(errno); }

// Owns one descriptor and closes it on every way out, a throw included. It may hold the -1 of a
// failed open, which the destructor skips. close() stores -1 before closing, so the destructor
// cannot close the same number again after the system has given it to another file.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  // Closes now so that a failing close (delayed write error) can be reported.
  bool close() { return ::close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_;
};

void writeFully(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    // A signal came before any byte was written, so the same span is tried again.
    if (written < 0 && errno == EINTR) continue;
    // A write of 0 bytes counts as a failure, or the loop might never end. EIO stands in when
    // errno holds no reason.
    if (written <= 0) throw std::system_error(errno ? errno : EIO, std::generic_category());
    // A write may take only part: of 10 bytes with 4 written, the next round sends the last 6.
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
}

// Writes and syncs the temporary file; leaves it closed on success.
void fillTemporary(FileDescriptor& file, std::span<const std::uint8_t> bytes) {
  writeFully(file.get(), bytes);
  // The data must be on disk before the rename; otherwise a crash could leave the final name on a
  // file with missing contents.
  if (::fsync(file.get()) != 0 || !file.close()) throw std::system_error(errno, std::generic_category());
}

// The rename is only durable once the folder's entry is on disk.
void syncFolder(const std::filesystem::path& folder) {
  FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0 || ::fsync(dir.get()) != 0) throw std::system_error(errno, std::generic_category());
}

std::optional<std::string> environment(const char* name) {
  const char* value = std::getenv(name);
  // A variable set to nothing counts as unset, so resolveDataFolder goes on to its next choice.
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

}  // namespace

DataFolder::DataFolder(std::filesystem::path folder, FileAccess access) : folder_(std::move(folder)), access_(access) {
  if (!std::filesystem::is_directory(folder_)) {
    throw PlatformError("data folder " + folder_.string() + " does not exist; create it or pass another one");
  }
}

std::filesystem::path DataFolder::filePath(const std::string& name) const {
  requirePlainFileName(name);
  return folder_ / name;
}

bool DataFolder::exists(const std::string& name) const {
  std::error_code ignored;
  // A file that cannot be examined counts as absent. A name that is not plain still throws, from
  // filePath.
  return std::filesystem::is_regular_file(filePath(name), ignored);
}

std::vector<std::uint8_t> DataFolder::readAll(const std::string& name) const {
  const std::filesystem::path file = filePath(name);
  FileDescriptor in(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (in.get() < 0) throw PlatformError("cannot read " + file.string() + ": " + errnoText());
  std::vector<std::uint8_t> bytes;
  std::uint8_t chunk[64 * 1024];
  // Reads until the end is reported instead of asking for the size first, so a file whose length
  // changes meanwhile is still read to its end.
  for (;;) {
    const ssize_t got = ::read(in.get(), chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw PlatformError("cannot read " + file.string() + ": " + errnoText());
    if (got == 0) return bytes;
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
}

void DataFolder::writeAll(const std::string& name, std::span<const std::uint8_t> bytes) const {
  const std::filesystem::path file = filePath(name);
  std::string temporary;
  FileDescriptor out(createTemporary(folder_, name, access_, temporary));
  // Checked outside the try block: no temporary file was made, so there is none to remove.
  if (out.get() < 0) throw PlatformError("cannot write " + file.string() + ": " + errnoText());
  try {
    fillTemporary(out, bytes);
    // Both paths are in the same folder, which lets the rename replace the old file in one step.
    std::filesystem::rename(temporary, file);
    syncFolder(folder_);
  } catch (const std::exception& error) {
    // Cleaning up must not throw, or its error would hide the one being reported.
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    throw PlatformError("cannot write " + file.string() + ": " + error.what() +
                        " (the previous file, if any, is unchanged; free disk space and retry)");
  }
}

void DataFolder::writeAll(const std::string& name, std::string_view text) const {
  writeAll(name, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void DataFolder::remove(const std::string& name) const {
  const std::filesystem::path file = filePath(name);
  std::error_code error;
  // The error decides, not the returned bool, which is false for a missing file as well.
  std::filesystem::remove(file, error);
  if (error) throw PlatformError("cannot delete " + file.string() + ": " + error.message());
}

int DataFolder::removeStaleTemporaries() const {
  int removed = 0;
  std::error_code error;
  // If the folder cannot be opened the iterator starts at its end, and the result is 0.
  for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || !isOwnTemporary(name)) continue;
    std::error_code ignored;
    // A file that is already gone or cannot be deleted is passed over and not counted.
    removed += std::filesystem::remove(entry.path(), ignored) ? 1 : 0;
  }
  return removed;
}

std::vector<std::string> DataFolder::list() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
    std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && !isTemporary(name)) names.push_back(std::move(name));
  }
  // The directory gives its entries in no set order. Sorting compares bytes, so "Zoo" comes before
  // "apple".
  std::sort(names.begin(), names.end());
  return names;
}

std::filesystem::path resolveDataFolder(const std::optional<std::string>& option) {
  std::optional<std::filesystem::path> folder;
  if (option) {
    folder = *option;
#ifdef __ANDROID__
  } else if (const char* internal = SDL_AndroidGetInternalStoragePath()) {
    folder = internal;  // the app's private files folder on the phone
#endif
  } else if (auto dir = environment("MIRELLE_DATA_DIR")) {
    folder = *dir;
  } else if (auto xdg = xdgFolder("XDG_DATA_HOME", ".local/share")) {
    folder = *xdg / "mirelle2d";
  } else {
    throw PlatformError("no data folder: pass one, or set MIRELLE_DATA_DIR or HOME (a full path)");
  }
  std::error_code error;
  // An existing folder is no error here, which is why only the error code is tested.
  std::filesystem::create_directories(*folder, error);
  if (error) throw PlatformError("cannot create data folder " + folder->string() + ": " + error.message());
  return *folder;
}

}  // namespace platform
