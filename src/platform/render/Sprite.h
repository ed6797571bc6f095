#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/image/Picture.h"
#include "platform/image/PixelSummary.h"
#include "platform/math/Vec.h"
#include "platform/scene/FieldCodec.h"

namespace platform {

// Where a sprite's trimmed content sits on the canvas it was drawn on. All in pixels of the
// sprite's picture; the offset is the content's top-left corner inside the canvas, y down.
struct SpriteLayout {
  Vec2 canvas;
  Vec2 offset;
  Vec2 size;
};

// A picture with a name, shared by every element that shows it. Copies are cheap handles to
// the same pixels. Library sprites decode their PNG on first use (or in a scene's
// background load); the renderer makes their texture on the main thread when first drawn.
class Sprite {
 public:
  Sprite() = default;  // no sprite: elements draw nothing
  // A sprite from pixels made at run time (a captured photo, a thumbnail); canvas = content.
  static Sprite fromPicture(Picture picture, Vec2 pivot, std::string name);
  // A library sprite whose pixels are decoded from `file` when first needed.
  static Sprite fromFile(std::string name, std::filesystem::path file, SpriteLayout layout);
  // The part of this sprite inside `frame`, a rectangle of its canvas (x, y of the top-left
  // corner, y down, like the layout's offset): a sprite of the same name whose canvas is the
  // frame and whose content is what of this content lies in it (none when nothing does).
  // Its pixels are cut from this sprite's when first needed; the whole picture is let go
  // again if only the cut needed it. An empty frame gives this sprite itself.
  Sprite part(Rect frame) const;

  explicit operator bool() const { return data_ != nullptr; }
  const std::string& name() const;     // "" for no sprite
  const SpriteLayout& layout() const;  // canvas, content offset and size
  Vec2 pivot() const;                  // 0..1 of the content, lower-left origin
  std::uint64_t id() const;            // unique per picture; 0 for no sprite
  // False while its file is late content still to arrive (LateFiles, the browser's
  // streamed sprites): it draws as nothing until then. The first ask starts the fetch.
  bool ready() const;
  // Starts the fetch of a file that is late content still to arrive, without waiting for
  // it; touches nothing of the sprite, so any thread may ask at any time.
  void askEarly() const;
  // The content's pixels (none while not ready); decodes if needed, throws PlatformError.
  const Picture& picture() const;
  // Whether its pixels are all opaque or all one colour; decodes if needed (nothing while
  // not ready). Found with the decode, so on the thread that decodes.
  PixelSummary pixelSummary() const;
  void decode() const;  // decodes now unless not ready; thread-safe, once

  friend bool operator==(const Sprite& a, const Sprite& b) { return a.data_ == b.data_; }

 private:
  struct Data;
  explicit Sprite(std::shared_ptr<Data> data) : data_(std::move(data)) {}
  void cut() const;  // a part's pixels from its whole sprite's
  std::shared_ptr<Data> data_;
  friend class TextureCache;
  std::weak_ptr<const void> lifetime() const;  // expires with the last handle
  // A library sprite (of `lifetime`) lets go of its decoded pixels; they are decoded again
  // when next needed. Sprites made from pixels keep them.
  static void releasePicture(const std::weak_ptr<const void>& lifetime);
};

// A sprite in a scene file is its name in the sprite library; null or "" is no sprite.
// Reading only looks the name up: the PNG is decoded by the load's preload jobs.
template <>
struct FieldCodec<Sprite> {
  static void read(const nlohmann::json& j, Sprite& out, const LoadContext& ctx);
};

}  // namespace platform
