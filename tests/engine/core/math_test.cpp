/*
 * Checks that a point sent through two nested maps, the inner one mirroring x and halving y, comes
 * back through the inverse.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Affine, InversePointUndoesANestedMap) {
  const Affine outer{Direction(30) * 2, Direction(120) * 3, {4, -1}};
  const Affine map = outer * Affine{{-1, 0}, {0, 0.5f}, {1, 2}};
  EXPECT_NEAR(Distance(map.InversePoint(map.Point({0.3f, 7})), {0.3f, 7}), 0, 1e-4);
}

}  // namespace
}  // namespace engine
