#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/backend/texture_page.h"
#include "engine/render/draw_list.h"

namespace engine {

/// Where quads of a frame hide whatever was drawn before them there: pixels that a quad writes the same
/// whatever lies behind. Only upright quads of one tint count, and only where they are sure to.
class Covers {
 public:
  void Clear() { covers_.clear(); }
  /// Where a quad hides what lies behind it, or nothing; `corners` go round it.
  static PixelRect Of(const DrawList::Batch& batch, const std::array<Vertex, 4>& corners, TexturePage* page);
  /// What `Of` found for a quad, if it is worth it. `order` is the place of its first vertex in the list;
  /// covers are added in their order.
  void Add(const PixelRect& rect, int order);
  struct Cover {
    PixelRect rect;
    int order;
  };
  /// The covers drawn after `order` that meet `bounds`, cut to them, in `found`.
  void Above(int order, const PixelRect& bounds, std::vector<Cover>& found) const;
  /// In the order drawn.
  std::span<const Cover> All() const { return covers_; }

 private:
  std::vector<Cover> covers_;
};

}  // namespace engine
