#include "platform/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/text/FontFaces.h"

namespace platform {

namespace {

// One stretch drawn with one face in one colour.
struct Piece {
  std::string text;
  TTF_Font* face = nullptr;
  Color color;
  int width = 0;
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
  int extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
  if (extra < 0 || (extra > 0 && at + extra >= s.size())) {
    ++at;
    return 0xFFFD;
  }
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

class Layout {
 public:
  explicit Layout(const TextRequest& request) : request_(request) { lines_.emplace_back(); }

  std::vector<Line> run() {
    for (const TextRun& run : request_.runs) addRun(run);
    endWord();
    for (Line& line : lines_) finish(line);
    return std::move(lines_);
  }

 private:
  // A run's faces in fallback order, each opened when a character first needs it: a Latin
  // text never opens the CJK face, whose opening alone costs tens of milliseconds.
  class RunFaces {
   public:
    RunFaces(const Font& font, int size, int style)
        : files_(font.faces()), size_(size), style_(style), open_(files_.size(), nullptr) {}
    std::size_t count() const { return files_.size(); }
    TTF_Font* at(std::size_t i) {
      if (!open_[i]) open_[i] = FontFaces::global().face(files_[i], size_, style_);
      return open_[i];
    }

   private:
    std::vector<std::filesystem::path> files_;
    int size_, style_;
    std::vector<TTF_Font*> open_;
  };

  RunFaces faces(const TextRun& run) const {
    int size = std::max(1, static_cast<int>(std::lround(run.size * request_.pixelsPerUnit)));
    int style = (run.bold ? TTF_STYLE_BOLD : 0) | (run.italic ? TTF_STYLE_ITALIC : 0);
    return RunFaces(request_.font, size, style);
  }

  TTF_Font* faceFor(char32_t c, RunFaces& faces) const {
    if (c == ' ' && !word_.empty()) return word_.back().face;
    for (std::size_t i = 0; i < faces.count(); ++i)
      if (TTF_GlyphIsProvided32(faces.at(i), c)) return faces.at(i);
    return faces.at(0);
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
      if (breaksBetween(previous_, c)) endWord();
      previous_ = c;
      TTF_Font* face = faceFor(c, runFaces);
      if (word_.empty() || word_.back().face != face || !(word_.back().color == run.color))
        word_.push_back({{}, face, run.color, 0});
      word_.back().text.append(run.text, from, at - from);
    }
  }

  // Places the finished word on the current line, or on a new one when it doesn't fit.
  void endWord() {
    int width = 0;
    for (Piece& p : word_) {
      TTF_SizeUTF8(p.face, p.text.c_str(), &p.width, nullptr);
      width += p.width;
    }
    Line* line = &lines_.back();
    bool fits = !request_.wrap || request_.boxWidth <= 0 || line->width + width <= request_.boxWidth;
    if (!fits && !line->pieces.empty()) line = &lines_.emplace_back();
    for (Piece& p : word_) line->pieces.push_back(std::move(p));
    line->width += width;
    word_.clear();
  }

  void finish(Line& line) const {
    auto measure = [&line](TTF_Font* f) {
      line.ascent = std::max(line.ascent, TTF_FontAscent(f));
      line.height = std::max({line.height, TTF_FontLineSkip(f), TTF_FontHeight(f)});
    };
    for (const Piece& p : line.pieces) measure(p.face);
    if (line.pieces.empty() && emptyLineFace_) measure(emptyLineFace_);
  }

  const TextRequest& request_;
  std::vector<Line> lines_;
  std::vector<Piece> word_;
  TTF_Font* emptyLineFace_ = nullptr;
  char32_t previous_ = 0;
};

std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// Draws `piece` with its top-left corner at (x, y) of `out` (rows top down), over what is there.
void drawPiece(Picture& out, const Piece& piece, int x, int y) {
  if (piece.text.empty()) return;
  SDL_Surface* glyphs = TTF_RenderUTF8_Blended(piece.face, piece.text.c_str(), SDL_Color{255, 255, 255, 255});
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

TextPicture rasterizeText(const TextRequest& request) {
  FontFaces::global().closeUnused();  // no face of an earlier text is held any more
  std::vector<Line> lines = Layout(request).run();
  int width = 0, height = 0;
  for (const Line& l : lines) {
    width = std::max(width, l.width);
    height += l.height;
  }
  int h = static_cast<int>(request.alignment.horizontal);
  int v = static_cast<int>(request.alignment.vertical);
  TextPicture out;
  out.offsetX = overflowStart(request.boxWidth, width, h);
  // Vertical offsets are y up: a top-aligned overflow moves the picture's bottom down.
  int pictureHeight = std::max(request.boxHeight, height);
  out.offsetY = -(pictureHeight - request.boxHeight) - overflowStart(request.boxHeight, height, v);
  Picture& p = out.picture;
  p.width = std::max(request.boxWidth, width);
  p.height = pictureHeight;
  p.rgba.assign(static_cast<std::size_t>(p.width) * p.height * 4, 0);
  int y = (p.height - height) * v / 2;
  for (const Line& line : lines) {
    int x = (p.width - line.width) * h / 2;
    for (const Piece& piece : line.pieces) {
      drawPiece(p, piece, x, y + line.ascent - TTF_FontAscent(piece.face));
      x += piece.width;
    }
    y += line.height;
  }
  return out;
}

}  // namespace platform
