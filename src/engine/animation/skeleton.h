#pragma once

#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/scene/object.h"

namespace engine {

class Animator;

/// A joint of a cut-out figure and the picture on it. Lengths are reference pixels, with y up.
struct Bone {
  std::string name;
  /// An earlier bone; empty for one that hangs on the figure itself.
  std::string parent{};
  /// May be empty: a bare joint. A picture lies over its parent's and its earlier siblings', so for a
  /// tail behind a body, hang both on one bare joint.
  std::string sprite{};
  /// Relative to the parent's joint.
  Vec2 at{};
  float rotation = 0;
  Vec2 scale{1, 1};
  float opacity = 1;
};

/// Builds the bones under `figure`, at their drawn size in the world and under a canvas alike, and
/// gives it an animator whose tracks name those bones.
Ref<Animator> AddSkeleton(Node figure, const std::vector<Bone>& bones, const ClipSet& clips);

}  // namespace engine
