// The complete screen: progress, the counting of stars and score, and the way on.

#include "engine/ui/text.h"
#include "game/common/keys.h"
#include "game/common/saved_game.h"
#include "game/level/end_screens.h"
#include "game/level/game_play.h"
#include "game/level/mainscript.h"
#include "game/online/account_manager.h"
#include "game/online/fire_events.h"
#include "game/online/network_data_manager.h"
#include "game/online/network_manager.h"
#include "game/progress/level_life.h"
#include "game/ui/animation_manager.h"
#include "game/ui/escape.h"
#include "game/ui/start_up.h"
#include "services/services.h"

namespace glimtor {
namespace {

// Seconds between one star and the next; a popup with two stars to light takes 0.4 s.
constexpr float kStarInterval = 0.2f;
constexpr int kScoreStep = 1500;
constexpr int kLastLevelBeforeMap = 3;

/// The level before each one that is reported as opening a reward game, and the game that is reported.
constexpr std::pair<int, int> kRewardGameThresholds[] = {
    {39, 1},   {139, 2},  {249, 3},   {399, 4},   {549, 5},   {699, 6},   {849, 7},   {999, 8},   {1149, 8},
    {1299, 8}, {1449, 9}, {1549, 10}, {1649, 11}, {1749, 12}, {1849, 13}, {1899, 14}, {1949, 15}, {1999, 16}};

bool IsLoggedIn() { return services::Social().IsLoggedIn(); }

// Keeps the highest level won, under separate keys for the reward game and the main one. A level
// below the stored one returns early, but an equal one passes, so a win that is stored already
// still reaches SetPlayerLevel. The backend gets the level after it: a win of 12 sends 13.
void RecordWin() {
  const std::string_view highest = InRewardGame() ? key::kLastOpenedLevelRewarded : key::kLastOpenedLevel;
  const int level = ChosenLevel();
  if (level < Prefs().GetInt(highest)) return;
  Prefs().SetInt(highest, level);
  if (!InRewardGame() && IsLoggedIn()) NetworkManager::dataManager->SetPlayerLevel(level + 1);
}

Node StarOf(Node popup, int number) { return popup->Child(fmt::format("Image/Star{}", number)); }

}  // namespace

// Both counts run side by side as tasks, so the score may still be climbing once the stars are
// lit.
void AnimationManager::OnFinished() {
  if (!IsNamed("MenuComplete")) return;
  Run(CountStars());
  Run(CountScore());
  RecordWin();  // The win has stored the level already; this tells the backend.
}

// Shows stars from number 1 upwards and hides none, so the popup must start with them dark. A
// count above kMostStars is capped, and zero lights nothing. OnEnable uses it for other popups
// too.
Task AnimationManager::LightStars(int count) {
  for (int i = 1; i <= std::min(count, kMostStars); ++i) {
    StarOf(Self(), i)->Show();
    co_await Seconds{kStarInterval};
  }
}

Task AnimationManager::CountStars() {
  const Ref<menucomptuto> screen = Self()->Get<menucomptuto>();
  // While the share panel shows, the analytics, stars and event are skipped; the way on is still
  // enabled below.
  if (!IsShownInCanvas("Share/sharedSurePanel")) {
    LevelFinishedAnalytics();
    co_await LightStars(mainscript::Instance->stars);
    if (IsLoggedIn()) OnMenuComplete.Raise();
  }
  screen->EnabledNext();
}

Task AnimationManager::CountScore() {
  const Ref<Text> label = Self()->Child("Image/Scores")->Get<Text>();
  const int score = mainscript::score;
  // One step each frame: a score of 4000 shows 0, 1500 and 3000, then the line after the loop sets
  // the exact 4000.
  for (int shown = 0; shown <= score; shown += kScoreStep) {
    label->SetText(shown);
    co_await NextFrame{};
  }
  label->SetText(score);
}

void AnimationManager::LevelFinishedAnalytics() {
  const int won = InGameScene() ? GamePlay::HighestLevelBeforeTheWin() : HighestLevelWon();
  for (const auto& [level, game] : kRewardGameThresholds) {
    // Reports a threshold only if it equals the level won and the open level lies beyond it: 39
    // with open level 40 reports game 1, while 39 with open level 39 reports nothing.
    if (level != won || won >= Prefs().GetInt(key::kOpenLevel)) continue;
    services::Analytics().EngineEvent("rewardBtn_open", {{"reward_game_int", game}, {"reward_game", game}});
  }
  if (IsShownInCanvas("MenuComplete")) {
    FireEvents::AnalyticsLevelDesign(fmt::format("Level_Star{}", mainscript::Instance->stars),
                                     mainscript::score);
  }
}

void AnimationManager::Next() {
  if (IsLoading()) return;
  PlaySound(sfx::button);
  const int won = HighestLevelWon();
  // The two limits differ at level 3. After a win of 2, level 3 is chosen and started at once;
  // after a win of 3, level 4 is chosen but the player goes to the map.
  if (won >= 1 && won <= kLastLevelBeforeMap && InGameScene()) ChooseWithFullLives(won + 1);
  if (won >= 1 && won < kLastLevelBeforeMap) {
    GotoGame();
  } else {
    DismissHandHint(key::kMenuCompleteHandTutorial);
    // False when the open level is older than the highest one won, such as 5 against 9; both flags
    // are then stored as 0.
    const bool offersNext = Prefs().GetInt(key::kOpenLevel) >= won;
    Prefs().SetInt(key::kMenuPlayOpen, offersNext ? key::kYes : 0);
    Prefs().SetInt(key::kOpenMenuPlay, offersNext);
    GotoMap();
  }
  if (IsLoggedIn()) AccountManager::instance->Save();
}

void AnimationManager::OpenMenuShare() {
  QueuePopup("MenuShare", LowestPriority);
  UnqueuePopup("MenuComplete");
}

void AnimationManager::TakeSS() {
  PlaySound(sfx::button);
  const Node card = InCanvas("MenuShare");
  const int score = mainscript::score;
  const std::string scoreKey = fmt::format("Score{}", mainscript::Instance->currentLevel);
  // An equal score is no new best here, so the badge then depends on what the complete screen
  // shows.
  const bool isBest = score > Prefs().GetInt(scoreKey);
  if (isBest) Prefs().SetInt(scoreKey, score);
  // The win has stored its record already, and the complete screen knows whether it was one.
  const bool wasBest = InCanvas("MenuComplete/Image/HighScore")->IsActive();
  card->Child("Image/HighScore")->SetActive(isBest || wasBest);
  // Sets each star on or off, so none stays lit from an earlier use of the card.
  for (int i = 1; i <= kMostStars; ++i) StarOf(card, i)->SetActive(i <= mainscript::Instance->stars);
  card->Child("Image/Scores")->Get<Text>()->SetText(score);
  card->Child("Image/Level")
      ->Get<Text>()
      ->SetText(fmt::format("{} {}", Phrase("LEVEL").Translated(), Prefs().GetInt(key::kOpenLevel)));
}

}  // namespace glimtor
