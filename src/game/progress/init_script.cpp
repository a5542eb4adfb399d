/*
 * Keeps the player's lives and countdowns in step with the clock. Wake loads the countdowns and
 * catches up on the time away, LateUpdate and resuming follow the clock again, and disabling,
 * pausing or quitting stores the countdowns. Lives and coins are stored values shared by the whole
 * class, while the refill also depends on whether lives were full at the last pass.
 */
#include "game/progress/init_script.h"

#include <algorithm>
#include <array>

#include "engine/host/input.h"
#include "game/common/order.h"
#include "game/common/saved_game.h"
#include "game/online/account_manager.h"
#include "game/progress/level_life.h"
#include "game/progress/levels_map.h"
#include "game/progress/life_refill.h"
#include "game/progress/unlimited_lives.h"
#include "game/ui/sound_base.h"
#include "services/services.h"

namespace glimtor {
namespace {

constexpr int kStartingCoins = 5;

/// Those that need nothing but the passing of time.
constexpr std::array kPlainCountdowns{&InitScript::RestLifeTimer2, &InitScript::RestLifeTimer4,
                                      &InitScript::RestLifeTimerCrown, &InitScript::RestLifeTimerLucky};

void LoadCountdowns() {
  InitScript::RestLifeTimer.Load(kSecondsPerLife);
  InitScript::RestLifeTimer3.Load(StoredUnlimitedLength());
  for (Countdown* countdown : kPlainCountdowns) countdown->Load();
}

// Must cover the same countdowns as LoadCountdowns. One added to the plain list is loaded, stored
// and followed without further change.
void StoreCountdowns() {
  InitScript::RestLifeTimer.Store();
  InitScript::RestLifeTimer3.Store();
  for (const Countdown* countdown : kPlainCountdowns) countdown->Store();
}

}  // namespace

void InitScript::SpendLife(int count) {
  if (Lifes >= 1) Lifes -= count;
}

void InitScript::AddLife(int count) { Lifes = std::min(GetLife() + count, CapOfLife); }

int InitScript::GetLife() {
  // Reading also repairs: a stored number above the cap is written back as the cap.
  if (Lifes > CapOfLife) Lifes = CapOfLife;
  return Lifes;
}

void InitScript::RestoreLifes() {
  // One life below the cap, only one of the two bought lives is added.
  if (Lifes < CapOfLife) AddLife(BuyLife);
}

void InitScript::Restore5Lifes() {
  if (Lifes < CapOfLife) Lifes = CapOfLife;
}

int InitScript::Order() const { return order::kPlayerState; }

void InitScript::Wake() {
  Instance = this;
  LoadCountdowns();
  // Comes before the next two steps because it stores the sound flag that the volume is set from,
  // and can fill the lives that FollowClock counts.
  if (Prefs().GetInt(key::kLaunched) == 0) GrantFirstLaunch();
  SoundBase::Instance->SetVolume(Prefs().GetInt(key::kSound) == 0 ? 0 : 1);
  FollowClock();
}

void InitScript::GrantFirstLaunch() {
  FirstTime = true;
  // With the migration flag at 1, the lives and coins already stored are kept.
  if (Prefs().GetInt(key::kDataMigration) != 1) {
    Lifes = CapOfLife;
    Gems = kStartingCoins;
  }
  for (const auto flag : {key::kLaunched, key::kMusic, key::kSound}) Prefs().SetInt(flag, 1);
}

// The event isn't owned by this object, so OnDisable has to remove the handler, or a disabled
// object would still be called.
void InitScript::OnEnable() { LevelsMap::LevelSelected.Add({this, &InitScript::OnLevelClicked}); }

void InitScript::Start() {
  // A new player goes straight into level 1, past the button that would have taken the life.
  if (Prefs().GetInt(key::kFirstPlay) != 0) return;
  PayForLevel();
  Prefs().SetInt(key::kFirstPlay, key::kYes);
}

void InitScript::Update() {
  if (Input().EscapePressed() && OnMainMap()) OnBackKey();
  PayRewardedCoin();
}

// Late, so that a life and the start of its refill are stored by the same frame.
void InitScript::LateUpdate() { FollowClock(); }

void InitScript::FollowClock() {
  // One reading serves all the countdowns, so they are judged at the same moment.
  const DateTime now = CountedNow();
  RefillLives(RestLifeTimer.Follow(now));

  RestLifeTimer3.Follow(now);
  // Tested after Follow, so that unlimited lives end in the same pass in which their countdown
  // stops running.
  if (!RestLifeTimer3.IsRunning() && HasUnlimitedLives()) EndUnlimitedLives();

  for (Countdown* countdown : kPlainCountdowns) countdown->Follow(now);
  if (RestLifeTimerLucky.HasRunOut()) RestLifeTimerLucky.Stop();
}

void InitScript::RefillLives(double secondsPassed) {
  // A stored number below zero counts as no lives, so no more than the cap can be missing.
  const int missing = CapOfLife - std::clamp<int>(Lifes, 0, CapOfLife);
  if (missing == 0) {
    // Held at the full length while nothing is missing, so the first life lost waits a whole span.
    RestLifeTimer.Hold(kSecondsPerLife);
  } else if (const int regained = LivesRegained(secondsPassed, missing, !RestLifeTimer.IsRunning())) {
    AddLife(regained);
    // Restarts even if the lives are now full; the next pass then holds it.
    RestLifeTimer.Start(kSecondsPerLife);
  } else if (livesWereFull_) {
    // Reached in the first pass after a life is lost from full, so the start is stored once and
    // not in each frame.
    RestLifeTimer.Store();
  }
  // Uses the number counted before any life was added, so a refill up to the cap is noticed only
  // in the next pass.
  livesWereFull_ = missing == 0;
}

void InitScript::PayRewardedCoin() {
  if (Prefs().GetInt(key::kRewardVideo) != 1) return;
  AddGems(1);
  Prefs().SetInt(key::kRewardVideo, key::kYes);
}

void InitScript::OnDisable() {
  LevelsMap::LevelSelected.Remove(this);
  StoreCountdowns();
}

void InitScript::OnAppPause() {
  // A paused app can be ended by the system without another call, so the countdowns can't wait for
  // OnAppQuit.
  StoreCountdowns();
  if (services::Social().IsLoggedIn()) AccountManager::instance->Save();
}

void InitScript::OnAppQuit() {
  services::Analytics().EngineLevelEvent(services::LevelEvent::kQuit, "Level",
                                         Prefs().GetInt(key::kOpenLevel), {{"TOTAL STARS", *Gems}});
  OnAppPause();
}

}  // namespace glimtor
