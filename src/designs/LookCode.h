#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A look written as a short code a player can pass on: letters and digits only, a format
// version, one byte per part of the look (an item's number in the look catalogue, 0 for
// nothing worn) and a checksum that refuses every code with one character changed.
namespace lookcode {

// Format "1"'s own parts in code order; their order and count never change. A category
// added since gives its parts after them (designs/LookParts), so a code names as many parts
// as the game it came from knew; a code of fewer parts is an older one. `background` is the
// photo's setting; codes written before settings existed hold 0 there, which reads as the
// first setting.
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

using Parts = std::vector<std::uint8_t>;  // one number a part, in code order

// A code's length for `parts` parts: the version, 8 bits a part in 5-bit characters, 3 of checksum.
constexpr std::size_t lengthOf(std::size_t parts) { return 1 + (parts * 8 + 4) / 5 + 3; }
constexpr std::size_t kLength = lengthOf(kPartCount);  // 35: format "1"'s own parts

std::string encode(const Parts& parts);
// The parts of a well-formed code of kPartCount up to `known` parts (as many as its length
// says); nullopt for anything else (another length, a character outside the alphabet,
// another version, a checksum that does not match).
std::optional<Parts> decode(std::string_view code, std::size_t known = kPartCount);

}  // namespace lookcode
