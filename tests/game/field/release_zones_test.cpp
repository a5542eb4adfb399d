/*
 * Checks which release heights give an aim, and which aim.
 */
#include "game/field/release_zones.h"

#include <gtest/gtest.h>

namespace glimtor {
namespace {

TEST(ReleaseZones, OnlySomeHeightsShoot) {
  for (const float y : {-6.6f, -5.8f, -4.5f, -3.15f, 9.68f}) EXPECT_FALSE(AimOfRelease({1, y})) << y;
  for (const float y : {-3.05f, 0.f, 9.6f}) EXPECT_EQ(AimOfRelease({1, y}), (field::Vec2{1, y})) << y;
}

TEST(ReleaseZones, BelowTheLauncherIsMirrored) {
  const field::Vec2 aim = AimOfRelease({2, -5}).value();
  // Both coordinates are mirrored: 2 becomes -2, and -5 becomes -1.4, as far above -3.2 as it was
  // below.
  EXPECT_FLOAT_EQ(aim.x, -2);
  EXPECT_FLOAT_EQ(aim.y, -1.4f);
}

}  // namespace
}  // namespace glimtor
