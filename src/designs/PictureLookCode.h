#pragma once

#include <cstdint>
#include <span>
#include <string>

// The look code a picture carries in its PNG text (kLookCodeKeyword), read from a file
// that may be anything: a picture of this game, another picture, or damaged bytes.
namespace picturelook {

inline constexpr std::uintmax_t kMaxBytes = 64u << 20;  // larger than any picture the game writes

enum class Refusal {
  none,
  notOpened,  // not a PNG, or cut off before its end (or, for a file, unreadable)
  noLook,     // a PNG without a look code text
  damaged,    // a look code text whose checksum does not match, or a text that is no look code
};

struct Found {
  std::string code;  // the look code; empty when refused
  Refusal refusal = Refusal::none;
  std::string reason;  // for the log
};

Found lookCodeOf(std::span<const std::uint8_t> bytes);

}  // namespace picturelook
