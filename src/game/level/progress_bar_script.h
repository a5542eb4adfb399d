#pragma once

#include "game/common/common.h"

namespace engine {
class Slider;
}

namespace glimtor {

/// The score bar. Each star has a third of it, which fills between that star's threshold and the one before.
class ProgressBarScript final : public Behaviour {
 public:
  static inline Ref<ProgressBarScript> Instance;

  /// Call it once the gain has been added to the score.
  void UpdateDisplay(float gain);

 private:
  void Start() override;
  void PlaceMarkers();
  /// Snaps the bar to a marker that the gain has passed, and returns what is left of the gain.
  float Corrected(float gain, float score);

  Ref<Slider> slider;
  bool passedFirst = false;
  bool passedSecond = false;
  float star1 = 0;
  float star2 = 0;
  float star3 = 0;
};

}  // namespace glimtor
