#pragma once

#include "game/common/common.h"

namespace glimtor {

/// The fly-in that only shows: its callers have credited already. Every scene has one, and an object that
/// the scene has no use for is left empty. Wherever four amounts are passed they are coins, lives or a gift
/// code, fire balls and colour balls.
class InOutManager final : public Behaviour {
 public:
  /// How long a prize is shown in the middle of the screen, unless the caller says otherwise.
  static constexpr float kPresentSeconds = 1;

  static inline Ref<InOutManager> instance;

  void startAnimation(int str, int lfe, int fball, int cball);
  /// The exception: it also pays one coin, as the icon sets off.
  void startAnimationReward(int str, int lfe, int fball, int cball);
  /// Each kind in turn in the middle of the screen; coins and lives go on to their counters.
  Task AnimationShow(int star, int life, int fireball, int colorball);
  /// Celebrates the icons of "RewardMenuGift", closes it, shows the gift and then calls `afterRewardGift`.
  Task rewardedGameWin(int star, int life, int fireball, int colorball);
  /// "+5", "Fireball" or "Colorball".
  Task boosterBuy(std::string boostType);
  /// A heart from a friend's row, which may be destroyed as soon as this has started.
  Task FBLife(Node recieve);

  // Chests and the wheel (prize_reveal.cpp).

  /// Lines the items up, and leaves them shown.
  Task ChestOpen(int star, int life, int fireball, int colorball);
  /// "Star" with coins, "UnLimited" with minutes, "Fireball" or "Colorball".
  Task DailyReward(std::string rewardType, int count);

  // The arrival on the map (star_bank_flight.cpp).

  /// Stars fly from level `n` into the star bank; then come the hints and the map's popups.
  void starBoxAnim(int n, int starcount);

  /// While a prize is on show its dimmer lies over every popup, so none should open meanwhile.
  bool IsDimming() const { return maskAnim && maskAnim->IsShown(); }

  Node lifeBar, starBar, starBox;
  Node maskAnim, starAnim, lifeAnim, fireballAnim, colorballAnim;
  Node plusFive, colorballGame, fireballGame;
  Node chestBar, chest, chestStar, chestLife, chestFireball, chestColorball;
  Node dailyStar, dailyFireball, dailyColorball, dailyMask;
  /// Each has the clip "Reward_Gift_Anim".
  Node rewardStar, rewardLife, rewardFireball, rewardColorball;
  /// Leaves the reward map.
  Action afterRewardGift;
  /// The gift on show was doubled: it is claimed once more when it has been shown.
  bool rewardedClaim = false;

 private:
  void Wake() override;

  void giveRewardedStar();
  Task ShowRewardGift(int star, int life, int fireball, int colorball);
  /// In the middle of the screen; then it flies to `counter`, if there is one.
  Task Present(Node icon, Node counter, float seconds = kPresentSeconds);
  Task ShowWheelPrize(std::string rewardType, int count);
  Task starBoxFly(Node item, int starcount);
};

}  // namespace glimtor
