/*
 * Sets up the map's side buttons and the offers that depend on the highest level won. Start reads
 * that level once, then the campaign, reward game, cross promotion, wheel and crown steps run in
 * turn. Update keeps the reward game's node in line with its stored number, and the daily reward
 * is queued only when asked for.
 */
#include "game/progress/map_canvas_manager.h"

#include "game/common/reward_game_levels.h"
#include "game/common/saved_game.h"
#include "game/online/cross_promo_manager.h"
#include "game/progress/init_script.h"
#include "game/progress/level_unlock_manager.h"
#include "game/rewards/daily_reward_manager.h"
#include "game/store/campaigns.h"
#include "game/ui/windows_manager.h"
#include "services/services.h"

namespace glimtor {
namespace {

constexpr int kWheelLevel = 3;
constexpr int kLastLevelWithoutCard = 3;
constexpr int kCrossPromoLevel = 30;
constexpr int kRunsBetweenStreaks = 5;
constexpr int kStreakRunning = 1;
constexpr int kStreakOver = 2;
constexpr float kCrownButtonDelay = 1;
constexpr int kMapSeen = 6;

constexpr StoredInt kRewardGame{key::kRewardGameNumber};
constexpr StoredInt kCrownStep{key::kCrownNumber};

}  // namespace

void mapCanvasManager::Start() {
  CanvasRewardGame = InCanvas("RewardGame");
  level = HighestLevelWon();
  CampaignButtonOpen();
  OpenRewardGameAtMilestone();
  if (level >= kCrossPromoLevel && services::Device().IsOnline()) Run(WaitForCrossPromo());
  InCanvas("LuckyWheelMapButton")->SetActive(level >= kWheelLevel);
  StartCrownStreak();
}

void mapCanvasManager::OpenRewardGameAtMilestone() {
  const bool isFirstVisit = Prefs().GetInt(key::kFirstPlay) == key::kYes;
  if (isFirstVisit) Prefs().SetInt(key::kFirstPlay, kMapSeen);
  oneTime = true;
  const int number = RewardGameOpenedAt(level);
  // A milestone opens only from the number just before it, except on a first visit: stored 2 opens
  // 3, stored 1 does not. An equal number has been opened already, so its timer is not restarted.
  if (number == 0 || kRewardGame == number || (!isFirstVisit && kRewardGame != number - 1)) return;
  kRewardGame = number;
  restTimer();
}

void mapCanvasManager::Update() {
  const bool isOffered = kRewardGame % 2 != 0;
  CanvasRewardGame->SetActive(isOffered);
  // The parity is tested first, so oneTime is used up only in a frame in which the game is
  // offered.
  if (!isOffered || !std::exchange(oneTime, false)) return;
  if (const int number = RewardGameOpenedAt(level)) kRewardGame = number;
}

void mapCanvasManager::CampaignButtonOpen() {
  InCanvas("CampaignButton")->SetActive(CampaignAt(level).has_value());
}

void mapCanvasManager::restTimer() { InitScript::RestLifeTimer4.Start(kRewardGameSeconds); }

void mapCanvasManager::StartCrownStreak() {
  const int run = Prefs().GetInt(key::kSession);
  const bool isOver = Prefs().GetInt(key::kSessionCrown) == kStreakOver;
  const bool isStreakRun = run > 0 && run % kRunsBetweenStreaks == 0;
  // Runs 5, 10 and 15 start a streak or take one up again; another run goes on only with a streak
  // that has begun and is not over. Run 7 at step 2 continues, run 7 at step 0 returns.
  if (!isStreakRun && (kCrownStep == 0 || isOver)) return;
  if (kCrownStep == 0) kCrownStep = 1;
  Prefs().SetInt(key::kSessionCrown, kStreakRunning);
  InitScript::RestLifeTimerCrown.StartIfIdle(kStreakSeconds);
  After(kCrownButtonDelay, &mapCanvasManager::openCrownTimer);
}

void mapCanvasManager::openCrownTimer() {
  if (LevelUnlockManager::instance->AreLevelsLeft()) InCanvas("CrownGameButton")->Show();
}

// Shown directly: in the popup queue, a side button would vanish behind every popup and hold up the rest.
Task mapCanvasManager::WaitForCrossPromo() {
  // The instance is tested as part of the wait, since it may not exist yet when the wait begins.
  co_await Until{[] { return CrossPromoManager::Instance && CrossPromoManager::Instance->buttonCanAppear; }};
  InCanvas("Cross2")->Show();
}

void mapCanvasManager::CheckDailyReward() {
  if (level > kLastLevelWithoutCard && DailyRewardManager::isDailyRewardAvailable())
    QueuePopup("DailyReward", WaitTurn);
}

}  // namespace glimtor
