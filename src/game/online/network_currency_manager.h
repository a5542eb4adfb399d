#pragma once

#include "engine/core/ref.h"

namespace glimtor {

/// Raises the backend's currency "FGC" to the player's coins; it never lowers it.
class NetworkCurrencyManager final : public engine::Tracked {
 public:
  void Subscribe();

 private:
  void GetBalance();
  void SetBalance();

  int currentBalance = 0;
  /// A second reading before the top-up has landed would add the difference twice.
  bool busy_ = false;
};

}  // namespace glimtor
