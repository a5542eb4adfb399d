#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "engine/render/visual.h"

namespace engine {

/// A band of even width with soft edges, through points in the object's own space.
class LineRenderer final : public Visual {
 public:
  void Draw(const DrawContext& context) const override;

  std::vector<Vec2> points;
  float width = 0.1f;
  /// Sharp edges instead.
  bool crisp = false;

 private:
  bool Keeps() const override { return true; }
  bool SameAsDrawn() const override;

  mutable std::optional<std::tuple<std::vector<Vec2>, float, bool>> drawn_;
};

}  // namespace engine
