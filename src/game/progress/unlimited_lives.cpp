/*
 * Starts, lengthens and ends periods of unlimited lives, which live both in stored preferences and
 * in RestLifeTimer3. A start sets the two together and an end clears them together.
 */
#include "game/progress/unlimited_lives.h"

#include <algorithm>
#include <array>

#include "game/common/saved_game.h"
#include "game/online/notification_ids.h"
#include "game/progress/init_script.h"
#include "services/services.h"

namespace glimtor {
namespace {

constexpr int kMinutesBase = 6000;
constexpr std::array kCodes{1, 2, 3, 4, 6, 8, 10, 12, 24, 6005, 6010, 6015, 6020, 6025, 6030, 6040, 6050};

}  // namespace

int UnlimitedSecondsOf(int code) {
  if (std::ranges::find(kCodes, code) == kCodes.end()) return 0;
  // Codes above the base carry minutes, so 6015 is 900 seconds; the others are hours, so 2 is
  // 7200.
  return code > kMinutesBase ? (code - kMinutesBase) * 60 : code * 3600;
}

int UnlimitedCodeOf(int seconds) {
  // Searches by each code's length, so both directions share one table: 1800 finds 6030.
  const auto code = std::ranges::find(kCodes, seconds, UnlimitedSecondsOf);
  return code == kCodes.end() ? 0 : *code;
}

void GrantUnlimitedSeconds(int seconds) {
  if (seconds <= 0) return;
  if (HasUnlimitedLives()) {
    InitScript::RestLifeTimer3.Add(seconds);
    services::Notifications().Cancel(notice::kUnlimitedLivesEnd);
    return;
  }
  Prefs().SetInt(key::kLifesUnlimited, 1);
  // A length without a code, such as 700, stores 0 here; the exact seconds on the next line are
  // what StoredUnlimitedLength prefers.
  Prefs().SetInt(key::kUnlimitedLifeTime, UnlimitedCodeOf(seconds));
  Prefs().SetFloat(key::kTotalTimeForRestLife, static_cast<float>(seconds));
  InitScript::RestLifeTimer3.Start(seconds);
}

void EndUnlimitedLives() {
  for (const auto flag : {key::kLifesUnlimited, key::kUnlimitedLifeTime, key::kUnlimitedLifeTimeNot}) {
    Prefs().SetInt(flag, 0);
  }
  Prefs().SetFloat(key::kTotalTimeForRestLife, 0);
  InitScript::RestLifeTimer3.Stop();
  InitScript::Instance->Restore5Lifes();
}

double StoredUnlimitedLength() {
  if (!HasUnlimitedLives()) return 0;
  const double length = Prefs().GetFloat(key::kTotalTimeForRestLife);
  return length > 0 ? length : UnlimitedSecondsOf(Prefs().GetInt(key::kUnlimitedLifeTime));
}

}  // namespace glimtor
