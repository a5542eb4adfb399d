/*
 * Deals the daily cards, lets the player pick one and pays its reward, doubled after a video.
 * chooseReward spends the day and records the reward as owed, Reveal turns the other cards and
 * shows the buttons, and claimReward starts the payment. isClicked and claimed_ keep the pick and
 * the automatic claim from happening twice.
 */
#include "game/rewards/daily_reward_manager.h"

#include <array>

#include "engine/animation/animator.h"
#include "engine/storage/phrase_book.h"
#include "engine/ui/text.h"
#include "game/common/countdown.h"
#include "game/common/gift.h"
#include "game/common/keys.h"
#include "game/common/sounds.h"
#include "game/flyin/in_out_manager.h"
#include "game/flyin/owed_rewards.h"
#include "game/progress/level_unlock_manager.h"
#include "game/store/rewarded_video.h"
#include "game/ui/windows_manager.h"

namespace glimtor {
namespace {

// clang-format off
constexpr auto kDeck = std::to_array<Reward>({
    {"Coin", 1}, {"Coin", 2}, {"Coin", 3}, {"Coin", 4},
    {"Fireball", 1}, {"Fireball", 2}, {"Fireball", 3},
    {"Colorball", 1}, {"Colorball", 2}, {"Colorball", 3},
    {"Life", 10}, {"Life", 15}, {"Life", 20}, {"Life", 25}, {"Life", 30}});
// clang-format on
constexpr Reward kFirstReward{"Coin", 4};

constexpr float kRevealDelay = 0.5f;
constexpr float kRevealStep = 0.2f;
constexpr float kCreditDelay = 1.2f;
constexpr float kPlayDelay = 0.5f;
constexpr float kPassedOverOpacity = 0.5f;

template <class T>
T DrawFrom(std::vector<T>& pile) {
  // Needs a pile that is not empty. The item is copied out before the erase, which invalidates the
  // iterator.
  const auto place = pile.begin() + Random().Below(static_cast<int>(pile.size()));
  const T drawn = *place;
  pile.erase(place);
  return drawn;
}

Goods GoodsOf(const Reward& reward) {
  // One type matches, so one field is filled and the rest stay 0: a "Life" of 15 gives 900
  // seconds.
  const auto amount = [&](std::string_view type) { return reward.type == type ? reward.value : 0; };
  return {.coins = amount("Coin"),
          .unlimitedSeconds = amount("Life") * 60,
          .colorBalls = amount("Colorball"),
          .fireBalls = amount("Fireball")};
}

void ShowArriving(const Goods& goods) {
  const Ref<InOutManager> flyIn = InOutManager::instance;
  if (goods.unlimitedSeconds > 0) {
    flyIn->Run(flyIn->DailyReward("UnLimited", goods.unlimitedSeconds / 60));
  } else {
    flyIn->startAnimation(goods.coins, 0, goods.fireBalls, goods.colorBalls);
  }
}

/// The stored form has seven digits of the second's fraction.
std::string StoredTime(const DateTime& time) {
  // Four zeros go in after the third digit of the fraction, so ".250" becomes ".2500000".
  std::string text = time.ToIso();
  return text.insert(text.find('.') + 4, "0000");
}

}  // namespace

// A card that is shown again takes up the pose it had, because turned_ outlives the hiding.
void DailyRewardButton::OnEnable() { Self()->Get<Animator>()->Play(turned_ ? "Turned" : "Down"); }

void DailyRewardButton::setReward(const Reward& reward) {
  // A card can be given a second reward, as on first use, so the old picture must go before the
  // new one shows.
  if (!assignedReward.type.empty()) rewardImage->Child(assignedReward.type)->Hide();
  assignedReward = reward;
  rewardImage->Child(reward.type)->Show();
  count->SetText(reward.type == "Life" ? MinutesLabel(reward.value) : std::to_string(reward.value));
}

void DailyRewardButton::rewardChosen() { DailyRewardManager::instance->chooseReward(this); }

void DailyRewardButton::TurnOver(bool isChosen) {
  turned_ = true;
  highlight->SetActive(isChosen);
  if (!isChosen) Self()->SetOpacity(kPassedOverOpacity);
  Self()->Get<Animator>()->Play("Turn");
}

bool DailyRewardManager::isDailyRewardAvailable() {
  const DateTime now = CountedNow();
  const auto last = ReadCountedMoment(key::kLastRewardTime);
  // Calendar days count, not 24 hours: a pick at 23:50 allows another at 00:10. The stored moment
  // is moved to the present offset so that both dates are of the same zone. With nothing stored, a
  // reward is due.
  return !last || now.Date() > last->WithOffset(now.UtcOffsetSeconds()).Date();
}

// The map offers the cards once, on arrival; dealing at every showing would give a second pick to a player
// whose popup was interrupted.
void DailyRewardManager::Start() {
  std::vector<Reward> RewardList(kDeck.begin(), kDeck.end());
  for (const Ref<DailyRewardButton> card : buttons) card->setReward(DrawFrom(RewardList));
}

void DailyRewardManager::chooseReward(Ref<DailyRewardButton> card) {
  // The first tap sets the flag; later taps, on this card or another, end here.
  if (std::exchange(isClicked, true)) return;
  PlaySound(sfx::dailyReward);
  // The very first pick gets the fixed reward whichever card is tapped. It is set before
  // chosenReward is read and the card turned, so picture and payment agree.
  if (Prefs().GetInt(key::kDailyRewardFirstUse) == 0) card->setReward(kFirstReward);
  Prefs().SetInt(key::kDailyRewardFirstUse, 1);
  Prefs().SetString(key::kLastRewardTime, StoredTime(CountedNow()));
  chosenReward = card->assignedReward;
  // The day's card is spent now, so the card is the player's whatever happens before the claim.
  Owe(GoodsOf(chosenReward));
  hint->Hide();
  card->TurnOver(true);
  Run(Reveal(card));
}

Task DailyRewardManager::Reveal(Ref<DailyRewardButton> chosen) {
  co_await Seconds{kRevealDelay};
  // Works on a copy, so buttons stays whole. The chosen card is drawn too and uses up a step
  // without being turned.
  for (auto unseen = buttons; !unseen.empty();) {
    if (const Ref<DailyRewardButton> card = DrawFrom(unseen); card != chosen) card->TurnOver(false);
    co_await Seconds{kRevealStep};
  }
  claimButton->Show();
  rewardedVideo->SetActive(IsVideoReady());
}

void DailyRewardManager::Update() {
  // The back key has closed the cards before the claim.
  if (isClicked && !claimed_ && !WindowsManager::Instance->CheckGameobjectOnList(InCanvas("DailyReward"))) {
    // claimReward sets claimed_ at once, so the next frame does not claim again.
    claimReward();
  }
}

void DailyRewardManager::claimReward() {
  claimed_ = true;
  claimButton->Hide();
  rewardedVideo->Hide();
  // The factor applies to the card's value: a "Life" of 20 with a factor of 2 pays 40 minutes.
  Run(Pay({chosenReward.type, chosenReward.value * doubleReward}));
  UnqueuePopup("DailyReward");
  PlaySound(sfx::play);
  After(kPlayDelay, &DailyRewardManager::openMenuPlayInvoke);
}

Task DailyRewardManager::Pay(Reward reward) {
  const Goods goods = GoodsOf(reward);
  ShowArriving(goods);
  // The credit waits while the goods fly in; the record made in chooseReward covers this gap.
  co_await Seconds{kCreditDelay};
  PlaySound(sfx::play);
  PayOwed(goods);
}

void DailyRewardManager::openMenuPlayInvoke() {
  // With no released level to go on to, the player stays on the map.
  if (LevelUnlockManager::instance->IsNextLevelReleased()) OfferNextLevel();
}

void DailyRewardManager::WatchDoubleVideo() { ShowRewardedVideo(Award::kDoubleCard); }

void DailyRewardManager::DoubleReward() {
  // Set before claimReward, which reads the factor.
  doubleReward = 2;
  // A second entry brings the record up to the doubled payment: for 3 coins, 3 and 3 are owed and
  // 6 are paid.
  Owe(GoodsOf(chosenReward));
  claimReward();
}

}  // namespace glimtor
