#include "platform/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>

#include "platform/text/FontFaces.h"

namespace platform {

namespace {

// One stretch drawn with one face in one colour.
struct Piece {
  std::string text;
  TTF_Font* face = nullptr;  // open while the text is being laid out
  int faceKey = -1;          // the face in the layout's table, to open it again for drawing
  Color color;
  int width = 0;
};

// A face by what opens it: faces are closed between layouts, so a drawing opens them again.
struct FaceKey {
  std::filesystem::path file;
  int size = 0;
  int style = 0;
};

struct Line {
  std::vector<Piece> pieces;
  int width = 0;
  int ascent = 0;
  int height = 0;
};

// Decodes the UTF-8 character at `at`, moving past it; malformed bytes read as U+FFFD.
char32_t nextChar(const std::string& s, std::size_t& at) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  unsigned char lead = byte(at);
  // The lead byte's high bits give the number of bytes that follow: 110xxxxx has 1, 1110xxxx has
  // 2, 11110xxx has 3; -1 marks a byte that can't start a character.
  int extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
  if (extra < 0 || (extra > 0 && at + extra >= s.size())) {
    ++at;
    return 0xFFFD;
  }
  // The mask keeps the lead's payload bits. For C3 A9, 0xC3 & 0x1F is 3, and 3 << 6 | 0x29 gives
  // U+00E9.
  char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) c = (c << 6) | (byte(at + k) & 0x3F);
  at += extra + 1;
  return c;
}

// Scripts written without spaces may break between any two characters.
bool breaksAnywhere(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF);
}

// Closing punctuation and small kana never start a line; opening brackets never end one.
bool mayNotStartLine(char32_t c) {
  static constexpr char32_t kClosing[] = {U'、', U'。', U'，', U'．', U'！', U'？', U'）', U'」', U'』', U'】',
                                          U'〕', U'〉', U'》', U'：', U'；', U'ー', U'…',  U'っ', U'ゃ', U'ゅ',
                                          U'ょ', U'ッ', U'ャ', U'ュ', U'ョ', U'!',  U'?',  U'.',  U',',  U')'};
  return std::find(std::begin(kClosing), std::end(kClosing), c) != std::end(kClosing);
}

bool mayNotEndLine(char32_t c) {
  return c == U'「' || c == U'『' || c == U'（' || c == U'【' || c == U'(' || c == U'“';
}

// Whether a line may break between two characters: after a space, or next to a character of
// a script written without spaces unless punctuation holds the two together.
bool breaksBetween(char32_t before, char32_t after) {
  if (before == 0) return false;
  if (before == ' ') return true;
  if (!breaksAnywhere(before) && !breaksAnywhere(after)) return false;
  return !mayNotStartLine(after) && !mayNotEndLine(before);
}

// How a layout is tried: the share of the asked size, whether lines wrap at the box's width,
// and whether a word wider than the box is broken between its letters.
struct Attempt {
  float scale = 1;
  bool wrap = true;
  bool breakWords = false;
};

class Layout {
 public:
  Layout(const TextRequest& request, Attempt attempt, std::vector<FaceKey>& faceKeys)
      : request_(request), attempt_(attempt), faceKeys_(faceKeys) {
    lines_.emplace_back();
  }

  std::vector<Line> run() {
    for (const TextRun& run : request_.runs) addRun(run);
    // The last word has no space or newline after it to end it.
    endWord();
    for (Line& line : lines_) finish(line);
    // Hands the lines over, so a Layout is good for a single run().
    return std::move(lines_);
  }

 private:
  // A run's faces in fallback order, each opened when a character first needs it: a Latin
  // text never opens the CJK face, whose opening alone costs tens of milliseconds. Each face
  // used is also named in the layout's table, so a band drawn later can open it again.
  class RunFaces {
   public:
    RunFaces(const Font& font, int size, int style, std::vector<FaceKey>& keys)
        : files_(font.faces()),
          size_(size),
          style_(style),
          open_(files_.size(), nullptr),
          keyOf_(files_.size(), -1),
          keys_(keys) {}
    std::size_t count() const { return files_.size(); }
    TTF_Font* at(std::size_t i) {
      if (!open_[i]) open_[i] = FontFaces::global().face(files_[i], size_, style_);
      return open_[i];
    }
    int key(std::size_t i) {
      if (keyOf_[i] < 0) {
        keyOf_[i] = static_cast<int>(keys_.size());
        keys_.push_back({files_[i], size_, style_});
      }
      return keyOf_[i];
    }

   private:
    std::vector<std::filesystem::path> files_;
    int size_, style_;
    std::vector<TTF_Font*> open_;
    std::vector<int> keyOf_;
    std::vector<FaceKey>& keys_;
  };

