#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Art and the interface are drawn for 720 x 1280 pixels, which show 14 world units from top to bottom.
inline constexpr Vec2 kReferenceSize{720, 1280};
inline constexpr float kPixelsPerUnit = 1280.f / 14;

/// The size of the window or the picture, in real pixels.
Vec2 ScreenSize();
void SetScreenSize(Vec2 pixels);

/// An orthographic view, centred on its object. Screen points are pixels from the bottom left.
class Camera final : public Component {
 public:
  /// The camera that was enabled last; empty while there is none.
  static Ref<Camera> Main() { return main_; }

  /// What is visible: at least `halfHeight` and `leastWidth`, and more where the screen's shape asks for it.
  Vec2 ViewSize() const;
  Rect View() const;
  Vec2 ScreenToWorld(Vec2 pixels) const;
  Vec2 WorldToScreen(Vec2 point) const;

  float halfHeight = 7;
  float leastWidth = 7.8f;
  Color background = Color::Hex(0x170A40);

 private:
  int Order() const override { return -1000; }
  void OnEnable() override { main_ = this; }

  static inline Ref<Camera> main_;
};

}  // namespace engine
