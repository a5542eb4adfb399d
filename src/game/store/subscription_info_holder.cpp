/*
 * Keeps the subscription's state in line with the store and the saved keys. The store's answer
 * leads to `OnStoreInitialized`, a new purchase to `BeginSubscription` and a lapse to
 * `EndSubscription`; each sets `isSub` before it refreshes the map and the level box, which depend
 * on it. The daily perks run on their own date, which `CheckDateChange` compares with today's.
 * Fields that mirror a key are written together with it, since `ReadKeys` loads them afresh.
 */
#include "game/store/subscription_info_holder.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "game/common/countdown.h"
#include "game/common/keys.h"
#include "game/common/sounds.h"
#include "game/level/smooth_move.h"
#include "game/rewards/level_chest_manager.h"
#include "game/store/packs.h"
#include "services/services.h"

namespace glimtor {
namespace {

constexpr float kFirstDateCheckDelay = 1;

/// As the attribution service wants it, escaped already: "2027-01-04T12%3A00%3A00Z%2B0300".
std::string ReportedTime(DateTime moment) {
  // The sign is written apart from the digits, hence the absolute values: 330 minutes give
  // "%2B0530", -210 give "-0330".
  const int offsetMinutes = WallClock().UtcOffsetSeconds() / 60;
  const CivilTime time = moment.WithOffset(offsetMinutes * 60).Civil();
  return fmt::format("{}-{:02}-{:02}T{:02}%3A{:02}%3A{:02}Z{}{:02}{:02}", time.year, time.month, time.day,
                     time.hour, time.minute, time.second, offsetMinutes < 0 ? "-" : "%2B",
                     std::abs(offsetMinutes) / 60, std::abs(offsetMinutes) % 60);
}

/// Each date is read in the zone that it was taken in.
bool IsLaterDay(const CivilTime& a, const CivilTime& b) {
  return std::tie(a.year, a.month, a.day) > std::tie(b.year, b.month, b.day);
}

void RefreshLevelBox() {
  if (LevelChestManager::instance) LevelChestManager::instance->SetSubscriptionLevelManager();
}

}  // namespace

void SubscriptionInfoHolder::Wake() {
  // A later scene's copy removes itself, so the scene handler below is added only once.
  if (Instance) return Self()->Destroy();
  Instance = this;
  Self()->KeepAcrossScenes();
  ReadKeys();
  SceneLoaded().Add({this, &SubscriptionInfoHolder::SceneLoad});
  After(kFirstDateCheckDelay, [this] {
    if (services::Device().IsOnline()) CheckDateChange();
  });
}

void SubscriptionInfoHolder::ReadKeys() {
  const auto read = [](std::string_view name, int fallback) {
    // A missing key is written with its fallback, so that it exists from the first run on.
    if (!Prefs().HasKey(name)) Prefs().SetInt(name, fallback);
    return Prefs().GetInt(name);
  };
  SubCount = read(key::kSubCount, 0);
  // The clamp keeps a stored count outside 0 to 2 from giving more free continues than a day
  // allows.
  FreePlayOnCount = std::clamp(read(key::kFreePlayOnCount, 0), 0, PlayOnCount);
  isGotDailyFreeLife = read(key::kIsGotDailyFreeLife, 1) != 0;
  read(key::kRemoveAdsSubs, 0);

  const std::optional<DateTime> stored = ReadCountedMoment(key::kDateCheckForOnceADay);
  // On the first run today counts as the last reset, so the perks are first renewed on a later
  // date.
  DateCheckForOnceADay = stored.value_or(CountedNow());
  if (!stored) Prefs().SetString(key::kDateCheckForOnceADay, DateCheckForOnceADay.ToIso());
}

void SubscriptionInfoHolder::CheckDateChange() {
  ReadKeys();
  const DateTime now = CountedNow();
  // Only the date counts, not 24 hours: a reset at 23:50 is followed by the next after midnight. A
  // clock set back renews nothing.
  if (!IsLaterDay(now.Civil(), DateCheckForOnceADay.Civil())) return;
  DateCheckForOnceADay = now;
  Prefs().SetString(key::kDateCheckForOnceADay, now.ToIso());
  SetDailyPerks(false);
}

void SubscriptionInfoHolder::SetDailyPerks(bool giftGiven) {
  isGotDailyFreeLife = giftGiven;
  Prefs().SetInt(key::kIsGotDailyFreeLife, giftGiven);
  FreePlayOnCount = PlayOnCount;
  Prefs().SetInt(key::kFreePlayOnCount, FreePlayOnCount);
}

void SubscriptionInfoHolder::DecreaseFreePlayOnCount() {
  FreePlayOnCount = std::max(0, FreePlayOnCount - 1);
  Prefs().SetInt(key::kFreePlayOnCount, FreePlayOnCount);
}

void SubscriptionInfoHolder::IncreaseSubCount() { Prefs().SetInt(key::kSubCount, ++SubCount); }

void SubscriptionInfoHolder::OnStoreInitialized() {
  CheckDateChange();
  const std::optional<services::Subscription> running = services::Store().ActiveSubscription();
  // This also catches a subscription that ran out while the game was closed.
  if (!running) return EndSubscription();
  isSub = true;
  purchaseDate = running->purchase_date;
  SceneLoad();
  RefreshLevelBox();
}

// A subscriber's level boxes come twice as often, so "ChestLevel" counts in a list twice as long.
void SubscriptionInfoHolder::BeginSubscription() {
  // This must come before the start gift is booked: it moves the stored date to today, so no later
  // check on the same day can reset the gift to not given.
  CheckDateChange();
  SetDailyPerks(true);  // The start gift stands in for today's.
  Prefs().SetInt(key::kRemoveAdsSubs, key::kYes);
  // Box 3 becomes 5, the first of its pair in the doubled list; `EndSubscription` turns both 5 and
  // 6 back into 3. 0 is left alone, as it would become -1.
  if (const int box = Prefs().GetInt(key::kChestLevel); box != 0)
    Prefs().SetInt(key::kChestLevel, box * 2 - 1);
  isSub = true;
  IncreaseSubCount();
  SceneLoad();
  RefreshLevelBox();
  CloseSubscriptionPanel();
  OpenSubscriptionPopup();
}

void SubscriptionInfoHolder::EndSubscription() {
  isSub = false;
  // The key tells whether a subscription was in force. Without this return, each launch without
  // one would halve "ChestLevel" again.
  if (Prefs().GetInt(key::kRemoveAdsSubs) == 0) return;
  Prefs().SetInt(key::kRemoveAdsSubs, 0);
  if (const int box = Prefs().GetInt(key::kChestLevel); box != 0)
    Prefs().SetInt(key::kChestLevel, (box + 1) / 2);
  SceneLoad();
  RefreshLevelBox();
}

void SubscriptionInfoHolder::StartSubscriptionEventUpload() {
  services::AttributionService& attribution = services::Attribution();
  attribution.PostServerEvent(
      {{"s2s", "1"},
       {"event_token", attribution.EventToken(kSubscriptionId)},
       {"app_token", attribution.AppToken()},
       {"gps_adid", attribution.AdvertisingId()},
       {"created_at", ReportedTime(purchaseDate)},
       {"revenue", "5.99"},
       {"currency", "USD"}},
      [](const services::Status& sent) { Log("{}", sent ? "Form upload complete!" : sent.error); });
}

Task SubscriptionInfoHolder::GivePlusOne() {
  const Node gift = Instantiate("Prefabs/PlusOne", {.position = Camera::Main()->Self()->Position()});
  const Node arrow = gift->Children()[0];
  const float introSeconds = gift->Children()[1]->Get<Animator>()->ClipLength();
  const float arrowSeconds = arrow->Get<Animator>()->ClipLength();
  arrow->Hide();
  PlaySound(sfx::magic2);
  co_await Seconds{introSeconds};
  // The gift can be destroyed during any of the waits, for instance with its scene, so it is
  // checked after each one before it or its arrow is touched.
  if (!gift) co_return;
  arrow->Show();
  co_await Seconds{arrowSeconds};
  if (!gift) co_return;
  const Ref<SmoothMove3> mover = arrow->Get<SmoothMove3>();
  co_await mover->Run(mover->StartMove());
  if (gift) gift->Destroy();
}

}  // namespace glimtor
