/*
 * Shows reward icons one after another in the middle of the screen and sends those with a counter
 * on to it. Present does this for a single icon, which belongs to the scene and is hidden and
 * reused, not destroyed. The amounts passed in are only displayed; startAnimationReward alone puts
 * a coin on the owed record and pays it. Work that must outlast the popup that asked for it is
 * started with Run on this object.
 */
#include "game/flyin/in_out_manager.h"

#include "engine/animation/animator.h"
#include "game/common/boost_type.h"
#include "game/common/flight.h"
#include "game/common/gift.h"
#include "game/common/sounds.h"
#include "game/flyin/labels.h"
#include "game/flyin/owed_rewards.h"
#include "game/flyin/screen_centre.h"
#include "game/rewards/chest_gift.h"
#include "game/ui/windows_manager.h"

namespace glimtor {
namespace {

constexpr float kShowSeconds = 1;
constexpr float kBoosterLabelSeconds = 1.9f;
constexpr float kClosingPause = 0.1f;
constexpr Vec2 kLandingScale{0.4f, 0.4f};
constexpr float kBend = 0.8f;
constexpr float kHeartTurn = -180;
constexpr Goods kRewardedCoin{.coins = 1};

Node Counted(Node icon, int amount) {
  WriteLabel(icon, "Count", PlusLabel(amount));
  return icon;
}

// `life` is either a plain count or a gift code that GiftCodeLabel turns into a duration. Both
// labels and both pictures are set each time, because the icon is reused and would otherwise still
// show the last kind.
Node LabelledWithLives(Node icon, int life) {
  const std::optional<std::string> duration = GiftCodeLabel(life);
  WriteLabel(icon, "Count", duration ? "" : PlusLabel(life));
  WriteLabel(icon, "Count (1)", duration.value_or(""));
  icon->Child("Icon")->SetActive(!duration);
  icon->Child("Endless")->SetActive(duration.has_value());
  return icon;
}

}  // namespace

void InOutManager::Wake() {
  if (!instance) instance = this;
}

void InOutManager::startAnimation(int str, int lfe, int fball, int cball) {
  Run(AnimationShow(str, lfe, fball, cball));
}

void InOutManager::startAnimationReward(int str, int lfe, int fball, int cball) {
  // Put on record before anything is shown, so the coin is still owed if the scene ends before
  // giveRewardedStar runs.
  Owe(kRewardedCoin);
  startAnimation(str, lfe, fball, cball);
  // One second is also how long Present holds an icon by default, so the coin is paid as the first
  // icon leaves the middle.
  After(kShowSeconds, &InOutManager::giveRewardedStar);
}

void InOutManager::giveRewardedStar() {
  PlaySound(sfx::star);
  PayOwed(kRewardedCoin);
}

Task InOutManager::Present(Node icon, Node counter, float seconds) {
  icon->SetPosition(ScreenCentre());
  // The last flight left the icon at kLandingScale, so its size is restored before it is shown
  // again.
  icon->SetLocalScale(1);
  icon->Show();
  PlaySound(sfx::gift);
  co_await Seconds{seconds};
  if (counter) {
    co_await Fly(icon, {.target = counter, .across = kBend, .scale = kLandingScale});
    PlaySound(sfx::coin);
    Instantiate("Prefabs/Glitter", {.position = counter->Position(), .parent = Self()});
  }
  icon->Hide();
}

// Each Present is awaited, so the kinds never overlap. A kind with no amount, or with no icon in
// this scene, takes no time.
Task InOutManager::AnimationShow(int star, int life, int fireball, int colorball) {
  if (maskAnim) maskAnim->Show();
  if (star > 0 && starAnim) co_await Present(Counted(starAnim, star), starBar);
  if (life > 0 && lifeAnim) co_await Present(LabelledWithLives(lifeAnim, life), lifeBar);
  if (fireball > 0 && fireballAnim) co_await Present(Counted(fireballAnim, fireball), {});
  if (colorball > 0 && colorballAnim) co_await Present(Counted(colorballAnim, colorball), {});

  // The flag is cleared before Claim is called, so a later showing does not claim the same gift
  // again. The mask is hidden only on the other branch.
  if (std::exchange(rewardedClaim, false)) {
    ChestGift::Instance->Claim();
  } else if (maskAnim) {
    Log("Mask anim");
    maskAnim->Hide();
  }
  co_await Seconds{kClosingPause};
}

Task InOutManager::rewardedGameWin(int star, int life, int fireball, int colorball) {
  const std::array<std::pair<int, Node>, 4> kinds{
      {{star, rewardStar}, {life, rewardLife}, {fireball, rewardFireball}, {colorball, rewardColorball}}};
  for (const auto& [amount, icon] : kinds) {
    if (amount <= 0) continue;
    icon->Get<Animator>()->Play("Reward_Gift_Anim");
    PlaySound(sfx::magic);
    co_await Seconds{kShowSeconds};
  }
  UnqueuePopup("RewardMenuGift");
  // On this object, since the popup that ran the first half has just gone.
  Run(ShowRewardGift(star, life, fireball, colorball));
  // Waits for the pause only; the showing started above goes on by itself and calls
  // afterRewardGift when it is done.
  co_await Seconds{kClosingPause};
}

Task InOutManager::ShowRewardGift(int star, int life, int fireball, int colorball) {
  co_await AnimationShow(star, life, fireball, colorball);
  afterRewardGift();
}

Task InOutManager::boosterBuy(std::string boostType) {
  const Node label = boostType == "+5"          ? plusFive
                     : boostType == "Fireball"  ? fireballGame
                     : boostType == "Colorball" ? colorballGame
                                                : Node{};
  // Every road that shows "+5" adds the same shots, and the label says how many.
  if (label == plusFive) WriteLabel(label, "Count", PlusLabel(kExtraShots));
  // On this object, so that a caller that closes meanwhile does not leave the label on the screen.
  if (label) co_await Run(Present(label, {}, kBoosterLabelSeconds));
  co_await Seconds{kClosingPause};
}

Task InOutManager::FBLife(Node recieve) {
  // The row is read only here, before the first wait, and the heart hangs on this object, so the
  // flight does not need the row any more.
  const Node heart = Instantiate("Prefabs/HeartIcon1", {.position = recieve->Position(), .parent = Self()});
  co_await Run(
      Fly(heart, {.target = lifeBar, .scale = kLandingScale, .rotation = kHeartTurn, .destroys = true}));
  co_await Seconds{kClosingPause};
}

}  // namespace glimtor
