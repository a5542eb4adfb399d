#include "game/ui/quit_popup.h"

#include "engine/animation/animator.h"
#include "game/common/keys.h"
#include "game/common/saved_game.h"

namespace glimtor {

bool IsCrownAtStake() { return Prefs().GetInt(key::kCrownNumber) >= 2; }

void quit::OnEnable() {
  const bool unlimited = HasUnlimitedLives();
  CrownQuit->SetActive(IsCrownAtStake());
  for (const Node part : {limitedDestroy, text[0], heart[0], heart[2]}) part->SetActive(!unlimited);
  for (const Node part : {text[1], heart[1]}) part->SetActive(unlimited);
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
