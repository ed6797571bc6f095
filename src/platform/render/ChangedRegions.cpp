#include "platform/render/ChangedRegions.h"

#include <algorithm>
#include <cstddef>

namespace platform {

namespace {

// Past this many changed commands, this many rectangles once merged, or this share of the
// screen, the whole screen is drawn: a walk over the frame's commands per rectangle would
// cost more than it saves.
constexpr std::size_t kMostChanges = 400;
constexpr std::size_t kMostRegions = 64;
constexpr double kMostShare = 0.6;

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool sameColour(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool isEmpty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

bool overlap(const SDL_Rect& a, const SDL_Rect& b) {
  return !isEmpty(a) && !isEmpty(b) && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

SDL_Rect bounds(const SDL_Rect& a, const SDL_Rect& b) {
  const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
  const int right = std::max(a.x + a.w, b.x + b.w), bottom = std::max(a.y + a.h, b.y + b.h);
  return {left, top, right - left, bottom - top};
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// Grows the rectangles over the scaled copies they touch and merges those that overlap,
// until neither changes anything.
void settle(std::vector<SDL_Rect>& regions, const std::vector<SDL_Rect>& scaledReaches) {
  for (bool changed = true; changed;) {
    changed = false;
    for (SDL_Rect& region : regions)
      for (const SDL_Rect& reach : scaledReaches)
        if (overlap(region, reach) && !contains(region, reach)) region = bounds(region, reach), changed = true;
    for (std::size_t i = 0; i < regions.size(); ++i)
      for (std::size_t j = i + 1; j < regions.size();) {
        if (!overlap(regions[i], regions[j])) {
          ++j;
          continue;
        }
        regions[i] = bounds(regions[i], regions[j]);
        regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(j));
        changed = true;
        j = i + 1;
      }
  }
}

}  // namespace

bool operator==(const DrawCommand& a, const DrawCommand& b) {
  return sameRect(a.dst, b.dst) && a.clip.has_value() == b.clip.has_value() &&
         (!a.clip || sameRect(*a.clip, *b.clip)) && a.picture == b.picture && sameColour(a.colour, b.colour) &&
         a.blend == b.blend && a.scaling == b.scaling && a.source.x == b.source.x && a.source.y == b.source.y &&
         a.scaled == b.scaled && (a.picture != 0 || a.texture == b.texture);
}

SDL_Rect reachOf(const DrawCommand& command, SDL_Rect screen) {
  SDL_Rect reach{0, 0, 0, 0};
  if (!SDL_IntersectRect(&command.dst, &screen, &reach)) return {0, 0, 0, 0};
  if (command.clip && !SDL_IntersectRect(&reach, &*command.clip, &reach)) return {0, 0, 0, 0};
  return reach;
}

std::optional<std::vector<SDL_Rect>> changedRegions(const std::vector<DrawCommand>& before,
                                                    const std::vector<DrawCommand>& now, SDL_Rect screen) {
  if (before.empty()) return std::nullopt;
  // The commands both frames share at their start and at their end are unchanged; those in
  // between are compared one to one when there are as many on each side, else all changed.
  std::size_t head = 0;
  while (head < before.size() && head < now.size() && before[head] == now[head]) ++head;
  std::size_t tail = 0;
  while (tail < before.size() - head && tail < now.size() - head &&
         before[before.size() - 1 - tail] == now[now.size() - 1 - tail])
    ++tail;
  std::vector<SDL_Rect> regions;
  auto add = [&](const DrawCommand& command) {
    if (SDL_Rect reach = reachOf(command, screen); !isEmpty(reach)) regions.push_back(reach);
  };
  const std::size_t beforeEnd = before.size() - tail, nowEnd = now.size() - tail;
  const bool pairwise = beforeEnd - head == nowEnd - head;
  for (std::size_t i = head; i < beforeEnd; ++i)
    if (!pairwise || !(before[i] == now[i])) add(before[i]);
  for (std::size_t i = head; i < nowEnd; ++i)
    if (!pairwise || !(before[i] == now[i])) add(now[i]);
  if (regions.size() > kMostChanges) return std::nullopt;

  std::vector<SDL_Rect> scaledReaches;
  for (const DrawCommand& command : now)
    if (command.scaled)
      if (SDL_Rect reach = reachOf(command, screen); !isEmpty(reach)) scaledReaches.push_back(reach);
  settle(regions, scaledReaches);
  if (regions.size() > kMostRegions) return std::nullopt;
  double area = 0;
  for (const SDL_Rect& r : regions) area += static_cast<double>(r.w) * r.h;
  if (area > kMostShare * screen.w * screen.h) return std::nullopt;
  return regions;
}

}  // namespace platform
