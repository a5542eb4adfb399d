/*
 * Builds a level from rows of cell codes, starts the game in it and shoots by searching for an
 * aim. A shot at a cell or ball goes through `AngleFor`, which tries angles without shooting, then
 * `ShootAtAngle`, which waits until the field is at rest. Rows are converted by `RowShift` on the
 * way in and out, so tests use the map's numbering in each mode.
 */
#include "support/in_level.h"

#include "drive/bot/bot.h"
#include "engine/core/text.h"
#include "game/field/grid.h"
#include "game/field/level_data.h"
#include "game/level/game_play.h"
#include "game/level/mainscript.h"

namespace glimtor {
namespace {

// Exact in binary, which the comparison with == in `AngleFor` leans on when it adds up steps.
constexpr float kAimStep = 0.25f;
constexpr double kLongestShot = 20;

int RowShift() { return IsRoundMode(LevelData::mode) ? hex::kClusterRowShift : 0; }

// Writes five numbers whatever the queue's length: a queue of two is filled up with three times
// `launcher`, and a sixth entry is ignored.
std::string PresetLine(const LevelSetup& setup) {
  std::string line;
  for (std::size_t i = 0; i < 5; ++i) {
    line += fmt::format("{} ", static_cast<int>(i < setup.queue.size() ? setup.queue[i] : setup.launcher));
  }
  return line;
}

std::string CodeOf(const std::string& tag) {
  const std::optional<BallColor> kind = BallColorNamed(tag);
  return kind ? std::to_string(static_cast<int>(*kind)) : tag;
}

}  // namespace

std::string InLevel::LevelText(const std::vector<std::string>& rows, const LevelSetup& setup) {
  return fmt::format("MODE {}\nSIZE 11/70\nLIMIT 0/{}\nCOLOR LIMIT 5\nSTARS {}\n{}\n{}\n",
                     static_cast<int>(setup.mode), setup.shots, setup.stars, PresetLine(setup),
                     Join(rows, "\n"));
}

InLevel::InLevel(const std::vector<std::string>& rows, const LevelSetup& setup) : Player(setup.phone) {
  HasWonLevels(setup.number - 1);
  Overlay(fmt::format("Levels/{}", setup.number), LevelText(rows, setup));
  // Runs after the save is written, so preferences set here hold over those of the save, and
  // before the start, so the game reads them.
  if (setup.prepare) setup.prepare();
  Start(scene::kGame);
  bot::AwaitTurn(*this);
}

float InLevel::AngleFor(const std::function<bool(const ShotPath&)>& wanted) {
  struct Fan {
    int rebounds = 0;
    float first = 0;
    float width = 0;
  };
  std::vector<Fan> fans;
  for (float angle = kLowestAim; angle <= 180 - kLowestAim; angle += kAimStep) {
    const std::optional<ShotPath> path = TraceShot(angle);
    if (!path || !wanted(*path)) continue;
    // Neighbouring angles that fit form one fan. If 40, 40.25, 40.5 and 41 fit, the gap at 40.75
    // gives two fans, of widths 0.5 and 0.
    const bool goesOn = !fans.empty() && fans.back().first + fans.back().width + kAimStep == angle;
    if (!goesOn) fans.push_back({path->rebounds, angle});
    fans.back().width = angle - fans.back().first;
  }
  if (fans.empty()) throw DriverError("no aim leads there");
  // Fewest rebounds first, then the widest fan. Its middle is returned, as far as possible from
  // the angles that miss: 40.25 for the fan from 40 to 40.5.
  const Fan best =
      std::ranges::min(fans, {}, [](const Fan& fan) { return std::pair(fan.rebounds, -fan.width); });
  return best.first + best.width / 2;
}

void InLevel::ShootAtCell(int row, int col) {
  ShootAtAngle(AngleFor([=](const ShotPath& path) { return path.cell == hex::Cell{row + RowShift(), col}; }));
}

void InLevel::ShootAtBall(int row, int col) {
  const Node aimedAt = BallAt(row, col);
  // An empty cell gives an empty node, which must not match a path that touches no ball; so no
  // angle fits and `AngleFor` throws.
  ShootAtAngle(AngleFor([=](const ShotPath& path) { return aimedAt && path.touched == aimedAt; }));
}

void InLevel::ShootAtAngle(float degrees) {
  const Node shot = Loaded();
  Shoot(AimPoint(degrees));
  // The same ball still in the catapult means that the tap fired nothing, and waiting for rest
  // would then succeed at once.
  if (Loaded() == shot) throw DriverError("the launcher did not shoot");
  AwaitRest();
}

void InLevel::AwaitRest() {
  const auto isOver = [] {
    return GamePlay::GameStatus() == GameState::Win || GamePlay::GameStatus() == GameState::GameOver;
  };
  Await("the field to settle", [=] { return IsLevelReady() || isOver(); }, kLongestShot);
}

std::vector<std::string> InLevel::Field() const {
  std::vector<std::vector<std::string>> codes;
  for (const auto& [cell, object] : FieldBalls()) {
    const int row = cell.row - RowShift();
    if (row < 0) continue;
    // Relies on the balls coming row by row and from left to right, since `resize` would cut off
    // what lies beyond. A lone red ball in the third column of a row gives "0 0 1".
    codes.resize(row + 1);
    codes[row].resize(cell.col, "0");
    codes[row].push_back(CodeOf(object->Tag()));
  }
  std::vector<std::string> rows;
  for (const auto& row : codes) rows.push_back(row.empty() ? "0" : Join(row, " "));
  return rows;
}

Node InLevel::BallAt(int row, int col) const {
  for (const auto& [cell, object] : FieldBalls()) {
    if (cell == hex::Cell{row + RowShift(), col}) return object;
  }
  return {};
}

Node InLevel::Loaded() const { return mainscript::Instance->boxCatapult->busy; }
int InLevel::Shots() const { return LevelData::limitAmount; }

}  // namespace glimtor
