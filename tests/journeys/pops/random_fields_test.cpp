// Random shots at random fields. GLIMTOR_FIELDS=FIRST:COUNT plays those seeds in place of the usual few.

#include <cstdlib>
#include <map>
#include <set>

#include "engine/core/fault.h"
#include "engine/core/text.h"
#include "engine/render/sprite_renderer.h"
#include "game/common/layers.h"
#include "game/common/tags.h"
#include "game/field/ball.h"
#include "game/field/creator_ball.h"
#include "game/field/draw_line.h"
#include "game/field/grid.h"
#include "game/level/game_play.h"
#include "game/level/mainscript.h"
#include "journeys/pops/random_field.h"
#include "support/in_level.h"

namespace glimtor {
namespace {

// In game seconds, as is the next one: RandomGame::Await converts them by the time scale.
constexpr double kLongestShot = 20;
constexpr double kLongestEnding = 30;
constexpr int kMostShots = 40;

// Throws instead of recording a failure, which ends the game at its first broken promise. The test
// catches it and adds the seed and the field.
void Demand(bool holds, std::string_view promise, Node culprit = {}) {
  if (holds) return;
  const std::string who = culprit ? fmt::format(" ({} at {:.2f}, {:.2f})", culprit->Tag(),
                                                culprit->Position().x, culprit->Position().y)
                                  : "";
  throw DriverError(std::string(promise) + who);
}

bool IsOver() { return GamePlay::Instance->winStarted || GamePlay::GameStatus() == GameState::GameOver; }

/// Sooner than `IsLevelReady`: a quick player shoots while the field still slides, turns and shudders.
/// A press a moment after a pause is taken for one meant for its popup, so the launcher waits that out.
bool CanShoot() {
  // The launcher can be empty for a while, so the ball is checked before it is asked anything.
  const Node loaded = mainscript::Instance->boxCatapult->busy;
  return loaded && loaded->Get<ball>()->CanBeShot() && !mainscript::Instance->IsCameraMoving() &&
         DrawLine::_instance->MayAimNow();
}

// False for an empty node as well, so it can be asked about balls that are gone.
bool IsInField(Node object) { return object && object->Layer() == layer::kBall; }

/// Knows nothing of the game's own search: it walks the grid.
void DemandThatAllHang(std::map<hex::Cell, Node> loose) {
  // The cells still to be visited, starting with what holds itself up. The map is passed by value
  // because each ball reached is erased from it; whatever is left at the end hangs on nothing.
  std::vector<hex::Cell> held;
  for (const auto& [cell, object] : loose) {
    // Bombs are told by their tag first, so that only other tags are looked up by name, which must
    // succeed.
    const BallColor kind =
        object->Get<ball>()->TagHas("Bomb") ? BallColor::Bomb : *BallColorNamed(object->Tag());
    // In the round modes the centre piece carries the field, in the others the top row does. Keys
    // and fixed balls hold in both.
    const bool isRoot = IsRoundMode(LevelData::mode) ? IsCentrePiece(kind) : cell.row == 0;
    if (isRoot || IsKey(kind) || IsFixedBall(kind)) held.push_back(cell);
  }
  while (!held.empty()) {
    const hex::Cell cell = held.back();
    held.pop_back();
    // Erasing succeeds only on the first visit to a cell with a ball, so neighbours are added once
    // per ball, empty cells lead nowhere, and the walk ends.
    if (loose.erase(cell)) std::ranges::copy(hex::Neighbours(cell), std::back_inserter(held));
  }
  if (!loose.empty()) Demand(false, "no ball hangs in the air", loose.begin()->second);
}

void DemandSoundField() {
  std::map<hex::Cell, Node> cells;
  for (const Node object : mainscript::Instance->Balls->Children()) {
    const ball& one = *object->Get<ball>();
    Demand(IsInField(object) && object->Opacity() == 1, "no ghost is left in the field", object);
    Demand(!one.specialToBeDestroyed && !one.isTriggeredToDestroy, "no ball is left half popped", object);
    // Here the ball names its cell and the cell must name the same ball; the loop over the squares
    // below asks the other way round.
    Demand(one.mesh && one.mesh->Get<Grid>()->Busy() == object, "each ball is held by its cell", object);
    Demand(Distance(one.RestPosition(), one.mesh->Position()) < 0.01f, "each ball lies on its cell", object);
    // Emplacing fails when the cell is already taken, which is how two balls in one place are
    // found.
    Demand(cells.emplace(one.mesh->Get<Grid>()->Cell(), object).second, "no two balls share a cell", object);
  }
  for (const Node square : creatorBall::Instance->squares) {
    const Node held = square->Get<Grid>()->Busy();
    Demand(!held || IsInField(held), "no cell holds a ball that has left", held);
  }
  DemandThatAllHang(std::move(cells));
}

class RandomGame {
 public:
  // The members are set up in the order of their declaration: the dice before the rows, which draw
  // from them, and the rows before the player, who needs them. The remainder of the seed picks the
  // mode, so seeds in a row go through the modes in turn.
  explicit RandomGame(int seed)
      : dice_(seed),
        mode_(static_cast<ModeGame>(seed % kModeNames.size())),
        rows_(RandomField(mode_, dice_)),
        player_(rows_, {.mode = mode_, .shots = 25, .phone = {.seed = static_cast<std::uint64_t>(seed)}}) {
    // Gathered before the first shot, as a goal that has left is no longer among the field's
    // balls.
    for (const auto& [cell, object] : FieldBalls()) {
      if (object->Get<ball>()->isTarget) goals_.push_back(object);
    }
    // Zero and below plant nothing, so fields without a bomb are common.
    for (int bombs = dice_.Between(-3, 3); bombs > 0; --bombs) PlantBomb();
    mainscript::Instance->arcadeMode = CountsGoalItems(mode_) && seed % 3 == 0;
    // Longer and shorter frames, as on a slow and on a fast phone.
    Clock().SetTimeScale(dice_.Pick(std::array{1.f, 1.f, 1.f, 0.5f, 2.f, 5.f}));
  }

