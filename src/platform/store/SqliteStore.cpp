#include "platform/store/SqliteStore.h"

#include <sqlite3.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <system_error>

#include "platform/Error.h"
#include "platform/log/Excerpt.h"
#include "platform/log/Log.h"

namespace platform {

namespace {

// Raised while opening when SQLite says the file is not a healthy database.
struct CorruptStore {
  std::string reason;
};

using DbHandle = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

bool isCorruption(int code) {
  // Extended result codes carry the primary code in their low byte: 267 (SQLITE_CORRUPT_VTAB) &
  // 0xff is 11, SQLITE_CORRUPT.
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// What the player or a tester can do about a failure, by SQLite's primary result code.
std::string advice(int code) {
  switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return "another program holds the store locked; is a second copy of the game running?";
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return "the store or its folder is read-only; let the game write there";
    case SQLITE_FULL:
      return "the disk is full or the file may not grow any more; free some space";
    case SQLITE_CANTOPEN:
      return "the file cannot be opened; check that the data folder exists and may be written";
    case SQLITE_IOERR:
      return "the disk could not read or write the file";
    case SQLITE_NOMEM:
      return "out of memory";
    default:
      return "SQLite result " + std::to_string(code);
  }
}

[[noreturn]] void fail(sqlite3* db, int code, const std::filesystem::path& file, const std::string& doing) {
  // Without a connection there is no stored message to ask for, so the text comes from the code
  // alone.
  const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
  // Kept apart from other failures so that a locked file or a full disk does not get a sound store
  // moved aside.
  if (isCorruption(code)) throw CorruptStore{message};
  throw PlatformError("key-value store " + file.string() + ": " + doing + " failed: " + message + " (" + advice(code) +
                      ")");
}

void check(sqlite3* db, int code, const std::filesystem::path& file, const std::string& doing) {
  // A step reports success as SQLITE_ROW or SQLITE_DONE, so these pass along with SQLITE_OK.
  if (code != SQLITE_OK && code != SQLITE_DONE && code != SQLITE_ROW) fail(db, code, file, doing);
}

Statement prepare(sqlite3* db, const char* sql, const std::filesystem::path& file) {
  sqlite3_stmt* raw = nullptr;
  check(db, sqlite3_prepare_v2(db, sql, -1, &raw, nullptr), file, std::string("preparing ") + sql);
  return Statement(raw, &sqlite3_finalize);
}

void execute(sqlite3* db, const char* sql, const std::filesystem::path& file) {
  check(db, sqlite3_exec(db, sql, nullptr, nullptr, nullptr), file, sql);
}

// quick_check answers "ok" for a sound file and one row per problem otherwise.
void requireIntact(sqlite3* db, const std::filesystem::path& file) {
  Statement statement = prepare(db, "PRAGMA quick_check", file);
  const int code = sqlite3_step(statement.get());
  check(db, code, file, "checking integrity");
  const auto* answer = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
  // The first row is enough: a sound file gives the single row "ok", and any other text describes
  // the first problem.
  if (code != SQLITE_ROW || !answer || std::string(answer) != "ok") {
    throw CorruptStore{answer ? answer : "integrity check gave no answer"};
  }
}

// Our table is exactly (key TEXT, value) with no declared type on value, so that SQLite
// keeps integers and text apart. True for our table; false for a database that holds nothing
// at all (a new file), where the table is to be made. A table of any other shape, or another
// program's database without our table, is not ours to read nor to add to.
bool hasOurTable(sqlite3* db, const std::filesystem::path& file) {
  Statement columns = prepare(db, "PRAGMA table_info(entries)", file);
  std::string shape;
  int code;
  while ((code = sqlite3_step(columns.get())) == SQLITE_ROW) {
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), 1));
    const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), 2));
    shape +=
        std::string(shape.empty() ? "" : ", ") + (name ? name : "?") + (type && *type ? std::string(" ") + type : "");
  }
  check(db, code, file, "reading the table's columns");
  if (shape == "key TEXT, value") return true;
  if (!shape.empty()) throw CorruptStore{"its table has the columns (" + shape + "), not (key TEXT, value)"};
  Statement objects = prepare(db, "SELECT count(*) FROM sqlite_master", file);
  check(db, sqlite3_step(objects.get()), file, "reading the file's tables");
  if (sqlite3_column_int64(objects.get(), 0) > 0)
    throw CorruptStore{"it is another program's database: it has tables but not the store's"};
  return false;
}

