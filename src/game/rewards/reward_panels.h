#pragma once

// What the reward games' panels show of the open game.

#include <array>

#include "game/common/common.h"

namespace glimtor {

/// One look for the odd-numbered games, and one for the even.
using RewardVariants = std::array<Node, 2>;

/// Shows the open game's variant of a button.
class RewardButtons : public Behaviour {
 public:
  RewardVariants button;

 protected:
  void OnEnable() override;
};
using RewardPopupGift = RewardButtons;

/// The popup that introduces the open game on the main map.
class RewardPopup final : public RewardButtons {
 public:
  RewardVariants gameImage, headText, descText;

 private:
  void OnEnable() override;
};

/// Lays out the open game's gift in one or two slots. Only "RewardMenuGift" tells the amounts.
class RewardGifts final : public Behaviour {
 public:
  enum Icon { kCoins, kLives, kColorBalls, kFireBalls, kEmpty, kIconCount };

  void OpenChestGift(Icon openreward1, Icon openreward2);

  /// Each but the empty one has a "Text".
  std::array<Node, kIconCount> rewardgift1, rewardgift2;

 private:
  void OnEnable() override;
  void Place(Node icon, float x, const std::string& amount) const;
};

/// "Game 3".
class rewardname final : public Behaviour {
  void OnEnable() override;
};

}  // namespace glimtor
