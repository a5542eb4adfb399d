#pragma once

#include "game/common/common.h"

namespace glimtor {

/// The map's connection to the social network.
class FBLoginDeneme final : public Behaviour {
 public:
  static inline Ref<FBLoginDeneme> THIS;

  void CallFBInit();
};

}  // namespace glimtor