StoreEntries readEntries(sqlite3* db, const std::filesystem::path& file) {
  Statement statement = prepare(db, "SELECT key, value FROM entries", file);
  StoreEntries entries;
  int code;
  while ((code = sqlite3_step(statement.get())) == SQLITE_ROW) {
    const auto* rawKey = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
    if (!rawKey) throw CorruptStore{"an entry has no key"};
    std::string key(rawKey);
    switch (sqlite3_column_type(statement.get(), 1)) {
      case SQLITE_INTEGER:
        entries.emplace(std::move(key), static_cast<std::int64_t>(sqlite3_column_int64(statement.get(), 1)));
        break;
      case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 1));
        entries.emplace(std::move(key), std::string(text ? text : ""));
        break;
      }
      default:
        debugLog("Key-value store " + file.string() + ": \"" + excerpt(key) +
                 "\" holds neither a whole number nor text; it is treated as absent");
    }
  }
  check(db, code, file, "reading entries");
  return entries;
}

std::filesystem::path unusedAsideName(const std::filesystem::path& file) {
  for (int n = 1;; ++n) {
    std::filesystem::path aside = file;
    // Appends to the full file name: "save.db" becomes "save.db.corrupt-1", or "save.db.corrupt-2"
    // if that exists, so earlier copies are not overwritten.
    aside += ".corrupt-" + std::to_string(n);
    if (!std::filesystem::exists(aside)) return aside;
  }
}

// Moves the unreadable file (and its write-ahead log, which belongs to it) out of the way.
std::filesystem::path moveAside(const std::filesystem::path& file, const std::string& reason) {
  std::filesystem::path aside = unusedAsideName(file);
  std::error_code ignored, error;
  std::filesystem::rename(file, aside, error);
  if (error)
    throw PlatformError("key-value store " + file.string() + " cannot be read as the game's store (" + reason +
                        ") nor be moved aside: " + error.message());
  std::filesystem::rename(file.string() + "-wal", aside.string() + "-wal", ignored);
  std::filesystem::remove(file.string() + "-shm", ignored);
  return aside;
}

// Opening may wait for another program's write to end; a save does not wait at all, so that
// it never holds up a frame (a wait of a few milliseconds overslept to 10 on a busy machine):
// it fails and the frame loop tries it again a little later.
constexpr int kOpenWaitMs = 2000;
constexpr int kSaveWaitMs = 0;

DbHandle openDatabase(const std::string& name, int flags, const std::filesystem::path& file) {
  sqlite3* raw = nullptr;
  const int code = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
  DbHandle db(raw, &sqlite3_close);
  check(db.get(), code, file, "opening");
  sqlite3_busy_timeout(db.get(), kOpenWaitMs);
  return db;
}

// Checks the opened file and loads every entry; false for a new file, which has no table yet.
bool readIntact(sqlite3* db, const std::filesystem::path& file, StoreEntries& entries) {
  requireIntact(db, file);
  const bool ours = hasOurTable(db, file);
  entries = ours ? readEntries(db, file) : StoreEntries{};
  return ours;
}

// Opens the file for writing, checks it and loads every entry, then sets the durability
// pragmas. Nothing is written before the file is known to be ours or new: a file set aside
// stays as it was found (the log mode alone would rewrite its header).
DbHandle openIntact(const std::filesystem::path& file, StoreEntries& entries) {
  DbHandle db = openDatabase(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, file);
  const bool fresh = !readIntact(db.get(), file, entries);
  Statement mode = prepare(db.get(), "PRAGMA journal_mode=WAL", file);
  check(db.get(), sqlite3_step(mode.get()), file, "choosing the write-ahead log");
  const auto* chosen = reinterpret_cast<const char*>(sqlite3_column_text(mode.get(), 0));
  // Only the log keeps a save whole through a power cut without a sync in every save; a build
  // without it (the browser's) keeps the rollback journal, which needs them.
  const bool writeAhead = chosen && std::string(chosen) == "wal";
  mode.reset();
  execute(db.get(), writeAhead ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL", file);
  if (fresh) execute(db.get(), "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID", file);
  sqlite3_busy_timeout(db.get(), kSaveWaitMs);
  return db;
}

// For a file that can be read but not written (a read-only folder, where the write-ahead log
// cannot be made; a full disk): the progress is shown even though no save can keep more.
// Where even the log's side files cannot be made, the file is read as it stands on disk.
DbHandle openForReading(const std::filesystem::path& file, StoreEntries& entries) {
  std::string uri = "file:";
  for (unsigned char c : file.string()) {
    if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_') {
      uri += static_cast<char>(c);
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      uri += escaped;
    }
  }
  for (const std::string& name : {uri, uri + "?immutable=1"}) {
    try {
      DbHandle db = openDatabase(name, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, file);
      readIntact(db.get(), file, entries);
      return db;
    } catch (const PlatformError&) {
      if (name != uri) throw;
    }
  }
  return DbHandle(nullptr, &sqlite3_close);
}

}  // namespace

struct SqliteStore::Opened {
  DbHandle db;
  StoreEntries entries;
  bool readOnly = false;
  std::filesystem::path setAside = {};
};

