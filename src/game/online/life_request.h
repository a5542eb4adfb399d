#pragma once

#include <string>
#include <string_view>

#include "services/backend.h"

namespace glimtor {

/// The texts by which the two kinds of app request are told apart, and so never translated.
namespace MessageTypes {
inline constexpr std::string_view REQUEST_LIFE_MESSAGE = "I'm out of lives, please send me one!";
inline constexpr std::string_view GIVE_LIFE_MESSAGE = "Have this free life!";
}  // namespace MessageTypes

enum class EMessageMode {
  None,
  Receive,  // The friend has sent the life that the player asked for.
  Request,  // The friend asks for a life.
  AskFor,   // The player has asked.
};

/// What is under way between the player and one friend, in one direction.
struct LifeRequest {
  services::FacebookInfo FacebookInfo;
  std::string RequestId;
  EMessageMode RequestType = EMessageMode::None;
};

}  // namespace glimtor
