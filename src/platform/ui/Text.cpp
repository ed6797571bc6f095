/*
 * Lays a text out in its node's rectangle and draws it as a stack of horizontal band pictures.
 * Setters and scene fields only store values; drawnRect() compares a key built from them with the
 * key of the last layout and lays out again when they differ. draw() and cut() therefore call
 * drawnRect() before they read block_. The layout, its key and the bands are mutable caches filled
 * from const methods, and the bands are valid only for the current block_.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/log/Excerpt.h"
#include "platform/scene/Node.h"
#include "platform/text/FontLibrary.h"
#include "platform/ui/RectMask.h"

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
  c.field("fit", &Text::fit_);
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
  return {text_, fontName, fontSize_, color_, alignment_, wrap_, richText_, fit_, width, height, node().worldScale().y};
}

void Text::layOut(const Key& key) const {
  Font font = font_ ? font_ : FontLibrary::global().regular();
  TextRun base{{}, false, false, color_, fontSize_};
  TextRequest request{{}, font, key.pixelsPerUnit, key.width, key.height, alignment_, wrap_, fit_};
  if (richText_) {
    request.runs = parseRichText(text_, base);
  } else {
    base.text = text_;
    request.runs = {base};
  }
  block_ = layOutText(request);
  // The bands were drawn from the previous block, so keeping them would show the old text under
  // the new layout.
  bands_.clear();
  drawnKey_ = key;
}

Rect Text::drawnRect() const {
  // ScrollStrip's unite() ignores this zero-sized rectangle, so an empty text does not stretch the
  // content's extent.
  if (text_.empty()) return {};
  Rect box = node().worldRect();
  Key key = currentKey(box);
  // The key holds the box's size but not its position, so scrolling moves the result without a new
  // layout.
  if (!block_ || !(key == drawnKey_)) layOut(key);
  return {std::round(box.x) + block_->offsetX, std::round(box.y) + block_->offsetY, static_cast<float>(block_->width),
          static_cast<float>(block_->height)};
}

bool Text::cut() const {
  if (text_.empty()) return false;
  drawnRect();  // lays the text out when it changed
  return block_ && block_->cut;
}

Rect Text::visibleArea(Rect drawn) const {
  for (const Node* at = &node(); at; at = at->parent())
    if (at->getComponent<RectMask>()) drawn = drawn.intersection(at->worldRect());
  return drawn;
}

void Text::draw(RenderContext& context) const {
  if (text_.empty()) return;
  const Rect at = drawnRect();  // lays the text out first when it changed
  const Rect seen = visibleArea(at);
  if (seen.width <= 0 || seen.height <= 0) {
    // The layout stays, so scrolling back into view only draws bands again.
    bands_.clear();
    return;
  }
  // Rows of the picture are counted from its top; screen y goes up.
  const float top = at.y + at.height;
  // With the top at 1000 and y from 0 to 600 in view, rows 400 to 1000 show: first is floor(400 /
  // 512) = 0 and last is ceil(1000 / 512) - 1 = 1.
  const int first = std::max(0, static_cast<int>(std::floor((top - (seen.y + seen.height)) / kBandRows)));
  const int last = static_cast<int>(std::ceil((top - seen.y) / kBandRows)) - 1;
  std::erase_if(bands_, [&](const auto& band) { return band.first < first || band.first > last; });
  for (int band = first; band <= last; ++band) {
    const int row = band * kBandRows;
    // The last band may be shorter: a block 1200 rows high leaves 176 for band 2.
    const int rows = std::min(kBandRows, block_->height - row);
    if (rows <= 0) break;
    auto [it, made] = bands_.try_emplace(band);
    if (made) {
      it->second = Sprite::fromPicture(block_->drawBand(row, rows), {0, 0}, "");
      ++rasterizations_;
    }
    context.drawSprite(it->second, {at.x, top - row - rows, at.width, static_cast<float>(rows)}, stateTint_);
  }
}

void Text::dumpState(nlohmann::json& out) const {
  out["text"] = text_;
  out["font"] = font_ ? font_.name() : std::string("regular");
  out["richText"] = richText_;
}

}  // namespace platform
