/*
 * Registers an SQLite file system that works on byte vectors in memory. Opening a main database
 * copies its bytes from the disk, and changes to that copy go when the handle closes. Named logs
 * and journals live in one shared map instead, so they outlast their handles until SQLite deletes
 * them or forgetSqliteFiles() clears the map. Register the file system before opening a connection
 * that should use it; a log planted with keepSqliteFile() must be there before SQLite looks for
 * it.
 */
#include "MemoryFiles.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace fuzzing {

namespace {

using Bytes = std::vector<unsigned char>;

// The logs and journals by name, while they exist; a database file is read afresh at each open.
std::map<std::string, std::shared_ptr<Bytes>>& files() {
  static std::map<std::string, std::shared_ptr<Bytes>> all;
  return all;
}

// A file grows no larger than this: beyond it a write fails as on a full disk.
constexpr sqlite3_int64 kLargestFile = 256 << 20;

// SQLite allocates szOsFile raw bytes for each handle and passes them as an sqlite3_file.
// openFile() constructs this object there and closeFile() destroys it.
struct MemoryFile {
  sqlite3_file base;  // first, as SQLite sees it
  std::shared_ptr<Bytes> bytes;
  bool readOnly = false;
  std::vector<std::unique_ptr<unsigned char[]>> sharedMemory;  // the log's index, by region
};

// The cast holds only while base stays the first member.
MemoryFile& of(sqlite3_file* file) { return *reinterpret_cast<MemoryFile*>(file); }

int closeFile(sqlite3_file* file) {
  // Only the destructor runs, as the storage belongs to SQLite. The bytes are freed here unless
  // the map or another handle still shares them.
  of(file).~MemoryFile();
  return SQLITE_OK;
}

int readFile(sqlite3_file* file, void* into, int amount, sqlite3_int64 offset) {
  const Bytes& bytes = *of(file).bytes;
  const auto size = static_cast<sqlite3_int64>(bytes.size());
  // Reading 20 bytes at offset 90 of a 100-byte file gives 10; an offset past the end gives 0
  // rather than a negative count.
  const sqlite3_int64 available = std::clamp<sqlite3_int64>(size - offset, 0, amount);
  if (available > 0) std::memcpy(into, bytes.data() + offset, static_cast<std::size_t>(available));
  if (available == amount) return SQLITE_OK;
  // SQLite requires the unread rest of the buffer to be zeroed on a short read; stale bytes there
  // could pass for file content.
  std::memset(static_cast<unsigned char*>(into) + available, 0, static_cast<std::size_t>(amount - available));
  return SQLITE_IOERR_SHORT_READ;
}

int writeFile(sqlite3_file* file, const void* from, int amount, sqlite3_int64 offset) {
  if (of(file).readOnly) return SQLITE_IOERR_WRITE;
  if (offset + amount > kLargestFile) return SQLITE_FULL;
  Bytes& bytes = *of(file).bytes;
  // A write past the end grows the file, and resize() fills the gap before the offset with zeros.
  if (bytes.size() < static_cast<std::size_t>(offset + amount)) bytes.resize(static_cast<std::size_t>(offset + amount));
  std::memcpy(bytes.data() + offset, from, static_cast<std::size_t>(amount));
  return SQLITE_OK;
}

int truncateFile(sqlite3_file* file, sqlite3_int64 size) {
  if (of(file).readOnly) return SQLITE_IOERR_TRUNCATE;
  if (size > kLargestFile) return SQLITE_FULL;
  of(file).bytes->resize(static_cast<std::size_t>(size));
  return SQLITE_OK;
}

int syncFile(sqlite3_file*, int) { return SQLITE_OK; }

int fileSize(sqlite3_file* file, sqlite3_int64* size) {
  *size = static_cast<sqlite3_int64>(of(file).bytes->size());
  return SQLITE_OK;
}

// One connection at a time: every lock is granted.
int lockFile(sqlite3_file*, int) { return SQLITE_OK; }
// Reporting no reserved lock lets SQLite treat a leftover journal as one to roll back.
int checkReservedLock(sqlite3_file*, int* reserved) {
  *reserved = 0;
  return SQLITE_OK;
}
// SQLITE_NOTFOUND tells SQLite that the request is not handled here, so it carries on with its
// default behaviour.
int fileControl(sqlite3_file*, int, void*) { return SQLITE_NOTFOUND; }
int sectorSize(sqlite3_file*) { return 4096; }
int deviceCharacteristics(sqlite3_file*) { return SQLITE_IOCAP_POWERSAFE_OVERWRITE; }

int mapSharedMemory(sqlite3_file* file, int region, int regionSize, int extend, void volatile** at) {
  // Each region is its own allocation, so pointers already given to SQLite stay valid when the
  // vector grows.
  auto& regions = of(file).sharedMemory;
  const auto index = static_cast<std::size_t>(region);
  // Without extend, a missing region is no error: a null pointer with SQLITE_OK says it does not
  // exist yet.
  if (index >= regions.size() && !extend) {
    *at = nullptr;
    return SQLITE_OK;
  }
  while (regions.size() <= index)
    regions.push_back(std::make_unique<unsigned char[]>(static_cast<std::size_t>(regionSize)));
  *at = regions[index].get();
  return SQLITE_OK;
}
int lockSharedMemory(sqlite3_file*, int, int, int) { return SQLITE_OK; }
void sharedMemoryBarrier(sqlite3_file*) {}
int unmapSharedMemory(sqlite3_file* file, int deleting) {
  if (deleting) of(file).sharedMemory.clear();
  return SQLITE_OK;
}

// Version 2 is the first with the shared memory methods, which write-ahead logging needs here.
const sqlite3_io_methods kMethods = {
    .iVersion = 2,
    .xClose = closeFile,
    .xRead = readFile,
    .xWrite = writeFile,
    .xTruncate = truncateFile,
    .xSync = syncFile,
    .xFileSize = fileSize,
    .xLock = lockFile,
    .xUnlock = lockFile,
    .xCheckReservedLock = checkReservedLock,
    .xFileControl = fileControl,
    .xSectorSize = sectorSize,
    .xDeviceCharacteristics = deviceCharacteristics,
    .xShmMap = mapSharedMemory,
    .xShmLock = lockSharedMemory,
    .xShmBarrier = sharedMemoryBarrier,
    .xShmUnmap = unmapSharedMemory,
};

// A database file as it stands on the disk; null when there is none (or it is not a file).
std::shared_ptr<Bytes> readFromDisk(const char* name) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(name, error)) return nullptr;
  // Opened at the end, so that tellg() gives the size to allocate.
  std::ifstream in(name, std::ios::binary | std::ios::ate);
  if (!in) return nullptr;
  auto bytes = std::make_shared<Bytes>(static_cast<std::size_t>(in.tellg()));
  in.seekg(0).read(reinterpret_cast<char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
  return in ? bytes : nullptr;
}