  RunFaces faces(const TextRun& run) {
    int size = std::max(1, static_cast<int>(std::lround(run.size * request_.pixelsPerUnit * attempt_.scale)));
    int style = (run.bold ? TTF_STYLE_BOLD : 0) | (run.italic ? TTF_STYLE_ITALIC : 0);
    return RunFaces(request_.font, size, style, faceKeys_);
  }

  std::pair<TTF_Font*, int> faceFor(char32_t c, RunFaces& faces) const {
    if (c == ' ' && !word_.empty()) return {word_.back().face, word_.back().faceKey};
    for (std::size_t i = 0; i < faces.count(); ++i)
      if (TTF_GlyphIsProvided32(faces.at(i), c)) return {faces.at(i), faces.key(i)};
    return {faces.at(0), faces.key(0)};
  }

  void addRun(const TextRun& run) {
    RunFaces runFaces = faces(run);
    if (runFaces.count() == 0) return;
    if (!emptyLineFace_) emptyLineFace_ = runFaces.at(0);
    for (std::size_t at = 0; at < run.text.size();) {
      std::size_t from = at;
      char32_t c = nextChar(run.text, at);
      if (c == '\n') {
        endWord();
        lines_.emplace_back();
        previous_ = 0;
        continue;
      }
      if (breaksBetween(previous_, c) || (attempt_.breakWords && wordTooWideWith(run.text.substr(from, at - from))))
        endWord();
      previous_ = c;
      const auto [face, faceKey] = faceFor(c, runFaces);
      if (word_.empty() || word_.back().face != face || !(word_.back().color == run.color))
        word_.push_back({{}, face, faceKey, run.color, 0});
      word_.back().text.append(run.text, from, at - from);
    }
  }

  // Whether the word so far, with `next` added, is wider than the box.
  bool wordTooWideWith(const std::string& next) const {
    if (word_.empty() || request_.boxWidth <= 0) return false;
    int width = 0;
    for (const Piece& p : word_) {
      int w = 0;
      TTF_SizeUTF8(p.face, (&p == &word_.back() ? p.text + next : p.text).c_str(), &w, nullptr);
      width += w;
    }
    return width > request_.boxWidth;
  }

  // Places the finished word on the current line, or on a new one when it doesn't fit.
  void endWord() {
    int width = 0;
    for (Piece& p : word_) {
      TTF_SizeUTF8(p.face, p.text.c_str(), &p.width, nullptr);
      width += p.width;
    }
    Line* line = &lines_.back();
    bool fits = !attempt_.wrap || request_.boxWidth <= 0 || line->width + width <= request_.boxWidth;
    if (!fits && !line->pieces.empty()) line = &lines_.emplace_back();
    for (Piece& p : word_) line->pieces.push_back(std::move(p));
    line->width += width;
    word_.clear();
  }

  // Takes the largest ascent and height among the line's faces, so mixed sizes share a baseline
  // and the tallest one sets the line's height.
  void finish(Line& line) const {
    auto measure = [&line](TTF_Font* f) {
      line.ascent = std::max(line.ascent, TTF_FontAscent(f));
      line.height = std::max({line.height, TTF_FontLineSkip(f), TTF_FontHeight(f)});
    };
    for (const Piece& p : line.pieces) measure(p.face);
    if (line.pieces.empty() && emptyLineFace_) measure(emptyLineFace_);
  }

  const TextRequest& request_;
  Attempt attempt_;
  std::vector<FaceKey>& faceKeys_;
  std::vector<Line> lines_;
  std::vector<Piece> word_;
  TTF_Font* emptyLineFace_ = nullptr;
  char32_t previous_ = 0;
};

// Whether any run holds Arabic letters (logical or presentation forms): a right-to-left text.
bool rightToLeft(const TextRequest& request) {
  for (const TextRun& run : request.runs)
    for (std::size_t at = 0; at < run.text.size();) {
      const char32_t c = nextChar(run.text, at);
      if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0xFB50 && c <= 0xFEFC)) return true;
    }
  return false;
}

bool fitsBox(const std::vector<Line>& lines, const TextRequest& request) {
  int height = 0;
  for (const Line& line : lines) {
    if (line.width > request.boxWidth) return false;
    height += line.height;
  }
  return height <= request.boxHeight;
}

int widthOf(const Line& line) {
  int width = 0;
  for (const Piece& piece : line.pieces) width += piece.width;
  return width;
}

