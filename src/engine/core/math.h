/*
 * Small value types for positions, boxes, transforms and colours, with the free functions that
 * work on them. Nothing here keeps state or reports an error: degenerate input either gives a
 * stated value, such as zero for a flat map, or follows float arithmetic. Angles go in and out as
 * degrees and are turned into radians only at the calls to the standard trigonometry.
 */
#pragma once

// Vectors, rectangles and colours. The world's y axis points up; angles are degrees, counter-clockwise.

#include <cmath>
#include <cstdint>

namespace engine {

inline constexpr float kPi = 3.14159265358979f;

constexpr float Radians(float degrees) { return degrees * kPi / 180; }
constexpr float Degrees(float radians) { return radians * 180 / kPi; }
constexpr float Clamp01(float value) { return value < 0 ? 0 : (value > 1 ? 1 : value); }

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
  constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
  constexpr Vec2 operator*(Vec2 v) const { return {x * v.x, y * v.y}; }
  constexpr Vec2 operator*(float f) const { return {x * f, y * f}; }
  constexpr Vec2 operator/(float f) const { return {x / f, y / f}; }
  constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
  constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
  constexpr Vec2& operator*=(float f) { return *this = *this * f; }
};

constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
// Positive when `b` lies counter-clockwise of `a`: (1, 0) and (0, 1) give 1, and swapped they give
// -1. Zero when they are parallel.
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
// From -180 to 180, and 0 for the zero vector.
inline float AngleOf(Vec2 v) { return Degrees(std::atan2(v.y, v.x)); }
inline Vec2 Direction(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }
// `normal` must have length 1. (1, -1) against (0, 1) has a dot product of -1, so (0, -2) is taken
// away and (1, 1) is left.
constexpr Vec2 Reflect(Vec2 v, Vec2 normal) { return v - normal * (2 * Dot(v, normal)); }

/// The zero vector stays zero.
inline Vec2 Normalized(Vec2 v) {
  const float length = Length(v);
  return length > 0 ? v / length : Vec2{};
}

inline Vec2 Rotated(Vec2 v, float degrees) {
  const Vec2 d = Direction(degrees);
  return {v.x * d.x - v.y * d.y, v.x * d.y + v.y * d.x};
}

/// Never overshoots.
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
  // Within reach, `to` itself is returned, so that callers can test for arrival with `==`. Steps
  // of 4 from (0, 0) to (10, 0) give (4, 0), (8, 0) and (10, 0).
  return Distance(from, to) <= step ? to : from + Normalized(to - from) * step;
}

/// Blends do not clamp `t`, so that easing may overshoot.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }

struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }
  constexpr bool operator==(const Rect&) const = default;
  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Centre() const { return (min + max) / 2; }
  constexpr bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  // Edges count, as in `Contains`: boxes that only touch overlap.
  constexpr bool Overlaps(const Rect& r) const {
    return min.x <= r.max.x && r.min.x <= max.x && min.y <= r.max.y && r.min.y <= max.y;
  }
};

/// An affine map: the images of the two axes and of the origin.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin;

  constexpr Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
  constexpr Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
  // The product applies `inner` first: `(a * b).Point(p)` is `a.Point(b.Point(p))`, save for
  // rounding.
  constexpr Affine operator*(const Affine& inner) const {
    return {Vector(inner.x), Vector(inner.y), Point(inner.origin)};
  }

  /// The point that maps to `p`; the origin when the map is flat.
  constexpr Vec2 InversePoint(Vec2 p) const {
    // The signed area spanned by the axes is the determinant, and the two cross products solve for
    // the coordinates by Cramer's rule. With axes (2, 0) and (0, 4) and origin (1, 1), the point
    // (5, 9) gives 16 and 16 over 8, so (2, 2).
    const float area = Cross(x, y);
    return area == 0 ? Vec2{} : Vec2{Cross(p - origin, y), Cross(x, p - origin)} / area;
  }
};

/// Straight (not premultiplied) alpha, each channel from 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // Red is the highest of the three bytes, and bits above them are ignored: 0xFF8000 gives 1,
  // about 0.502 and 0.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 0xFF) / 255.f, (rgb >> 8 & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
  }
  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

inline constexpr Color kWhite{};
// White with no alpha, so that a blend from white to it fades without darkening.
inline constexpr Color kClear{1, 1, 1, 0};

constexpr Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

}  // namespace engine
