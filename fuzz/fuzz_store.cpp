// The store file: any bytes are opened as a store, set aside, or refused with a PlatformError.
#include <cstddef>
#include <cstdint>
#include <fstream>

#include "FuzzEngine.h"
#include "platform/Error.h"
#include "platform/log/Log.h"
#include "platform/store/SqliteStore.h"

// Puts the input bytes in a fresh store file and opens it, then reads each entry as a number and
// as text, and sets and saves one key. A PlatformError from any of these steps counts as a
// refusal; any other exception escapes and ends the run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace fs = std::filesystem;
  const fs::path folder = fuzzing::fuzzFolder() / "store";
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path file = folder / platform::kStoreFileName;
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  platform::log().setEcho(false);
  try {
    platform::SqliteStore store(file);
    for (const auto& [key, value] : store.entries()) store.getInt(key, 0), store.getString(key, "");
    store.setInt("Coins", 1);
    store.save();
  } catch (const platform::PlatformError&) {
  }
  platform::log().clearLines();
  return 0;
}
