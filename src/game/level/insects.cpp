/*
 * Runs the bees and butterflies that cross a level. A bee picks its look from the combo as it
 * wakes, claims an empty slot, hops there and turns solid; from then on each ball that strikes it
 * earns points and makes it recoil, and a queen also drops a new ball. A butterfly gets its side
 * from its creator, derives a straight path from it in `Start`, and follows that path by the clock
 * until it leaves the screen or is touched.
 */
#include "game/level/insects.h"

#include <cmath>

#include "engine/animation/curve.h"
#include "engine/animation/tween.h"
#include "game/common/sounds.h"
#include "game/field/ball.h"
#include "game/field/creator_ball.h"
#include "game/level/figures.h"
#include "game/level/mainscript.h"

namespace glimtor {
namespace {

constexpr float kHopHeight = 3;
constexpr float kRecoilReach = 0.5f;
constexpr float kRecoilSeconds = 0.04f;
constexpr Vec2 kSquashed{1.2f, 0.8f};

constexpr float kEntryX = 3;
constexpr float kExitX = 4;
constexpr float kFlightLength = 18;
constexpr float kArcadeSpeed = 0.3f;

/// Marks a ball that a queen has dropped. It lands on her, so if it brought another the rain would never end.
class QueensBall final : public Component {};

}  // namespace

// A slot is free while it has no child, so a bee occupies one simply by becoming its child in
// `Hop`.
std::vector<Node> Bug::FreeSlots() {
  std::vector<Node> slots = Require("Spiders")->Children();
  std::erase_if(slots, [](Node slot) { return !slot->Children().empty(); });
  return slots;
}

void Bug::Wake() {
  const int combo = mainscript::Instance->ComboCount();
  // Zero is excluded because 0 is divisible by everything and would choose the rarest look. Five
  // is tested before three: a combo of 15 gives `bee3`, 9 gives `bee2` and 4 gives `bee1`.
  const auto every = [combo](int steps) { return combo > 0 && combo % steps == 0; };
  ShowLook(every(5) ? bee3 : every(3) ? bee2 : bee1);
  const std::vector<Node> slots = FreeSlots();
  if (slots.empty()) return Self()->Destroy();
  Run(Hop(Random().Pick(slots)));
}

void Bug::ShowLook(Node look) {
  look_ = look;
  for (const Node bee : {bee1, bee2, bee3}) bee->SetActive(bee == look);
}

// Takes the slot before the first wait, so that a bee waking during the flight finds it occupied.
// The start is measured after the change of parent, which makes the local origin the landing
// point.
Task Bug::Hop(Node slot) {
  Self()->SetParent(slot);
  const Vec2 from = Self()->LocalPosition();
  const Curve x{{0, from.x}, {1, 0}};
  const Curve y{{0, from.y}, {0.5f, from.y + kHopHeight}, {1, 0}};
  // A random rate of 0.4 to 0.6 makes the hop last between about 1.7 and 2.5 seconds.
  co_await Animate(1 / Random().Between(0.4f, 0.6f), Ease::kLinear,
                   [=, this](float t) { Self()->SetLocalPosition({x.At(t), y.At(t)}); });
  Self()->Get<CircleCollider>()->SetTrigger(false);
}

void Bug::OnCollisionEnter(Collider& other) {
  const Ref<ball> striker = other.Self()->Find<ball>();
  if (!striker) return;
  const Vec2 position = Self()->Position();
  striker->SetHitBug1(striker->HitBug1() + 1);
  LogError("Popup Score");
  // The count lives on the ball, so one ball earns more with each strike, whichever bee it hits. A
  // count of 3 at a bee of grade 2 pays 3 * 25 * 3 = 225.
  mainscript::Instance->PopupScore(striker->HitBug1() * score * (color + 1), position);
  // Two recoils at once would both set the position. Stopping one midway leaves no drift, since
  // each pose is reckoned from the slot's centre.
  recoil_.Stop();
  recoil_ = Run(Recoil(Normalized(position - striker->Position())));
  look_->Get<BeeAnim>()->AnimationPlay = true;
  look_->Get<BeeAnim>()->Squash();
  if (color != kQueenGrade || striker->Self()->Find<QueensBall>()) return;
  PlaySound(sfx::combo[5]);
  // Only the look changes. `color` stays at the queen's grade, so her next strike drops a ball as
  // well.
  ShowLook(bee2);
  const Node dropped = creatorBall::Instance->createBall(position + Vec2{0, 1});
  dropped->Add<QueensBall>();
  dropped->Get<ball>()->StartFall();
}

Task Bug::Recoil(Vec2 direction) {
  const auto pose = [=, this](float t) {
    Self()->SetLocalPosition(direction * (kRecoilReach * t));
    Self()->SetLocalScale(Lerp(Vec2{1, 1}, kSquashed, t));
  };
  co_await Animate(kRecoilSeconds, Ease::kLinear, pose);
  co_await Animate(kRecoilSeconds, Ease::kLinear, [pose](float t) { pose(1 - t); });
}

// Needs `revertButterFly` set beforehand. With 1 it starts at x = 3 and aims for x = -15, passing
// -4 and vanishing after 7/18 of the path: about 0.4 seconds, or 1.3 in arcade mode.
void butterfly::Start() {
  const float side = revertButterFly == 1 ? 1 : -1;
  tempPosition = {side * kEntryX, static_cast<float>(LookRandom().Between(-2, 4))};
  targetPrepare = tempPosition - Vec2{side * kFlightLength, 0};
  startTime = Clock().Now();
  Self()->SetLocalScale({side, 1});
  Self()->SetPosition(tempPosition);
}

void butterfly::Update() {
  const float speed = mainscript::Instance->arcadeMode ? kArcadeSpeed : 1;
  Self()->SetPosition(
      Lerp(tempPosition, targetPrepare, static_cast<float>(Clock().Now() - startTime) * speed));
  if (std::abs(Self()->Position().x) > kExitX) Self()->Destroy();
}

void butterfly::OnTriggerEnter(Collider& other) {
  const Ref<ball> shot = other.Self()->Find<ball>();
  if (shot && shot->setTarget) Self()->Destroy();
}

void creatorButterFly::createButterFly(int revertButterFly) {
  Instantiate("Prefabs/Butterfly", {.position = Self()->Position()})->Get<butterfly>()->revertButterFly =
      revertButterFly;
}

}  // namespace glimtor
