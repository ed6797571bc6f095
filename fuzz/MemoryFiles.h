#pragma once

#include <string>
#include <vector>

namespace fuzzing {

// Makes SQLite's default file system one in memory, for the store fuzzer: a database file
// is read from the disk when it is opened (the store's own checks, renames and set-asides
// still act on the real file) and then lives in memory with its write-ahead log, its
// journal and its shared memory; nothing is written back, synced or locked, so an input
// costs no disk work. A log or journal stays until forgetSqliteFiles() (a rename of the
// database on the disk does not take it along). Call once, before the first database is opened.
void keepSqliteFilesInMemory();
void forgetSqliteFiles();  // drops every log and journal kept so far (between inputs)
// A log or journal found beside the database, as if SQLite had written it before: the next
// open reads it (a write-ahead log's frames are the newest state of the file).
void keepSqliteFile(const std::string& name, std::vector<unsigned char> bytes);

}  // namespace fuzzing
