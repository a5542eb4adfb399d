#pragma once

#include <optional>
#include <string>

namespace glimtor {

/// What a chest holds.
struct Gift {
  int coins = 0;
  /// Unlimited lives: 98 to 106 stand for certain hours, 6000 plus a number for minutes, 0 for none.
  int giftCode = 0;
  int colorBalls = 0;
  int fireBalls = 0;

  bool operator==(const Gift&) const = default;
};

/// 0 for a value that is no gift code.
int SecondsOfGiftCode(int giftCode);
/// 0 for hours that have no gift code.
int GiftCodeOfHours(int hours);
/// The claim screen pays only some of the codes.
bool IsPaidByChests(int giftCode);
/// "2 hrs", in the player's language. Nothing for a value that is no gift code, and so a plain count of
/// lives.
std::optional<std::string> GiftCodeLabel(int giftCode);
/// "10 mins", in the language of the game.
std::string MinutesLabel(int minutes);
/// "1 hr", "2 hrs", in the language of the game.
std::string HoursLabel(int hours);

}  // namespace glimtor
