// Which screen follows a win.

#include <algorithm>
#include <optional>

#include "game/common/keys.h"
#include "game/common/saved_game.h"
#include "game/common/sounds.h"
#include "game/level/game_play.h"
#include "game/level/mainscript.h"
#include "game/store/interstitial_rule.h"
#include "game/ui/game_tutorial.h"
#include "game/ui/windows_manager.h"

namespace glimtor {
namespace {

// Must stay in ascending order, since `OpensTheRatingPopup` looks levels up with a binary search.
// A level out of place could be missed without any error.
constexpr std::array kRatingLevels{10,   26,   110,  297,  414,  550,  690,  904,  1004, 1204,
                                   1404, 1604, 1804, 2004, 2204, 2404, 2604, 2804, 3004};
// Ascending for the same reason. It shares no level with the list above, so no win has to choose
// between the rating popup and the shop.
constexpr std::array kRemoveAdsLevels{17,  25,   133,  253,  423,  533,  673, 853,
                                      983, 1183, 1283, 1413, 1593, 1713, 1853};
// Inclusive: a win at level 5 brings no interstitial from `levelActions`, while one at level 6
// can.
constexpr int kFirstLevelWithAds = 6;
constexpr int kHighestCrown = 4;
constexpr double kBannerSeconds = 3;

/// The popup of a booster that this level unlocks, if it unlocks one.
std::optional<TutorialSystem> UnlockedBooster(int level) {
  // The colour ball is looked up first, so it wins if both entries fit the level.
  const Ref<GameTutorial> tutorial = GameTutorial::OfLevel();
  for (const TutorialName name : {TutorialName::POPUP_COLORBALL_OPEN, TutorialName::POPUP_FIREBALL_OPEN}) {
    if (const TutorialSystem entry = tutorial->FindTutorial(name); entry.IsFor(level)) return entry;
  }
  return std::nullopt;
}

/// Shows the popup of a booster that this level unlocks. False when it unlocks none.
bool ShowUnlockedBooster(int level) {
  const std::optional<TutorialSystem> entry = UnlockedBooster(level);
  if (!entry) return false;
  if (entry->type == TutorialName::POPUP_FIREBALL_OPEN) Log("Fireball Open");
  const Ref<GameTutorial> tutorial = GameTutorial::OfLevel();
  tutorial->activeTutorial = *entry;
  tutorial->Self()->Show();
  return true;
}

// `levelActions` and `AdvanceCrown` share this test and the next, so the streak and the screens
// judge a level alike.
bool OpensTheRatingPopup(int level) {
  return Prefs().GetInt(key::kRateRemove) == 0 && std::ranges::binary_search(kRatingLevels, level);
}

bool OffersRemoveAds(int level) { return !AreAdsRemoved() && GamePlay::RemoveAdsPackControl(level); }

}  // namespace

bool GamePlay::RemoveAdsPackControl(int level) { return std::ranges::binary_search(kRemoveAdsLevels, level); }

// The first detour that fits ends the method, so a rating or booster popup comes without banner or
// interstitial. With ads still on and no booster unlocked, level 17 shows the banner for 3 seconds
// and then the shop; level 18 asks for an interstitial, shows the banner and then opens the
// complete screen.
void GamePlay::levelActions() {
  const int level = Prefs().GetInt(key::kOpenLevel);
  InCanvas("WonderPop")->Hide();
  if (OpensTheRatingPopup(level)) {
    QueuePopup("RateComplete", DontWait);
    return PlaySound(sfx::handShake);
  }
  if (ShowUnlockedBooster(level)) return;

  // Kept in a constant so that the skipped interstitial and the screen after the banner rest on
  // one answer.
  const bool offersRemoveAds = OffersRemoveAds(level);
  if (!offersRemoveAds && mainscript::Instance->currentLevel >= kFirstLevelWithAds) ShowInterstitial();
  InCanvas("LevelCleared")->Show();
  After(kBannerSeconds, offersRemoveAds ? &GamePlay::OpenRemoveAdsShop : &GamePlay::OpenMenuComplete);
}

void GamePlay::levelActionsReward() {
  QueuePopup("RewardMenuComplete", WaitTurn);
  // The condition governs the log line alone; the interstitial is requested either way.
  if (!AreAdsRemoved() && Prefs().GetInt(key::kAdShowFunc) == 1) Log("Reklam Göster");
  ShowInterstitial();
}

void GamePlay::ShowInterstitial() { OfferInterstitial("win"); }

void GamePlay::OpenMenuComplete() {
  InCanvas("LevelCleared")->Hide();
  QueuePopup("MenuComplete", WaitTurn);
}

// Only a first win that leads straight to the complete screen advances the streak. It is stored with the
// win, so that no kill before the complete screen parts the two.
void GamePlay::AdvanceCrown() {
  const int level = Prefs().GetInt(key::kOpenLevel);
  const bool isFirstWin = level > HighestLevelBeforeTheWin();
  // Negates the three detours of `levelActions`. A new detour there has to be added here too, or
  // the streak would advance without the complete screen.
  const bool toCompleteScreen =
      !OpensTheRatingPopup(level) && !UnlockedBooster(level) && !OffersRemoveAds(level);
  const int crown = Prefs().GetInt(key::kCrownNumber);
  // The streak climbs from 1 to 4 and stops; 0 stays 0. `OnceCrown` is exchanged last because the
  // exchange sets it: placed earlier, a win that fails another test would use up the single
  // advance.
  if (!isFirstWin || !toCompleteScreen || crown < 1 || crown >= kHighestCrown ||
      std::exchange(OnceCrown, true)) {
    return;
  }
  Prefs().SetInt(key::kCrownNumber, crown + 1);
  Log("crownnumberrrrr :{}", crown + 1);
}

void GamePlay::OpenRemoveAdsShop() {
  InCanvas("LevelCleared")->Hide();
  QueuePopup("RemoveAdsShop", DontWait);
}

}  // namespace glimtor
