#pragma once

// The friends' scores of the chosen level, and what a logged-out player sees in their place.

#include <vector>

#include "engine/ui/text.h"
#include "game/common/common.h"
#include "game/online/friend_data.h"

namespace glimtor {

class Portrait;

/// One person on the leaderboard.
class LeadboardObject final : public Behaviour {
 public:
  void SetPlayerData(LeadboardPlayerData data);

  Ref<Portrait> icon;
  Ref<Text> place;
  Ref<Text> playerName;
  Ref<Text> score;

 private:
  Task WaitForPicture();

  LeadboardPlayerData playerData;
};

/// Fills its panel anew each time that it is shown.
class LeadboardManager final : public Behaviour {
 public:
  /// Hidden while there is no score to show.
  Node panel;
  Node content;
  std::vector<Ref<LeadboardObject>> playerIconsList;

 private:
  void OnEnable() override;
  void OnDisable() override;
  Task WaitForLeadboard();
  void ShowLeadboard(std::vector<LeadboardPlayerData> rows);
};

/// The player's own best score of the chosen level, in "Slot/Score".
class leadboardoffline final : public Behaviour {
  void OnEnable() override;
  void Update() override;

  Ref<Text> score;
  int shownLevel_ = 0;
};

}  // namespace glimtor
