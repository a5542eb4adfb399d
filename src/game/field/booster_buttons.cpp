/*
 * Takes a used booster out of the saved stock, has the balls reload their boosts, and turns the
 * parts of the other booster buttons white.
 */
#include "game/field/booster_buttons.h"

#include "engine/render/visual.h"
#include "game/field/ball.h"

namespace glimtor {
namespace {

void ShowNormal(std::string_view buttonName) {
  const Node button = InCanvas(buttonName);
  for (const std::string_view name : {"image", "image1", "image2", "ball2", "Image", "Count"}) {
    const Node part = button->FindChild(name);
    if (!part) continue;
    for (const Ref<Visual>& visual : part->AllInChildren<Visual>()) visual->color = kWhite;
  }
}

}  // namespace

void SpendShotBooster(BoostType spent) {
  // Stops at 0, so an empty stock does not go negative.
  Prefs().SetInt(NameOf(spent), std::max(Prefs().GetInt(NameOf(spent)) - 1, 0));
  ball::ReloadBoosts();
  ShowNormal("5BallsBoost");
  ShowNormal(NameOf(spent == BoostType::ColorBallBoost ? BoostType::FireBallBoost : BoostType::ColorBallBoost));
}

}  // namespace glimtor
