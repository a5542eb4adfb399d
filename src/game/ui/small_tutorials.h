#pragma once

// The hints of the map that stand outside the level's tutorial window.

#include "game/common/common.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace glimtor {

/// On "Canvas/LuckyWheelTutorial", which stands in for the wheel's side button.
class LuckyWheelTutorial final : public Behaviour {
 public:
  /// Ignored during the first seconds.
  void Close();

  Node LuckyWheelStaticButton;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void CanCloser() { canCLose = true; }

  bool canCLose = false;
};

/// Shows how full the star bank is.
class StarBoxTutorial final : public Behaviour {
 public:
  Ref<Slider> tmpSlider;
  Ref<Text> tmpText;

 private:
  void Start() override;
};

/// Takes the booster lesson away when the life shop opens over it.
class close final : public Behaviour {
  void Update() override;
};

}  // namespace glimtor
