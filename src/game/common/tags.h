#pragma once

// The tags that are no `BallColor` name, and the words by which a family of balls is known.

#include <string_view>

namespace glimtor::tag {

inline constexpr std::string_view kUI = "UI";                  // An open popup.
inline constexpr std::string_view kTutorialUI = "TutorialUI";  // A running tutorial.
inline constexpr std::string_view kMesh = "Mesh";              // A cell of the field.
inline constexpr std::string_view kChest = "Chest";            // A chest on the map.
inline constexpr std::string_view kBorder = "Border";
inline constexpr std::string_view kBall = "Ball";  // A falling ball, or a booster in the launcher.
inline constexpr std::string_view kWinBall = "WinBall";
inline constexpr std::string_view kBomb1 = "Bomb1";
inline constexpr std::string_view kBomb2 = "Bomb2";
inline constexpr std::string_view kBomb3 = "Bomb3";

/// A ball belongs to a family when its tag contains the word.
namespace family {
inline constexpr std::string_view kKey = "key";
inline constexpr std::string_view kFixedBall = "FixedBall";
inline constexpr std::string_view kAnimal = "animal";
inline constexpr std::string_view kGiantBall = "GiantBall";
inline constexpr std::string_view kBomb = "Bomb";
inline constexpr std::string_view kMushroom = "mushroom";
inline constexpr std::string_view kEatBall = "eatBall";
inline constexpr std::string_view kPriority = "priorty";
}  // namespace family

}  // namespace glimtor::tag
