#pragma once

namespace platform {

struct Vec2 {
  float x = 0;
  float y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  // Component by component, not a dot product: {2, 3} * {4, 5} is {8, 15}.
  friend Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;
  friend bool operator==(Vec3, Vec3) = default;
};

// An axis-aligned rectangle: lower-left corner and size, y up.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 size() const { return {width, height}; }
  Vec2 centre() const { return {x + width / 2, y + height / 2}; }
  bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  // The overlap of the two; a size of 0 (or less) when they do not meet.
  Rect intersection(Rect o) const {
    const float left = x > o.x ? x : o.x, bottom = y > o.y ? y : o.y;
    const float right = x + width < o.x + o.width ? x + width : o.x + o.width;
    const float top = y + height < o.y + o.height ? y + height : o.y + o.height;
    return {left, bottom, right - left, top - bottom};
  }
  friend bool operator==(Rect, Rect) = default;
};

}  // namespace platform
