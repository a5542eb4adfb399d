/*
 * Turns the level's mode into a goal picture and a caption. Both use the mode's number as index,
 * so `targets` and `labels` must keep the order of `ModeGame`.
 */
#include "game/level/target_icon.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/field/level_data.h"
#include "game/level/game_play.h"

namespace glimtor {
namespace {

constexpr std::array targets{"goals/fish",     "goals/milk",     "goals/kitten",    "goals/cage",
                             "goals/biscuits", "goals/cat-food", "goals/chameleon", "goals/clear-all",
                             "goals/web",      "goals/key"};

std::size_t ModeIndex() { return static_cast<std::size_t>(*LevelData::mode); }

}  // namespace

std::string_view TargetIcon::PictureOfLevel() {
  // Rounded has two pictures: this one without a milk centre, else its table entry.
  if (LevelData::mode == ModeGame::Rounded && !LevelData::milkCentre) return "goals/windmill";
  return targets.at(ModeIndex());
}

void TargetIcon::Start() { Self()->Get<Image>()->SetSprite(PictureOfLevel()); }

void EndTarget::OnEnable() { Self()->FindInChildren<Text>()->SetText(labels.at(ModeIndex())); }

void EndTarget::Stop() {
  // A level in any other state keeps it.
  if (GamePlay::IsPlaying()) GamePlay::SetGameStatus(GameState::Tutorial);
  Self()->Hide();
}

}  // namespace glimtor
