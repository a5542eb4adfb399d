/*
 * Each flight is a pair of curves for x and y, which `Follow` samples as progress runs from 0 to
 * 1. The behaviours differ in their path, their speed and what comes after: two destroy their
 * object, while the third adds a shot.
 */
#include "game/level/smooth_move.h"

#include "engine/animation/curve.h"
#include "engine/animation/tween.h"
#include "game/field/level_data.h"

namespace glimtor {
namespace {

// In a flight's progress, from 0 to 1: it rests at its end for the second half.
constexpr float kBend = 0.2f;
constexpr float kArrival = 0.5f;
constexpr float kDip = 4;
constexpr Vec2 kBesideTarget{0.35f, 0.3f};

struct Path {
  Curve x;
  Curve y;
};

Path Swoop(Vec2 from, Vec2 to) {
  // From (0, 0) to (2, 6), y is -4 at progress 0.2, and the object is at (2, 6) from 0.5 on.
  return {{{0, from.x}, {kArrival, to.x}}, {{0, from.y}, {kBend, from.y - kDip}, {kArrival, to.y}}};
}

/// `bringsShots`: the banner that says that there are none has no business staying.
Task Follow(Node object, Path path, float speed, bool bringsShots) {
  const Node banner = bringsShots ? FindInCanvas("OutOfMoves") : Node{};
  // Speed is the inverse of the duration: 0.5 takes 2 seconds, of which the object moves for the
  // first.
  co_await Animate(1 / speed, Ease::kLinear, [=](float progress) {
    object->SetPosition({path.x.At(progress), path.y.At(progress)});
    // Repeated on every step, so that a banner shown during the flight goes away as well.
    if (banner) banner->Hide();
  });
}

}  // namespace

Task SmoothMove1::Move() {
  co_await Follow(Self(), Swoop(Self()->Position(), targetPos), LookRandom().Between(0.4f, 0.6f), false);
  Self()->Destroy();
}

Task SmoothMove2::Move() {
  if (const Node parent = Self()->Parent()) parent->SetParent(Require("-Meshes"));
  const Path path = Swoop(Self()->Position(), targetPos + kBesideTarget);
  co_await Follow(Self(), path, LookRandom().Between(0.8f, 1.2f), true);
  Self()->Destroy();
}

Task SmoothMove3::StartMove() {
  constexpr float kSpeed = 0.6f;
  const Vec2 from = Self()->Position();
  const Vec2 arrow = Require("CanvasMoves/arrow")->Position();
  const Vec2 to = arrow + kBesideTarget;
  const Path path{{{0, from.x}, {kBend, arrow.x}, {kArrival, to.x}},
                  {{0, from.y}, {kBend, arrow.y}, {kArrival, to.y}}};
  co_await Follow(Self(), path, kSpeed, true);
  co_await Seconds{0.1};
  // The shot counts only after the flight of about 1.67 seconds and the short rest, not when the
  // object sets off.
  LevelData::AddShots(1);
}

void TargetDestroy::OnEnable() { Self()->Destroy(1); }

void DestroyBombPrefab::Start() { After(0.2, &DestroyBombPrefab::dstry); }

}  // namespace glimtor