  void Play() {
    // Each wait also ends when the game is over, since no launcher gets ready after that and the
    // wait would time out.
    for (; shots < kMostShots && !IsOver(); ++shots) {
      Shoot();
      if (dice_.Chance(0.08f)) PauseInMidShot();
      Await("the launcher", [] { return CanShoot() || IsOver(); }, kLongestShot);
      // The launcher is ready at this point, so the shot must be fully settled: no half popped or
      // hanging ball may remain.
      if (!IsOver()) Inspect();
      if (dice_.Chance(0.1f) && !IsOver()) mainscript::Instance->ChangeBoost();
      // Half of the shots come as early as the launcher allows, the others once the level is
      // wholly at rest.
      const auto isReady = dice_.Chance(0.5f) ? CanShoot : IsLevelReady;
      Await("the next shot", [=] { return isReady() || IsOver(); }, kLongestShot);
      Demand(Faults().empty(), "the engine records no fault");
    }
    if (GamePlay::Instance->winStarted) SeeWinOut();
  }

  std::string Describe() const {
    return fmt::format("{}, shot {}:\n{}", NameOf(mode_), shots, Join(rows_, "\n"));
  }

  int shots = 0;

 private:
  void Await(std::string_view what, const std::function<bool()>& condition, double gameSeconds) {
    // The limit is turned into the driver's time: 20 game seconds are 4 at a scale of 5, and 40 at
    // a scale of 0.5.
    player_.Await(what, condition, gameSeconds / Clock().TimeScale());
  }

  void PauseInMidShot() {
    player_.Wait(dice_.Between(0.f, 0.7f));
    // The shot may have ended the level in the meantime, and then there is nothing to pause.
    if (!GamePlay::IsPlaying()) return;
    player_.Escape();
    player_.Wait(dice_.Between(0.5f, 3.f));
    // The second press closes the popup, and is made only if the popup is there.
    if (player_.Sees("Canvas/Quit")) player_.Escape();
  }