// Drops the last (right-to-left: the first) character of the line's edge piece.
void dropEdgeCharacter(Line& line, bool rtl) {
  Piece& piece = rtl ? line.pieces.front() : line.pieces.back();
  if (rtl) {
    std::size_t at = 0;
    nextChar(piece.text, at);
    piece.text.erase(0, at);
  } else {
    std::size_t end = piece.text.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(piece.text[end]) & 0xC0) == 0x80) --end;
    piece.text.erase(end);
  }
  if (piece.text.empty()) {
    line.pieces.erase(rtl ? line.pieces.begin() : line.pieces.end() - 1);
    return;
  }
  TTF_SizeUTF8(piece.face, piece.text.c_str(), &piece.width, nullptr);
}

// Cuts the line to `width` pixels and ends it with an ellipsis: at its end, or at its start
// (on the left) for a right-to-left line, whose logical end is there.
void cutLine(Line& line, int width, bool rtl) {
  if (line.pieces.empty()) return;
  const Piece edge = rtl ? line.pieces.front() : line.pieces.back();
  const std::string dots = TTF_GlyphIsProvided32(edge.face, U'\u2026') ? "\u2026" : "...";
  int dotsWidth = 0;
  TTF_SizeUTF8(edge.face, dots.c_str(), &dotsWidth, nullptr);
  while (!line.pieces.empty() && widthOf(line) + dotsWidth > width) dropEdgeCharacter(line, rtl);
  Piece ellipsis{dots, edge.face, edge.faceKey, edge.color, dotsWidth};
  if (rtl)
    line.pieces.insert(line.pieces.begin(), std::move(ellipsis));
  else
    line.pieces.push_back(std::move(ellipsis));
  line.width = widthOf(line);
}

// Keeps the lines that fit the box's height (one at least) and cuts every line too wide, and
// the last kept one when lines were dropped, with an ellipsis.
void cutToBox(std::vector<Line>& lines, const TextRequest& request, bool rtl) {
  std::size_t kept = 0;
  for (int height = 0; kept < lines.size() && height + lines[kept].height <= request.boxHeight; ++kept)
    height += lines[kept].height;
  kept = std::max<std::size_t>(kept, 1);
  const bool dropped = kept < lines.size();
  lines.resize(kept);
  for (std::size_t i = 0; i < kept; ++i)
    if (lines[i].width > request.boxWidth || (dropped && i + 1 == kept)) cutLine(lines[i], request.boxWidth, rtl);
}

// The lines of a text that fits its box: at its size when it can, else smaller down to the
// floor, then wrapped (long words broken) and, if still too large, cut with an ellipsis.
std::vector<Line> fittedLines(const TextRequest& request, bool& cut, std::vector<FaceKey>& faceKeys) {
  cut = false;
  Attempt attempt{1, request.wrap, false};
  if (!request.fit || request.boxWidth <= 0 || request.boxHeight <= 0) return Layout(request, attempt, faceKeys).run();
  for (int step = 0;; ++step) {
    attempt.scale = std::max(request.minScale, 1 - 0.1f * static_cast<float>(step));
    std::vector<Line> lines = Layout(request, attempt, faceKeys).run();
    if (fitsBox(lines, request)) return lines;
    if (attempt.scale <= request.minScale) break;
  }
  // A shaped right-to-left line wrapped here would come out in the wrong order.
  const bool rtl = rightToLeft(request);
  attempt.wrap = !rtl;
  attempt.breakWords = request.wrap && !rtl;
  std::vector<Line> lines = Layout(request, attempt, faceKeys).run();
  if (fitsBox(lines, request)) return lines;
  cutToBox(lines, request, rtl);
  cut = true;
  return lines;
}

std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// Draws `piece` with its top-left corner at (x, y) of `out` (rows top down), over what is there.
void drawPiece(Picture& out, const Piece& piece, TTF_Font* face, int x, int y) {
  if (piece.text.empty()) return;
  SDL_Surface* glyphs = TTF_RenderUTF8_Blended(face, piece.text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!glyphs) return;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(glyphs);
  if (!argb) return;
  for (int row = 0; row < argb->h; ++row) {
    int ty = y + row;
    if (ty < 0 || ty >= out.height) continue;
    const auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                      static_cast<std::ptrdiff_t>(row) * argb->pitch);
    for (int col = 0; col < argb->w; ++col) {
      int tx = x + col;
      float a = ((src[col] >> 24) & 0xFF) / 255.0f * piece.color.a;
      if (tx < 0 || tx >= out.width || a <= 0) continue;
      std::uint8_t* d = &out.rgba[(static_cast<std::size_t>(ty) * out.width + tx) * 4];
      float da = d[3] / 255.0f;
      float oa = a + da * (1 - a);
      float src3[3] = {piece.color.r, piece.color.g, piece.color.b};
      for (int k = 0; k < 3; ++k) d[k] = toByte((src3[k] * a + d[k] / 255.0f * da * (1 - a)) / oa);
      d[3] = toByte(oa);
    }
  }
  SDL_FreeSurface(argb);
}

