/*
 * Checks that a cage is added on top of a ball's own sprite and that a key's idle shake gives way
 * to other clips.
 */
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "game/field/color_ball_script.h"
#include "support/in_level.h"

namespace glimtor {
namespace {

TEST(Looks, ACageComesOverTheSpriteThatTheBallHad) {
  InLevel player({"3 1"});
  const Node ball = player.BallAt(0, 0);
  ball->Get<ColorBallScript>()->SetColor(BallColor::Cage);
  EXPECT_EQ(ball->Get<SpriteRenderer>()->Sprite(), "balls/red");
  EXPECT_TRUE(ball->FindChild("Cage(Clone)"));
}

TEST(Looks, AKeyShakesOnlyWhileNothingElsePlaysOnIt) {
  InLevel player({"25 1"});
  const Node key = player.BallAt(0, 0);
  // Gives an empty string when there is no animator or it stands still, so both count as nothing
  // playing.
  const auto clip = [&] {
    const Ref<Animator> animator = key->Find<Animator>();
    return animator && animator->IsPlaying() ? std::string(animator->ClipName()) : std::string();
  };
  player.Await("the first shake", [&] { return clip() == "IdleShake_anim"; }, 21);
  key->Get<ColorBallScript>()->Play("mushroom_idle");
  // A shake is due within 21 seconds, so 25 are enough for one to break in if it could.
  player.Wait(25);
  EXPECT_EQ(clip(), "mushroom_idle");
  key->Find<Animator>()->Stop();
  player.Await("the shake once that ends", [&] { return clip() == "IdleShake_anim"; }, 21);
}

}  // namespace
}  // namespace glimtor
