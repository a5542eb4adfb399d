#include "game/level/progress_bar_script.h"

#include "engine/ui/controls.h"
#include "game/common/saved_game.h"
#include "game/field/level_data.h"
#include "game/level/mainscript.h"

namespace glimtor {

void ProgressBarScript::Start() {
  Instance = this;
  slider = Self()->Get<Slider>();
  slider->SetValue(0);
  star1 = static_cast<float>(LevelData::star1);
  star2 = static_cast<float>(LevelData::star2);
  star3 = static_cast<float>(LevelData::star3);
  PlaceMarkers();
}

void ProgressBarScript::PlaceMarkers() {
  const Node fillArea = Self()->Child("Fill Area/Fill");
  for (int star = 1; star <= kMostStars; ++star) {
    const float share = static_cast<float>(star) / kMostStars - 0.5f;
    Self()
        ->Child(fmt::format("Star{}", star))
        ->SetLocalPosition({share * fillArea->Size().x, fillArea->LocalPosition().y});
  }
}

void ProgressBarScript::UpdateDisplay(float gain) {
  const auto score = static_cast<float>(mainscript::score);
  const float rest = Corrected(gain, score);
  float span = star1;
  if (score >= star2) {
    passedSecond = true;
    span = star3 - star2;
  } else if (score >= star1) {
    passedFirst = true;
    span = star2 - star1;
  }
  // Three stars are a full bar, also where the last two thresholds are equal and leave no span to divide by.
  slider->SetValue(score >= star3 || span <= 0 ? 1 : slider->Value() + rest / (kMostStars * span));
}

// Tested against the score, so that a run of small gains which passes the first star lands the bar beyond
// its marker as well.
float ProgressBarScript::Corrected(float gain, float score) {
  if (score >= star1 && score < star2 && !passedFirst) {
    passedFirst = true;
    slider->SetValue(0.33f);
    return score - star1;
  }
  if (score >= star2 && score < star3 && !passedSecond) {
    passedSecond = true;
    slider->SetValue(0.66f);
    return score - star2;
  }
  return gain;
}

}  // namespace glimtor
