#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A look written as a short code a player can pass on: letters and digits only, a format
// version, one byte per part of the look (an item's number in the look catalogue, 0 for
// nothing worn) and a checksum that refuses every code with one character changed.
namespace lookcode {

// Parts in code order; the order and the count belong to format "1" and never change (a
// new part needs a new version). `background` is the photo's setting; codes written before
// settings existed hold 0 there, which reads as the first setting.
enum Part : int {
  body,
  hands,
  makeUp,
  hair,
  earrings,
  bracelets,
  dresses,
  belts,
  tshirt,
  bottom,
  shoes,
  shoesBack,
  purses,
  hairAccessories,
  glasses,
  necklace,
  veil,
  veilBack,
  background,
  kPartCount
};

using Parts = std::array<std::uint8_t, kPartCount>;

constexpr std::size_t kLength = 35;  // version, 31 characters of parts, 3 of checksum

std::string encode(const Parts& parts);
// The parts of a well-formed code; nullopt for anything else (a wrong length, a character
// outside the alphabet, another version, a checksum that does not match).
std::optional<Parts> decode(std::string_view code);

}  // namespace lookcode
