#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Forward.h"

// The five save slots. Slot N (1 to 5) is used while the store's integer "SaveN" reads 1;
// its design record is the data-folder file "SaveN.xml" and its thumbnail "SaveN.png".
namespace saveslots {

inline constexpr int kSlots = 5;
inline constexpr const char* kLastDesignFile = "lastDesign.xml";  // the look in progress
inline constexpr const char* kLastDesignKey = "LastDesign";       // 1 while it waits to be offered

std::string slotKey(int slot);                    // "SaveN"
std::string recordFile(int slot);                 // "SaveN.xml"
std::string thumbnailFile(int slot);              // "SaveN.png"
std::optional<int> slotOf(std::string_view key);  // the N of exactly "Save1" ... "Save5"
bool used(const platform::KeyValueStore& store, int slot);
std::optional<int> firstFreeSlot(const platform::KeyValueStore& store);  // lowest free slot

// A slot thumbnail from a captured PNG: a third of its width and height (remainders
// dropped), resized bilinearly, as PNG. Throws PlatformError for bad PNG data.
std::vector<std::uint8_t> thumbnailPng(std::span<const std::uint8_t> capturePng);

}  // namespace saveslots
