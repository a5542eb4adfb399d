/*
 * Puts one dot on its way to the next and dresses it for the current ball and booster.
 */
#include "game/field/line_point.h"

#include "engine/render/sprite_renderer.h"
#include "game/field/draw_line.h"
#include "game/level/boost_variables.h"

namespace glimtor {

void LinePoint::Lay(Vec2 startPoint, Vec2 nextPoint, std::string_view sprite) {
  // At speed 1 and 7.3 seconds the dot is 0.3 past its start; at 7.5 it is back there.
  const auto crept = static_cast<float>(std::fmod(Clock().Now() * speed, DrawLine::kDotSpacing));
  Self()->SetPosition(MoveTowards(startPoint, nextPoint, crept));
  Self()->Show();
  if (dot->Sprite() != sprite) dot->SetSprite(sprite);
  halo->SetEnabled(BoostVariables::AimBoost);
}

}  // namespace glimtor
