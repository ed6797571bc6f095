#include "platform/ui/Text.h"

#include <cmath>

#include "platform/log/Excerpt.h"
#include "platform/scene/Node.h"
#include "platform/text/FontLibrary.h"

namespace platform {

namespace {
const Registration<Text> kText("Text", &Text::describe);
}  // namespace

void Text::describe(ClassBuilder<Text>& c) {
  c.field("text", &Text::text_);
  c.field("font", &Text::font_);
  c.field("fontSize", &Text::fontSize_);
  c.field("color", &Text::color_);
  c.field("alignment", &Text::alignment_);
  c.field("wrap", &Text::wrap_);
  c.field("richText", &Text::richText_);
  c.field("raycastTarget", &Text::raycastTarget_);
  c.op("SetText", &Text::setText);
}

void FieldCodec<TextAlignment>::read(const nlohmann::json& j, TextAlignment& out, const LoadContext& ctx) {
  auto parsed = j.is_string() ? parseAlignment(j.get<std::string>()) : std::nullopt;
  if (!parsed)
    ctx.fail("alignment is \"left|center|right\" and/or \"top|middle|bottom\", e.g. \"top left\"; got " +
             jsonExcerpt(j));
  out = *parsed;
}

Text::Key Text::currentKey(Rect box) const {
  // Whole pixels, from the rounded edges, so a text moved by a fraction keeps its picture.
  int width = static_cast<int>(std::lround(box.x + box.width) - std::lround(box.x));
  int height = static_cast<int>(std::lround(box.y + box.height) - std::lround(box.y));
  std::string fontName = font_ ? font_.name() : "regular";
  return {text_, fontName, fontSize_, color_, alignment_, wrap_, richText_, width, height, node().worldScale().y};
}

void Text::rasterize(const Key& key) const {
  Font font = font_ ? font_ : FontLibrary::global().regular();
  TextRun base{{}, false, false, color_, fontSize_};
  TextRequest request{{}, font, key.pixelsPerUnit, key.width, key.height, alignment_, wrap_};
  if (richText_) {
    request.runs = parseRichText(text_, base);
  } else {
    base.text = text_;
    request.runs = {base};
  }
  TextPicture made = rasterizeText(request);
  drawn_ = Sprite::fromPicture(std::move(made.picture), {0, 0}, "");
  offsetX_ = made.offsetX;
  offsetY_ = made.offsetY;
  drawnKey_ = key;
  ++rasterizations_;
}

Rect Text::drawnRect() const {
  if (text_.empty()) return {};
  Rect box = node().worldRect();
  Key key = currentKey(box);
  if (!drawn_ || !(key == drawnKey_)) rasterize(key);
  const SpriteLayout& size = drawn_.layout();
  return {std::round(box.x) + offsetX_, std::round(box.y) + offsetY_, size.size.x, size.size.y};
}

void Text::draw(RenderContext& context) const {
  if (text_.empty()) return;
  const Rect at = drawnRect();  // lays the text out first when it changed
  context.drawSprite(drawn_, at, stateTint_);
}

void Text::dumpState(nlohmann::json& out) const {
  out["text"] = text_;
  out["font"] = font_ ? font_.name() : std::string("regular");
  out["richText"] = richText_;
}

}  // namespace platform
