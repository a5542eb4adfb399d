#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/blend.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {

class Painter;

/// What a visual is drawn with.
struct DrawContext {
  Painter& painter;
  Affine toScreen;      ///< From its object's own space.
  float pixelsPerUnit;  ///< Screen pixels to a world unit.
  Color color;          ///< Its own, with the opacity of the tree.

  /// From pixels whose y points down, `unit` of which make a local unit.
  Affine FromPixels(float unit = 1) const { return {toScreen.x / unit, toScreen.y / -unit, toScreen.origin}; }
};

/// A component that is drawn, while it is live, with its object's transform, sorting and opacity.
class Visual : public Component {
 public:
  ~Visual() override;

  /// Multiplies the picture's own colours.
  Color color;
  Blend blend = Blend::kNormal;

  const Visual* AsVisual() const final { return this; }
  /// Must change nothing that the game can see.
  virtual void Draw(const DrawContext& context) const = 0;
  /// As `Draw`, but a kind that `Keeps` gives the part of the list that it gave last time again when its
  /// context, its colour, its blend and what `SameAsDrawn` compares are as they were then.
  void DrawKept(const DrawContext& context) const;
  /// Asks the processor to fetch the part that `DrawKept` gives again, some visuals ahead of drawing it and
  /// once the visual itself has been fetched (`Fetch`).
  void FetchKept() const;

 protected:
  /// Whether `SameAsDrawn` tells all that `Draw` reads besides the context, its colour and its blend.
  /// The others are drawn afresh every time.
  virtual bool Keeps() const { return false; }
  /// Whether what `Draw` reads of this visual and its object, besides the context, is as it was at the
  /// last call; each call remembers it as it is now.
  virtual bool SameAsDrawn() const { return false; }

  /// Whether `now`, such as a tuple of references, equals `was`, which then takes its value.
  template <class T, class U>
  static bool Unchanged(std::optional<T>& was, const U& now) {
    if (was == now) return true;
    was = now;
    return false;
  }

 private:
  /// All of its context that reaches its part of the list.
  struct Surroundings {
    Affine toScreen;
    float pixelsPerUnit;
    Color color;
    Color own;
    int blend;
    PixelRect clip;
    int width;
    int height;
    float density;
  };
  struct Kept {
    bool valid = false;
    Surroundings drawnIn;
    KeptPart part;
  };

  void OnLiveChanged() override;

  mutable std::unique_ptr<Kept> kept_;
};

/// A visual that shows one sprite, by its name "sheet/name". The empty name shows nothing.
class SpriteVisual : public Visual {
 public:
  const std::string& Sprite() const { return name_; }
  /// An unknown name is a fault.
  void SetSprite(std::string_view name);

 protected:
  explicit SpriteVisual(std::string_view sprite) { SetSprite(sprite); }

  const engine::Sprite& Picture() const { return picture_; }
  /// Shows a picture that has no name.
  void Show(engine::Sprite picture);

 private:
  std::string name_;
  engine::Sprite picture_;
};

/// The size at which a sprite was drawn, in reference pixels.
Vec2 SpriteSize(std::string_view name);

}  // namespace engine
