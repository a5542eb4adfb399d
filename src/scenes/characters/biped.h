#pragma once

// The skeleton that the cats and the rooster share, and the acts that any of them can perform.

#include "scenes/characters/motion.h"

namespace glimtor::rig {

/// The pictures on a biped. A part is the sprite `coat` + its name, an expression `face` + its name.
struct Skin {
  std::string coat;
  std::string face;
  std::string collar;
  std::string hat;
  std::string tailTip;
  /// Has wings, a beak and fewer expressions.
  bool isBird = false;

  std::string Eyes(std::string mood) const;
  std::string Mouth(const std::string& mood) const;
  std::string Arm() const { return coat + (isBird ? "wing" : "arm"); }
  std::string OpenArm() const { return isBird ? Arm() : coat + "arm-open"; }
};

/// The first bone, "figure", carries all others: move or scale it to fit the whole.
std::vector<Bone> BipedBones(const Skin& skin);

/// Like `Repertoire`, with the tears, sweat and sparks hidden wherever an act does not use them.
ClipSet BipedRepertoire(std::vector<Clip> clips, std::vector<engine::Transition> transitions = {});

// Loops.
Motion Idle(const Skin& skin, std::string name);
Motion Aim(const Skin& skin, std::string name);
Motion AimInFear(const Skin& skin, std::string name);
Motion Fret(const Skin& skin, std::string name);
Motion JumpForJoy(const Skin& skin, std::string name);
Motion Dance(const Skin& skin, std::string name);
Motion Mope(const Skin& skin, std::string name);
Motion Weep(const Skin& skin, std::string name);

// Gestures, which end in the rest pose.
Motion Wave(const Skin& skin, std::string name);
Motion Throw(const Skin& skin, std::string name);
Motion Juggle(const Skin& skin, std::string name);
Motion Cheer(const Skin& skin, std::string name);
Motion Somersault(const Skin& skin, std::string name);

}  // namespace glimtor::rig
