/*
 * Numbers the kinds of ball by their cell codes, ties each code to its name and sorts kinds into
 * families. The enum's order carries meaning: names are looked up by code, and most families are
 * ranges of neighbouring codes. A code goes to its name through NameOf and a full name back
 * through BallColorNamed, while ColorInTag finds only a colour inside a tag. It is all constexpr
 * and keeps no changing state, so it needs no order of calls.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace glimtor {

/// The kind of a ball, and its cell code in a level file. A ball carries the member's name as its
/// tag and tags are matched by containment, so the spelling matters. Code 0, an empty cell, has no
/// member; `BallColor{}` stands for it.
enum class BallColor {
  // The codes start at 1 and go up by one without gaps. The other members take theirs from their
  // place, so one inserted or moved renumbers those after it, and with them what the cells of a
  // level file mean.
  blue = 1,
  green,
  red,
  violet,
  yellow,
  random,
  centerball,
  animal,
  animalMed,
  animalLarge,
  // Code 11 lies just past the range of IsAnimal, so this is neither an animal nor a goal kind
  // there.
  ball_nimal,
  cloud,
  light,
  black_hole,
  ice,
  wood,
  wood2,
  Cage,
  // The colours run in another order here than in the plain kinds, so a colour can't be had by
  // subtracting codes: the code after GiantBallBlue is red, while the one after blue is green.
  // ColorInTag(NameOf(kind)) does give it.
  GiantBallBlue,
  GiantBallRed,
  GiantBallGreen,
  GiantBallYellow,
  GiantBallViolet,
  Chameleon,
  keyred,
  keyblue,
  keygreen,
  keyviolet,
  keyyellow,
  FixedBallblue,
  FixedBallgreen,
  FixedBallviolet,
  FixedBallred,
  FixedBallyellow,
  eatBallRed,
  eatBallBlue,
  eatBallGreen,
  eatBallViolet,
  eatBallYellow,
  ulline,
  urline,
  lline,
  rline,
  dlline,
  drline,
  // Stands between the line balls and the detracting ones and belongs to neither range.
  extra2Ball,
  detract3Ball,
  detract2Ball,
  detract1Ball,
  Bomb,
  mushroomObstacleLeft,
  mushroomObstacleRight,
  mushroomObstacleHorizontal,
  mushroomObstacleVertical,
  // The last member: IsKnown and the assertion on the names both use it, so a kind added after it
  // must take its place in both.
  ivy,
};

/// Indexed by the cell code.
inline constexpr auto kBallColorNames = std::to_array<std::string_view>({"",
                                                                         "blue",
                                                                         "green",
                                                                         "red",
                                                                         "violet",
                                                                         "yellow",
                                                                         "random",
                                                                         "centerball",
                                                                         "animal",
                                                                         "animalMed",
                                                                         "animalLarge",
                                                                         "ball_nimal",
                                                                         "cloud",
                                                                         "light",
                                                                         "black_hole",
                                                                         "ice",
                                                                         "wood",
                                                                         "wood2",
                                                                         "Cage",
                                                                         "GiantBallBlue",
                                                                         "GiantBallRed",
                                                                         "GiantBallGreen",
                                                                         "GiantBallYellow",
                                                                         "GiantBallViolet",
                                                                         "Chameleon",
                                                                         "keyred",
                                                                         "keyblue",
                                                                         "keygreen",
                                                                         "keyviolet",
                                                                         "keyyellow",
                                                                         "FixedBallblue",
                                                                         "FixedBallgreen",
                                                                         "FixedBallviolet",
                                                                         "FixedBallred",
                                                                         "FixedBallyellow",
                                                                         "eatBallRed",
                                                                         "eatBallBlue",
                                                                         "eatBallGreen",
                                                                         "eatBallViolet",
                                                                         "eatBallYellow",
                                                                         "ulline",
                                                                         "urline",
                                                                         "lline",
                                                                         "rline",
                                                                         "dlline",
                                                                         "drline",
                                                                         "extra2Ball",
                                                                         "detract3Ball",
                                                                         "detract2Ball",
                                                                         "detract1Ball",
                                                                         "Bomb",
                                                                         "mushroomObstacleLeft",
                                                                         "mushroomObstacleRight",
                                                                         "mushroomObstacleHorizontal",
                                                                         "mushroomObstacleVertical",
                                                                         "ivy"});
// Catches a missing or an extra name, as 55 members and the empty name make 56, but not two that
// are swapped, so the order has to be kept by hand.
static_assert(kBallColorNames.size() == static_cast<std::size_t>(BallColor::ivy) + 1);

// The same five kinds that IsPlainColor accepts, in the order of their codes; a change to one
// needs the other.
inline constexpr std::array kPlainColors{BallColor::blue, BallColor::green, BallColor::red, BallColor::violet,
                                         BallColor::yellow};

// Compares codes with both ends included, so each family built on it holds only while its members
// stand side by side and the two that are named are its first and last.
constexpr bool IsBetween(BallColor kind, BallColor first, BallColor last) {
  return kind >= first && kind <= last;
}

/// False for an empty cell and for a code that has no member.
constexpr bool IsKnown(BallColor kind) { return IsBetween(kind, BallColor::blue, BallColor::ivy); }
constexpr bool IsPlainColor(BallColor kind) { return IsBetween(kind, BallColor::blue, BallColor::yellow); }
constexpr bool IsAnimal(BallColor kind) { return IsBetween(kind, BallColor::animal, BallColor::animalLarge); }
constexpr bool IsGiantBall(BallColor kind) {
  return IsBetween(kind, BallColor::GiantBallBlue, BallColor::GiantBallViolet);
}
constexpr bool IsKey(BallColor kind) { return IsBetween(kind, BallColor::keyred, BallColor::keyyellow); }
constexpr bool IsFixedBall(BallColor kind) {
  return IsBetween(kind, BallColor::FixedBallblue, BallColor::FixedBallyellow);
}
constexpr bool IsEatBall(BallColor kind) {
  return IsBetween(kind, BallColor::eatBallRed, BallColor::eatBallYellow);
}
constexpr bool IsLineBall(BallColor kind) { return IsBetween(kind, BallColor::ulline, BallColor::drline); }
constexpr bool IsDetractBall(BallColor kind) {
  return IsBetween(kind, BallColor::detract3Ball, BallColor::detract1Ball);
}
constexpr bool IsMushroom(BallColor kind) {
  return IsBetween(kind, BallColor::mushroomObstacleLeft, BallColor::mushroomObstacleVertical);
}

// Codes 7, 18 and 24 are not neighbours, so they are compared one by one.
constexpr bool IsCentrePiece(BallColor kind) {
  return kind == BallColor::centerball || kind == BallColor::Cage || kind == BallColor::Chameleon;
}

/// The kinds that are goal items in the modes that count them.
constexpr bool IsGoalKind(BallColor kind) {
  // Eating balls have a colour too but don't count here, nor do plain ones.
  return IsAnimal(kind) || IsGiantBall(kind) || IsKey(kind) || IsFixedBall(kind);
}

/// Empty unless the kind `IsKnown`.
constexpr std::string_view NameOf(BallColor kind) {
  // The check comes before the lookup, so code 0 and codes outside the table, such as -1 or 56,
  // give an empty view rather than an index out of range.
  return IsKnown(kind) ? kBallColorNames[static_cast<std::size_t>(kind)] : std::string_view{};
}

constexpr std::optional<BallColor> BallColorNamed(std::string_view name) {
  // Starts at 1 so that an empty name finds nothing instead of code 0. The whole name has to
  // match, case included: "animalMed" gives 9, not the 8 of the "animal" that it contains.
  for (std::size_t code = 1; code < kBallColorNames.size(); ++code) {
    if (kBallColorNames[code] == name) return static_cast<BallColor>(code);
  }
  return std::nullopt;
}

/// The plain colour that a tag mentions: keys, fixed, eating and giant balls have one too.
constexpr std::optional<BallColor> ColorInTag(std::string_view tag) {
  const auto has = [tag](std::string_view word) { return tag.find(word) != std::string_view::npos; };
  // Both spellings are needed, since the search minds case: "keyred" has "red", but "GiantBallRed"
  // has only "Red". No name in the table mentions two colours, so the order of the tests matters
  // only for other tags, where red wins over the rest.
  if (has("red") || has("Red")) return BallColor::red;
  if (has("blue") || has("Blue")) return BallColor::blue;
  if (has("yellow") || has("Yellow")) return BallColor::yellow;
  if (has("green") || has("Green")) return BallColor::green;
  if (has("violet") || has("Violet")) return BallColor::violet;
  return std::nullopt;
}

}  // namespace glimtor
