#pragma once

#include "game/common/common.h"

namespace glimtor {

/// Carries the names of the scene being left and the scene being loaded across a scene change.
class UniversalCarrier final : public Behaviour {
 public:
  static inline Ref<UniversalCarrier> instance;

  /// Notes the change to `target` and shows "Canvas/LoadingAnim". The caller then loads the scene.
  static void BeginJourney(std::string_view target);

  std::string currentSceneName;
  std::string loadingSceneName;
  bool isReplay = false;

 private:
  int Order() const override;
  void Wake() override;
  void CheckLoadedScene() { isReplay = false; }
};

}  // namespace glimtor
