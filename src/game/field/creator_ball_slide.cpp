#include "game/field/ball.h"
#include "game/field/creator_ball.h"
#include "game/field/field_geometry.h"
#include "game/level/game_play.h"
#include "game/level/mainscript.h"

namespace glimtor {
namespace {

/// Where the slide puts the lowest ball.
constexpr float kRestingHeight = 0.2f;
/// While the top border hangs above this, the wall reaches above the screen and every ball counts ...
constexpr float kHangsHigh = 5.0f;
/// ... but for those this low, which add a row below the field.
constexpr float kFarTooLow = -1.3f;
/// Otherwise only the balls below this count, and each adds that row.
constexpr float kTooLow = -0.3f;
/// A wall that comes down stops once its top border is this low.
constexpr float kTopInView = 5.5f;
constexpr float kFirstSlideDelay = 0.1f;
constexpr float kSlideDelay = 0.5f;

struct Measure {
  /// The lowest of the balls that count; none when none does.
  std::optional<float> lowest;
  bool tooLow = false;
};

/// Only balls that are still in the field count: a special that has gone off, or a ball that is popping,
/// stays a child of "-Ball" until the end of the frame, and would hold the wall where it was.
Measure MeasureField(Node parent, float topBorder) {
  Measure measure;
  for (const Node& object : parent->Children()) {
    if (!object->Get<ball>()->InField()) continue;
    const float y = object->Position().y;
    if (!(y > kFarTooLow && topBorder > kHangsHigh)) {
      if (y >= kTooLow) continue;
      measure.tooLow = true;
    }
    if (!measure.lowest || y < *measure.lowest) measure.lowest = y;
  }
  return measure;
}

void ResumeAfterSlide() {
  switch (GamePlay::GameStatus()) {
    case GameState::BlockedGame:
      return GamePlay::SetGameStatus(GameState::PreTutorial);
    case GameState::GameOver:
    case GameState::Win:
    case GameState::GameTutorial:
      return;
    default:
      return GamePlay::SetGameStatus(GameState::Playing);
  }
}

}  // namespace

void creatorBall::MoveLevelUp() { StartSlide(true); }
void creatorBall::MoveLevelDown() { StartSlide(false); }

void creatorBall::StartSlide(bool onStart) {
  MoveLevelUpDownCor.Stop();
  MoveLevelUpDownCor = Run(MoveUpDownCor(onStart));
}

Task creatorBall::MoveUpDownCor(bool onStart) {
  if (onStart) co_await Seconds{kFirstSlideDelay};
  const Measure measure = MeasureField(Meshes, mainscript::Instance->TopBorder->Position().y);
  if (measure.lowest) {
    if (measure.tooLow) AddMesh();
    co_await Seconds{kSlideDelay};
    co_await SlideBy(kRestingHeight - *measure.lowest, onStart);
  }
  ResumeAfterSlide();
  speedUpMoveCor = false;
}

Task creatorBall::SlideBy(float distance, bool onStart) {
  const Vec2 start = meshes->Position();
  const Node topBorder = mainscript::Instance->TopBorder;
  const float deepest = field::kCeiling - topBorder->Position().y;
  // A field that is already in place is left alone, so that the player need not wait for it.
  for (float progress = 0; progress < 1 && std::abs(distance) > 1e-3f;) {
    if (distance < 0 && topBorder->Position().y <= kTopInView) break;
    progress += onStart && !speedUpMoveCor ? DeltaTime() / 2 : DeltaTime();
    meshes->SetPosition(start + Vec2{0, std::max(distance * Clamp01(progress), deepest)});
    co_await NextFrame{};
  }
}

}  // namespace glimtor
