// The store file: any bytes are opened as a store, set aside, or refused with a PlatformError.
// The file itself is written to the scratch folder, where the store's checks and set-asides
// act on it; SQLite then keeps it, its log and its journal in memory, so an input costs no
// disk work (MemoryFiles.h). An input may carry a write-ahead log after the database: from
// the first 512-byte boundary that starts with the log's magic number, the bytes are the
// store's "-wal" file (on the disk for the set-asides, in memory for SQLite).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FuzzEngine.h"
#include "MemoryFiles.h"
#include "SqliteMemory.h"
#include "platform/Error.h"
#include "platform/log/Log.h"
#include "platform/store/SqliteStore.h"

namespace {

// Where the write-ahead log begins in the input; size when there is none.
std::size_t logStart(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kBoundary = 512;
  for (std::size_t at = kBoundary; at + 4 <= size; at += kBoundary) {
    // 0x377f0682 or 0x377f0683, big-endian: the log's checksums in either byte order
    if (data[at] == 0x37 && data[at + 1] == 0x7f && data[at + 2] == 0x06 && (data[at + 3] & 0xfe) == 0x82) return at;
  }
  return size;
}

void write(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size) {
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace fs = std::filesystem;
  static const fs::path folder = [] {
    fuzzing::poolSqliteMemory();
    fuzzing::keepSqliteFilesInMemory();
    platform::log().setEcho(false);
    return fuzzing::fuzzFolder() / "store";
  }();
  fs::remove_all(folder);  // the files set aside by the input before
  fs::create_directories(folder);
  const fs::path file = folder / platform::kStoreFileName;
  const std::size_t log = logStart(data, size);
  write(file, data, log);
  if (log < size) {
    const std::string logFile = file.string() + "-wal";
    write(logFile, data + log, size - log);
    fuzzing::keepSqliteFile(logFile, std::vector<unsigned char>(data + log, data + size));
  }
  try {
    platform::SqliteStore store(file);
    for (const auto& [key, value] : store.entries()) store.getInt(key, 0), store.getString(key, "");
    store.setInt("Coins", 1);
    store.save();
  } catch (const platform::PlatformError&) {
  }
  fuzzing::forgetSqliteFiles();
  platform::log().clearLines();
  return 0;
}
