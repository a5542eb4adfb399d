#pragma once

#include <optional>

#include "game/field/field_geometry.h"

namespace glimtor {

/// The point that a shot flies towards when the finger is lifted at `release`. Nothing over the bottom
/// buttons, over the launcher and far above the screen; a point below the launcher is mirrored through it.
constexpr std::optional<field::Vec2> AimOfRelease(field::Vec2 release) {
  const auto within = [release](float low, float high) { return release.y >= low && release.y <= high; };
  if (within(-6.6f, -5.8f) || within(-4.5f, -3.1f) || release.y >= 9.68f) return std::nullopt;
  return release.y < field::kLauncher.y ? field::kLauncher * 2 - release : release;
}

}  // namespace glimtor
