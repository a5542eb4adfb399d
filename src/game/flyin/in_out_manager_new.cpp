/*
 * Flies the contents of a RewardBag kind by kind, in the order of kKinds, and pays each payable
 * kind from the owed record once its icon has landed. MainInoutFunction decides where the icon
 * comes from and whether it fills a slot or goes to a counter; FlyToCounter makes that trip, using
 * the counter that ShowCounter picks, and ends in a Burst for kinds that are not boosters. Runs
 * may overlap: they share the bars through runs_ and the sums on show through bursts_. The grant
 * must be on the owed record before a run starts.
 */
#include "game/flyin/in_out_manager_new.h"

#include <algorithm>
#include <array>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "game/common/flight.h"
#include "game/common/keys.h"
#include "game/common/sounds.h"
#include "game/flyin/labels.h"
#include "game/flyin/owed_rewards.h"
#include "game/flyin/screen_centre.h"

namespace glimtor {

/// One of the things that a bag can hold.
struct RewardKind {
  using Counter = Node InOutManagerNew::*;

  // Pointers to members let one loop serve all kinds: for the first row `bag.*kind.amount` reads
  // `bag.gem`, and `share.*kind->paidAs` writes `share.coins`.
  int RewardBag::* amount;
  std::string_view icon;
  /// Null for what is only shown.
  int Goods::* paidAs;
  /// On `topBar` or `bottomBar`.
  Counter onBar;
  /// Null for boosters.
  Counter inShop = nullptr;
  Counter inScene = nullptr;

