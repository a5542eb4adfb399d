#pragma once

#include "game/common/common.h"

namespace glimtor {

/// The player's account with the backend.
class AccountManager final : public Tracked {
 public:
  static inline Ref<AccountManager> instance;

  void Login(Action gotoGame, Action gotoMap);
  void Save();
};

}  // namespace glimtor
