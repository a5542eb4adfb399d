#pragma once

#include <array>

#include "engine/render/backend/texture_page.h"
#include "engine/render/draw_list.h"

namespace engine {

/// The part of a quad that can leave a mark: where the filter reads any texel that is not clear. A clear
/// texel gives a clear pixel whatever the tint, and blending a clear pixel over another leaves it as it was.
struct Ink {
  enum class Reach { kWhole, kPart, kNone };
  Reach reach = Reach::kWhole;
  /// For `kPart`, in the order of the quad's own corners.
  std::array<Vec2, 4> corners{};
};

/// `corners` go round a parallelogram, on the screen and in the texture. Only one whose texture coordinates
/// form an upright rectangle, however it is turned on the screen, can have less than the whole.
Ink InkOf(const std::array<Vertex, 4>& corners, TexturePage& page);

}  // namespace engine
