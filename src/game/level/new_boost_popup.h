#pragma once

#include "game/common/common.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace glimtor {

/// "NewBoost" in a level: shows where the booster that this win has unlocked will be found.
class NewBoostPopup final : public Behaviour {
 public:
  /// On to the complete screen.
  void Ok();

  Ref<Image> icon;
  Ref<Text> boostname;
  Ref<Text> description;

 private:
  void OnEnable() override;
};

}  // namespace glimtor
