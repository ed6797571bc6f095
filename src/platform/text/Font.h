#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/FieldCodec.h"

namespace platform {

// A font: font files ("faces") tried in order for every character, so that one font can
// cover several scripts. Copies are cheap handles; two handles are equal when they name
// the same font of the same library.
class Font {
 public:
  Font() = default;  // no font: texts use the regular one
  Font(std::string name, std::vector<std::filesystem::path> faces);

  explicit operator bool() const { return data_ != nullptr; }
  const std::string& name() const;
  const std::vector<std::filesystem::path>& faces() const;  // in fallback order

  friend bool operator==(const Font& a, const Font& b) { return a.data_ == b.data_; }

 private:
  struct Data {
    std::string name;
    std::vector<std::filesystem::path> faces;
  };
  std::shared_ptr<const Data> data_;
};

// A font in a scene file is its name in the font library ("regular", "fallback", "korean").
template <>
struct FieldCodec<Font> {
  static void read(const nlohmann::json& j, Font& out, const LoadContext& ctx);
};

}  // namespace platform
