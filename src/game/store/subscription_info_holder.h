#pragma once

#include "game/common/common.h"

namespace glimtor {

/// The subscription and its perks.
class SubscriptionInfoHolder final : public Behaviour {
 public:
  static inline Ref<SubscriptionInfoHolder> Instance;
  static inline PerLaunch<bool> isSub;
  static inline PerLaunch<bool> isSubWindowsOpenedThisSession;
  static constexpr int PlayOnCount = 2;

  static bool CheckSubOpenConditions();
  void OpenSubscriptionPanel();
  void DecreaseFreePlayOnCount();

  int FreePlayOnCount = 0;
};

}  // namespace glimtor
