#include "game/ui/quit_popup.h"

#include "engine/animation/animator.h"
#include "game/common/keys.h"
#include "game/common/saved_game.h"
#include "game/progress/level_life.h"

namespace glimtor {

bool IsCrownAtStake() { return Prefs().GetInt(key::kCrownNumber) >= 2; }

// Without a life at stake the popup tells only of the level's progress, and shows the endless heart
// only where lives are unlimited.
void quit::OnEnable() {
  const bool losesLife = IsLifeAtStake();
  CrownQuit->SetActive(IsCrownAtStake());
  for (const Node part : {limitedDestroy, text[0], heart[0], heart[2]}) part->SetActive(losesLife);
  text[1]->SetActive(!losesLife);
  heart[1]->SetActive(HasUnlimitedLives());
}

Task HearQuit::Break() {
  constexpr float kPopupOpening = 0.4f;
  co_await Seconds{kPopupOpening};
  Self()->Get<Animator>()->Play(Broken);
}

void RateCloseSystem::OnEnable() {
  constexpr int kFirstRatingLevel = 10;
  closeBtn->SetActive(Prefs().GetInt(key::kOpenLevel) != kFirstRatingLevel);
}

}  // namespace glimtor
