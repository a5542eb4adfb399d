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
  /// `order` is the place of the quad's first vertex in the list; `corners` go round it.
  void Add(const DrawList::Batch& batch, const std::array<Vertex, 4>& corners, TexturePage* page, int order);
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