// Where a block of `content` pixels starts inside `box`: the overflow goes the way the
// alignment points (a top-aligned text grows downwards).
int overflowStart(int box, int content, int alignIndex) {
  // For a box of 100 and content of 140 the start is 0, -20 or -40; content that fits starts at 0.
  int extra = std::max(0, content - box);
  return alignIndex == 0 ? 0 : alignIndex == 1 ? -extra / 2 : -extra;
}

}  // namespace

std::optional<TextAlignment> parseAlignment(std::string_view text) {
  TextAlignment out;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find_first_of(" -|", at);
    std::string_view word = text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    at = end == std::string_view::npos ? text.size() : end + 1;
    // Neighbouring separators leave empty words, which are skipped. When two words name the same
    // axis, the later one wins.
    if (word.empty()) continue;
    if (word == "left")
      out.horizontal = HorizontalAlign::Left;
    else if (word == "center")
      out.horizontal = HorizontalAlign::Center;
    else if (word == "right")
      out.horizontal = HorizontalAlign::Right;
    else if (word == "top")
      out.vertical = VerticalAlign::Top;
    else if (word == "middle")
      out.vertical = VerticalAlign::Middle;
    else if (word == "bottom")
      out.vertical = VerticalAlign::Bottom;
    else
      return std::nullopt;
  }
  return out;
}

namespace {

// A line placed in the picture: its top-left corner, in pixels, rows top down.
struct PlacedLine {
  Line line;
  int x = 0;
  int y = 0;
};

}  // namespace

struct TextBlock::Lines {
  std::vector<PlacedLine> placed;
  std::vector<FaceKey> faces;  // what each piece's face index names
};

TextBlock layOutText(const TextRequest& request) {
  FontFaces::global().closeUnused();  // no face handed out is held between layouts
  bool cut = false;
  std::vector<FaceKey> faceKeys;
  std::vector<Line> lines = fittedLines(request, cut, faceKeys);
  int width = 0, height = 0;
  for (const Line& l : lines) {
    width = std::max(width, l.width);
    height += l.height;
  }
  const int h = static_cast<int>(request.alignment.horizontal);
  const int v = static_cast<int>(request.alignment.vertical);
  TextBlock block;
  block.cut = cut;
  block.width = std::max(request.boxWidth, width);
  block.height = std::max(request.boxHeight, height);
  block.offsetX = overflowStart(request.boxWidth, width, h);
  // Vertical offsets are y up: a top-aligned overflow moves the picture's bottom down.
  block.offsetY = -(block.height - request.boxHeight) - overflowStart(request.boxHeight, height, v);
  auto placed = std::make_shared<TextBlock::Lines>();
  placed->placed.reserve(lines.size());
  int y = (block.height - height) * v / 2;
  for (Line& line : lines) {
    const int x = (block.width - line.width) * h / 2;
    const int lineHeight = line.height;
    placed->placed.push_back({std::move(line), x, y});
    y += lineHeight;
  }
  placed->faces = std::move(faceKeys);
  block.lines_ = std::move(placed);
  return block;
}

Picture TextBlock::drawBand(int top, int rows) const {
  top = std::clamp(top, 0, height);
  rows = std::clamp(rows, 0, height - top);
  Picture band;
  band.width = width;
  band.height = rows;
  band.rgba.assign(static_cast<std::size_t>(band.width) * band.height * 4, 0);
  if (!lines_ || rows == 0) return band;
  // Glyphs may reach a little above or below their line: a line is drawn into every band it
  // or its neighbours' ink could touch.
  for (const PlacedLine& at : lines_->placed) {
    if (at.y + 2 * at.line.height < top || at.y - at.line.height > top + rows) continue;
    int x = at.x;
    for (const Piece& piece : at.line.pieces) {
      const FaceKey& key = lines_->faces.at(static_cast<std::size_t>(piece.faceKey));
      TTF_Font* face = FontFaces::global().face(key.file, key.size, key.style);
      drawPiece(band, piece, face, x, at.y - top + at.line.ascent - TTF_FontAscent(face));
      x += piece.width;
    }
  }
  return band;
}

TextPicture rasterizeText(const TextRequest& request) {
  const TextBlock block = layOutText(request);
  return {block.drawBand(0, block.height), block.offsetX, block.offsetY};
}

}  // namespace platform
