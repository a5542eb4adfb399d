// The acts that play once.

#include "scenes/characters/biped.h"

namespace glimtor::rig {
namespace {

/// A leap with both arms thrown up, over by `end`.
Motion Leaping(const Skin& skin, std::string name, float end, float height) {
  // Turns a share of the leap into seconds, so the phases stretch with `end`: for 0.95, a share of
  // 0.5 is 0.475 s.
  const auto at = [&](float share) { return end * share; };
  // The open paws come in at 0.24 and go at 0.88 of the leap, while the arms are on the move, so
  // the swap is less noticeable than it would be at rest. The two events fall at 0.12 and 0.5,
  // which is 0.114 s and 0.475 s when `end` is 0.95. A bird shows its happy eyes from 0.22 on,
  // because `Skin::Eyes` maps "starry" to "happy".
  return Motion::Once(std::move(name), end)
      .Hop("root", 0, end, height)
      .Key("shadow", kScale, {{at(0.2f), 1}, {at(0.5f), 0.62f}, {at(0.8f), 1}})
      .Mirror("arm", {{0, 0}, {at(0.15f), -22}, {at(0.36f), 106, Ease::kOutBack}, {at(0.72f), 100}, {end, 0}})
      .Mirror("foot", {{at(0.2f), 0}, {at(0.4f), -28}, {at(0.78f), 0}})
      .Mirror("ear", {{at(0.15f), 0}, {at(0.32f), -22}, {at(0.7f), 10}, {at(0.88f), -12}, {end, 0}})
      .Key("tail", kRotation, {{at(0.15f), 0}, {at(0.35f), 22}, {at(0.72f), -24}, {end, 0}})
      .Show("armL", {{at(0.24f), skin.OpenArm()}, {at(0.88f), skin.Arm()}})
      .Show("armR", {{at(0.24f), skin.OpenArm()}, {at(0.88f), skin.Arm()}})
      .Drift("sparkL", at(0.3f), at(0.9f), {-38, 66})
      .Drift("sparkR", at(0.38f), end, {36, 80})
      .Show("eyes",
            {{0, skin.Eyes("blink")}, {at(0.22f), skin.Eyes("starry")}, {at(0.78f), skin.Eyes("happy")}})
      .Show("mouth", {{0, skin.Mouth("smile")}, {at(0.22f), skin.Mouth("laugh")}})
      .Raise(at(0.12f), "ComboSound")
      .Raise(at(0.5f), "ComboSound2");
}

}  // namespace

Motion Wave(const Skin& skin, std::string name) {
  // Angles are offsets from the rest pose, so a final 0 brings a bone home. The arm peaks at 114
  // three times, at 0.42, 0.82 and 1.22 s, dropping to 76 in between. The open paw shows from 0.26
  // to 1.72 s, inside the time that the arm is away from rest.
  return Motion::Once(std::move(name), 2)
      .Squash("torso", {{0, 1}, {0.15f, 0.95f}, {0.4f, 1.04f}, {1.6f, 1.02f}, {2, 1}})
      .Key("torso", kRotation, {{0.1f, 0}, {0.45f, 4}, {1.55f, 4}, {2, 0}})
      .Key("neck", kRotation, {{0.15f, 0}, {0.55f, 9}, {1.55f, 7}, {2, 0}})
      .Key("armR", kRotation,
           {{0, 0},
            {0.14f, -12},
            {0.42f, 114},
            {0.62f, 76},
            {0.82f, 114},
            {1.02f, 76},
            {1.22f, 114},
            {1.5f, 92},
            {1.9f, 0}})
      .Sway("tail", kRotation, 0, -16, 3)
      .Show("armR", {{0.26f, skin.OpenArm()}, {1.72f, skin.Arm()}})
      .Show("eyes", {{0.6f, skin.Eyes("wink")}, {1.35f, skin.Eyes("open")}})
      .Show("mouth", {{0.4f, skin.Mouth("laugh")}, {1.5f, skin.Mouth("open")}});
}

Motion Throw(const Skin& skin, std::string name) {
  // The tracks begin away from rest, with the throwing arm already at 70 in the first frame, so
  // the act answers at once instead of winding up. The arm peaks at 122 after 0.12 s, and the
  // bones are back at rest at 0.55 s, the length of the clip. Change that length and the last keys
  // must move with it.
  return Motion::Once(std::move(name), 0.55f)
      .Squash("root", {{0, 0.93f}, {0.14f, 1.08f}, {0.36f, 0.97f}, {0.55f, 1}})
      .Key("torso", kRotation, {{0, 2}, {0.14f, -11}, {0.55f, 0}})
      .Key("neck", kRotation, {{0, 10}, {0.2f, 17}, {0.55f, 0}})
      .Key("face", kY, {{0.25f, 7}, {0.55f, 0}})
      .Key("armR", kRotation, {{0, 70}, {0.12f, 122, Ease::kOut}, {0.26f, 112}, {0.55f, 0}})
      .Key("armL", kRotation, {{0, 20}, {0.16f, -40}, {0.55f, 0}})
      .Key("tail", kRotation, {{0, -12}, {0.2f, 14}, {0.55f, 0}})
      .Show("armR", {{0, skin.OpenArm()}, {0.42f, skin.Arm()}})
      .Show("eyes", {{0, skin.Eyes("up")}})
      .Show("mouth", {{0, skin.Mouth("gasp")}, {0.35f, skin.Mouth("open")}});
}

Motion Juggle(const Skin& skin, std::string name) {
  // The arms work in turn: the right is at 98 while the left is at 36 (0.13 s), then 34 against 98
  // (0.26 s), then 78 against 44 (0.38 s). Unlike `Throw`, the movement starts from rest.
  return Motion::Once(std::move(name), 0.55f)
      .Squash("root", {{0, 1}, {0.1f, 0.93f}, {0.26f, 1.05f}, {0.55f, 1}})
      .Key("torso", kRotation, {{0, 0}, {0.16f, -8}, {0.38f, 4}, {0.55f, 0}})
      .Key("face", kX, {{0, 0}, {0.14f, 8}, {0.4f, 6}, {0.55f, 0}})
      .Key("armR", kRotation, {{0, 0}, {0.13f, 98}, {0.26f, 34}, {0.38f, 78}, {0.55f, 0}})
      .Key("armL", kRotation, {{0, 0}, {0.13f, 36}, {0.26f, 98}, {0.38f, 44}, {0.55f, 0}})
      .Key("tail", kRotation, {{0, 0}, {0.22f, -20}, {0.55f, 0}})
      .Show("armR", {{0.06f, skin.OpenArm()}, {0.47f, skin.Arm()}})
      .Show("eyes", {{0.08f, skin.Eyes("wink")}})
      .Show("mouth", {{0, skin.Mouth("tongue")}});
}

Motion Cheer(const Skin& skin, std::string name) { return Leaping(skin, std::move(name), 0.95f, 58); }

// Adds a full turn of `waist` to the leap, while the hop moves `root` above it, so height and spin
// stay independent. The turn is keyed in plain seconds, 0.22 to 0.7, and not in shares of the
// leap: a new duration here would shift the leap but not the turn.
Motion Somersault(const Skin& skin, std::string name) {
  // The angle steps back to 0 after the turn, or fading out of the clip would unwind it.
  return Leaping(skin, std::move(name), 0.95f, 70)
      .Key("waist", kRotation, {{0.22f, 0}, {0.7f, -360}, {0.701f, 0, Ease::kStep}});
}

}  // namespace glimtor::rig
