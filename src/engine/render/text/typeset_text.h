#pragma once

#include <memory>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/text/layout.h"

namespace engine {

/// A text that is laid out once and inked once for each sharpness at which it is seen. Equal requests
/// share one, and recent ones are kept, so a recurring score costs nothing.
class TypesetText {
 public:
  static std::shared_ptr<TypesetText> Of(const TextRequest& request);
  explicit TypesetText(const TextRequest& request);

  const TextRequest& Request() const { return request_; }
  const TextLayout& Layout() const { return *layout_; }

  /// `toScreen` places the layout's art pixels. `density` is the screen pixels to an unscaled art pixel:
  /// the text is inked for that, or for a doubling of it, so that animating its scale inks nothing anew.
  void Draw(DrawList& list, Affine toScreen, float density, Color tint);

 private:
  struct Picture {
    float scale;
    Rect bounds;  ///< Art pixels.
    std::shared_ptr<Texture> texture;
  };
  /// A picture let go of, whose texture may still be held by what was drawn with it.
  struct Dropped {
    float scale;
    Rect bounds;
    std::weak_ptr<Texture> texture;
  };
  const Picture& PictureAt(float scale);

  TextRequest request_;
  std::shared_ptr<const TextLayout> layout_;
  std::vector<Picture> pictures_;
  std::vector<Dropped> dropped_;
};

}  // namespace engine
