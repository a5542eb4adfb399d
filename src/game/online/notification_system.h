#pragma once

#include "game/common/common.h"

namespace glimtor {

/// Schedules the notices that call the player back: a new life, the last day of a reward game, the last hour
/// of unlimited lives. Each check runs once, at the object's start or at a later showing.
class NotificationSystem final : public Behaviour {
 public:
  static void rewardGameNot_cancel();

  /// A sprite's name.
  std::string LargeIcon;

 private:
  void Start() override;
  void OnEnable() override;
  void CheckUnlimitedLives();
  void CheckNewLife();
  void CheckRewardGame();

  bool activeOnce = false;
  bool activeOnceReward = false;
  bool activeOnceLimited = false;
};

/// The testers' button for the new-life notice.
struct AutoNotification {
  static void PushAdd();
};

/// Registers this device with the push service, once a run.
class OneNotification final : public Behaviour {
  void Start() override;

  static inline Ref<OneNotification> instance_;
};

}  // namespace glimtor
