/*
 * Schedules the local notifications and starts the push service. Start arms three checks, and each
 * enabling of the object runs those still armed. A check disarms itself through its flag, while
 * marks in the preferences keep two of them from repeating in later runs.
 */
#include "game/online/notification_system.h"

#include <algorithm>
#include <array>

#include "engine/storage/settings.h"
#include "engine/ui/phrase.h"
#include "game/common/saved_game.h"
#include "game/common/version.h"
#include "game/online/notification_ids.h"
#include "game/progress/init_script.h"
#include "services/services.h"

namespace glimtor {
namespace {

using namespace std::chrono_literals;
using services::Notifications;

constexpr char kSmallIcon[] = "octopus";
constexpr char kShortTitle[] = "Bubble Glim";
constexpr std::array kHoursWithEndNotice{3, 6, 8, 12};
constexpr std::array kLevelsWithRewardNotice{40, 140, 300, 600, 900, 1200, 1500, 1800};

services::Notification NewLifeNotice(std::string smallIcon, std::string largeIcon) {
  return {.small_icon = std::move(smallIcon),
          .title = Phrase("Here is a new life").Translated(),
          .text = Phrase("Here is a new life. Continue popping bubbles at Kelvarin!").Translated(),
          .large_icon = std::move(largeIcon)};
}

}  // namespace

void NotificationSystem::Start() {
  // The flags come first, since OnEnable skips a check whose flag is not set.
  activeOnce = activeOnceReward = activeOnceLimited = true;
  OnEnable();
}

void NotificationSystem::OnEnable() {
  if (activeOnceLimited) CheckUnlimitedLives();
  if (activeOnce) CheckNewLife();
  if (activeOnceReward) CheckRewardGame();
}

void NotificationSystem::CheckUnlimitedLives() {
  if (Prefs().GetInt(key::kUnlimitedLifeTimeNot) != 0) return;
  activeOnceLimited = false;
  const int code = Prefs().GetInt(key::kUnlimitedLifeTime);
  if (code == 0) return;
  // Marked before the length is looked at, so a length without a notice is not looked at again
  // either.
  Prefs().SetInt(key::kUnlimitedLifeTimeNot, key::kYes);
  if (std::ranges::count(kHoursWithEndNotice, code) == 0) return;
  const std::string text = Phrase("Last 1 hour to play with unlimited lives").Translated();
  // The code is a number of hours, and the notice comes one hour before they end: 3 gives 2 hours
  // from now, 12 gives 11.
  Notifications().Schedule(notice::kUnlimitedLivesEnd, {kSmallIcon, kShortTitle, text, LargeIcon, false},
                           1h * (code - 1));
}

void NotificationSystem::CheckNewLife() {
  // While one of these fails the check stays armed, and the next enabling tries again.
  if (!InGameScene() || !IsShownInCanvas("MenuGameOver") || InitScript::Lifes != 0) return;
  activeOnce = false;
  Notifications().Schedule(notice::kNewLife, NewLifeNotice(kSmallIcon, LargeIcon), 15min);
}

void NotificationSystem::CheckRewardGame() {
  if (Prefs().GetInt(key::kRewardNot) != 0) return;
  Prefs().SetInt(key::kRewardNot, key::kYes);
  activeOnceReward = false;
  // Only an exact match counts: 140 levels won schedules the notice, 141 does not.
  if (std::ranges::count(kLevelsWithRewardNotice, HighestLevelWon()) == 0) return;
  const std::string text = Phrase("Last 24 hours to play Reward Game").Translated();
  Notifications().Schedule(notice::kRewardGameEnds, {kSmallIcon, kShortTitle, text, LargeIcon}, 24h);
  Prefs().SetInt(key::kFirstPlayNot, key::kYes);
}

void NotificationSystem::rewardGameNot_cancel() {
  Notifications().Cancel(notice::kRewardGameEnds);
  // With the mark cleared, CheckRewardGame can schedule again once Start has armed it.
  Prefs().SetInt(key::kRewardNot, 0);
}

void AutoNotification::PushAdd() {
  Notifications().Schedule(notice::kNewLife, NewLifeNotice("Can Bitti Mesaj", {}), 1min);
}

void OneNotification::Start() {
  // A later copy stops here, so that the push service is not started a second time.
  if (!KeepFirst(instance_, this)) return;
  services::Push().Start(Config().GetString("push.app_id"), Config().GetString("push.sender_id"), {});
  services::Push().SendTag("Version", std::string(AppVersion()));
}

}  // namespace glimtor
