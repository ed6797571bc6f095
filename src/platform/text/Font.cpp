/*
 * Holds a font's name and faces in shared constant data, and reads a font from scene JSON by
 * looking its name up in the global FontLibrary, with null giving the empty font.
 */
#include "platform/text/Font.h"

#include "platform/text/FontLibrary.h"

namespace platform {

namespace {
// An empty handle returns references to these, so name() and faces() work without a font.
const std::string kNoName;
const std::vector<std::filesystem::path> kNoFaces;
}  // namespace

Font::Font(std::string name, std::vector<std::filesystem::path> faces)
    : data_(std::make_shared<const Data>(Data{std::move(name), std::move(faces)})) {}

const std::string& Font::name() const { return data_ ? data_->name : kNoName; }

const std::vector<std::filesystem::path>& Font::faces() const { return data_ ? data_->faces : kNoFaces; }

void FieldCodec<Font>::read(const nlohmann::json& j, Font& out, const LoadContext& ctx) {
  if (j.is_null()) {
    out = Font();
    return;
  }
  if (!j.is_string()) ctx.fail("expected a font name (regular, fallback or korean), got " + std::string(j.type_name()));
  auto font = FontLibrary::global().find(j.get<std::string>());
  if (!font)
    ctx.fail("unknown font '" + j.get<std::string>() + "': fonts/fonts.json names regular, fallback and korean");
  out = *font;
}

}  // namespace platform
