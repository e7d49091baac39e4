/*
 * Plain structs passed by value, with coordinates held as floats and colour channels as bytes.
 * Rect is built from a Vec2 and a Size and compares through their operators; Affine turns one Vec2
 * into another. Equality is exact, with no tolerance, so two points reached by different float
 * arithmetic can compare unequal. The named constants and the longer maths are only declared here
 * and are defined once in Types.cpp.
 */
#pragma once
// Basic value types of the engine: points, sizes, rectangles, colours and 2D affine transforms.
#include <cstdint>

namespace eng {

struct Vec2 {
  float x = 0, y = 0;
  Vec2() = default;
  Vec2(float px, float py) : x(px), y(py) {}
  Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
  Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
  Vec2 operator-() const { return {-x, -y}; }
  Vec2 operator*(float s) const { return {x * s, y * s}; }
  // Divides without a check: s = 0 gives infinities or NaN on IEEE floats, not an error.
  Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(const Vec2& o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vec2& operator-=(const Vec2& o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  Vec2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
  bool operator!=(const Vec2& o) const { return !(*this == o); }
  float length() const;
  // Length of the difference: (0, 0) to (3, 4) gives 5.
  float distance(const Vec2& o) const { return (*this - o).length(); }
  float getDistance(const Vec2& o) const { return distance(o); }
  static const Vec2 ZERO;
};

struct Size {
  float width = 0, height = 0;
  Size() = default;
  Size(float w, float h) : width(w), height(h) {}
  bool operator==(const Size& o) const { return width == o.width && height == o.height; }
  bool operator!=(const Size& o) const { return !(*this == o); }
  Size operator*(float s) const { return {width * s, height * s}; }
  static const Size ZERO;
};

// The origin is the corner with the smallest x and y as long as the size is not negative; with a
// negative width or height the maximum falls below the minimum and containsPoint() is false for
// every point. For x = 10 and width = 20: min 10, mid 20, max 30.
struct Rect {
  Vec2 origin;
  Size size;
  Rect() = default;
  Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
  Rect(Vec2 o, Size s) : origin(o), size(s) {}
  float getMinX() const { return origin.x; }
  float getMaxX() const { return origin.x + size.width; }
  float getMidX() const { return origin.x + size.width * 0.5f; }
  float getMinY() const { return origin.y; }
  float getMaxY() const { return origin.y + size.height; }
  float getMidY() const { return origin.y + size.height * 0.5f; }
  // Edges count as inside, so a tap on a card's border still hits it.
  bool containsPoint(Vec2 p) const {
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
  }
  // False only when a gap separates the two on some axis. Shared edges count, in line with
  // containsPoint(): spans 0..10 and 10..20 intersect because 10 < 10 is false.
  bool intersectsRect(const Rect& o) const {
    return !(getMaxX() < o.getMinX() || o.getMaxX() < getMinX() || getMaxY() < o.getMinY() || o.getMaxY() < getMinY());
  }
  bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
};

struct Color3B {
  uint8_t r = 255, g = 255, b = 255;
  constexpr Color3B() = default;
  constexpr Color3B(uint8_t pr, uint8_t pg, uint8_t pb) : r(pr), g(pg), b(pb) {}
  bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
  bool operator!=(const Color3B& o) const { return !(*this == o); }
  static const Color3B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, ORANGE, GRAY;
};

struct Color4B {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  constexpr Color4B() = default;
  constexpr Color4B(uint8_t pr, uint8_t pg, uint8_t pb, uint8_t pa) : r(pr), g(pg), b(pb), a(pa) {}
  // Not explicit, so a Color3B can be given where a Color4B is expected; it is then opaque.
  constexpr Color4B(Color3B c, uint8_t pa = 255) : r(c.r), g(c.g), b(c.b), a(pa) {}
  bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
  bool operator!=(const Color4B& o) const { return !(*this == o); }
  static const Color4B WHITE, BLACK;
};

// Maps p to (a*x + c*y + tx, b*x + d*y + ty).
struct Affine {
  // The defaults are the identity. Affine::inverse() fills a value by position in braces, so the
  // order of these fields matters.
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  // With a = d = 2, b = c = 0 and tx = 10, the point (3, 4) maps to (16, 8), while applyVector()
  // gives (6, 8).
  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // Applies only the linear part (for directions and sizes).
  Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  // this * o: first o, then this.
  Affine multiply(const Affine& o) const;
  // Not invertible (a zero scale): maps every point to (-1e9, -1e9).
  Affine inverse() const;
  static const Affine IDENTITY;
};

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

}  // namespace eng
