#pragma once

// The daily card: six cards lie face down, and the player keeps the one that they turn.

#include <vector>

#include "game/common/common.h"

namespace engine {
class Text;
}

namespace glimtor {

struct Reward {
  /// "Coin", "Fireball", "Colorball" or "Life".
  std::string_view type;
  /// For "Life", minutes of unlimited lives.
  int value = 0;
};

/// One card. Its animator has the clips "Down", "Turn" and "Turned".
class DailyRewardButton final : public Behaviour {
 public:
  void setReward(const Reward& reward);
  void rewardChosen();
  /// The cards that were not chosen are paler.
  void TurnOver(bool isChosen);

  /// The face, with a hidden picture for each type of reward, by that name.
  Node rewardImage;
  Node highlight;
  Ref<Text> count;
  Reward assignedReward;

 private:
  void OnEnable() override;

  bool turned_ = false;
};

/// On an object of its own, since the crediting goes on after "DailyReward" has closed.
class DailyRewardManager final : public Behaviour {
 public:
  static inline Ref<DailyRewardManager> instance;

  /// No card has been drawn yet today.
  static bool isDailyRewardAvailable();

  /// The day's card is spent from this moment.
  void chooseReward(Ref<DailyRewardButton> card);
  void claimReward();
  void WatchDoubleVideo();
  /// The video has played to its end.
  void DoubleReward();

  std::vector<Ref<DailyRewardButton>> buttons;
  Node hint, claimButton, rewardedVideo;
  Reward chosenReward;

 private:
  void Wake() override { instance = this; }
  void Start() override;
  void Update() override;

  Task Reveal(Ref<DailyRewardButton> chosen);
  Task Pay(Reward reward);
  void openMenuPlayInvoke();

  bool isClicked = false;
  bool claimed_ = false;
  int doubleReward = 1;
};

}  // namespace glimtor
