/*
 * Opens a copy of the main database file in a scratch folder, where SQLite finds no log beside it
 * and so shows just what that file holds.
 */
#include "support/StoreFileAlone.h"

#include "platform/store/SqliteStore.h"

namespace testing_support {

platform::StoreEntries entriesOfTheFileAlone(const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  const fs::path alone = file.parent_path() / "file-alone";
  // A copy left by an interrupted run would make copy_file throw.
  fs::remove_all(alone);
  fs::create_directories(alone);
  fs::copy_file(file, alone / file.filename());
  // The temporary store is closed at the end of this statement, before its folder is removed.
  platform::StoreEntries entries = platform::SqliteStore(alone / file.filename()).entries();
  fs::remove_all(alone);
  return entries;
}

}  // namespace testing_support
