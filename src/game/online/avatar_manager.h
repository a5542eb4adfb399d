#pragma once

#include "game/common/common.h"

namespace glimtor {

/// Counts the runs of the app. It lasts for the whole run.
class AvatarManager final : public Behaviour {
 public:
  static inline Ref<AvatarManager> playerInstance;

 private:
  void Wake() override;
  static void CountRun();
};

}  // namespace glimtor
