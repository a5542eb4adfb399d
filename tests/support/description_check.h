#pragma once

#include <string>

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

/// Where two lists first differ in their size, background, batches or vertices, bit for bit; empty
/// where they do not.
std::string DifferenceOf(const engine::DrawList& a, const engine::DrawList& b);

}  // namespace glimtor
