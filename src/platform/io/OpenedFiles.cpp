/*
 * Queues paths and reads outside files under a size limit. Only the path waits, so the file may
 * change or vanish before it is taken; readOutsideFile therefore makes its checks when it reads.
 */
#include "platform/io/OpenedFiles.h"

#include <fstream>
#include <memory>
#include <string>
#include <system_error>

#include "platform/Engine.h"
#include "platform/Error.h"
#include "platform/log/Log.h"

namespace platform {

void OpenedFiles::add(std::filesystem::path file) {
  // The newcomer is let go, not the oldest: with 16 waiting, the 17th is dropped.
  if (waiting_.size() >= kMaxWaiting) {
    debugLog("Opened files: " + file.string() + " let go; " + std::to_string(kMaxWaiting) + " wait already");
    return;
  }
  waiting_.push_back(std::move(file));
}

std::optional<std::filesystem::path> OpenedFiles::take() {
  if (waiting_.empty()) return std::nullopt;
  std::filesystem::path file = std::move(waiting_.front());
  waiting_.pop_front();
  return file;
}

OpenedFiles& openedFiles(Engine& engine) {
  // Ownership goes to the engine, and later calls find the same queue.
  if (!engine.find<OpenedFiles>()) engine.provide(std::make_unique<OpenedFiles>());
  return *engine.find<OpenedFiles>();
}

std::vector<std::uint8_t> readOutsideFile(const std::filesystem::path& file, std::uintmax_t maxBytes) {
  std::error_code error;
  // Refuses folders and also pipes or devices, which have no fixed size and could block the read.
  if (!std::filesystem::is_regular_file(file, error))
    throw PlatformError(file.string() + " is not a file" + (error ? ": " + error.message() : ""));
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) throw PlatformError(file.string() + ": " + error.message());
  // Checked before the buffer is allocated, so a huge file costs no memory.
  if (size > maxBytes)
    throw PlatformError(file.string() + " has " + std::to_string(size) + " bytes, more than the " +
                        std::to_string(maxBytes) + " read");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw PlatformError(file.string() + " cannot be opened");
  // Read at most the limit, whatever the size said: the file may grow while it is read.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // The file shrank or a read failed; a partial result is not returned. An empty file passes, with
  // 0 equal to 0.
  if (in.gcount() != static_cast<std::streamsize>(bytes.size()))
    throw PlatformError(file.string() + " ended before its " + std::to_string(size) + " bytes were read");
  return bytes;
}

}  // namespace platform
