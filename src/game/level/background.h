#pragma once

#include <vector>

#include "game/common/common.h"
#include "game/common/order.h"

namespace glimtor {

/// Chooses the level's picture: any of the main game's, or that of the running reward game.
class Background final : public Behaviour {
 public:
  struct Picture {
    std::string_view sprite;
    /// Goes on where the picture ends.
    Color sky;
  };

  static inline Ref<Background> Instance;

  Color SkyColor() const { return shown_.sky; }

  std::vector<Picture> pictures;
  /// The reward games take turns with these.
  std::vector<Picture> rewardPictures;

 private:
  int Order() const override { return order::kBackground; }
  void Wake() override { Instance = this; }
  void Start() override;

  Picture shown_;
};

/// A zone in which balls are not drawn.
class optimization final : public Behaviour {
  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

}  // namespace glimtor
