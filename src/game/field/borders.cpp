#include "game/field/borders.h"

#include "engine/physics/collider.h"
#include "game/common/layers.h"
#include "game/common/sounds.h"
#include "game/field/level_data.h"

namespace glimtor {
namespace {

/// Falling balls come by the dozen.
constexpr float kFallingVolume = 0.3f;

}  // namespace

void GameBorder::OnCollisionEnter(Collider& other) {
  PlaySound(sfx::gameBorder, other.Self()->Layer() == layer::kFallingBall ? kFallingVolume : 1);
}

void TopBorderChange::Start() { Border[IsRoundMode(LevelData::mode) ? 0 : 1]->Show(); }

}  // namespace glimtor
