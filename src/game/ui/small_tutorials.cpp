/*
 * Runs the map's small hints, from the wheel hint that trades places with its button to the
 * booster lesson that yields to the life shop.
 */
#include "game/ui/small_tutorials.h"

#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "game/common/keys.h"
#include "game/ui/windows_manager.h"

namespace glimtor {

void LuckyWheelTutorial::OnEnable() {
  constexpr double kReadingSeconds = 3;
  LuckyWheelStaticButton->Hide();
  After(kReadingSeconds, &LuckyWheelTutorial::CanCloser);
}

void LuckyWheelTutorial::OnDisable() {
  if (!Self()->IsActive()) LuckyWheelStaticButton->Show();
}

void LuckyWheelTutorial::Close() {
  if (canCLose) Self()->Hide();
}

void StarBoxTutorial::Start() {
  const int stars = Prefs().GetInt(key::kStarBoxCount);
  // The slider takes the raw count, so 7 stars set it to 7, not to 7/20.
  tmpSlider->SetValue(static_cast<float>(stars));
  tmpText->SetText(fmt::format("{}/20", stars));
}

void close::Update() {
  if (IsShownInCanvas("LiveShop")) ClosePopup("BoostTutorial");
}

}  // namespace glimtor
