#pragma once

#include <string>
#include <string_view>

#include "engine/ui/phrase.h"
#include "services/backend.h"

namespace glimtor {

/// The texts by which the two kinds of app request are told apart, and so always sent in English. They are
/// phrases only so that the request sheet can show the player their meaning.
namespace MessageTypes {
inline constexpr std::string_view REQUEST_LIFE_MESSAGE =
    engine::Phrase("I'm out of lives, please send me one!").Key();
inline constexpr std::string_view GIVE_LIFE_MESSAGE = engine::Phrase("Have this free life!").Key();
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
