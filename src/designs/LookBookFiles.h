#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "designs/GirlClass.h"
#include "platform/Forward.h"
#include "platform/time/DateTime.h"

// The look book on disk: every photo taken, up to kCapacity, each an entry of three data-folder
// files named by its number and the time it was taken, "book-000042-20240101-120000": the
// design record (".xml"), a thumbnail ("-thumb.png") and the photo (".png", with its look
// code). They are written in that order, each atomically, and an entry counts once its photo
// is there, so a kill while an entry is written leaves the book as it was (the files already
// written are removed at the next start). Removing an entry removes its photo first.
namespace lookbook {

inline constexpr std::size_t kCapacity = 200;

struct Entry {
  int number = 0;
  platform::DateTime taken;

  std::string name() const;  // "book-000042-20240101-120000"
  std::string photo() const { return name() + ".png"; }
  std::string thumbnail() const { return name() + "-thumb.png"; }
  std::string record() const { return name() + ".xml"; }
};

// The whole entries, oldest first.
std::vector<Entry> entries(const platform::DataFolder& files);
// Removes the files of entries a kill cut off (a record or thumbnail without its photo);
// run at start, while nothing writes. Returns how many files were removed.
int removeUnfinished(const platform::DataFolder& files);
// Writes a new entry numbered one past the newest of `book`. Throws PlatformError when a
// file cannot be written; the entry then does not count.
Entry add(const platform::DataFolder& files, const std::vector<Entry>& book, platform::DateTime taken,
          std::span<const std::uint8_t> photoPng, const GirlClass::Girl& record);
void remove(const platform::DataFolder& files, const Entry& entry);

}  // namespace lookbook
