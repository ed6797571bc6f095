// The store file: any bytes are opened as a store, set aside, or refused with a PlatformError.
// The file itself is written to the scratch folder, where the store's checks and set-asides
// act on it; SQLite then keeps it, its log and its journal in memory, so an input costs no
// disk work (MemoryFiles.h).
#include <cstddef>
#include <cstdint>
#include <fstream>

#include "FuzzEngine.h"
#include "MemoryFiles.h"
#include "SqliteMemory.h"
#include "platform/Error.h"
#include "platform/log/Log.h"
#include "platform/store/SqliteStore.h"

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
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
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
