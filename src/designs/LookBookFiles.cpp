/*
 * Finds, writes and removes the book's entries in the data folder, with the file names as the only
 * index. entryOf() reads back the number and time that Entry::name() writes, so the two must keep
 * the same layout. entries() lists the entries whose three files all exist, and removeUnfinished()
 * deletes files that bear an entry's name but belong to none of those. add() expects the book as
 * entries() returns it, newest last.
 */
#include "designs/LookBookFiles.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <set>

#include "designs/Girl.h"
#include "designs/SaveSlots.h"
#include "platform/io/DataFolder.h"

namespace lookbook {

namespace {

constexpr std::string_view kPrefix = "book-";
constexpr std::string_view kStampPattern = "yyyyMMdd-HHmmss";
constexpr std::size_t kNameLength = 5 + 6 + 1 + 15;  // "book-", number, "-", stamp

// The entry a file of the book belongs to, by its name; none for any other file.
std::optional<Entry> entryOf(const std::string& file) {
  // A bare name of 27 characters has no suffix and is refused here, which also keeps the
  // fixed-position reads below inside the string.
  if (file.size() <= kNameLength || file.compare(0, kPrefix.size(), kPrefix) != 0) return std::nullopt;
  const std::string number = file.substr(kPrefix.size(), 6);
  if (number.find_first_not_of("0123456789") != std::string::npos || file[kPrefix.size() + 6] != '-')
    return std::nullopt;
  const auto taken = platform::parseExact(file.substr(kPrefix.size() + 7, 15), kStampPattern);
  if (!taken) return std::nullopt;
  Entry entry{std::stoi(number), *taken};
  const std::string rest = file.substr(kNameLength);
  if (rest != ".png" && rest != "-thumb.png" && rest != ".xml") return std::nullopt;
  return entry;
}

// The length tells a photo from its thumbnail, which also ends in ".png": 31 characters against
// 37.
bool isPhoto(const std::string& file) { return file.size() == kNameLength + 4 && file.ends_with(".png"); }

}  // namespace

std::string Entry::name() const {
  char number6[8];
  // The modulo keeps the number to the six digits entryOf() expects: 42 becomes "000042".
  std::snprintf(number6, sizeof number6, "%06d", number % 1000000);
  return std::string(kPrefix) + number6 + "-" + platform::formatPattern(taken, kStampPattern);
}

std::vector<Entry> entries(const platform::DataFolder& files) {
  std::vector<Entry> out;
  std::set<std::string> names;
  const auto listed = files.list();
  names.insert(listed.begin(), listed.end());
  for (const std::string& file : listed) {
    if (!isPhoto(file)) continue;
    const auto entry = entryOf(file);
    if (entry && names.count(entry->record()) && names.count(entry->thumbnail())) out.push_back(*entry);
  }
  std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.number < b.number; });
  return out;
}

int removeUnfinished(const platform::DataFolder& files) {
  std::set<std::string> whole;
  for (const Entry& entry : entries(files)) whole.insert(entry.name());
  int removed = 0;
  for (const std::string& file : files.list()) {
    const auto entry = entryOf(file);
    if (!entry || whole.count(entry->name())) continue;
    files.remove(file);
    ++removed;
  }
  return removed;
}

Entry add(const platform::DataFolder& files, const std::vector<Entry>& book, platform::DateTime taken,
          std::span<const std::uint8_t> photoPng, const GirlClass::Girl& record) {
  // Relies on the newest being last: a book ending in 42 gives 43, an empty one gives 1.
  const Entry entry{book.empty() ? 1 : book.back().number + 1, taken};
  record.Save(entry.record());
  files.writeAll(entry.thumbnail(), saveslots::thumbnailPng(photoPng));
  files.writeAll(entry.photo(), photoPng);
  return entry;
}

void remove(const platform::DataFolder& files, const Entry& entry) {
  files.remove(entry.photo());
  files.remove(entry.thumbnail());
  files.remove(entry.record());
}

}  // namespace lookbook
