#pragma once

#include "game/common/common.h"

namespace glimtor {

class NetworkDataManager;

/// The front of the backend's statistics, friends and currency.
class NetworkManager final : public Behaviour {
 public:
  static inline Ref<NetworkDataManager> dataManager;
};

}  // namespace glimtor
