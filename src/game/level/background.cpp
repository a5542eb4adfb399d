/*
 * Picks the level's picture once at the start and keeps it for SkyColor, and hides balls while
 * they are inside a trigger zone.
 */
#include "game/level/background.h"

#include <algorithm>

#include "engine/render/sprite_renderer.h"
#include "game/common/saved_game.h"
#include "game/field/ball.h"

namespace glimtor {

void Background::Start() {
  // Counts from zero: with 3 pictures, games 1 and 4 both get the first. The max keeps a number of
  // 0 from wrapping round as unsigned.
  const auto game = static_cast<std::size_t>(std::max(RewardGameNumber() - 1, 0));
  shown_ = InRewardGame() ? rewardPictures[game % rewardPictures.size()] : LookRandom().Pick(pictures);
  Self()->Get<SpriteRenderer>()->SetSprite(shown_.sprite);
}

void optimization::OnEnable() { Self()->Get<BoxCollider>()->SetTrigger(true); }

void optimization::OnTriggerEnter(Collider& other) {
  if (const auto record = other.Self()->Find<ball>()) record->sprite->SetEnabled(false);
}

void optimization::OnTriggerExit(Collider& other) {
  // A ball destroyed inside the zone stays hidden.
  if (const auto record = other.Self()->Find<ball>()) record->sprite->SetEnabled(!record->destroyed);
}

}  // namespace glimtor
