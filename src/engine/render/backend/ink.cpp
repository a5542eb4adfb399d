#include "engine/render/backend/ink.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

/// Where `from + step * k` lies from `low` to `high`, for `k` from 0 to 1.
std::pair<double, double> Within(double from, double step, double low, double high) {
  if (step == 0) return from >= low && from <= high ? std::pair{0., 1.} : std::pair{1., 0.};
  const auto [first, last] = std::minmax((low - from) / step, (high - from) / step);
  return {std::max(0., first), std::min(1., last)};
}

}  // namespace

Ink InkOf(const std::array<Vertex, 4>& corners, TexturePage& page) {
  constexpr float kOffTexture = 1e-6f;
  const Vertex &a = corners[0], &b = corners[1], &d = corners[3];
  const Vec2 across = b.uv - a.uv, down = d.uv - a.uv;
  const bool straight = std::abs(across.y) < kOffTexture && std::abs(down.x) < kOffTexture;
  const bool turned = std::abs(across.x) < kOffTexture && std::abs(down.y) < kOffTexture;
  if (!straight && !turned) return {};
  for (const Vertex& corner : corners) {
    if (!std::isfinite(corner.position.x) || !std::isfinite(corner.position.y) ||
        !std::isfinite(corner.uv.x) || !std::isfinite(corner.uv.y))
      return {};
  }

  const Bitmap& texture = page.Pixels();
  const int width = texture.width, height = texture.height;
  const auto [left, right] = std::minmax({a.uv.x, b.uv.x, d.uv.x, corners[2].uv.x});
  const auto [top, bottom] = std::minmax({a.uv.y, b.uv.y, d.uv.y, corners[2].uv.y});
  const auto texel = [](double place, int size) {
    return static_cast<int>(std::clamp(place, 0., 1. * size));
  };
  // The filter reads a texel on either side of those the coordinates reach, so ink just outside them shows
  // too; two to spare keep rounding out of it.
  constexpr int kBeyond = 2;
  const PixelRect texels{
      texel(std::floor(left * width) - kBeyond, width), texel(std::floor(top * height) - kBeyond, height),
      texel(std::ceil(right * width) + kBeyond, width), texel(std::ceil(bottom * height) + kBeyond, height)};
  if (texels.Empty()) return {};
  const PixelRect inked = page.InkedWithin(texels);
  if (inked.Empty()) return {Ink::Reach::kNone};

  // A sample reads the texels on either side of it, half a texel each way, and a quarter more is spare for
  // rounding. Beyond the texture its edges repeat, so an edge with ink bounds nothing.
  constexpr double kSpare = .75, kFar = std::numeric_limits<double>::infinity();
  const double inkLeft = inked.left == 0 ? -kFar : (inked.left - kSpare) / width;
  const double inkRight = inked.right == width ? kFar : (inked.right + kSpare) / width;
  const double inkTop = inked.top == 0 ? -kFar : (inked.top - kSpare) / height;
  const double inkBottom = inked.bottom == height ? kFar : (inked.bottom + kSpare) / height;
  const auto [from, to] =
      straight ? Within(a.uv.x, across.x, inkLeft, inkRight) : Within(a.uv.y, across.y, inkTop, inkBottom);
  const auto [upper, lower] =
      straight ? Within(a.uv.y, down.y, inkTop, inkBottom) : Within(a.uv.x, down.x, inkLeft, inkRight);
  if (from >= to || upper >= lower) return {Ink::Reach::kNone};
  if (from == 0 && to == 1 && upper == 0 && lower == 1) return {};

  const Vec2 side = b.position - a.position, edge = d.position - a.position;
  const auto at = [&](double along, double deep) {
    return Vec2{static_cast<float>(a.position.x + side.x * along + edge.x * deep),
                static_cast<float>(a.position.y + side.y * along + edge.y * deep)};
  };
  return {Ink::Reach::kPart, {at(from, upper), at(to, upper), at(to, lower), at(from, lower)}};
}

}  // namespace engine
