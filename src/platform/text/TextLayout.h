#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/image/Picture.h"
#include "platform/text/Font.h"
#include "platform/text/RichText.h"

namespace platform {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextAlignment {
  HorizontalAlign horizontal = HorizontalAlign::Center;
  VerticalAlign vertical = VerticalAlign::Middle;
  friend bool operator==(TextAlignment, TextAlignment) = default;
};

// Reads "left|center|right" and "top|middle|bottom" in either order, separated by spaces,
// '-' or '|' ("top left", "middle-center", "right"); a missing part stays centred. Null
// for any other word.
std::optional<TextAlignment> parseAlignment(std::string_view text);

// What to draw: styled runs in one font, laid out in a box of whole pixels.
struct TextRequest {
  std::vector<TextRun> runs;
  Font font;
  float pixelsPerUnit = 1;  // run sizes are layout units
  int boxWidth = 0;
  int boxHeight = 0;
  TextAlignment alignment;
  bool wrap = true;  // break lines at spaces (and between CJK characters) to fit the width
  // Fit the box: a text too large is drawn smaller, down to minScale of its size, then
  // wrapped (a word wider than the box broken between letters, when wrapping) and, if it
  // still does not fit, cut with an ellipsis. Off: the picture grows past the box instead.
  bool fit = false;
  float minScale = 0.6f;
};

// The drawn text: a picture at least as large as the box, grown where lines overflow it
// (in the direction the alignment allows), and where its lower-left corner sits relative
// to the box's, in pixels, y up.
struct TextPicture {
  Picture picture;
  int offsetX = 0;
  int offsetY = 0;
};

// A text laid out once: the size and place of its picture (as TextPicture has them) and the
// lines in it, so that any band of rows can be drawn alone. A long text (a privacy policy)
// then costs the rows on screen, not its whole height. Copies share the lines.
class TextBlock {
 public:
  int width = 0;  // the picture's size in pixels
  int height = 0;
  int offsetX = 0;  // its lower-left corner from the box's, pixels, y up
  int offsetY = 0;
  bool cut = false;  // fitting it to its box took an ellipsis

  // Rows [top, top + rows) of the picture (rows counted top down), clipped to the picture.
  // Main thread only, like layOutText.
  Picture drawBand(int top, int rows) const;

 private:
  friend TextBlock layOutText(const TextRequest& request);
  struct Lines;
  std::shared_ptr<const Lines> lines_;
};

// Lays the text out with SDL_ttf, choosing per character the first face of the font that
// has it. Main thread only; throws PlatformError when a face can't be opened.
TextBlock layOutText(const TextRequest& request);

// The whole picture at once: layOutText, then every row drawn.
TextPicture rasterizeText(const TextRequest& request);

}  // namespace platform
