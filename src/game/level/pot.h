#pragma once

#include "game/common/common.h"

namespace engine {
class Text;
}

namespace glimtor {

class ball;

/// A honey pot, which swallows the balls that fall into it and pays for each. Goal items fall through.
class Pot final : public Behaviour {
 public:
  Ref<Text> label;
  /// Raised with each splash; true for a bonus ball of a win.
  Event<bool> onSplash;

 private:
  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void SetScore(int points);
  void PlaySplash(Vec2 position);

  int score = 0;
};

/// The flame of a pot, which goes out a second after it was shown.
class HotPot_fire final : public Behaviour {
  void OnEnable() override;
};

}  // namespace glimtor
