/*
 * Shows the next milestone of the level box and gives its gift once the player has reached that
 * level. The place in the list is a saved index. A gift sets a saved mark, and a second later, or
 * on the next start, the index moves on and the mark is cleared. The box's button and the chest on
 * the path both go through ChestMap::OpenChestGift.
 */
#include "game/rewards/level_chest_manager.h"

#include "engine/storage/phrase_book.h"
#include "engine/ui/text.h"
#include "game/common/keys.h"
#include "game/common/saved_game.h"
#include "game/common/sounds.h"
#include "game/rewards/chest_gift.h"
#include "game/rewards/level_box.h"
#include "game/ui/map_lessons.h"
#include "game/ui/windows_manager.h"

namespace glimtor {
namespace {

/// From a gift to the next milestone.
constexpr float kMoveOnDelay = 1;

/// This key changes together with "ChestLevel", so it names the right list even before the store has
/// answered.
bool IsSubscriber() { return Prefs().GetInt(key::kRemoveAdsSubs) != 0; }

int NextLevel() { return HighestLevelWon() + 1; }
int Milestone() { return MilestoneAt(Prefs().GetInt(key::kChestLevel), IsSubscriber()); }
// Reaching the level is enough: with level 19 won the next level is 20, and the first gift is due.
bool IsGiftDue() { return NextLevel() >= Milestone(); }
LevelBoxTexts Texts() { return LevelBoxTextsFor(Milestone()); }

}  // namespace

void LevelChestManager::Start() {
  // Finishes a move that was cut short before anything is shown, or the box would offer the paid
  // gift again.
  if (Prefs().GetInt(key::kChestLevelPassed) != 0) checkChestLevel();
  SetSubscriptionLevelManager();
}

void LevelChestManager::SetSubscriptionLevelManager() {
  if (!Prefs().HasKey(key::kChestLevel)) Prefs().SetInt(key::kChestLevel, 0);
  Refresh();
}

void LevelChestManager::Update() {
  // Builds the texts again only when the phrase book has changed, not on every frame.
  if (phraseRevision_ != Phrases().Revision()) SetTexts();
}

void LevelChestManager::Refresh() {
  openButton->SetActive(IsGiftDue());
  closeButton->SetActive(!IsGiftDue());
  SetTexts();
}

void LevelChestManager::SetTexts() {
  phraseRevision_ = Phrases().Revision();
  const LevelBoxTexts texts = Texts();
  levelNumber->SetText(texts.label);
  localizedButtonText->SetText(texts.call);
  localizedTutoText->SetText(texts.call);
  localizedPopupText->SetText(texts.unlock);
  Log("levelnumbers{}", Milestone());
}

void LevelChestManager::checkChestLevel() {
  // Goes by the level reached and not by the old index: at next level 85 the index becomes 65 / 30
  // + 1 = 3, level 110, even if it stood at 0. Running it twice gives the same index, so the mark
  // can be cleared after it.
  Prefs().SetInt(key::kChestLevel, FirstMilestoneAfter(NextLevel(), IsSubscriber()));
  Prefs().SetInt(key::kChestLevelPassed, 0);
  arrow->Hide();
  Refresh();
}

void LevelChestManager::MoveOnSoon() {
  // Until then the box still reads as due, so a kill in between must not let it pay again.
  Prefs().SetInt(key::kChestLevelPassed, 1);
  After(kMoveOnDelay, &LevelChestManager::checkChestLevel);
}

void LevelChestManager::ShowHint() {
  // Both lists begin at 20, so the plain one serves subscribers too.
  if (NextLevel() != MilestoneAt(0, false) || Prefs().GetInt(key::kLevelBoxTutorial) != 0) return;
  MapLessons::Point(arrow);
  Prefs().SetInt(key::kLevelBoxTutorial, 1);
}

void LevelChestManager::openChest() {
  arrow->Hide();
  PlaySound(sfx::button);
  if (!IsAnyPopupOpen()) {
    if (IsGiftDue()) {
      // The gift still reads as due until the index moves on, so Refresh could not close the box
      // yet and the buttons are switched by hand.
      openButton->Hide();
      closeButton->Show();
    }
    PlaySound(sfx::button);
    ChestMap::OpenChestGift();
  }
  // Puts the "unlock" wording back over the "complete" one from OpenChestGift, which therefore
  // remains only after a tap on the chest.
  SetTexts();
}

void ChestMap::OpenChestGift() {
  const Ref<LevelChestManager> box = LevelChestManager::instance;
  if (IsGiftDue()) {
    ChestGift::HandOut(GiftSource::kLevelBox);
    box->MoveOnSoon();
    return;
  }
  box->localizedPopupText->SetText(Texts().complete);
  if (IsSubscriber()) {
    InCanvas("LevelBoxPopup")->Show();
  } else {
    QueuePopup("LevelBoxPopup", WaitTurn);
  }
}

void ChestMap::OpenStarBox() { ChestGift::HandOut(GiftSource::kStarBank); }

void ChestMap::TestLevelBox() { ChestGift::HandOut(GiftSource::kLevelBox); }

void ChestMap::OnClick() {
  if (IsAnyPopupOpen()) return;
  PlaySound(sfx::button);
  OpenChestGift();
}

}  // namespace glimtor
