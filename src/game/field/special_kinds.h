#pragma once

// What the tag of a special ball stands for. Each lookup gives null for a tag of another kind.

#include <string_view>

#include "game/common/common.h"
#include "game/field/hex.h"

namespace glimtor {

struct LineKind {
  std::string_view tag;
  hex::Direction direction;
};

struct BombKind {
  std::string_view tag;
  float radius;
  std::string_view effect;
};

/// A ball that changes the shots left.
struct ShotsKind {
  std::string_view tag;
  int shots;
  std::string_view marker;
};

const LineKind* LineKindOf(std::string_view tag);
const BombKind* BombKindOf(std::string_view tag);
const ShotsKind* ShotsKindOf(std::string_view tag);

/// The centre ball, the cage or the chameleon, which no effect takes.
bool IsCentreTag(std::string_view tag);
/// A black hole or a mushroom, which only a line or honey takes.
bool IsObstacleTag(std::string_view tag);

/// A copy of an effect's template that is removed after `seconds`.
Node ShowEffect(std::string_view path, Placement placement, float seconds);

}  // namespace glimtor
