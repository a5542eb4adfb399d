/*
 * Shows a reward game's levels up to the stored number whenever the panel is enabled, and lets the
 * object's own name decide how the chosen level is marked.
 */
#include "game/progress/info_level.h"

#include "engine/ui/text.h"
#include "game/common/keys.h"

namespace glimtor {

void InfoLevel::OnEnable() {
  const int chosen = Prefs().GetInt(key::kOpenLevelReward);
  const bool isLost = Self()->Name() == "InfoLevel_gameover";
  const bool isUnticked = isLost || Self()->Name() == "InfoLevel";
  failed->Hide();
  for (int number = 1; const Node& level : levels) {
    level->SetActive(number <= chosen);
    level->Child("tick")->SetActive(number != chosen || !isUnticked);
    // The count rises in the left half of the test, which runs on each pass, lost or not.
    if (number++ != chosen || !isLost) continue;
    failed->Child("levelText")->Get<Text>()->SetText(chosen);
    failed->SetLocalPosition(level->LocalPosition());
    failed->Show();
  }
}

}  // namespace glimtor
