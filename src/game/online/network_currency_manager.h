#pragma once

#include "engine/core/per_launch.h"
#include "engine/core/ref.h"

namespace glimtor {

/// Raises the backend's currency "FGC" to the player's coins; it never lowers it. It listens to the login
/// from when it is made until a logout.
class NetworkCurrencyManager final : public engine::Tracked {
 public:
  NetworkCurrencyManager();

  /// The backend's balance as last read; it outlives the managers.
  static inline engine::PerLaunch<int> currentBalance;

 private:
  static void GetBalance();
  static void SetBalance();
  void Logout();

  /// A second reading before the top-up has landed would add the difference twice.
  static inline engine::PerLaunch<bool> busy_;
};

}  // namespace glimtor
