/*
 * Books a wheel prize as owed when the spin begins and pays it at the claim, which also starts the
 * wheel's rest. A saved mark spans the time between the two, so a start that finds it set begins
 * the rest that the claim did not. One second after a claim the saved count of spins decides on
 * the big gift, and the lights show that same count.
 */
#include "game/rewards/daily_rewards.h"

#include <algorithm>
#include <array>

#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "game/common/keys.h"
#include "game/common/saved_game.h"
#include "game/common/stored_int.h"
#include "game/progress/init_script.h"
#include "game/rewards/chest_gift.h"
#include "game/store/subscription_info_holder.h"
#include "game/ui/map_lessons.h"
#include "game/ui/windows_manager.h"

namespace glimtor {
namespace {

constexpr StoredInt kSpins{key::kCountDaily};
constexpr float kBigGiftDelay = 1;
constexpr std::array kTutorialLevels{3, 8};
constexpr int kTutorialShown = 5;

/// Half of the wheel; the other half repeats it.
constexpr auto kPrizes = std::to_array<Goods>({{.coins = 2},
                                               {.unlimitedSeconds = 600},
                                               {.coins = 3},
                                               {.unlimitedSeconds = 900},
                                               {.coins = 5},
                                               {.unlimitedSeconds = 1200}});

}  // namespace

Goods WheelPrize(int award) {
  // The range check comes first because the remainder alone would turn any number into a prize.
  // Award 7 gives 7 % 6 = 1, ten minutes of unlimited lives; -1 and 12 give nothing.
  return award >= 0 && award < kWheelSectors ? kPrizes[award % kPrizes.size()] : Goods{};
}

void DailyRewards::Start() {
  // What a kill cut short: the prize itself comes with the other owed rewards.
  if (Prefs().GetInt(key::kLuckyWheelUnclaimed) != 0) StartRest();
  if (kSpins >= kSpinsPerBigGift) After(kBigGiftDelay, &DailyRewards::ClaimAction);

  // The lesson needs level 3 or 8 to be exactly the highest one won; at 4 it waits for 8. The
  // saved value is only tested against zero.
  if (Prefs().GetInt(key::kLuckTuto) != 0 || std::ranges::count(kTutorialLevels, HighestLevelWon()) == 0)
    return;
  MapLessons::Teach(LuckyWheelTutorial, {}, MapLessons::kUntilDone,
                    [] { Prefs().SetInt(key::kLuckTuto, kTutorialShown); });
}

void DailyRewards::Spun(const Goods& prize) {
  Owe(prize);
  Prefs().SetInt(key::kLuckyWheelUnclaimed, 1);
}

void DailyRewards::ClaimPrize(int award) {
  // The number must be the one whose prize went to Spun, since the same goods are named here
  // again.
  PayOwed(WheelPrize(award));
  StartRest();
  After(kBigGiftDelay, &DailyRewards::ClaimAction);
}

void DailyRewards::StartRest() {
  InitScript::RestLifeTimerLucky.Start(SubscriptionInfoHolder::isSub ? kSubscriberWheelRestSeconds
                                                                     : kWheelRestSeconds);
  // Cleared last, so that a stop between these two steps leads to a rest begun anew and not to
  // none.
  Prefs().SetInt(key::kLuckyWheelUnclaimed, 0);
}

// "countDaily" at 5 is itself the record that the big gift is owed, so it is paid on the next arrival
// whatever cut the claim short.
void DailyRewards::ClaimAction() {
  // Every claim schedules this whatever the count, and Start may have done so too. The reset below
  // makes a second call end here.
  if (kSpins < kSpinsPerBigGift) return;
  kSpins = 0;
  ChestGift::HandOut(GiftSource::kLuckyWheel);
  ClosePopup("MenuPlay");
  ClosePopup("LuckyWheelPopUp");
}

void DailyRewards::TestLuckyWheelBigGift() { ChestGift::HandOut(GiftSource::kLuckyWheel); }

int DailyRewardTimer::Number() const {
  const Countdown& rest = InitScript::RestLifeTimerLucky;
  return rest.IsRunning() ? rest.WholeSeconds() : 0;
}

void DailyRewardTimer::Write(Text& text, int seconds) const {
  const bool rests = seconds > 0;
  const std::string shown = rests ? MinutesAndSeconds(seconds) : "";
  text.SetText(shown);
  if (rests && OnMainMap()) InitScript::timeForReps = shown;
  greenBG->SetActive(rests);
  // The warning and the wheel belong to the map's button alone, so one test covers both.
  if (!LuckyWheelMapButtonWheel) return;
  warning->SetActive(!rests);
  LuckyWheelMapButtonWheel->CrossFade(rests ? "Lucky_Idle" : "Lucky_DisturbAnim", 0);
}

void BigGiftBar::LateUpdate() {
  if (kSpins > kSpinsPerBigGift) kSpins = 0;
  int place = 0;
  // With three spins the lights at places 0, 1 and 2 are on.
  for (const Node light : barCount) light->SetActive(place++ < kSpins);
}

}  // namespace glimtor
