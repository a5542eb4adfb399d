/*
 * Plays one level with the bot in the real game and reports how it went. Play gives each try a
 * temporary folder of its own, starts the game there and only then lets Choose write the
 * preferences that PlayInto relies on once the scene is loaded. PlayInto fills the trial as it
 * goes, so a try that stalls keeps what was learnt up to then.
 */
#include "levels/play/trial.h"

#include "drive/bot/bot.h"
#include "drive/level.h"
#include "drive/workers.h"
#include "engine/core/fault.h"
#include "engine/core/text.h"
#include "engine/storage/app_files.h"
#include "game/common/keys.h"
#include "game/field/level_data.h"
#include "game/level/mainscript.h"

namespace glimtor::levels {
namespace {

/// A save that has chosen the level, and holds no booster and no streak.
void Choose(const Plan& plan) {
  // Three parts mark a reward level: the middle one gives the game's number and the last one the
  // level. Otherwise the last part is the level itself.
  const std::vector<std::string> parts = Split(plan.id, "_/");
  const int level = ParseInt(parts.back()).value();
  const bool isReward = parts.size() == 3;
  for (const auto name :
       {key::kLaunched, key::kFiveBallTutorial, key::kColorballTutorial, key::kFireballTutorial}) {
    Prefs().SetInt(name, 1);
  }
  for (const auto name : {key::kLifes, key::kFirstPlay, key::kGdpr, key::kRemoveAds})
    Prefs().SetInt(name, key::kYes);
  Prefs().SetInt(key::kOpenLevel, isReward ? plan.stage : level);
  Prefs().SetInt(key::kLastOpenedLevel, (isReward ? plan.stage : level) - 1);
  if (!isReward) return;
  Prefs().SetInt(key::kRewardLevels, key::kYes);
  // Reward games 1, 2 and 3 are stored as 1, 3 and 5.
  Prefs().SetInt(key::kRewardGameNumber, 2 * ParseInt(parts[1]).value() - 1);
  Prefs().SetInt(key::kOpenLevelReward, level);
}

void PlayInto(Trial& trial, Driver& driver, bool toTheEnd) {
  if (!driver.WaitFor(IsInLevel, 1)) throw DriverError("the level did not load");
  const int limit = LevelData::limitAmount;
  const bot::Outcome outcome = bot::PlayLevel(driver);
  trial.won = outcome.won;
  // With a limit of 30 and 4 shots left at the lowest point, 27 would have done.
  trial.shotsNeeded = limit - outcome.fewestShotsLeft + 1;
  if (!outcome.won || !toTheEnd) return;
  bot::AwaitEndScreen(driver);
  trial.score = mainscript::score;
  trial.stars = mainscript::Instance->stars;
  if (trial.stars == 0) trial.trouble = "a win without a star";
}

}  // namespace

Trial Play(const Plan& plan, const TrialOptions& options) {
  const TemporaryFolder folder;
  const std::string overlay = folder.Path() + "/overlay";
  if (!options.text.empty()) AppFiles(overlay).Write(plan.id + ".txt", options.text);

  Driver driver({.data = folder.Path(), .seed = options.seed, .overlay = overlay});
  Trial trial;
  try {
    driver.Start();
    Choose(plan);  // Only now, since the start screen leaves any reward game.
    LoadScene(scene::kGame);
    PlayInto(trial, driver, options.toTheEnd);
  } catch (const DriverError& error) {
    trial.trouble = error.what();
  }
  // A recorded fault takes the place of a driver error's message.
  if (!Faults().empty()) trial.trouble = Faults().front();
  trial.gameSeconds = Clock().Now();
  return trial;
}

}  // namespace glimtor::levels
