// Goal items on their way to the counter, kittens on their parachutes and tokens bound for the box.

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "game/common/sounds.h"
#include "game/common/tags.h"
#include "game/field/ball.h"
#include "game/field/find_corner.h"
#include "game/field/level_data.h"
#include "game/field/object_pooling.h"
#include "game/level/game_play.h"
#include "game/level/goal_flight.h"
#include "game/level/mainscript.h"

namespace glimtor {
namespace {

constexpr float kLongestJumpDelay = 0.3f;
constexpr float kParachuteSeconds = 4.2f;
constexpr float kSlowestParachute = 0.85f;
constexpr float kFastestParachute = 1.15f;
constexpr float kTokenSeconds = 2.2f;

/// The template of the item's flying copy; empty for an item of no known kind.
std::string_view CopyOf(const ball& item, const mainscript& level) {
  if (item.TagHas(tag::family::kFixedBall)) return level.targetFixedBall;
  if (item.TagHas(tag::family::kKey)) return level.targetKey;
  if (item.TagHas(tag::family::kGiantBall)) return level.targetHexagon;
  if (item.TagHas(tag::family::kAnimal)) return level.targetFirstAnimal;
  return {};
}

// The view in resting is read again after the flight, so its text must outlive the task; the
// callers here pass literals.
Task FlyTokenToBox(Vec2 from, std::string_view prefab, std::string_view resting) {
  const Node kitten = Require("Box/BoxFront/LumoBaby");
  const Node shelf = Require("Box/FrontObjects/Anim");
  kitten->Child("LumoBaby")->Get<Animator>()->SetTrigger("LookMod");
  const Node token = Instantiate(prefab, {.position = from, .parent = Require("Canvas")});
  co_await FlyToGoal(token, shelf->Child(resting), {.seconds = kTokenSeconds});

  // The resting piece is also the target of the flight, so it is shown only on arrival.
  shelf->Child(resting)->Show();
  shelf->Get<Animator>()->SetTrigger("Idle");
  kitten->FindInChildren<ObjectPoolingElement>()->StartIdling();
}

void Land(Node kitten) {
  kitten->Child("LumoBaby")->Get<Animator>()->SetTrigger("Hit");
  ObjectPoolingElement& element = *kitten->Get<ObjectPoolingElement>();
  element.Run(element.MakeRoomWhenAsked());
  if (element.isGonnaJumpOut) return;
  // The status is read on landing because the game may have been won during the seconds in the
  // air.
  if (GamePlay::GameStatus() == GameState::Win) {
    element.StartWinAnim();
  } else {
    element.StartIdling();
  }
}

}  // namespace

Task mainscript::FlyToTarget(Node targetObject) {
  ball& item = *targetObject->Get<ball>();
  // A second call for the same item must not count it again.
  if (item.flying) co_return;
  item.flying = true;
  // ClaimSpecials passes over an item with this flag, and CheckSpecialListDestroy needs it to let
  // the item go.
  item.isTriggeredSpecialDestroy = true;
  if (!item.falling) {
    item.LeaveField();
    ListSpecialBall(targetObject);
  }
  // The goal counts before the flight, and even for an item of no known kind, which then gets no
  // score and no flying copy.
  if (TargetCounter < TotalTargets) ++TargetCounter;

  const std::string_view prefab = CopyOf(item, *this);
  if (prefab.empty()) co_return;
  const Vec2 from = item.Position();
  CalculateScore(gameModeScore, from);
  item.Burst();
  // Only the picture goes here; an item that was listed above is removed by the drain.
  targetObject->SetOpacity(0);
  if (LevelData::mode == ModeGame::Animals) Run(RandomFlyTarget(from, ParticleType::babyFox));
  co_await FlyToGoal(Instantiate(prefab, {.position = from, .parent = Require("Canvas")}), GoalIcon());
  PlaySound(sfx::star);
}

int mainscript::NextLandingSlot() {
  // One more than there are slots, as a remainder of zero stands for no slot. If there were five
  // slots, the round would be six: counts 1 to 5 give slots 1 to 5, 6 is skipped, and 7 gives slot
  // 1.
  constexpr int kRound = FindCorner::kSlots + 1;
  if (++BabyFoxFallCounter % kRound == 0) ++BabyFoxFallCounter;
  return BabyFoxFallCounter % kRound;
}

Task mainscript::RandomFlyTarget(Vec2 targetPosition, ParticleType particleType) {
  co_await Seconds{LookRandom().Between(0.f, kLongestJumpDelay)};
  const Node kitten = _ObjectPooling::Instance->BallExplParticleFunction(targetPosition, particleType);
  kitten->Child("LumoBaby")->Get<Animator>()->SetTrigger("Parachute");
  kitten->Child("LumoBaby/parachute")->Show();
  PlaySound(sfx::meow);

  // Taken after the random delay, so slots go out in the order of the jumps. They count from one,
  // the landing zone from zero.
  const int slot = NextLandingSlot();
  const Vec2 spot = FindCorner::Instance->ReturnPositionInLandingZone(slot - 1);
  FindCorner::Instance->AddBabyAnimalToArray(slot - 1, kitten);
  kitten->SetSortingOrder(kitten->Parent()->EffectiveSorting().order + slot);

  // About 3.7 seconds at the fastest and 4.9 at the slowest.
  const float seconds = kParachuteSeconds / LookRandom().Between(kSlowestParachute, kFastestParachute);
  co_await TweenPosition(kitten, spot, {.seconds = seconds, .ease = Ease::kSmooth});
  Land(kitten);
}

Task mainscript::MilkFlyToBox() {
  // The centre is looked up by its tag, so CenterTargetControl starts this before it makes the
  // piece vanish.
  const Node centre = FindWithTag(NameOf(BallColor::centerball));
  co_await FlyTokenToBox(centre->Position(), "Prefabs/TargetStarMilk", "Milk");
}

Task mainscript::RatFlyToBox(Node goalBall) {
  co_await FlyTokenToBox(goalBall->Position(), "Prefabs/TargetStarRat", "Rat");
}

}  // namespace glimtor
