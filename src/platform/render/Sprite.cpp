#include "platform/render/Sprite.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <mutex>

#include "platform/Error.h"
#include "platform/image/Png.h"
#include "platform/io/LateFiles.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/LoadContext.h"
#include "platform/scene/Node.h"

namespace platform {

namespace {

// Starts at 1 because id() returns 0 for an empty sprite; atomic so that ids stay unique across
// threads.
std::atomic<std::uint64_t> gNextId{1};

std::vector<std::uint8_t> readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in)
    throw PlatformError("Can't read sprite picture " + file.string() + ": rebuild the content (target 'content')");
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The getters return references, so an empty sprite needs objects that outlive the call.
const SpriteLayout kNoLayout{};
const Picture kNoPicture{};
const std::string kNoName;

}  // namespace

// Pixels are written once, under the mutex, by whichever thread needs them first; after
// that `decoded` is true and readers take the picture without locking.
struct Sprite::Data {
  std::string name;
  std::filesystem::path file;
  SpriteLayout layout;
  Vec2 pivot;
  std::shared_ptr<Data> whole;  // the sprite a part is cut from; null for a whole sprite
  Vec2 cutAt;                   // where the part's content starts in the whole picture
  std::uint64_t id = gNextId++;
  std::mutex mutex;
  std::atomic<bool> decoded{false};
  std::atomic<bool> fileThere{false};  // not waiting for a late file any more
  Picture picture;
  PixelSummary summary;  // of the picture; kept when the pixels are let go (the file is the same)
};

Sprite Sprite::fromPicture(Picture picture, Vec2 pivot, std::string name) {
  auto data = std::make_shared<Data>();
  data->name = std::move(name);
  Vec2 size{static_cast<float>(picture.width), static_cast<float>(picture.height)};
  data->layout = {size, {0, 0}, size};
  data->pivot = pivot;
  data->summary = summarize(picture);
  data->picture = std::move(picture);
  data->decoded = true;
  return Sprite(std::move(data));
}

Sprite Sprite::fromFile(std::string name, std::filesystem::path file, SpriteLayout layout) {
  auto data = std::make_shared<Data>();
  data->name = std::move(name);
  data->file = std::move(file);
  data->layout = layout;
  data->pivot = {0.5f, 0.5f};
  return Sprite(std::move(data));
}

Sprite Sprite::part(Rect frame) const {
  if (!data_ || frame.width <= 0 || frame.height <= 0) return *this;
  const SpriteLayout& layout = data_->layout;
  // The content and the frame, both as y-down canvas rectangles.
  const Rect content{layout.offset.x, layout.offset.y, layout.size.x, layout.size.y};
  Rect kept = content.intersection(frame);
  if (kept.width <= 0 || kept.height <= 0) kept = {frame.x, frame.y, 0, 0};
  auto data = std::make_shared<Data>();
  data->name = data_->name;
  data->layout = {frame.size(), kept.min() - frame.min(), kept.size()};
  data->pivot = data_->pivot;
  data->whole = data_;
  data->cutAt = kept.min() - content.min();
  return Sprite(std::move(data));
}

const std::string& Sprite::name() const { return data_ ? data_->name : kNoName; }

const SpriteLayout& Sprite::layout() const { return data_ ? data_->layout : kNoLayout; }

Vec2 Sprite::pivot() const { return data_ ? data_->pivot : Vec2{0.5f, 0.5f}; }

std::uint64_t Sprite::id() const { return data_ ? data_->id : 0; }

bool Sprite::ready() const {
  if (data_ && data_->whole) return Sprite(data_->whole).ready();
  if (!data_ || data_->decoded || data_->fileThere || data_->file.empty()) return true;
  if (LateFiles::global().waitingFor(data_->file)) return false;
  data_->fileThere = true;
  return true;
}

void Sprite::askEarly() const {
  if (!data_ || !LateFiles::global().any()) return;
  if (data_->whole) return Sprite(data_->whole).askEarly();
  if (!data_->file.empty()) LateFiles::global().waitingFor(data_->file);
}

