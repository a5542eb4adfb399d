#pragma once

#include "engine/render/renderer.h"

namespace glimtor {

/// Describes each frame with a renderer that keeps what it drew and beside it with one that keeps
/// nothing, and records a fault for every frame in which the two lists differ.
class DescriptionCheck {
 public:
  /// The kept list, which lasts until the next call.
  const engine::DrawList& Describe();

 private:
  engine::Renderer kept_;
  engine::Renderer afresh_{false};
};

}  // namespace glimtor
