/*
 * Turns a distance along the path into a point, and places levels, yards and seams from the same
 * bend numbers so that they stay in step. Halfway between dips and arches, at `kMiddleHeight`, one
 * bend joins the next.
 */
#include "scenes/map/map_layout.h"

namespace glimtor::layout {
namespace {

using namespace engine;

constexpr float kRadius = kBendWidth / 2;
constexpr float kMiddleHeight = -3.3f;
/// The upright stretch before and after each bend's half circle.
constexpr float kStraight = 0.4f;
constexpr float kLevelSpacing = 1.78f;
/// A slow swell, so that no two bends lie quite alike.
constexpr float kSwellHeight = 0.16f;
constexpr float kSwellLength = 17;

// Level 1 stands one bend length along, where bend 1 begins. With a bend of about 5.98, level 5
// lies at 13.10, in bend 2.
float DistanceOfLevel(int level) { return kLevelSpacing * static_cast<float>(level - 1) + BendLength(); }
float MiddleOf(int bend) { return kBendWidth * static_cast<float>(bend); }
float Swell(float x) { return kSwellHeight * std::sin(x * 2 * kPi / kSwellLength); }

}  // namespace

float BendLength() { return kPi * kRadius + 2 * kStraight; }

Vec2 PathPoint(float distance) {
  const int bend = static_cast<int>(std::floor(distance / BendLength()));
  const float along = distance - BendLength() * static_cast<float>(bend);
  // The clamp holds the angle at 0 or pi on the upright stretches, where only `straight` still
  // changes. Halfway along, the reach peaks at 0.4 + 1.65 = 2.05.
  const float turned = Clamp01((along - kStraight) / (kPi * kRadius)) * kPi;
  const float straight = std::fmin(std::fmin(along, BendLength() - along), kStraight);
  const float x = MiddleOf(bend) - kRadius * std::cos(turned);
  const float reach = straight + kRadius * std::sin(turned);
  return {x, kMiddleHeight + (IsDip(bend) ? -reach : reach) + Swell(x)};
}

Vec2 LevelSpot(int level) { return PathPoint(DistanceOfLevel(level)); }

int BendOfLevel(int level) { return static_cast<int>(DistanceOfLevel(level) / BendLength()); }

Vec2 BendYard(int bend) {
  return {MiddleOf(bend), kMiddleHeight + (IsDip(bend) ? -0.45f : -1.1f) + Swell(MiddleOf(bend))};
}

float SeamBefore(int landscape) { return MiddleOf(landscape * kBendsPerLandscape); }

}  // namespace glimtor::layout
