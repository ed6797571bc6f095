#include "designs/LookCode.h"

namespace lookcode {

namespace {

// Digits and upper-case letters without I, L, O and U, which are easily misread.
constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr char kVersion = '1';
constexpr int kBitsPerChar = 5;
constexpr std::size_t kCheckChars = 3;
constexpr std::size_t partChars(std::size_t parts) { return lengthOf(parts) - 1 - kCheckChars; }
static_assert(partChars(kPartCount) == 31);

// The checksum is the sum of each character's value weighted by its place (1, 2, ...)
// modulo a prime. Weights and value differences are below the prime, so changing any one
// character changes the sum; a change in the checksum itself no longer matches the sum.
constexpr int kPrime = 32749;  // the largest prime that three characters hold
static_assert(kPrime < (1 << (kBitsPerChar * kCheckChars)));
static_assert(kAlphabet.size() < kPrime);
constexpr std::size_t kMostParts = 255;  // far more than a look has; keeps the weights below the prime
static_assert(lengthOf(kMostParts) < kPrime);

int valueOf(char c) {
  const std::size_t at = kAlphabet.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

int checksum(std::string_view body) {
  long sum = 0;
  for (std::size_t i = 0; i < body.size(); ++i) sum += static_cast<long>(i + 1) * valueOf(body[i]);
  return static_cast<int>(sum % kPrime);
}

}  // namespace

std::string encode(const Parts& parts) {
  std::string code(1, kVersion);
  unsigned bits = 0;
  int held = 0;
  for (std::uint8_t part : parts) {
    bits = (bits << 8) | part;
    held += 8;
    while (held >= kBitsPerChar) {
      held -= kBitsPerChar;
      code += kAlphabet[(bits >> held) & 31];
    }
  }
  if (held > 0) code += kAlphabet[(bits << (kBitsPerChar - held)) & 31];
  const int check = checksum(code);
  for (int shift = kBitsPerChar * (kCheckChars - 1); shift >= 0; shift -= kBitsPerChar)
    code += kAlphabet[(check >> shift) & 31];
  return code;
}

std::optional<Parts> decode(std::string_view code, std::size_t known) {
  std::size_t count = kPartCount;
  while (count <= known && count <= kMostParts && lengthOf(count) != code.size()) ++count;
  if (count > known || count > kMostParts || code[0] != kVersion) return std::nullopt;
  for (char c : code)
    if (valueOf(c) < 0) return std::nullopt;
  const std::string_view body = code.substr(0, 1 + partChars(count));
  int check = 0;
  for (char c : code.substr(1 + partChars(count))) check = check * 32 + valueOf(c);
  if (check != checksum(body)) return std::nullopt;
  Parts parts(count);
  unsigned bits = 0;
  int held = 0;
  std::size_t next = 0;
  for (char c : body.substr(1)) {
    bits = (bits << kBitsPerChar) | static_cast<unsigned>(valueOf(c));
    held += kBitsPerChar;
    if (held >= 8 && next < parts.size()) {
      held -= 8;
      parts[next++] = static_cast<std::uint8_t>((bits >> held) & 0xFF);
    }
  }
  // The bits after the last part are zero in every code this build writes.
  if ((bits & ((1u << held) - 1)) != 0) return std::nullopt;
  return parts;
}

}  // namespace lookcode
