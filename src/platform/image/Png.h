#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/image/Picture.h"

namespace platform {

// Encodes as PNG. A fully opaque picture is written as 24-bit RGB (the captured picture has
// no alpha channel), any other as RGBA, rows unfiltered. zlibLevel 0-9: the default 3 encodes
// a 756x1497 capture in about 7 ms, where 9 takes many times longer for a smaller file.
// `texts` go into tEXt chunks before the pixels (keywords of 1 to 79 printable Latin-1
// characters, texts of Latin-1). Throws PlatformError.
using PngTexts = std::vector<std::pair<std::string, std::string>>;
std::vector<std::uint8_t> encodePng(const Picture& picture, int zlibLevel = 3, const PngTexts& texts = {});
// The tEXt chunks of a PNG, in file order, those whose checksum does not match left out
// (counted in `damagedTexts` when given); throws PlatformError when the bytes are not a PNG
// or a chunk runs past the end.
PngTexts readPngTexts(std::span<const std::uint8_t> bytes, int* damagedTexts = nullptr);
// Decodes a PNG of any colour type and bit depth to RGBA8; throws PlatformError on bad data.
Picture decodePng(std::span<const std::uint8_t> bytes);

}  // namespace platform
