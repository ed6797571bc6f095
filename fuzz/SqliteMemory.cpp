#include "SqliteMemory.h"

#include <sanitizer/asan_interface.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace fuzzing {

namespace {

// Blocks of 2^k bytes, 32 to 64 MB, each starting with a header that holds its class and
// the size asked for; a freed block waits on its class's list for the next request of that
// class.
constexpr int kSmallestClass = 5;
constexpr int kLargestClass = 26;
constexpr std::size_t kHeader = 16;

struct Header {
  std::uint32_t sizeClass;
  std::uint32_t asked;
};
static_assert(sizeof(Header) <= kHeader);

// Kept outside the blocks (a pointer in poisoned memory is invisible to the leak checker)
// and never destroyed: SQLite may still hold blocks when the leak checker looks, at exit.
auto& freeLists = *new std::array<std::vector<char*>, kLargestClass + 1>;

Header* headerOf(void* block) { return reinterpret_cast<Header*>(static_cast<char*>(block) - kHeader); }

int classFor(int bytes) {
  const auto wanted = std::bit_ceil(static_cast<std::uint64_t>(bytes) + kHeader);
  return std::max(kSmallestClass, std::countr_zero(wanted));
}

// A block is poisoned whole while free; in use, only what was asked for is open.
void* allocate(int bytes) {
  if (bytes <= 0) return nullptr;
  const int sizeClass = classFor(bytes);
  if (sizeClass > kLargestClass) return nullptr;
  char* block;
  if (!freeLists[sizeClass].empty()) {
    block = freeLists[sizeClass].back();
    freeLists[sizeClass].pop_back();
  } else {
    block = static_cast<char*>(std::aligned_alloc(kHeader, std::size_t{1} << sizeClass));  // never given back
    if (!block) return nullptr;
    ASAN_POISON_MEMORY_REGION(block, std::size_t{1} << sizeClass);
  }
  ASAN_UNPOISON_MEMORY_REGION(block, kHeader + static_cast<std::size_t>(bytes));
  *reinterpret_cast<Header*>(block) = {static_cast<std::uint32_t>(sizeClass), static_cast<std::uint32_t>(bytes)};
  ASAN_POISON_MEMORY_REGION(block, kHeader);
  return block + kHeader;
}

// The header is read while poisoned: unpoison it around the read.
Header readHeader(void* block) {
  Header* header = headerOf(block);
  ASAN_UNPOISON_MEMORY_REGION(header, kHeader);
  Header copy = *header;
  ASAN_POISON_MEMORY_REGION(header, kHeader);
  return copy;
}

void release(void* block) {
  if (!block) return;
  const Header header = readHeader(block);
  ASAN_POISON_MEMORY_REGION(block, header.asked);
  freeLists[header.sizeClass].push_back(reinterpret_cast<char*>(headerOf(block)));
}

int sizeOf(void* block) { return block ? static_cast<int>(readHeader(block).asked) : 0; }

void* reallocate(void* block, int bytes) {
  void* moved = allocate(bytes);
  if (!moved) return nullptr;  // the block stays as it was
  if (block) std::memcpy(moved, block, static_cast<std::size_t>(std::min(bytes, sizeOf(block))));
  release(block);
  return moved;
}

int roundUp(int bytes) { return (bytes + 7) & ~7; }
int start(void*) { return SQLITE_OK; }
void stop(void*) {}

}  // namespace

void poolSqliteMemory() {
  static const sqlite3_mem_methods kPool = {allocate, release, reallocate, sizeOf, roundUp, start, stop, nullptr};
  // One thread uses SQLite here: no locks around the pool or SQLite's own state.
  if (sqlite3_config(SQLITE_CONFIG_SINGLETHREAD) != SQLITE_OK ||
      sqlite3_config(SQLITE_CONFIG_MALLOC, &kPool) != SQLITE_OK)
    throw std::logic_error("SQLite was started before its memory could be pooled");
}

}  // namespace fuzzing
