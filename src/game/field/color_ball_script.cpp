/*
 * Gives a ball its look for its kind: a sprite, for some kinds a template as a child, and for
 * obstacles another collider. `SetColor` is the entry, and recolouring goes through it again.
 * Clips play through an animator that is added on first use, and shaking balls repeat theirs in a
 * task of their own.
 */
#include "game/field/color_ball_script.h"

#include <span>

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "game/field/ball.h"
#include "game/field/grid.h"
#include "game/field/level_data.h"
#include "game/level/mainscript.h"

namespace glimtor {
namespace {

using enum BallColor;

constexpr float kOutOfSight = -16;
constexpr Vec2 kObstacleSize{0.667308f, 0.5f};
constexpr float kObstacleTilt = 60.361618f;
constexpr float kObstacleLookScale = 0.6f;
constexpr Vec2 kChameleonOffset{0, -0.51f};
constexpr float kCentreLookDelay = 0.1f;
/// The middle of the grid: a centre ball there is the milk, anywhere else the windmill.
constexpr std::string_view kMilkCell = "box(Clone)116";

struct Look {
  BallColor kind;
  std::string_view name;
};

constexpr Look kSprites[] = {
    {blue, "balls/blue"},
    {green, "balls/green"},
    {red, "balls/red"},
    {violet, "balls/violet"},
    {yellow, "balls/yellow"},
    {cloud, "balls/cloud"},
    {light, "balls/light"},
    {black_hole, "balls/black-hole"},
    {ice, "balls/ice"},
    {wood, "balls/wood"},
    {wood2, "balls/wood-cracked"},
    {keyred, "balls/key-red"},
    {keyblue, "balls/key-blue"},
    {keygreen, "balls/key-green"},
    {keyviolet, "balls/key-violet"},
    {keyyellow, "balls/key-yellow"},
    {FixedBallblue, "balls/fixed-blue"},
    {FixedBallgreen, "balls/fixed-green"},
    {FixedBallviolet, "balls/fixed-violet"},
    {FixedBallred, "balls/fixed-red"},
    {FixedBallyellow, "balls/fixed-yellow"},
    {ulline, "balls/line-up-left"},
    {urline, "balls/line-up-right"},
    {lline, "balls/line-left"},
    {rline, "balls/line-right"},
    {dlline, "balls/line-down-left"},
    {drline, "balls/line-down-right"},
    {extra2Ball, "balls/plus-2"},
    {detract3Ball, "balls/minus-3"},
    {detract2Ball, "balls/minus-2"},
    {detract1Ball, "balls/minus-1"},
    {Bomb, "balls/bomb"},
};

/// The kinds that show a template in place of a sprite.
constexpr Look kTemplates[] = {
    {animal, "Prefabs/LumoBabyBubble"},       {animalMed, "Prefabs/LumoBabyBubble"},
    {animalLarge, "Prefabs/LumoBabyBubble"},  {ball_nimal, "Particles/BallsPlus"},
    {GiantBallBlue, "Prefabs/BlueChick"},     {GiantBallRed, "Prefabs/RedChick"},
    {GiantBallGreen, "Prefabs/GreenChick"},   {GiantBallYellow, "Prefabs/YellowChick"},
    {GiantBallViolet, "Prefabs/PurpleChick"}, {ivy, "Prefabs/HoneyBall"},
};

// Gives an empty name for a kind that the table lacks; `SetColor` tests for that before it adds a
// template.
std::string_view LookOf(std::span<const Look> table, BallColor kind) {
  const auto found = std::ranges::find(table, kind, &Look::kind);
  return found == table.end() ? "" : found->name;
}

// The kinds whose tag `SetColor` writes. Others keep the tag they have, so a caller that changes
// such a ball has to set it, as `ball::Crack` does for cracked wood.
bool OwnsTag(BallColor kind) {
  return IsPlainColor(kind) || IsDetractBall(kind) || kind == extra2Ball || kind == ball_nimal ||
         kind == cloud || kind == black_hole;
}

// The left and right mushrooms lean by the same angle in opposite directions, the vertical one
// stands at 90 degrees, and other obstacles lie flat.
float TiltOf(BallColor obstacle) {
  if (obstacle == mushroomObstacleLeft) return -kObstacleTilt;
  if (obstacle == mushroomObstacleRight) return kObstacleTilt;
  return obstacle == mushroomObstacleVertical ? 90 : 0;
}

}  // namespace

std::string_view ColorBallScript::SpriteOf(BallColor kind) {
  return IsEatBall(kind) ? "balls/eater-closed" : LookOf(kSprites, kind);
}

void ColorBallScript::SetColor(BallColor kind) {
  // Stored before the early returns, so `mainColor` tells the kind asked for even when no look is
  // set.
  mainColor = kind;
  if (kind == BallColor::random || !IsKnown(kind)) return;
  // Centre pieces have their own set-up and skip the tag, template and animation steps below.
  if (IsCentrePiece(kind)) return SetUpCentre(kind);
  Self()->Get<SpriteRenderer>()->SetSprite(SpriteOf(kind));
  if (OwnsTag(kind)) Self()->SetTag(NameOf(kind));
  if (const std::string_view path = LookOf(kTemplates, kind); !path.empty()) AddLook(path);
  if (IsMushroom(kind)) SetUpObstacle(kind);
  // Starts an endless shake with pauses of 1 to 20 seconds.
  if (IsKey(kind)) Run(ShakeAnimationPlayRandomly(1, 20));
  if (kind == black_hole) Play("rotate_black_hole");
}

Node ColorBallScript::AddLook(std::string_view path) { return Instantiate(path, {.parent = Self()}); }

void ColorBallScript::SetUpCentre(BallColor kind) {
  // The look is added as a child, so a second `SetColor` must not come through here and stack
  // another on top.
  if (!std::exchange(oneTime, false)) return;
  // The cage is drawn over the ball as it is.
  if (kind != Cage) Self()->Get<SpriteRenderer>()->SetSprite("");
  // Delayed because `setegg` reads the name of the ball's cell, which must be set by then.
  if (kind == centerball) After(kCentreLookDelay, &ColorBallScript::setegg);
  if (kind == Cage) AddLook("Prefabs/Cage");
  if (kind == Chameleon) AddLook("Prefabs/Chameleon")->SetLocalPosition(kChameleonOffset);
}

void ColorBallScript::setegg() {
  AddLook(Self()->Get<ball>()->mesh->Name() == kMilkCell ? "Prefabs/Chicken" : "Prefabs/WindMill");
}

void ColorBallScript::SetUpObstacle(BallColor kind) {
  AddLook("Prefabs/Obstacle")->SetLocalScale(kObstacleLookScale);
  Self()->SetLocalRotation(TiltOf(kind));
  ball& obstacle = *Self()->Get<ball>();
  // The round collider gives way to a flat box that turns with the ball's tilt.
  obstacle.circle->SetEnabled(false);
  obstacle.box->SetSize(kObstacleSize);
  obstacle.box->SetEnabled(true);
  // Together with the mushroom case in `ball::OnCollisionEnter`, this keeps a shot from landing on
  // the obstacle.
  obstacle.isHittable = false;
}

void ColorBallScript::ShowFish() { Self()->Get<ball>()->badge = AddLook("Prefabs/FishBadge"); }

void ColorBallScript::ChangeWood() {
  // Pays for the crack itself, which is why `PopPlain` scores 0 for whole wood.
  mainscript::Instance->CalculateScore(mainscript::Instance->specialBallScore, Self()->Position());
  // Changes the picture only; `mainColor` stays as it was, and the caller sets the tag.
  Self()->Get<SpriteRenderer>()->SetSprite(SpriteOf(wood2));
  Run(ShakeAnimationPlayRandomly(1, 7));
}

void ColorBallScript::ChangeRandomColor() {
  // Refreshes the colours first, so the pick is made from those now in the game.
  mainscript::Instance->GetColorsInGame();
  if (!mainscript::colorsDict->empty()) {
    SetColor(Random().Pick(*mainscript::colorsDict));
  } else {
    // With no colour left there, the ball takes the kind waiting in the second box. If that box is
    // empty too, one of the level's own colours is picked.
    const Node next = mainscript::Instance->boxSecond->busy;
    SetColor(next ? next->Get<ColorBallScript>()->mainColor : Random().Pick(*LevelData::colorsDict));
  }
  // Stops a clip that the ball was playing as its former kind.
  if (const Ref<Animator> animator = Self()->Find<Animator>()) animator->Stop();
}

// Most balls never move by themselves, so only those that do get an animator.
void ColorBallScript::Play(std::string_view clip) {
  const Ref<Animator> animator = Self()->Find<Animator>();
  (animator ? animator : Self()->Add<Animator>(*clips))->Play(clip);
}

// It lets whatever else plays on the ball, its own shake too, run to its end first.
Task ColorBallScript::ShakeAnimationPlayRandomly(float shortestPause, float longestPause) {
  for (;;) {
    while (IsAnimating()) co_await NextFrame{};
    // Drawn from `LookRandom`, apart from the `Random` that picks colours. The pause starts after
    // the last clip has ended, so two shakes do not overlap.
    co_await Seconds{LookRandom().Between(shortestPause, longestPause)};
    Play("IdleShake_anim");
  }
}

bool ColorBallScript::IsAnimating() const {
  // Looks for an animator without adding one, so asking leaves a still ball as it is.
  const Ref<Animator> animator = Self()->Find<Animator>();
  return animator && animator->IsPlaying();
}

void ColorBallScript::Update() {
  // Only a ball without a parent is removed, once it is at -16 or lower. One that hangs in the
  // field is kept however low the field reaches.
  if (!Self()->Parent() && Self()->Position().y <= kOutOfSight) Self()->Destroy();
}

}  // namespace glimtor