  // A missing shop counter is what marks a booster, so a new kind that belongs on the top bar must
  // name one, or it will be sent to the bottom bar.
  bool IsBooster() const { return !inShop; }
  bool IsTime() const { return amount == &RewardBag::unlimitedLife; }
};

namespace {

using FlyIn = InOutManagerNew;

/// In the order in which they fly.
constexpr auto kKinds = std::to_array<RewardKind>({
    {&RewardBag::gem, "Prefabs/inoutgem", &Goods::coins, &FlyIn::gemTopBar, &FlyIn::gemShopGemBar,
     &FlyIn::gemTopBarStatic},
    {&RewardBag::life, "Prefabs/HeartIcon1", nullptr, &FlyIn::lifeTopBar, &FlyIn::gemShopLifeBar,
     &FlyIn::lifeTopBarStatic},
    {&RewardBag::unlimitedLife, "Prefabs/HeartIconInOut", &Goods::unlimitedSeconds,
     &FlyIn::lifeUnlimitedTopBar, &FlyIn::gemShopUnlimitedLifeBar, &FlyIn::lifeUnlimitedTopBarStatic},
    {&RewardBag::hand, "Prefabs/inoutcolorball", &Goods::colorBalls, &FlyIn::handBottomBar},
    {&RewardBag::bomb, "Prefabs/inoutfireball", &Goods::fireBalls, &FlyIn::bombBottomBar},
    {&RewardBag::colorfulBomb, "Prefabs/inoutcolorful", nullptr, &FlyIn::colorfulBottomBar},
});

constexpr float kBend = 0.8f;
constexpr float kRestSeconds = 0.5f;
constexpr float kBarEntrySeconds = 0.3f;
constexpr float kBarLingerSeconds = 0.5f;
constexpr float kTopScale = 50;
constexpr float kBottomScale = 75;
constexpr float kTopTilt = 15;
constexpr float kSamePlace = 0.01f;

constexpr Vec2 PerCent(float scale) { return Vec2{scale, scale} / 100; }

bool IsOnScreen(Node counter) { return counter && counter->IsShown(); }

Node MakeIcon(const RewardBag& bag, const RewardKind& kind, Node parent) {
  const Node icon = Instantiate(kind.icon, {.position = bag.startingPos, .parent = parent});
  const int amount = bag.*kind.amount;
  WriteLabel(icon, "Text", kind.IsTime() ? DurationLabel(amount) : PlusLabel(amount));
  return icon;
}

/// A new icon starts on what was bought, whose own label says the same, and at the counter the burst
/// says it again: so its label comes in only over the last fifth of the way to the middle of the screen,
/// when it is clear of the row, and goes as it leaves there.
Task RevealLabel(Node icon, float seconds) {
  const Node label = icon->FindChild("Text");
  if (!label) co_return;
  // At t = 0.8 the formula gives 0, at 0.9 it gives 0.5 and at 1 it gives 1; `max` cuts off the
  // negative values before that.
  co_await Animate(seconds, Ease::kLinear, [label](float t) { label->SetOpacity(std::max(0.f, 5 * t - 4)); });
}

void HideLabel(Node icon) {
  if (const Node label = icon->FindChild("Text")) label->SetOpacity(0);
}

void Launch(Node icon, const RewardBag& bag) {
  icon->SetLocalScale(PerCent(bag.startingScale));
  icon->SetLocalRotation(bag.rotation);
  PlaySound(sfx::gift);
}

Flight GrowingFlight(const RewardBag& bag, Vec2 to) {
  return {.to = to, .seconds = bag.scaleTime, .scale = PerCent(bag.finalScale), .rotation = 0};
}

/// The move across ends early, so the path bends.
Task CurveMovement(Node icon, Flight flight) {
  flight.across = kBend;
  return Fly(icon, flight);
}

/// Ends early when the animation is destroyed.
Task WaitForAnimation(Ref<Animator> animation) {
  do co_await NextFrame{};
  while (animation && animation->IsPlaying());
}

}  // namespace

void InOutManagerNew::Wake() {
  if (!instance) instance = this;
  gemTopBarStatic = FindInCanvas("Gems/Icon");
  lifeTopBarStatic = FindInCanvas("Lifes/Icon");
  lifeUnlimitedTopBarStatic = FindInCanvas("LifesUnlimited/Image/Icon");
  gemShopGemBar = FindInCanvas("GemsShop/Gems/Icon");
  gemShopLifeBar = FindInCanvas("GemsShop/Lifes/Icon");
  gemShopUnlimitedLifeBar = FindInCanvas("GemsShop/LifesUnlimited/Image/Icon");
  // Pays all that is still on the record, so a grant whose flight was cut short is credited when
  // the next one of these wakes.
  PayOwed(Owed());
}

Task InOutManagerNew::MainInoutFunction(RewardBag bag) {
  // Only a bag that starts away from the middle fills its target. The small tolerance is there
  // because computed float positions seldom match exactly.
  const bool fillsSlots = bag.targetPosition && Distance(bag.startingPos, ScreenCentre()) > kSamePlace;
  ++runs_;
  for (int slot = 0; const RewardKind& kind : kKinds) {
    if (bag.*kind.amount < 1) continue;
    // `slot` moves on only for kinds that the bag holds: with just gems and bombs they take
    // children 0 and 1. Too few children makes `at` throw.
    const Node holder =
        bag.targetPosition && bag.bigGift ? bag.targetPosition->Children().at(slot++) : bag.targetPosition;
    if (fillsSlots) {
      const Node icon = MakeIcon(bag, kind, holder);
      Launch(icon, bag);
      co_await CurveMovement(icon, GrowingFlight(bag, holder->Position()));
    } else if (holder && bag.bigGift) {
      const Node icon = holder->Children().at(0);
      // Taken off its slot, so that hiding or destroying the slot during the flight does not take
      // the icon along.
      icon->SetParent(Self());
      co_await FlyToCounter(bag, &kind, icon);
    } else if (bag.movedObject || holder) {
      co_await FlyToCounter(bag, &kind, bag.movedObject);
    } else {
      const Node icon = MakeIcon(bag, kind, Self());
      // Not awaited, so the label fades in during the flight to the middle, which lasts equally
      // long.
      if (bag.scaleTime > 0) Run(RevealLabel(icon, bag.scaleTime));
      co_await FlyToCounter(bag, &kind, icon);
    }
  }
  // Another run may still be using the bars, so only the last one to finish goes on to hide them.
  if (--runs_ > 0) co_return;
  topBar->Hide();
  if (!bottomBar->IsActive()) co_return;
  co_await Seconds{kBarLingerSeconds};
  // Checked again because a new run may have begun during the pause and need the bar.
  if (runs_ == 0) bottomBar->Hide();
}

Task InOutManagerNew::FlyToCounter(RewardBag bag, const RewardKind* kind, Node icon) {
  const bool grows = bag.scaleTime != 0;
  Launch(icon, bag);
  if (grows) co_await CurveMovement(icon, GrowingFlight(bag, ScreenCentre()));
  // The icon stays where it is and nothing is paid.
  if (bag.positionTime == 0) co_return;

  // Must be read before ShowCounter, which shows the bottom bar and would make the test for
  // boosters always false.
  const bool barEnters = kind->IsBooster() ? !bottomBar->IsActive() : bag.topBarActive;
  const Node counter = ShowCounter(bag, *kind);
  // An icon that has grown rests 0.5 s in the middle, which also covers a bar's entry; one that
  // has not waits 0.3 s, and only if a bar is entering.
  if (grows || barEnters) co_await Seconds{grows ? kRestSeconds : kBarEntrySeconds};
  const bool staysLarge = kind->IsBooster() || (bag.targetPosition && !grows);
  HideLabel(icon);
  co_await CurveMovement(icon, {.target = counter,
                                .seconds = bag.positionTime,
                                .scale = PerCent(staysLarge ? kBottomScale : kTopScale),
                                .rotation = kind->IsBooster() ? 0 : kTopTilt,
                                .destroys = true});

  const int amount = bag.*kind->amount;
  // Kinds without `paidAs` pay nothing here. Time is held in minutes and paid in seconds: 120
  // becomes 7200.
  if (Goods share; kind->paidAs) {
    share.*kind->paidAs = kind->IsTime() ? amount * 60 : amount;
    PayOwed(share);
  }
  PlaySound(kind->IsBooster() ? sfx::extraBall : sfx::coin);
  Instantiate("Prefabs/Glitter", {.position = counter->Position(), .parent = Self()});
  // Awaited, so the next kind sets off only after the burst is over; after a booster it follows at
  // once.
  if (!kind->IsBooster()) co_await Burst(counter, amount, kind->IsTime());
}

// Tries the coin shop's counter if the bag names a shop, then the scene's own, and shows the top
// bar when neither is on screen. A bag with topBarActive, or an open coin shop on the reward map,
// goes straight to the top bar.
Node InOutManagerNew::ShowCounter(const RewardBag& bag, const RewardKind& kind) {
  if (kind.IsBooster()) {
    bottomBar->Show();
    return this->*kind.onBar;
  }
  if (!bag.topBarActive && !(OnRewardMap() && IsShownInCanvas("GemsShop"))) {
    // The coins speak for a whole set of counters, as one of the two for lives is always hidden.
    if (!bag.shopName.empty() && IsOnScreen(gemShopGemBar)) return this->*kind.inShop;
    if (IsOnScreen(gemTopBarStatic)) return this->*kind.inScene;
  }
  topBar->Show();
  return this->*kind.onBar;
}

Task InOutManagerNew::Burst(Node counter, int amount, bool isTime) {
  // Drops entries whose burst is already destroyed, so that a finished sum is not added to a new
  // one.
  std::erase_if(bursts_, [](const ShownBurst& shown) { return !shown.burst; });
  if (const auto shown = std::ranges::find(bursts_, counter, &ShownBurst::counter); shown != bursts_.end()) {
    // If 20 land while "+10" is still showing, the old burst is destroyed and a new one shows 30.
    // The earlier call then finds its animator gone and stops waiting.
    amount += shown->amount;
    shown->burst->Destroy();
    bursts_.erase(shown);
  }
  const Node burst =
      Instantiate("Prefabs/RewardAnimation", {.position = counter->Parent()->Position(), .parent = Self()});
  WriteLabel(burst, "Text", isTime ? DurationClock(amount) : PlusLabel(amount));
  bursts_.push_back({counter, burst, amount});
  co_await WaitForAnimation(burst->Get<Animator>());
  // A later Burst on the same counter may have destroyed it during the wait.
  if (burst) burst->Destroy();
}

}  // namespace glimtor