void Sprite::decode() const {
  if (!data_ || data_->decoded || !ready()) return;
  std::lock_guard lock(data_->mutex);
  if (data_->decoded) return;
  if (data_->whole) {
    cut();
    return;
  }
  Picture picture = decodePng(readFile(data_->file));
  auto& size = data_->layout.size;
  if (picture.width != static_cast<int>(size.x) || picture.height != static_cast<int>(size.y))
    throw PlatformError("Sprite '" + data_->name + "': " + data_->file.string() + " is " +
                        std::to_string(picture.width) + "x" + std::to_string(picture.height) +
                        " but the manifest says " + std::to_string(static_cast<int>(size.x)) + "x" +
                        std::to_string(static_cast<int>(size.y)) + "; rebuild the content");
  data_->summary = summarize(picture);
  data_->picture = std::move(picture);
  data_->decoded = true;
}

// Called with the part's mutex held.
void Sprite::cut() const {
  const Sprite whole(data_->whole);
  const bool wholeWasThere = data_->whole->decoded;
  const Picture& from = whole.picture();
  const int width = static_cast<int>(data_->layout.size.x), height = static_cast<int>(data_->layout.size.y);
  const int left = static_cast<int>(data_->cutAt.x), top = static_cast<int>(data_->cutAt.y);
  Picture cut{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
  const bool inside = left + width <= from.width && top + height <= from.height;  // else nothing decoded
  for (int row = 0; inside && row < height; ++row) {
    const auto* source = from.rgba.data() + (static_cast<std::size_t>(top + row) * from.width + left) * 4;
    std::copy_n(source, static_cast<std::size_t>(width) * 4,
                cut.rgba.data() + static_cast<std::size_t>(row) * width * 4);
  }
  if (!wholeWasThere) releasePicture(whole.lifetime());
  data_->summary = summarize(cut);
  data_->picture = std::move(cut);
  data_->decoded = true;
}

const Picture& Sprite::picture() const {
  if (!data_) return kNoPicture;
  decode();
  return data_->decoded ? data_->picture : kNoPicture;
}

PixelSummary Sprite::pixelSummary() const {
  if (!data_) return {};
  decode();
  return data_->decoded ? data_->summary : PixelSummary{};
}

std::weak_ptr<const void> Sprite::lifetime() const { return std::shared_ptr<const void>(data_); }

void Sprite::releasePicture(const std::weak_ptr<const void>& lifetime) {
  auto held = lifetime.lock();
  if (!held) return;
  auto* data = static_cast<Data*>(const_cast<void*>(held.get()));
  if (data->file.empty() && !data->whole) return;  // pixels made at run time are all there is
  std::lock_guard lock(data->mutex);
  data->decoded = false;
  data->picture = Picture{};
}

void FieldCodec<Sprite>::read(const nlohmann::json& j, Sprite& out, const LoadContext& ctx) {
  if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
    out = Sprite();
    return;
  }
  if (!j.is_string()) ctx.fail("expected a sprite name, got " + std::string(j.type_name()));
  auto& library = SpriteLibrary::global();
  auto sprite = library.find(j.get<std::string>());
  if (!sprite) ctx.fail("unknown sprite '" + j.get<std::string>() + "': no such name in " + library.describeSources());
  out = *sprite;
  // Only what the scene shows when it starts is decoded with it; a sprite of a hidden panel
  // is decoded when the panel is first drawn, and what the player never opens costs nothing.
  // A node's own and its parents' "active" are read before its components, so whether it is
  // shown is known here, and the decode can begin while the rest of the scene is built.
  if (!ctx.owner().activeInHierarchy()) return;
  // A sprite still to come (the browser's) is on its way while the rest of the scene is built.
  sprite->askEarly();
  const Vec2 size = sprite->layout().size;
  ctx.preload([sprite = *sprite] { sprite.decode(); },
              static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y));
}

}  // namespace platform