SqliteStore::Opened SqliteStore::open(const std::filesystem::path& file) {
  Opened opened{DbHandle(nullptr, &sqlite3_close), {}};
  auto attempt = [&] {
    // The store is the data folder's own file: one that leads elsewhere is not written through.
    if (std::filesystem::is_symlink(file)) throw CorruptStore{"it is a symbolic link to another file"};
    try {
      opened.db = openIntact(file, opened.entries);
    } catch (const PlatformError& writing) {
      if (!std::filesystem::is_regular_file(file)) throw;
      try {
        opened.db = openForReading(file, opened.entries);
      } catch (const PlatformError&) {
        throw writing;
      }
      opened.readOnly = true;
      warningLog(std::string(writing.what()) + "; the store is open for reading only, no progress can be saved");
    }
  };
  try {
    attempt();
    return opened;
  } catch (const CorruptStore& corrupt) {
    // A store that cannot be read must not keep the game from starting: keep the file
    // for inspection and begin again with defaults.
    opened.setAside = moveAside(file, corrupt.reason);
    warningLog("Key-value store " + file.string() + " cannot be read as the game's store (" + corrupt.reason +
               "); moved it aside to " + opened.setAside.string() + " and started empty");
  }
  try {
    attempt();
    return opened;
  } catch (const CorruptStore& corrupt) {
    throw PlatformError("key-value store " + file.string() + ": a fresh file is unreadable too (" + corrupt.reason +
                        "); check the data folder's disk");
  }
}

StoreEntries SqliteStore::peek(const std::filesystem::path& file) {
  StoreEntries entries;
  try {
    if (std::filesystem::is_regular_file(file) && !std::filesystem::is_symlink(file)) openForReading(file, entries);
  } catch (const PlatformError&) {
    entries.clear();
  } catch (const CorruptStore&) {
    entries.clear();
  }
  return entries;
}

SqliteStore::SqliteStore(const std::filesystem::path& file) : SqliteStore(file, open(file)) {}

SqliteStore::SqliteStore(std::filesystem::path file, Opened opened)
    : BufferedStore(std::move(opened.entries)), file_(std::move(file)), db_(opened.db.release()) {
  if (opened.readOnly) markReadOnly();
  if (!opened.setAside.empty()) markSetAside(opened.setAside.string());
  // Replaces SQLite's own checkpoint at 1000 pages, which would sync inside some save.
  sqlite3_wal_hook(
      db_,
      [](void* self, sqlite3*, const char*, int pages) {
        static_cast<SqliteStore*>(self)->logPages_ = pages;
        return SQLITE_OK;
      },
      this);
}

SqliteStore::~SqliteStore() { sqlite3_close(db_); }  // the last connection's close makes the log durable

bool SqliteStore::makeDurable() {
  if (!db_ || !writable()) return true;  // no log of ours
  int inLog = 0, copied = 0;
  // Passive: a reader of another program is not waited for; what it still reads stays in the log.
  const int code = sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_PASSIVE, &inLog, &copied);
  const bool whole = code == SQLITE_OK && copied == inLog;
  if (!whole && !durableFailing_)
    warningLog("Key-value store " + file_.string() + ": the last saves could not yet be synced into the file (" +
               (code == SQLITE_OK ? std::string("another program still reads them") : advice(code)) +
               "); they are kept in its log and synced again later");
  durableFailing_ = !whole;
  return whole;
}

void SqliteStore::commit(const Changes& changes) {
  if (changes.empty()) return;
  if (!writable())
    throw PlatformError("key-value store " + file_.string() + " is open for reading only (" + advice(SQLITE_READONLY) +
                        ")");
  try {
    execute(db_, "BEGIN IMMEDIATE", file_);
    Statement upsert = prepare(db_, "INSERT OR REPLACE INTO entries (key, value) VALUES (?1, ?2)", file_);
    Statement erase = prepare(db_, "DELETE FROM entries WHERE key = ?1", file_);
    for (const auto& [key, value] : changes) {
      sqlite3_stmt* statement = value ? upsert.get() : erase.get();
      sqlite3_reset(statement);
      sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
      if (const std::int64_t* number = value ? std::get_if<std::int64_t>(&*value) : nullptr) {
        sqlite3_bind_int64(statement, 2, *number);
      } else if (const std::string* text = value ? std::get_if<std::string>(&*value) : nullptr) {
        sqlite3_bind_text(statement, 2, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
      }
      check(db_, sqlite3_step(statement), file_, "writing key \"" + excerpt(key) + "\"");
    }
    execute(db_, "COMMIT", file_);
  } catch (const CorruptStore& corrupt) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw PlatformError("key-value store " + file_.string() + " became unreadable while saving (" + corrupt.reason +
                        "); it is set aside at the next start");
  } catch (...) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
  if (logPages_ > kLogPagesBound) makeDurable();  // the rare save that pays for the syncs
}

}  // namespace platform
