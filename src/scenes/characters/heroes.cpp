/*
 * Dresses the shared biped skeleton as ten costumed cats and as Alice. A coat and a costume make a
 * `Skin`, which yields the bones, while the clips come from a cache with one set for each coat.
 * The costume affects only the collar and hat bones, so two heroes in the same coat can share
 * their clips.
 */
#include <array>
#include <map>

#include "scenes/characters/biped.h"
#include "scenes/characters/characters.h"

namespace glimtor {
namespace {

using namespace rig;

struct Hero {
  const char* coat;
  const char* costume;
};

// The order is the hero number less 1. The five coats appear twice each, so ten heroes need five
// clip sets. A row left out would compile but leave null names at the end.
constexpr std::array<Hero, kHeroCount> kHeroes{{{"smoke", "wizard"},
                                                {"cocoa", "pirate"},
                                                {"snow", "queen"},
                                                {"honey", "chef"},
                                                {"rose", "sailor"},
                                                {"honey", "ranger"},
                                                {"snow", "pilot"},
                                                {"smoke", "sheriff"},
                                                {"rose", "magician"},
                                                {"cocoa", "gardener"}}};

// {"smoke", "wizard"} gives the coat "heroes/smoke-" and the hat "heroes/wizard-hat". The tail tip
// stays empty and `isBird` false.
Skin SkinOf(Hero hero) {
  const std::string sheet = "heroes/";
  return {.coat = sheet + hero.coat + "-",
          .face = "lumo/",
          .collar = sheet + hero.costume + "-collar",
          .hat = sheet + hero.costume + "-hat"};
}

/// Clips name the paws that they swap in, so each coat has a set of its own.
const ClipSet& HeroClips(const Skin& skin) {
  // References into a `std::map` stay valid as it grows, so a set handed out earlier survives the
  // arrival of other coats.
  static std::map<std::string, ClipSet> byCoat;
  const auto [entry, isNew] = byCoat.try_emplace(skin.coat);
  if (isNew) {
    entry->second = BipedRepertoire({Idle(skin, "idle"), Aim(skin, "nisan"), Juggle(skin, "hit"),
                                     Fret(skin, "endise"), Dance(skin, "win"), Mope(skin, "sad")});
  }
  return entry->second;
}

}  // namespace

Node BuildHero(Node parent, const std::string& name, int number) {
  // Numbers start at 1: hero 1 is row 0, and 0 or 11 makes `at` throw.
  const Skin skin = SkinOf(kHeroes.at(number - 1));
  return AddFigure(parent, name, BipedBones(skin), HeroClips(skin));
}

Node BuildAlice(Node parent, const std::string& name) {
  static const Skin skin = SkinOf({"snow", "gardener"});
  static const ClipSet clips = BipedRepertoire({Idle(skin, "Alice_idle")});
  return AddFigure(parent, name, BipedBones(skin), clips);
}

}  // namespace glimtor
