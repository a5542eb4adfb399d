/*
 * Holds what each special ball's tag means in constant tables, which a shared lookup searches from
 * the top. The pointers handed out lead into those tables, so they stay valid for the whole run
 * and need no freeing. The two predicates work on the tag alone, and ShowEffect spawns an effect
 * that removes itself.
 */
#include "game/field/special_kinds.h"

#include <algorithm>
#include <array>

#include "game/common/ball_color.h"
#include "game/common/tags.h"

namespace glimtor {
namespace {

constexpr auto kLines = std::to_array<LineKind>({
    {"rline", hex::Direction::right},
    {"urline", hex::Direction::upRight},
    {"ulline", hex::Direction::upLeft},
    {"lline", hex::Direction::left},
    {"dlline", hex::Direction::downLeft},
    {"drline", hex::Direction::downRight},
});

constexpr auto kBombs = std::to_array<BombKind>({
    {tag::kBomb1, 0.5f, "Particles/DynamitDestroy"},
    {tag::kBomb2, 1.5f, "Particles/DynamitDestroy2"},
    {tag::kBomb3, 1.8f, "Particles/DynamitDestroy3"},
    {"Bomb", 1.8f, "Particles/Colorball_Destroy"},
});

// The sign of `shots` gives the direction of the change: 2 for more, -3 for fewer.
constexpr auto kShotsBalls = std::to_array<ShotsKind>({
    {"ball_nimal", 3, "Prefabs/TargetBalls"},
    {"extra2Ball", 2, "Prefabs/TargetExtra2Ball"},
    {"detract1Ball", -1, "Prefabs/TargetDetract1Ball"},
    {"detract2Ball", -2, "Prefabs/TargetDetract2Ball"},
    {"detract3Ball", -3, "Prefabs/TargetDetract3Ball"},
});

template <class Kind, std::size_t N>
const Kind* Lookup(const std::array<Kind, N>& kinds, std::string_view tag) {
  // Whole tags are compared, so a tag that merely begins with "Bomb" does not match that row.
  const auto found = std::ranges::find(kinds, tag, &Kind::tag);
  return found == kinds.end() ? nullptr : &*found;
}

}  // namespace

const LineKind* LineKindOf(std::string_view tag) { return Lookup(kLines, tag); }
const BombKind* BombKindOf(std::string_view tag) { return Lookup(kBombs, tag); }
const ShotsKind* ShotsKindOf(std::string_view tag) { return Lookup(kShotsBalls, tag); }

bool IsCentreTag(std::string_view tag) {
  return tag == NameOf(BallColor::centerball) || tag == NameOf(BallColor::Cage) ||
         tag == NameOf(BallColor::Chameleon);
}

bool IsObstacleTag(std::string_view tag) {
  // A mushroom is known by its family name anywhere in the tag, while a black hole's tag must
  // match in full.
  return tag == NameOf(BallColor::black_hole) || tag.find(tag::family::kMushroom) != std::string_view::npos;
}

Node ShowEffect(std::string_view path, Placement placement, float seconds) {
  const Node effect = Instantiate(path, placement);
  // The returned node is good only for `seconds`; a caller that keeps it longer must check it
  // first.
  effect->Destroy(seconds);
  return effect;
}

}  // namespace glimtor
