/*
 * Turns a level's file into the picture and texts that announce its goal. `ReadLevelGoal` takes
 * the mode from the file and picks an entry of a fixed table, and `GoalDisplay` puts that entry
 * into a popup's widgets. `LevelPreview` does both shortly after its popup opens, and empties the
 * headline when it closes.
 */
#include "game/level/level_goal.h"

#include "engine/storage/text_resources.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/common/saved_game.h"
#include "game/field/creator_ball.h"
#include "game/field/level_file.h"

namespace glimtor {
namespace {

constexpr Phrase kBiscuits = Phrase("GIVE SOME BISCUITS TO LUMO");

/// By mode.
constexpr std::array kGoals{
    LevelGoal{0, "goals/fish", Phrase("REACH THE FISH"), Phrase("Clear six bubbles of the top row.")},
    LevelGoal{1, "goals/milk", Phrase("GIVE MILK TO LUMO"), Phrase("Free the milk in the middle.")},
    LevelGoal{2, "goals/kitten", Phrase("Cats are waiting to be rescued."),
              Phrase("Cut every kitten loose.")},
    LevelGoal{3, "goals/cage", Phrase("GIVE THE CLEW TO LUMO"), Phrase("Free the cage in the middle.")},
    LevelGoal{4, "goals/biscuits", kBiscuits, Phrase("Cut every biscuit loose.")},
    LevelGoal{5, "goals/cat-food", Phrase("GIVE THE CAT FOOD TO LUMO"),
              Phrase("Pop all round the big bubbles.")},
    LevelGoal{6, "goals/chameleon", Phrase("SAVE THE CHAMELEON"), Phrase("Free the chameleon.")},
    LevelGoal{7, "goals/clear-all", Phrase("CLEAR THE WHOLE FIELD"), Phrase("Clear all the bubbles.")},
    LevelGoal{8, "goals/web", Phrase("BREAK THE SPIDER WEBS"), Phrase("Pop all the webbed bubbles.")},
    LevelGoal{9, "goals/key", Phrase("FIND EVERY KEY"), Phrase("Collect all the keys.")},
};
// Shares number, icon and headline with mode 4 of the table; only the advice differs.
constexpr LevelGoal kWindmill{4, "goals/biscuits", kBiscuits, Phrase("Free the windmill in the middle.")};

}  // namespace

LevelGoal ReadLevelGoal(int level) {
  const auto read =
      ReadLevelFile(Resources().Load(creatorBall::LevelResource(level), kMostLevelFileBytes).value_or(""));
  const LevelFile* file = std::get_if<LevelFile>(&read);
  // A failed read, an absent mode and an unknown mode all end here. This has to come before the
  // lookup below, which has no bounds check of its own.
  if (!file || !file->mode || !IsKnown(*file->mode)) return kGoals.front();
  if (file->mode == ModeGame::Rounded && !file->milkCentre) return kWindmill;
  // The mode's value is the index, so the entries must stay in the order of `ModeGame`, without
  // gaps.
  return kGoals[static_cast<std::size_t>(*file->mode)];
}

// Uses all three widgets without testing them, so they must be set before the call.
void GoalDisplay::Show(const LevelGoal& goal) const {
  icon->SetSprite(goal.icon);
  description->SetText(goal.headline);
  advice->SetText(goal.advice);
}

void LevelPreview::OnEnable() {
  // The map stores the chosen level only after it has opened the popup.
  constexpr double kChoiceDelay = 0.01;
  After(kChoiceDelay, &LevelPreview::LoadLevel);
}

void LevelPreview::OnDisable() {
  // Otherwise the next opening would show the former level's headline until `LoadLevel` runs.
  if (goal.description) goal.description->Clear();
}

void LevelPreview::LoadLevel() {
  title->SetText(Phrase("LEVEL {0}").With(ChosenLevel()));
  goal.Show(ReadLevelGoal(ChosenLevel()));
}

}  // namespace glimtor
