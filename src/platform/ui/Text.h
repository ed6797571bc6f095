#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/render/Sprite.h"
#include "platform/scene/Registration.h"
#include "platform/text/Font.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/Graphic.h"

namespace platform {

// Shows a text in the node's rectangle: one font (faces tried per character), a size in
// layout units, a colour, an alignment, optional line wrapping and rich-text tags (<b>,
// <i>, <color=#RRGGBBAA>, <size=N>). The text fits its rectangle: one too large is drawn
// smaller, down to 60% of its size, then wrapped, then cut with an ellipsis (TextRequest::fit);
// a text with `fit` off grows past it instead (the body of a scrolled panel). The drawn picture is kept and made again
// only when something that changes it changes: text, font, size, colour, alignment, wrapping, markup or the rectangle's
// size in pixels. The text is laid out once and drawn in bands of at most kBandRows rows: only the bands inside its
// masks (RectMask) are drawn and kept, and the ones scrolled away are let go, so a long text costs what it shows.
class Text : public Graphic {
 public:
  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }
  const Font& font() const { return font_; }  // null: the regular font
  void setFont(Font font) { font_ = std::move(font); }
  float fontSize() const { return fontSize_; }
  void setFontSize(float size) { fontSize_ = size; }
  bool richText() const { return richText_; }
  void setRichText(bool on) { richText_ = on; }
  void setWrap(bool on) { wrap_ = on; }
  bool fit() const { return fit_; }
  void setFit(bool on) { fit_ = on; }  // off: the text grows past its box (a scrolled body)
  TextAlignment alignment() const { return alignment_; }
  void setAlignment(TextAlignment alignment) { alignment_ = alignment; }

  // Where the drawn text lands, screen pixels: the node's rectangle grown where lines
  // overflow it; empty without text. Lays the text out when it changed since the last draw.
  Rect drawnRect() const;
  bool cut() const;  // the text did not fit its box even at its smallest and ends with an ellipsis
  void draw(RenderContext& context) const override;
  void dumpState(nlohmann::json& out) const override;               // "text", "font" (its name), "richText"
  std::uint64_t rasterizations() const { return rasterizations_; }  // band pictures made so far
  static constexpr int kBandRows = 512;

  static void describe(ClassBuilder<Text>& c);

 private:
  struct Key {
    std::string text;
    std::string font;
    float fontSize = 0;
    Color color;
    TextAlignment alignment;
    bool wrap = true;
    bool richText = true;
    bool fit = true;
    int width = 0;
    int height = 0;
    float pixelsPerUnit = 0;
    friend bool operator==(const Key&, const Key&) = default;
  };
  Key currentKey(Rect box) const;
  void layOut(const Key& key) const;
  Rect visibleArea(Rect drawn) const;  // the part of `drawn` no mask above the node cuts off

  std::string text_;
  Font font_;
  float fontSize_ = 40;
  TextAlignment alignment_;
  bool wrap_ = true;
  bool richText_ = true;
  bool fit_ = true;

  mutable Key drawnKey_;
  mutable std::optional<TextBlock> block_;
  mutable std::map<int, Sprite> bands_;  // band index (from the top) -> its picture
  mutable std::uint64_t rasterizations_ = 0;
};

// An alignment in a scene file: "top left", "middle center", "bottom-right" and so on.
template <>
struct FieldCodec<TextAlignment> {
  static void read(const nlohmann::json& j, TextAlignment& out, const LoadContext& ctx);
};

}  // namespace platform
