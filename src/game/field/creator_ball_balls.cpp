/*
 * Makes balls for the field and for the launcher, both through MakeBall, which gives them their
 * name, look and tag. LoadMap walks the map once at the start and seats each ball in its cell.
 * createBall serves the launcher and later rows, and leaves the seating to its caller. Whether a
 * field ball is a target depends on mode, kind and map row; a launcher ball's colour depends on
 * the preset list and on the colours in the field.
 */
#include "engine/animation/tween.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "game/common/layers.h"
#include "game/field/ball.h"
#include "game/field/color_ball_script.h"
#include "game/field/creator_ball.h"
#include "game/level/game_play.h"
#include "game/level/mainscript.h"

namespace glimtor {
namespace {

constexpr int kGoalItemOrder = 100;
constexpr float kAppearSeconds = 0.25f;

BallColor DrawForRandomCell() {
  // Random map cells draw by the number of colours, not from colorsDict as createBall does. A
  // count of 0 is raised to 1, so that the range is never upside down.
  const auto drawn = static_cast<BallColor>(Random().Between(1, std::max<int>(LevelData::colors, 1)));
  return IsPlainColor(drawn) ? drawn : BallColor::random;
}

}  // namespace

void creatorBall::LoadMap() {
  const int shift = IsRoundMode(LevelData::mode) ? hex::kClusterRowShift : 0;
  for (int index = 0; index < rows * columns; ++index) {
    const auto [row, col] = hex::CellAt(index);
    // Codes below 1 leave the cell without a ball. In the round modes the cell lies
    // kClusterRowShift rows further on, while `row` passed along is still the map's.
    if (const int code = (*LevelData::map)[index]; code >= 1) {
      createBallFromStart(GrowTo({row + shift, col}), static_cast<BallColor>(code), row);
    } else if (code == 0 && row == 0 && LevelData::mode == ModeGame::Vertical) {
      Instantiate("Prefabs/TargetStar", {.position = GetSquare(0, col)->Position(), .parent = meshes});
    }
  }
  built_ = true;
}

Node creatorBall::createBallFromStart(Node cell, BallColor code, int row) {
  if (code == BallColor::random) code = DrawForRandomCell();
  const Node object = MakeBall(cell->Position(), code);
  MakeFieldBall(object, code, row);
  Seat(object, cell);
  return object;
}

Node creatorBall::MakeBall(Vec2 position, BallColor kind) {
  const Node object = Instantiate("ball", {.position = position, .parent = Meshes});
  object->SetName(object->Name() + std::to_string(activeObjects++));
  object->Get<ColorBallScript>()->SetColor(kind);
  object->SetTag(IsKnown(kind) ? std::string(NameOf(kind)) : std::to_string(static_cast<int>(kind)));
  return object;
}

void creatorBall::MakeFieldBall(Node object, BallColor kind, int row) {
  const Ref<ball> made = object->Get<ball>();
  made->SetEnabled(false);
  if (LevelData::mode == ModeGame::Vertical && row == 0) {
    made->isTarget = true;
    object->Get<ColorBallScript>()->ShowFish();
  } else if (CountsGoalItems(LevelData::mode) && IsGoalKind(kind)) {
    made->isTarget = true;
    object->Get<ColorBallScript>()->Play("mushroom_idle");
    object->SetSortingOrder(kGoalItemOrder);
    // Only items placed before play raise the total; those that arrive during play are targets
    // too, but leave it alone.
    if (!GamePlay::IsPlaying()) ++mainscript::Instance->TotalTargets;
  }
}

Node creatorBall::createBall(Vec2 position, BallColor color, bool newball, int row) {
  mainscript::Instance->GetColorsInGame();
  if (color == BallColor::random) color = Random().Pick(*LevelData::colorsDict);
  // Overrides even a colour that the caller asked for: `color` reaches a launcher ball only when
  // the field's list is empty.
  if (newball && !mainscript::colorsDict->empty()) color = DrawLauncherColor();
  const Node object = MakeBall(position, color);
  newball ? MakeLauncherBall(object) : MakeFieldBall(object, color, row);
  return object;
}

void creatorBall::MakeLauncherBall(Node object) {
  object->SetLayer(layer::kLauncherBall);
  // As a child of the camera it keeps its place in the picture, whatever `meshes` does.
  object->SetParent(Camera::Main()->Self());
  object->SetLocalRotation(0);
  object->Get<ball>()->circle->SetEnabled(false);
  object->Add<RigidBody>()->gravityScale = 0;
  if (!GamePlay::IsPlaying()) return;
  object->SetLocalScale(0);
  TweenScale(object, {1, 1}, {.seconds = kAppearSeconds, .ease = Ease::kOutBack});
}

BallColor creatorBall::DrawLauncherColor() {
  // Moves on even when the preset goes unused, so a skipped entry is not tried again. Indices 0 to
  // 4 have an entry; from 5 on the preset is BallColor{}.
  const int index = colorCounter++;
  const BallColor preset = index < std::ssize(colorDeterminated) ? colorDeterminated[index] : BallColor{};
  // Before play the first entry is passed over and a colour drawn instead. During play an entry of
  // blue is used only while blue is among the field's colours; otherwise one of those is drawn.
  if (!GamePlay::IsPlaying())
    return index > 0 && IsPlainColor(preset) ? preset : Random().Pick(*LevelData::colorsDict);
  const std::vector<BallColor>& onField = mainscript::colorsDict;
  return std::ranges::count(onField, preset) > 0 ? preset : Random().Pick(onField);
}

void creatorBall::createRow(int j) {
  // `row` keeps its default of 1 here, so these balls are not made top-row targets, even when j is
  // 0.
  for (const Node& cell : GetRow(j)) Seat(createBall(cell->Position()), cell);
}

}  // namespace glimtor
