// The balls that one effect has caught: the plain ones pop together, then the specials go off in turn.

#include "game/field/ball.h"
#include "game/field/node_list.h"
#include "game/level/mainscript.h"

namespace glimtor {
namespace {

constexpr double kPopSeconds = 0.2;
constexpr double kPauseBeforeSpecials = 0.1;
constexpr float kBatchCameraHold = 2 * mainscript::cameraWaitTimeBase;
constexpr std::size_t kGoodBatch = 7;
constexpr std::size_t kGreatBatch = 9;
constexpr std::size_t kPerfectBatch = 11;

/// False once something else has taken the ball.
bool IsLeft(Node object) {
  if (!object) return false;
  const ball& record = *object->Get<ball>();
  return !record.exploding && !record.falling;
}

}  // namespace

// The combo is raised before scoring, so that CalculateScore multiplies the sum by the new count.
// Balls that are already exploding or falling still count in the sum, since IsLeft is first asked
// in PopBatch.
Task mainscript::DestroyCor(Node hitBall, std::vector<Node> b) {
  StartCameraTimer(kBatchCameraHold);
  ball& source = *hitBall->Get<ball>();
  source.isHittable = false;
  std::vector<Node> batch;
  addFromList(b, batch);
  std::erase(batch, Node{});
  // SetComboCount clears comboActive, so a later batch raises the combo again only if the flag has
  // been set anew.
  if (!batch.empty() && comboActive) SetComboCount(ComboCount() + 1);
  bounceCounter = 0;

  int sum = 0;
  for (const Node object : batch) {
    const bool paysMore = source.fireBall || source.colorBall || object->Get<ball>()->Is(BallColor::wood);
    sum += paysMore ? specialBallScore : explodingBallScore;
  }
  Praise(b.size());
  CalculateScore(sum, source.Position());
  co_await PopBatch(hitBall, std::move(batch));
}

void mainscript::Praise(std::size_t balls) const {
  // Eight balls show perfect1, nine or ten perfect2, and eleven or more perfect3.
  if (balls < kGoodBatch) return;
  (balls >= kPerfectBatch ? perfect3 : balls >= kGreatBatch ? perfect2 : perfect1)->Show();
}

Task mainscript::PopBatch(Node source, std::vector<Node> batch) {
  std::erase(batch, source);
  // Claiming before any wait keeps another batch from taking the same specials while these wait
  // their turn.
  std::vector<Node> specials = ClaimSpecials(batch);
  // A special that another batch has claimed is missing from specials, but it must not pop as a
  // plain ball either, hence the test of the flag.
  std::erase_if(batch, [](Node object) { return !object || object->Get<ball>()->specialObject; });
  co_await NormalBallDestroyCor(std::move(batch));
  co_await Seconds{kPauseBeforeSpecials};
  co_await SpecialBallDestroy(std::move(specials));
}

std::vector<Node> mainscript::ClaimSpecials(const std::vector<Node>& balls) {
  std::vector<Node> claimed;
  for (const Node object : balls) {
    if (!IsLeft(object)) continue;
    ball::CheckAndSetSpecial(object);
    ball& record = *object->Get<ball>();
    if (!record.specialObject || record.isTriggeredSpecialDestroy || record.specialToBeDestroyed) continue;
    record.specialToBeDestroyed = true;
    ListSpecialBall(object);
    claimed.push_back(object);
  }
  return claimed;
}

Task mainscript::NormalBallDestroyCor(std::vector<Node> balls) {
  // A batch of specials alone skips the pop time, so its first one goes off after 0.1 seconds, not
  // 0.3.
  if (balls.empty()) co_return;
  for (const Node object : balls) {
    if (!IsLeft(object)) continue;
    object->Get<ball>()->growUp();
    CalculateScore(explodingBallScore, object->Position());
  }
  co_await Seconds{kPopSeconds};
}

Task mainscript::SpecialBallDestroy(std::vector<Node> b) {
  for (const Node object : b) {
    // Frames pass between the specials, and an earlier one may have taken this one meanwhile.
    if (IsLeft(object)) object->Get<ball>()->SetOff();
    co_await NextFrame{};
  }
}

}  // namespace glimtor
