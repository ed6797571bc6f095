#pragma once

#include <filesystem>
#include <memory>

#include "platform/store/KeyValueStore.h"

struct sqlite3;

namespace platform {

inline constexpr const char* kStoreFileName = "store.sqlite";  // the store's file in the data folder

// The key-value store on an SQLite file (write-ahead log, synchronous=NORMAL): a process
// killed at any moment loses at most the writes since the last save and leaves the file
// readable. A save only appends to the log, without waiting for the disk; makeDurable()
// copies the log into the file with the disk's syncs, after which a power cut keeps every
// save. A power cut before it may take back the last saves, each whole, never corrupting
// the file. A save that leaves the log longer than kLogPagesBound makes it durable at once.
// Main thread only.
class SqliteStore : public BufferedStore {
 public:
  // Opens or creates the file. A file that is not the game's store (one SQLite cannot read,
  // a table of another shape, another program's database) is renamed aside untouched
  // ("<file>.corrupt-<n>", setAsideAs()), logged, and the store starts empty. A file that
  // can be read but not written (a read-only folder, a full disk) is opened for reading
  // only: its entries are there, writable() is false and every save fails. Other failures
  // (folder missing, no permission to read) throw PlatformError.
  explicit SqliteStore(const std::filesystem::path& file);
  ~SqliteStore() override;  // closes WITHOUT saving: only an explicit save() commits
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  static constexpr int kLogPagesBound = 256;  // 1 MB of the store's 4 kB pages

  bool makeDurable() override;
  const std::filesystem::path& file() const { return file_; }  // the database file
  // The entries of the file as it stands, read without writing anything (nothing created, set
  // aside or recovered), for a copy of the game that must not write; none when unreadable.
  static StoreEntries peek(const std::filesystem::path& file);

 protected:
  void commit(const Changes& changes) override;  // one transaction for all changes

 private:
  struct Opened;
  static Opened open(const std::filesystem::path& file);
  SqliteStore(std::filesystem::path file, Opened opened);

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  int logPages_ = 0;             // pages in the write-ahead log after the last commit
  bool durableFailing_ = false;  // the last makeDurable() could not copy the whole log
};

}  // namespace platform
