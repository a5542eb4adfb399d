/*
 * Turns a level's text into LevelData, and that into a field of cells and balls. Start reads the
 * text first, since the mode, the map and `rows` that come from it shape what is built afterwards.
 * Wall modes start a slide, the others get a field that hangs free; then the grid is made, and the
 * balls are put into it. A text that can't be read ends the level before the grid exists, so
 * IsBuilt() stays false.
 */
#include "game/field/creator_ball.h"

#include "engine/render/sprite_renderer.h"
#include "engine/storage/text_resources.h"
#include "engine/ui/phrase.h"
#include "game/common/saved_game.h"
#include "game/field/field_geometry.h"
#include "game/field/lock_level_rounded.h"
#include "game/level/game_play.h"
#include "game/level/mainscript.h"
#include "game/progress/init_script.h"
#include "game/ui/toast_message.h"

namespace glimtor {
namespace {

/// Empty rows below a wall, for shots to stack up in.
constexpr int kSpareRows = 10;
constexpr int kClusterRows = 15;

/// For a map that names no plain colour.
std::vector<BallColor> DefaultColors(int count) {
  // Yellow and red are in whatever the count, so 0 still gives two colours; 4 adds two of the
  // other three, and 9 stops at all five.
  std::vector set{BallColor::yellow, BallColor::red};
  std::vector others{BallColor::blue, BallColor::green, BallColor::violet};
  while (std::ssize(set) < count && !others.empty()) {
    set.push_back(Random().Pick(others));
    std::erase(others, set.back());
  }
  return set;
}

// A round map of 9 rows gets 15. A wall of 12 gets 22, or kMaxMapRows if that is less, unless the
// file names a limit, which is taken as it stands.
int RowsToBuild(const LevelFile& file) {
  const int mapRows = static_cast<int>(file.mapRows.size());
  if (IsRoundMode(LevelData::mode)) return std::max(mapRows, kClusterRows);
  return file.rowLimit.value_or(std::min(mapRows + kSpareRows, kMaxMapRows));
}

void AbandonLevel() {
  if (!HasUnlimitedLives()) InitScript::Instance->AddLife(1);
  ShowToast(Phrase("This level could not be loaded.").Translated());
  mainscript::Instance->GotoMap();
}

}  // namespace

std::string creatorBall::LevelResource(int level) {
  return InRewardGame() ? fmt::format("RewardLevels_{}/{}", RewardGameNumber(), level)
                        : fmt::format("Levels/{}", level);
}

void creatorBall::Start() {
  if (!LoadLevel()) return AbandonLevel();
  const ModeGame mode = LevelData::mode;
  lumoBabyBox->SetActive(mode <= ModeGame::Animals);
  mainscript::Instance->SetComboCount(0);
  // The slide may start ahead of the balls: its task waits a moment before it measures them, and
  // by then LoadMap has run.
  IsWallMode(mode) ? MoveLevelUp() : PrepareFreeField();
  createMesh();
  LoadMap();
  mainscript::Instance->connectNearBallsGlobal();
}

bool creatorBall::LoadLevel() {
  mainscript::Instance->currentLevel = std::max(ChosenLevel(), 1);
  return LoadDataFromLocal(mainscript::Instance->currentLevel);
}

bool creatorBall::LoadDataFromLocal(int level) {
  const std::string resource = LevelResource(level);
  const std::optional<std::string> text = Resources().Load(resource, kMostLevelFileBytes);
  const auto error = text ? ProcessGameDataFromString(*text) : LevelError{0, "there is no such level"};
  if (error) LogError("{}, line {}: {}", resource, error->line, error->reason);
  return !error;
}

std::optional<LevelError> creatorBall::ProcessGameDataFromString(std::string_view text) {
  LevelFile readSoFar;
  const auto read = ReadLevelFile(text, LevelData::mode, &readSoFar);
  if (const auto* error = std::get_if<LevelError>(&read)) {
    TakeKeywords(readSoFar);
    return *error;
  }
  TakeLevel(std::get<LevelFile>(read));
  return {};
}

void creatorBall::TakeKeywords(const LevelFile& file) {
  // A keyword that the file leaves out keeps the value LevelData already has.
  if (file.mode) LevelData::mode = *file.mode;
  if (file.limit) LevelData::SetLimitAmount(file.limit->amount);
  if (file.colors) LevelData::colors = *file.colors;
  if (file.stars)
    std::tie(*LevelData::star1, *LevelData::star2, *LevelData::star3) = std::tuple_cat(*file.stars);
}

void creatorBall::TakeLevel(const LevelFile& file) {
  // Has to come first: DefaultColors is given LevelData::colors and RowsToBuild looks at the mode,
  // and this file may set both.
  TakeKeywords(file);
  LevelData::map = file.map;
  LevelData::colorsDict = file.colorSet.empty() ? DefaultColors(LevelData::colors) : file.colorSet;
  LevelData::milkCentre = file.milkCentre;
  colorDeterminated = file.preset;
  rows = RowsToBuild(file);
}

void creatorBall::PrepareFreeField() {
  const Node topBorder = Require("TopBorder");
  // Cut loose so that it stays put when `meshes` moves or turns. Only its picture is switched off;
  // in the round modes the aim line still rebounds from it.
  topBorder->SetParent({});
  topBorder->Get<SpriteRenderer>()->SetEnabled(false);
  if (IsRoundMode(LevelData::mode)) HangCluster();
  meshes->Add<LockLevelRounded>();
  GamePlay::SetGameStatus(GameState::PreTutorial);
}

// The grid is moved under "-Meshes" so that the centre piece lies on the pivot, or at the rope's end.
void creatorBall::HangCluster() {
  const bool swings = LevelData::mode == ModeGame::Chameleon;
  meshes->SetPosition(swings ? field::kSwingPoint : field::kClusterCentre);

  const LevelData::Map& map = LevelData::map;
  const auto piece = std::ranges::find(map, static_cast<int>(CentrePieceOf(LevelData::mode)));
  Vec2 centre;
  if (piece != map.end()) {
    const hex::Cell cell =
        hex::CellAt(static_cast<int>(piece - map.begin()) + hex::kClusterRowShift * columns);
    centre = field::kFirstCell + Vec2{hex::X(cell), hex::Y(cell)};
  }
  for (const Node& holder : {boxes, Meshes}) {
    // Brings the centre piece to (0, 0) of `meshes`, or to the rope's end. With a centre of (1,
    // -3) the plain case moves the holders by (-1, 3). When it swings, the half turn takes the
    // piece to (-1, 3), and adding (1, -3) leaves just the rope's length. Both holders get the
    // same placing, or balls and cells would part.
    holder->SetLocalPosition(swings ? Vec2{0, field::kRopeLength} + centre : -centre);
    holder->SetLocalRotation(swings ? LockLevelRounded::kUpsideDown : 0);
  }
  if (swings) meshes->Child("Rope")->Show();
}

}  // namespace glimtor
