/*
 * Ties slot numbers to store keys and file names, finds a free slot and shrinks a capture to a
 * thumbnail. Keys, files and slotOf agree because slotKey alone builds a slot's name.
 */
#include "designs/SaveSlots.h"

#include "platform/Error.h"
#include "platform/image/Png.h"
#include "platform/image/Resize.h"
#include "platform/store/KeyValueStore.h"

namespace saveslots {

std::string slotKey(int slot) { return "Save" + std::to_string(slot); }
std::string recordFile(int slot) { return slotKey(slot) + ".xml"; }
std::string thumbnailFile(int slot) { return slotKey(slot) + ".png"; }

// Whole keys are compared, so "Save6", "Save01" and "Save1.xml" give no slot.
std::optional<int> slotOf(std::string_view key) {
  for (int slot = 1; slot <= kSlots; ++slot)
    if (key == slotKey(slot)) return slot;
  return std::nullopt;
}

// A missing key, or a value other than 1, counts as free.
bool used(const platform::KeyValueStore& store, int slot) { return store.getInt(slotKey(slot), 0) == 1; }

std::optional<int> firstFreeSlot(const platform::KeyValueStore& store) {
  for (int slot = 1; slot <= kSlots; ++slot)
    if (!used(store, slot)) return slot;
  return std::nullopt;
}

std::vector<std::uint8_t> thumbnailPng(std::span<const std::uint8_t> capturePng) {
  const platform::Picture capture = platform::decodePng(capturePng);
  // Below 3 pixels the whole-number division would give a side of 0; 1000x500 becomes 333x166.
  if (capture.width < 3 || capture.height < 3) {
    throw platform::PlatformError("a " + std::to_string(capture.width) + "x" + std::to_string(capture.height) +
                                  " capture is too small for a thumbnail of a third of its size");
  }
  return platform::encodePng(platform::resizeBilinear(capture, capture.width / 3, capture.height / 3));
}

}  // namespace saveslots
