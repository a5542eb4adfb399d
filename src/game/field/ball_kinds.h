#pragma once

#include <string_view>

namespace glimtor {

/// The shots that a ball of this tag gives, or takes away, when it pops; 0 for most.
constexpr int ShotsChangeOf(std::string_view tag) {
  if (tag == "ball_nimal") return 3;
  if (tag == "extra2Ball") return 2;
  if (tag == "detract1Ball") return -1;
  if (tag == "detract2Ball") return -2;
  return tag == "detract3Ball" ? -3 : 0;
}

constexpr bool IsLineTag(std::string_view tag) { return tag.ends_with("line"); }

constexpr bool IsCentreTag(std::string_view tag) {
  return tag == "centerball" || tag == "Cage" || tag == "Chameleon";
}

struct BombKind {
  std::string_view tag;
  float radius;
  /// Empty for the level's own bomb, whose blast shows the effect.
  std::string_view effect;
};

inline constexpr BombKind kBombKinds[] = {{"Bomb", 1.8f, ""},
                                          {"Bomb1", 0.5f, "Particles/DynamitDestroy"},
                                          {"Bomb2", 1.5f, "Particles/DynamitDestroy2"},
                                          {"Bomb3", 1.8f, "Particles/DynamitDestroy3"}};

/// Null when the tag is no bomb's.
constexpr const BombKind* BombKindOf(std::string_view tag) {
  for (const BombKind& kind : kBombKinds) {
    if (kind.tag == tag) return &kind;
  }
  return nullptr;
}

}  // namespace glimtor
