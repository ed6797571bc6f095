#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace testing_support {

// Writes a mono 16-bit PCM WAV of `seconds` of a quiet square wave, for sound tests.
inline void writeTestWav(const std::filesystem::path& file, double seconds) {
  constexpr std::uint32_t kRate = 22050;
  auto samples = static_cast<std::uint32_t>(seconds * kRate);
  std::vector<std::int16_t> pcm(samples);
  for (std::uint32_t i = 0; i < samples; ++i) pcm[i] = (i / 50) % 2 ? 2000 : -2000;
  std::uint32_t dataBytes = samples * 2;
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  u32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kRate);
  u32(kRate * 2);  // bytes per second
  u16(2);          // bytes per frame
  u16(16);         // bits per sample
  out.write("data", 4);
  u32(dataBytes);
  out.write(reinterpret_cast<const char*>(pcm.data()), dataBytes);
}

}  // namespace testing_support
