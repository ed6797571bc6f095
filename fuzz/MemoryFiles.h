#pragma once

namespace fuzzing {

// Makes SQLite's default file system one in memory, for the store fuzzer: a database file
// is read from the disk when it is opened (the store's own checks, renames and set-asides
// still act on the real file) and then lives in memory with its write-ahead log, its
// journal and its shared memory; nothing is written back, synced or locked, so an input
// costs no disk work. A log or journal stays until forgetSqliteFiles() (a rename of the
// database on the disk does not take it along). Call once, before the first database is opened.
void keepSqliteFilesInMemory();
void forgetSqliteFiles();  // drops every log and journal kept so far (between inputs)

}  // namespace fuzzing