int openFile(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  // SQLite calls xClose whenever pMethods is set, even after a failed open. Null keeps it off a
  // handle that was never constructed.
  file->pMethods = nullptr;
  const bool creating = (flags & SQLITE_OPEN_CREATE) != 0;
  std::shared_ptr<Bytes> bytes;
  if (!name) {
    bytes = std::make_shared<Bytes>();  // a temporary file, gone with its handle
  } else if (flags & SQLITE_OPEN_MAIN_DB) {
    bytes = readFromDisk(name);
    if (!bytes && creating) bytes = std::make_shared<Bytes>();
  } else {
    // The lookup itself inserts an empty entry, which is erased below if nothing is created;
    // accessFile() relies on finding no null entries.
    auto& kept = files()[name];
    if (!kept && creating) kept = std::make_shared<Bytes>();
    bytes = kept;
    if (!bytes) files().erase(name);
  }
  if (!bytes) return SQLITE_CANTOPEN;
  auto* opened = new (file) MemoryFile{};
  opened->base.pMethods = &kMethods;
  opened->bytes = std::move(bytes);
  opened->readOnly = (flags & SQLITE_OPEN_READONLY) != 0;
  if (outFlags) *outFlags = flags;
  return SQLITE_OK;
}

int removeFile(sqlite3_vfs*, const char* name, int) {
  // A handle still open on the file keeps its bytes through its own shared pointer.
  files().erase(name);
  return SQLITE_OK;
}

int accessFile(sqlite3_vfs*, const char* name, int what, int* answer) {
  auto found = files().find(name);
  // An empty file counts as absent. Only the map is searched, so a database that is on the disk
  // alone is reported as missing too.
  const bool exists = found != files().end() && !found->second->empty();
  *answer = what == SQLITE_ACCESS_EXISTS ? exists : 1;
  return SQLITE_OK;
}

// Names are taken as they are given (the store's are absolute): the system's own file
// system would look up every folder on the way at every open.
int fullName(sqlite3_vfs*, const char* name, int room, char* out) {
  // The room includes the closing null: a name of 512 characters does not fit in 512.
  if (std::strlen(name) >= static_cast<std::size_t>(room)) return SQLITE_CANTOPEN;
  std::strcpy(out, name);
  return SQLITE_OK;
}

}  // namespace

// The static object outlives the call, as SQLite keeps the pointer. It is built once, so a later
// call does not copy this file system as if it were the system's.
void keepSqliteFilesInMemory() {
  // Time, randomness and sleeping stay those of the system's own file system.
  static sqlite3_vfs vfs = [] {
    sqlite3_vfs memory = *sqlite3_vfs_find(nullptr);
    memory.iVersion = 2;
    memory.szOsFile = sizeof(MemoryFile);
    memory.pNext = nullptr;
    memory.zName = "mirelle-fuzz-memory";
    memory.xOpen = openFile;
    memory.xDelete = removeFile;
    memory.xAccess = accessFile;
    memory.xFullPathname = fullName;
    return memory;
  }();
  // The 1 makes it the default, used by connections that name no file system.
  sqlite3_vfs_register(&vfs, 1);
}

void forgetSqliteFiles() { files().clear(); }

// The name must match exactly what SQLite will ask for, such as the database path followed by
// "-wal". An earlier file of that name is replaced, not overwritten, so open handles keep the old
// bytes.
void keepSqliteFile(const std::string& name, std::vector<unsigned char> bytes) {
  files()[name] = std::make_shared<Bytes>(std::move(bytes));
}

}  // namespace fuzzing
