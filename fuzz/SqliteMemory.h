#pragma once

namespace fuzzing {

// Gives SQLite its memory from a pool of size classes kept by this process instead of the
// sanitizer's allocator, whose stack traces, fills and quarantine cost the store fuzzer more
// than the store's own work. What SQLite hands out stays checked where our code reads it:
// the rest of each block and every freed block are poisoned. Call once, before SQLite starts.
void poolSqliteMemory();

}  // namespace fuzzing
