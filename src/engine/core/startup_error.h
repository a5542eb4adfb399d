#pragma once

#include <stdexcept>

namespace engine {

/// The app cannot start. The message is one line for the player, printed as it stands.
class StartupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
