/*
 * Gathers the whole visible state into one JSON object: the scene, the player's stock, what is on
 * the screen, the faults and the level. Screen and level are read through their own helpers at the
 * moment of the call, and nothing is kept between calls. The JSON type is the ordered one, so keys
 * come out in the order written here.
 */
#include "drive/state.h"

#include "drive/level.h"
#include "drive/screen.h"
#include "engine/core/fault.h"
#include "game/common/keys.h"
#include "game/field/grid.h"
#include "game/field/level_data.h"
#include "game/level/game_play.h"
#include "game/level/mainscript.h"

namespace glimtor {
namespace {

Json DescribeTexts() {
  Json texts = Json::array();
  for (const auto& [path, text, fits] : ShownTexts())
    texts.push_back({{"path", path}, {"text", text}, {"fits", fits}});
  return texts;
}

// An empty box gives null, so the key is there in either case.
Json TagIn(Ref<Grid> box) { return box->busy ? Json(box->busy->Tag()) : Json(); }

// Keeps the order of FieldBalls, sorted by cell. The position is given beside the cell because x
// and y are in world units.
Json DescribeBalls() {
  Json balls = Json::array();
  for (const auto& [cell, object] : FieldBalls()) {
    const Vec2 at = object->Position();
    balls.push_back({{"row", cell.row}, {"col", cell.col}, {"tag", object->Tag()}, {"x", at.x}, {"y", at.y}});
  }
  return balls;
}

// Needs a running level, as it reads mainscript::Instance and the field. The goal is capped for
// the report: a counter of 7 with 6 goals gives 6.
Json DescribeLevel() {
  const mainscript& level = *mainscript::Instance;
  return {{"number", level.currentLevel},
          {"mode", NameOf(*LevelData::mode)},
          {"status", NameOf(GamePlay::GameStatus())},
          {"ready", IsLevelReady()},
          {"shots", LevelData::LimitAmount()},
          {"score", *mainscript::score},
          {"stars", level.stars},
          {"combo", level.ComboCount()},
          {"goal", std::min(level.TargetCounter, level.GoalCount())},
          {"goals", level.GoalCount()},
          {"ball", TagIn(level.boxCatapult)},
          {"next", TagIn(level.boxSecond)},
          {"balls", DescribeBalls()}};
}

}  // namespace

// Outside a level the last key is null. The test must come before DescribeLevel, which has no such
// check of its own.
Json DescribeState() {
  return {{"scene", SceneName()},
          {"time", Clock().Now()},
          {"lives", Prefs().GetInt(key::kLifes)},
          {"coins", Prefs().GetInt(key::kGems)},
          {"popups", ShownPopups()},
          {"buttons", PressablePaths()},
          {"texts", DescribeTexts()},
          {"faults", Faults()},
          {"level", IsInLevel() ? DescribeLevel() : Json()}};
}

}  // namespace glimtor
