/*
 * Start takes one of two ways by the highest level won: the reward game's warning, or an offer or
 * the next level, with the crown greeting after it. The crown and the next level are separate
 * tasks that wait side by side. The crown's wait is the shorter, so its popup is queued before the
 * next-level task checks for open popups. `arrival_` lets static callers reach the current object
 * and leave a level offer with it.
 */
#include "game/level/new_boost.h"

#include <algorithm>

#include "game/common/keys.h"
#include "game/common/reward_game_levels.h"
#include "game/common/saved_game.h"
#include "game/common/tags.h"
#include "game/progress/level_unlock_manager.h"
#include "game/progress/map_screen.h"
#include "game/ui/map_lessons.h"
#include "game/ui/windows_manager.h"
#include "services/services.h"

namespace glimtor {
namespace {

// Must stay below `kNextLevelDelay`: the crown is decided at 3 seconds, and the next level looks
// for open popups at 4.1.
constexpr float kCrownDelay = 3;
constexpr float kNextLevelDelay = 4.1f;
constexpr int kTopCrownStep = 4;

// All three lists are searched with `binary_search`, so they must stay in ascending order.
constexpr std::array kStarterRuns{3, 16, 26, 56, 101, 151, 181, 251};
constexpr std::array kSpecialRuns{21, 36, 76, 131, 201, 351};
constexpr std::array kConnectRuns{6, 31, 66, 91, 141, 221};

/// Empty for a run without one.
std::string_view OfferOfRun(int run) {
  const bool isBuyer = Prefs().GetInt(key::kBuyer) > 0;
  if (std::ranges::binary_search(kStarterRuns, run)) return isBuyer ? "BestDeal" : "StarterPack";
  if (std::ranges::binary_search(kSpecialRuns, run)) return isBuyer ? "ExclusiveOffer" : "SpecialOffer";
  // A logged-in player gets nothing on run 31, so the arrival goes on to the next level.
  if (std::ranges::binary_search(kConnectRuns, run) && !services::Social().IsLoggedIn())
    return "ConnectNowPopup";
  return {};
}

}  // namespace

bool newBoost::HoldsLevelOffer() {
  if (!arrival_ || !arrival_->crownDue_ || !arrival_->Self()->IsShown()) return false;
  arrival_->offerHeld_ = true;
  return true;
}

void newBoost::Start() {
  arrival_ = this;
  const int won = HighestLevelWon();
  if (isRewardGameLevel(won)) {
    // Both ways out of this branch also skip the crown greeting.
    if (Prefs().GetInt(key::kRewardGameWarning) != 0) return;
    // Seen as soon as it is asked for, so that it is shown on one arrival at most.
    Prefs().SetInt(key::kRewardGameWarning, 1);
    // It points at the reward game until that is opened.
    if (won == kRewardGameLevels.front()) MapLessons::Point(InCanvas("RewardGame/ArrowPosition"));
    return;
  }
  if (!ShowOffer()) Run(OpenNextLevel());
  GreetWithCrown();
}

bool newBoost::ShowOffer() {
  const std::string_view offer = OfferOfRun(Prefs().GetInt(key::kSession));
  if (offer.empty() || Prefs().GetInt(key::kOneSessionOpen) != 0) return false;
  QueuePopup(offer, DontWait);
  Prefs().SetInt(key::kOneSessionOpen, key::kYes);
  return true;
}

bool newBoost::IsChestWaiting() {
  return std::ranges::binary_search(MapScreen::chestOpenLevel, HighestLevelWon()) && FindWithTag(tag::kChest);
}

void newBoost::GreetWithCrown() {
  const int step = Prefs().GetInt(key::kCrownNumber);
  if (step == 1) crownOpenOnce = false;
  if (step < 1 || step > kTopCrownStep || crownOpenOnce) return;
  // Steps 1 to 3 leave the flag false and can greet again; step 4 sets it, and later arrivals at
  // step 4 stop above.
  crownOpenOnce = step == kTopCrownStep;
  if (!IsChestWaiting()) Run(OpenCrownPopup());
}

Task newBoost::OpenCrownPopup() {
  crownDue_ = true;
  co_await Seconds{kCrownDelay};
  crownDue_ = false;
  if (!IsShownInCanvas("CrownGameButton")) {
    // Without the crown button no popup will come to pass the held offer on, so it is made here.
    if (offerHeld_) OfferNextLevel();
    co_return;
  }
  QueuePopup("CrownPopup", DontWait);
}

Task newBoost::OpenNextLevel() {
  // After level 7 is won this is 8; past the last main level it stays at `kMainLevelCount` + 1.
  Prefs().SetInt(key::kOpenLevel, std::min(HighestLevelWon(), kMainLevelCount) + 1);
  co_await Seconds{kNextLevelDelay};
  const Ref<LevelUnlockManager> gate = LevelUnlockManager::instance;
  if (IsAnyPopupOpen()) co_return;
  if (!gate->IsNextLevelReleased()) {
    if (gate->isDateReached()) gate->activatePopup();
  } else if (Prefs().GetInt(key::kMenuPlayOpen) == key::kYes && !IsChestWaiting()) {
    // Cleared before the offer, so that one request brings one offer.
    Prefs().SetInt(key::kMenuPlayOpen, 0);
    OfferNextLevel();
  }
}

}  // namespace glimtor
