#pragma once

// The cast, as cut-out skeletons. Each function makes a child of `parent` (a root when that is empty),
// gives it the bones and an `Animator` that is already playing the first clip listed, and returns it.
// Sizes are reference pixels, in the world and under a canvas alike. The returned object is never moved
// by a clip, so place, scale, mirror, sort and fade it freely. Clips marked * loop.

#include <string>

#include "engine/scene/object.h"

namespace glimtor {

using engine::Node;

/// The ginger cat: 210 x 220, origin between the feet, aiming up and to the right.
/// Clips: idle*, wait, aim*, panicAim*, panicIdle*, throw, changeBall, cheer, happy*, sad*, lose*.
/// Flags: "isAiming", "isPanicAiming", "isPanicIdle", "isHappyIdle", "isSadIdle", "Lose". Triggers:
/// "GoodMove", "Idle", "PanicIdleTrig", "ChangeBallTrig", "HappyIdleTrig", "SadIdleTrig", "LoseTrig".
/// The cheer raises the events "ComboSound" and "ComboSound2". A popup may simply play "happy" or "sad".
Node BuildLumo(Node parent, const std::string& name = "Lumo");

/// Lumo's head and paws, looking over an edge: 210 x 190, origin on that edge. Clips: idle*, happy*, sad*.
Node BuildPeekingLumo(Node parent, const std::string& name = "Lumo");

/// A cat in a garland, of Lumo's size and origin. Clip: Alice_idle*.
Node BuildAlice(Node parent, const std::string& name = "Alice");

/// 170 x 235, origin between the feet. Clips: idle*, wait, aim*, aimFear*, fear*, changeBall, combo_1,
/// combo_2, win_1*, win_2*, sad*. The combos raise "ComboSound" and "ComboSound2".
Node BuildRooster(Node parent, const std::string& name = "Rooster");

inline constexpr int kHeroCount = 10;

/// The costumed cat of that `number`, from 1: 200 x 250, origin between the feet.
/// Clips: idle*, nisan* (aims), hit, endise* (frets), win*, sad*.
Node BuildHero(Node parent, const std::string& name, int number);

/// A rescued kitten: 75 x 95, origin between the feet, with the hidden child "parachute" (185 high).
/// Clips: LumoBabyIdle*, LumoBabyParachute*, LumoBabyLand, LumoBabyIdle1 to 3, LumoBabyLookMods,
/// LumoBabyWin*, LumoBabyFail, LumoBabySulk*.
/// Triggers: "Parachute", "Hit", "Idle1" to "Idle3", "LookMod", "Win", "Fail".
Node BuildKitten(Node parent, const std::string& name = "LumoBaby");

/// The same kitten, sitting in its box: 125 x 165, origin on the ground under the box. It brings the box's
/// front along, so draw it over an empty box ("kittens/box-back" and "kittens/box-front") at the same place.
Node BuildBoxKitten(Node parent, const std::string& name = "LumoBaby");

/// A kitten caught in a bubble, as big as a ball, origin at the centre. Clip: idle*.
Node BuildBubbleKitten(Node parent, const std::string& name = "LumoBabyBubble");

/// A chick in its eggshell: 66 x 76, origin at the centre. Clips: idle*, cry*, cheer*, broken*.
Node BuildChick(Node parent, const std::string& name = "Chick");

enum class Plumage { kBlue, kGreen, kRed, kViolet, kYellow };

/// 180 x 180, origin at the centre of its round body (145 across). Clips: idle*, cry*, cheer*.
Node BuildGiantChick(Node parent, const std::string& name, Plumage plumage);

/// On a twig, facing left: 110 x 100, origin at the centre. Clip: idle*.
Node BuildChameleon(Node parent, const std::string& name = "Chameleon");

/// A worker, a scout or the queen (`grade` 0 to 2): 72 x 80, origin at the centre. Clips: idle*, squash.
Node BuildBee(Node parent, const std::string& name, int grade);

/// 90 x 70, origin at the centre, heading left. Clip: fly*.
Node BuildButterfly(Node parent, const std::string& name = "Butterfly");

/// 160 x 140 (230 wide once broken), origin at the centre. Clips: beat*, broken (breaks, then lies still).
Node BuildBreakingHeart(Node parent, const std::string& name = "Heart");

}  // namespace glimtor
