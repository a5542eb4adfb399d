// Finding the group of a landed shot's colour, and popping it ring by ring.

#include "engine/physics/queries.h"
#include "game/common/layers.h"
#include "game/common/tags.h"
#include "game/field/ball.h"
#include "game/field/color_ball_script.h"
#include "game/field/grid.h"
#include "game/field/node_list.h"
#include "game/level/mainscript.h"
#include "game/ui/sound_base.h"

namespace glimtor {
namespace {

constexpr float kMatchReach = 0.6f;
constexpr float kNeighbourReach = 0.65f;
constexpr std::size_t kMostNeighbours = 8;
constexpr std::size_t kSmallestGroup = 3;
constexpr float kRingDelay = 0.05f;
constexpr float kRecolourDelay = 0.5f;

// Runs before the search, so that rainbow balls anywhere on the field already carry the shot's
// colour and join the group like ordinary ones.
void LetRainbowsTake(const std::string& colour) {
  for (const Node object : AllOnLayer(layer::kBall)) {
    if (object->Name().find("Rainbow") != std::string::npos) object->SetTag(colour);
  }
}

}  // namespace

std::vector<Node> ball::BallsWithin(float radius) const {
  return OverlapCircle(RestPosition(), radius, MaskOf(layer::kBall));
}

bool ball::IsPinned() const { return TagHas(tag::family::kKey) || TagHas(tag::family::kFixedBall); }
bool ball::IsPriority() const { return TagHas(tag::family::kPriority); }

void ball::checkNearestColor(Node touched) {
  SoundBase::Instance->SetVolumeIfOn(1);
  // The shot is the first member, so a group of 3 is the shot and two balls of its colour.
  std::vector<Node> group{Self()};
  // A booster's tag is no colour, though many tags contain it.
  if (Tag() != tag::kBall) {
    LetRainbowsTake(Tag());
    checkNextNearestColor(group, Tag());
  }
  if (group.size() >= kSmallestGroup) {
    PopGroup(group);
  } else {
    EndShotWithoutMatch(touched);
  }
  mainscript::Instance->dropingDown = false;
  // Reached with or without a match, because special balls beside the shot react to the touch and
  // not to the colour.
  FindLight(Self(), touched);
}

// A flood fill in which `group` is also the visited list: a ball already in it is not entered
// again, which ends the recursion. Pinned and priority balls may be found too, and `PopGroup`
// sorts them out.
void ball::checkNextNearestColor(std::vector<Node>& group, std::string_view colour) const {
  for (const Node object : BallsWithin(kMatchReach)) {
    const Ref<ball> other = object->Get<ball>();
    if (!other->TagHas(colour) || findInArray(group, object)) continue;
    group.push_back(object);
    other->checkNextNearestColor(group, colour);
  }
}

void ball::PopGroup(const std::vector<Node>& group) {
  mainscript& level = *mainscript::Instance;
  for (const Node member : group) {
    const Ref<ball> other = member->Get<ball>();
    if (!other->IsPriority() && !other->IsPinned()) AddOnce(level.toBeDestroyedList, member);
  }
  level.SetComboCount(level.ComboCount() + 1);
  CheckAndSetSpecial(Self());
  if (!specialObject) AddOnce(level.destroyedBallList, Self());
  // The chain starts at the shot without delay and finds its own neighbours; `group` decided that
  // there is a pop and which balls are due.
  Run(TriggerNeighbors(0));
}

void ball::EndShotWithoutMatch(Node touched) {
  mainscript& level = *mainscript::Instance;
  ++level.bounceCounter;
  const Ref<ball> other = touched ? touched->Find<ball>() : nullptr;
  if (other) CheckAndSetSpecial(touched);
  // The combo survives a miss that struck a special ball. After a plain border hit `other` is
  // null, so with an empty special list loose balls are checked and the combo falls to 0.
  if (level.destroyedSpecialBallList.empty() && !(other && other->specialDestroyItem)) {
    level.checkAloneBalls();
    if (!(other && other->specialObject)) level.SetComboCount(0);
  }
  level.SetIsReadyToThrow(true);
}

Task ball::TriggerNeighbors(float delay) {
  (IsPriority() ? priorityNeighbour : isTriggeredToDestroy) = true;
  CheckNeighbors();
  if (delay > 0) co_await Seconds{delay};
  // The ball may have started to fall during the wait; it then leaves the chain unpopped.
  if (falling) co_return;

  // The full ring is listed before the first neighbour runs. With 0.05 s a ring, the shot pops at
  // 0, its neighbours at 0.05 and theirs at 0.10.
  for (const Node neighbour : NeighborList) ListForChain(neighbour);
  mainscript::Instance->WatchPoppedBalls();
  for (const Node neighbour : NeighborList) {
    const Ref<ball> next = neighbour ? neighbour->Get<ball>() : nullptr;
    // Asked again here, since two balls of one ring may share a neighbour and the first has then
    // claimed it.
    if (next && !next->IsReachedByChain()) next->Run(next->TriggerNeighbors(kRingDelay));
  }
  if (!exploding) DestroySingle(Self());
}

void ball::CheckNeighbors() {
  for (const Node object : BallsWithin(kMatchReach)) {
    const Ref<ball> other = object->Get<ball>();
    if (other->IsReachedByChain() || other->colorBall) continue;
    // Asked both ways round, so a ball whose tag holds more than the colour links to a plain one,
    // and the plain one to it.
    if (TagHas(other->Tag()) || other->TagHas(Tag())) AddOnce(NeighborList, object);
  }
}

void ball::ListForChain(Node neighbour) {
  // Another effect may have taken it while this step waited.
  if (!neighbour) return;
  const Ref<ball> other = neighbour->Get<ball>();
  if (other->IsPriority() || other->isTriggeredToDestroy) return;
  // Pinned balls go to the special list instead of the popped one, and leave this ball's flag as
  // it is.
  if (other->IsPinned()) {
    mainscript::Instance->ListSpecialBall(neighbour);
  } else {
    AddOnce(mainscript::Instance->destroyedBallList, neighbour);
    if (!IsPriority()) isTriggeredSpecialDestroy = true;
  }
}

void ball::connectNearBalls() {
  nearBalls = BallsWithin(kNeighbourReach);
  // Whatever the query returns after the eighth is dropped.
  if (nearBalls.size() > kMostNeighbours) nearBalls.resize(kMostNeighbours);
}

void ball::GiantBallFindNeighbours() {
  for (const Node part : BallsWithin(kMatchReach)) {
    // Linked both ways: a part knows its giant, and the giant its parts.
    part->Get<ball>()->giantBall = Self();
    AddOnce(giantBallNeighbours, part);
  }
}

void ball::CheckSameColor() {
  if (mainscript::Instance->CountSameColor()) Run(ChangeSame());
}

Task ball::ChangeSame() {
  co_await Seconds{kRecolourDelay};
  // Read after the wait, so the ball recoloured is the one in the second box by then; an empty box
  // is left alone.
  if (const Node next = mainscript::Instance->boxSecond->Busy())
    next->Get<ColorBallScript>()->ChangeRandomColor();
}

}  // namespace glimtor