  /// As the boosters at a level's start do.
  void PlantBomb() {
    const Node object = dice_.Pick(FieldBalls()).object;
    // Only plain balls are turned into bombs. A tag with no colour counts as a bomb here, so the
    // same ball is not changed twice.
    if (!IsPlainColor(BallColorNamed(object->Tag()).value_or(BallColor::Bomb))) return;
    object->SetTag(dice_.Pick(std::array{tag::kBomb1, tag::kBomb2, tag::kBomb3}));
    object->Get<ball>()->sprite->SetSprite("");
  }

  void Shoot() {
    if (IsOver()) return;
    const Node shot = player_.Loaded();
    if (dice_.Chance(0.12f) && shot->Tag() != tag::kBall) {
      shot->Get<ball>()->SetBoost(dice_.Chance(0.5f) ? BoostType::FireBallBoost : BoostType::ColorBallBoost);
    }
    // Half of the shots stay within 35 degrees of straight up; the others may go as flat as the
    // launcher can aim.
    const float spread = dice_.Chance(0.5f) ? 35 : 90 - kLowestAim;
    player_.Shoot(AimPoint(90 + dice_.Between(-spread, spread)));
    // In arcade mode the launcher may be held back, in which case the ball is allowed to stay.
    const bool heldByDrop = mainscript::Instance->arcadeMode && !mainscript::Instance->IsReadyToThrow();
    // A shot is recognised by the loaded ball: if it is still the same one, nothing was fired.
    Demand(player_.Loaded() != shot || IsOver() || heldByDrop, "a ready launcher shoots");
  }

  int GoalsGone() const { return static_cast<int>(goals_.size() - std::ranges::count_if(goals_, IsInField)); }

  void Inspect() const {
    DemandSoundField();
    const int counted = mainscript::Instance->TargetCounter;
    // The game's own count is compared with the goals that have really left the field, so one
    // counted twice or missed shows up after the very shot.
    Demand(counted == GoalsGone(), fmt::format("{} goals gone, {} counted", GoalsGone(), counted));
  }

  void SeeWinOut() {
    const mainscript& level = *mainscript::Instance;
    // The round modes are won by freeing the centre, so there the number of goals proves nothing.
    Demand(IsRoundMode(mode_) || GoalsGone() >= level.GoalCount(), "a win is earned");
    // The score is stored with the win; the banner follows the bonus shots and the field's fall.
    const auto isStored = [this] {
      return Prefs().GetInt(fmt::format("Score{}", LevelSetup().number)) > 0 &&
             player_.Sees("Canvas/LevelCleared");
    };
    Await("the score to be stored and the banner", isStored, kLongestEnding);
    // By now the rest of the field has come down too, so the count must equal all the goals there
    // were at the start, not just those needed.
    Demand(IsRoundMode(mode_) || level.TargetCounter == static_cast<int>(goals_.size()),
           "every goal counts once");
    // The culprit is worked out even when the check holds, so the first child is taken only if
    // there is one.
    Demand(level.Balls->Children().empty(), "a win empties the field",
           level.Balls->Children().empty() ? Node{} : level.Balls->Children()[0]);
    for (const Node object : AllOnLayer(layer::kFallingBall)) {
      Demand(object->Get<ball>()->flying, "every ball has paid before the score is stored", object);
    }
  }

  Generator dice_;
  ModeGame mode_;
  std::vector<std::string> rows_;
  InLevel player_;
  std::vector<Node> goals_;
};

TEST(RandomFields, AlwaysSettleIntoASoundField) {
  int first = 0;
  int count = 20;
  // Both numbers are optional: "7" alone plays 20 seeds from 7 on, and "7:1" repeats just that
  // field.
  if (const char* range = std::getenv("GLIMTOR_FIELDS")) std::sscanf(range, "%d:%d", &first, &count);

  int shots = 0;
  for (int seed = first; seed < first + count; ++seed) {
    SCOPED_TRACE(fmt::format("seed {}", seed));
    RandomGame game(seed);
    try {
      game.Play();
    } catch (const DriverError& error) {
      // A failure is noted with its field and shot, and the next seed is still played.
      ADD_FAILURE() << error.what() << "\n" << game.Describe();
    }
    shots += game.shots;
  }
  fmt::print("{} shots at {} fields\n", shots, count);
}

}  // namespace
}  // namespace glimtor
