#include "platform/image/Png.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <string>

#include "platform/Error.h"

namespace platform {

namespace {

// Pictures beyond this are refused before allocating, so a hostile header cannot exhaust memory.
constexpr std::uint64_t kMaxPixels = 1ull << 23;  // the largest the game makes is 1440 x 2880

bool isOpaque(const Picture& picture) {
  for (std::size_t i = 3; i < picture.rgba.size(); i += 4) {
    if (picture.rgba[i] != 255) return false;
  }
  return true;
}

void appendToVector(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

void checkShape(const Picture& picture) {
  const bool sized = picture.width > 0 && picture.height > 0 &&
                     picture.rgba.size() == std::size_t(picture.width) * std::size_t(picture.height) * 4;
  if (!sized) {
    throw PlatformError("cannot encode a " + std::to_string(picture.width) + "x" + std::to_string(picture.height) +
                        " picture holding " + std::to_string(picture.rgba.size()) +
                        " bytes: it needs at least one pixel and 4 bytes per pixel");
  }
}

// Everything with a destructor lives outside this function, so the longjmp of libpng's
// error handler skips nothing. Returns libpng's message on failure, nullptr on success.
const char* writeRows(png_structp png, png_infop info, const Picture& picture, bool opaque, int zlibLevel,
                      png_bytepp rows, std::vector<png_text>& texts, std::vector<std::uint8_t>* out) {
  if (setjmp(png_jmpbuf(png))) return "libpng could not encode the picture";
  png_set_write_fn(png, out, &appendToVector, nullptr);
  png_set_compression_level(png, zlibLevel);
  // One fixed filter: the adaptive choice costs three times the encode of a drawn frame and
  // gives a larger file for these flat-coloured pictures.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height), 8,
               opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (!texts.empty()) png_set_text(png, info, texts.data(), static_cast<int>(texts.size()));
  png_write_info(png, info);
  // Our rows are RGBA; for an RGB file libpng drops the fourth byte of each pixel.
  if (opaque) png_set_filler(png, 0, PNG_FILLER_AFTER);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  return nullptr;
}

// libpng takes the texts as C strings; they point into `texts`, which outlives the encode.
std::vector<png_text> textChunks(const PngTexts& texts) {
  std::vector<png_text> chunks;
  for (const auto& [keyword, text] : texts) {
    if (keyword.empty() || keyword.size() > 79 || keyword.find('\0') != std::string::npos ||
        text.find('\0') != std::string::npos)
      throw PlatformError("cannot write a PNG text \"" + keyword + "\": keywords hold 1 to 79 characters, no NUL");
    png_text chunk{};
    chunk.compression = PNG_TEXT_COMPRESSION_NONE;
    chunk.key = const_cast<char*>(keyword.c_str());
    chunk.text = const_cast<char*>(text.c_str());
    chunk.text_length = text.size();
    chunks.push_back(chunk);
  }
  return chunks;
}

std::uint32_t bigEndian(const std::uint8_t* at) {
  return (std::uint32_t(at[0]) << 24) | (std::uint32_t(at[1]) << 16) | (std::uint32_t(at[2]) << 8) | at[3];
}

}  // namespace

std::vector<std::uint8_t> encodePng(const Picture& picture, int zlibLevel, const PngTexts& texts) {
  checkShape(picture);
  std::vector<png_text> chunks = textChunks(texts);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    throw PlatformError("libpng could not start an encoder (out of memory)");
  }
  std::vector<png_bytep> rows(static_cast<std::size_t>(picture.height));
  const std::size_t stride = std::size_t(picture.width) * 4;
  for (std::size_t y = 0; y < rows.size(); ++y) rows[y] = const_cast<png_bytep>(picture.rgba.data() + y * stride);
  std::vector<std::uint8_t> out;
  const char* failure =
      writeRows(png, info, picture, isOpaque(picture), std::clamp(zlibLevel, 0, 9), rows.data(), chunks, &out);
  png_destroy_write_struct(&png, &info);
  if (failure) throw PlatformError(failure);
  return out;
}

namespace {

// Calls visit(type, data, length) for each chunk after the signature up to the end chunk;
// false when a chunk is cut off at the end of the bytes (at: where it starts).
template <typename Visit>
bool forEachChunk(std::span<const std::uint8_t> bytes, std::size_t& at, Visit visit) {
  for (at = 8; at < bytes.size();) {
    if (bytes.size() - at < 12) return false;
    const std::uint32_t length = bigEndian(&bytes[at]);
    if (length > bytes.size() - at - 12) return false;
    const std::uint8_t* type = &bytes[at + 4];
    visit(type, type + 4, length);
    if (std::equal(type, type + 4, "IEND")) break;
    at += 12 + std::size_t(length);
  }
  return true;
}

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool hasSignature(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 8 && std::equal(kSignature, kSignature + 8, bytes.begin());
}

// Checked before libpng reads them: every chunk lies within the bytes (libpng set aside and
// filled up to gigabytes for the length a chunk of a few bytes claimed). Returns the length of
// the compressed pixels.
std::uint64_t compressedPixelBytes(std::span<const std::uint8_t> bytes) {
  if (!hasSignature(bytes)) throw PlatformError("not a readable PNG: no PNG signature");
  std::uint64_t compressed = 0;
  std::size_t at = 0;
  if (!forEachChunk(bytes, at, [&](const std::uint8_t* type, const std::uint8_t*, std::uint32_t length) {
        if (std::equal(type, type + 4, "IDAT")) compressed += length;
      }))
    throw PlatformError("broken PNG data: a chunk is cut off or runs past the end at byte " + std::to_string(at));
  return compressed;
}

// Deflate packs at most 1032 bytes into one: a picture whose compressed pixels are too few
// for its size cannot be whole, and is refused before its memory is taken (a hostile header
// of a few bytes would otherwise cost a whole picture's memory, zeroed, every time).
void requireEnoughPixelData(std::span<const std::uint8_t> bytes, const png_image& image, std::uint64_t compressed) {
  constexpr std::uint64_t kDeflateMostPerByte = 1032;
  constexpr std::uint64_t kChannels[] = {1, 0, 3, 1, 2, 0, 4};    // by colour type, as in the header
  const std::uint64_t depth = bytes[24], colourType = bytes[25];  // the header chunk, checked by libpng
  const std::uint64_t channels = colourType < std::size(kChannels) ? kChannels[colourType] : 4;
  const std::uint64_t pixelBytes = std::uint64_t(image.width) * image.height * depth * channels / 8;
  if (pixelBytes > (compressed + 1) * kDeflateMostPerByte) {
    throw PlatformError("broken PNG data: " + std::to_string(compressed) + " bytes of compressed pixels cannot hold " +
                        std::to_string(image.width) + "x" + std::to_string(image.height) + " pixels");
  }
}

}  // namespace

PngTexts readPngTexts(std::span<const std::uint8_t> bytes, int* damagedTexts) {
  if (!hasSignature(bytes)) throw PlatformError("not a PNG");
  PngTexts texts;
  std::size_t at = 0;
  const bool whole =
      forEachChunk(bytes, at, [&](const std::uint8_t* type, const std::uint8_t* data, std::uint32_t length) {
        if (!std::equal(type, type + 4, "tEXt")) return;
        if (static_cast<std::uint32_t>(crc32(0, type, length + 4)) != bigEndian(data + length)) {
          if (damagedTexts) ++*damagedTexts;
          return;
        }
        const std::string chunk(reinterpret_cast<const char*>(data), length);
        if (const auto nul = chunk.find('\0'); nul != std::string::npos && nul > 0)
          texts.emplace_back(chunk.substr(0, nul), chunk.substr(nul + 1));
      });
  if (!whole) throw PlatformError("a PNG chunk is cut off or runs past the end at byte " + std::to_string(at));
  return texts;
}

Picture decodePng(std::span<const std::uint8_t> bytes) {
  const std::uint64_t compressed = compressedPixelBytes(bytes);
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    throw PlatformError(std::string("not a readable PNG: ") + image.message);
  }
  if (std::uint64_t(image.width) * image.height > kMaxPixels) {
    png_image_free(&image);
    throw PlatformError("PNG of " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                        " pixels is larger than any picture of the game");
  }
  try {
    requireEnoughPixelData(bytes, image, compressed);
  } catch (const PlatformError&) {
    png_image_free(&image);
    throw;
  }
  image.format = PNG_FORMAT_RGBA;
  Picture picture{static_cast<int>(image.width), static_cast<int>(image.height), {}};
  picture.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) {
    png_image_free(&image);
    throw PlatformError(std::string("broken PNG data: ") + image.message);
  }
  return picture;
}

}  // namespace platform
