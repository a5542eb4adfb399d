#include "game/ui/quit_popup.h"

#include <algorithm>
#include <utility>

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
  // With no heart over it, the note moves up between the heart's place and its own, so that it is not
  // left below an empty half of the popup.
  if (!noteUnderHeart_) noteUnderHeart_ = text[1]->LocalPosition();
  const bool alone = !losesLife && !HasUnlimitedLives();
  text[1]->SetLocalPosition(alone ? Lerp(heart[1]->LocalPosition(), *noteUnderHeart_, 0.5f)
                                  : *noteUnderHeart_);
}

// It breaks once, as the popup first shows; later the popup shows it as it was left, broken.
void HearQuit::OnEnable() {
  const Ref<Animator> animator = Self()->Get<Animator>();
  float from = 0;
  if (std::exchange(hasBroken_, true)) {
    const auto clip = std::ranges::find(animator->Clips(), Broken, &engine::Clip::name);
    if (clip != animator->Clips().end()) from = clip->length;
  }
  animator->Play(Broken, from);
}

void RateCloseSystem::OnEnable() {
  constexpr int kFirstRatingLevel = 10;
  closeBtn->SetActive(Prefs().GetInt(key::kOpenLevel) != kFirstRatingLevel);
}

}  // namespace glimtor
