/*
 * Builds three kinds of kitten from bones and keyframed clips. Two share the biped skeleton, a set
 * of clips for falling, landing, idling, joy and tears, and AddKitten, which hangs a parachute on
 * them as a figure of its own. The third is a head and two paws in a bubble with a single loop.
 * The transition table refers to clips by the same strings that the motion functions give them, so
 * both must change together. Clip sets are function-local statics, made on the first build and
 * shared by later ones.
 */
#include <algorithm>

#include "scenes/characters/biped.h"
#include "scenes/characters/characters.h"

namespace glimtor {
namespace {

using namespace rig;

// Shared by the body's loop in Hanging and the canopy's loop in AddKitten. Both turn from 9 to -9
// once in this time, so equal lengths keep them swinging together.
constexpr float kSwingSeconds = 2.1f;

Skin KittenSkin() { return {.coat = "kittens/", .face = "kittens/", .collar = "kittens/collar"}; }

/// A cat made small, with a baby's big head.
std::vector<Bone> KittenBones(float scale, float lift) {
  // The list must not be empty and must hold a bone named "neck": front() and the result of find
  // are used directly.
  std::vector<Bone> bones = BipedBones(KittenSkin());
  bones.front().scale = {scale, scale};
  bones.front().at = {0, lift};
  std::ranges::find(bones, "neck", &Bone::name)->scale = {1.12f, 1.12f};
  return bones;
}

Motion Hanging(const Skin& skin) {
  // The feet paddle against each other: both make three cycles of 0.7 s, one going from 2 to -8
  // while the other goes from -8 to 2. The tail trails the swing by 0.2 of a cycle, which is 0.42
  // s.
  return Motion::Loop("LumoBabyParachute", kSwingSeconds)
      .Hold("parachute", kOpacity, 1)
      .Hold("shadow", kOpacity, 0)
      .Sway("root", kRotation, 9, -9)
      .Sway("root", kX, 30, -30)
      .Mirror("arm", {{0, 122}})
      .Sway("footL", kY, 2, -8, 3)
      .Sway("footR", kY, -8, 2, 3)
      .Sway("tail", kRotation, 36, 8, 1, 0.2f)
      .MirrorSway("ear", 2, -10, 5)
      .Show("eyes", {{1.1f, skin.Eyes("happy")}, {1.9f, skin.Eyes("open")}})
      .Show("mouth", {{0, skin.Mouth("laugh")}});
}

Motion Landing(const Skin& skin) {
  // Starts from what Hanging holds, arms at 122 and the parachute fully opaque, so the landing
  // carries on from the fall. The parachute tips over, folds to 0.35 of its height and is gone at
  // 0.5 s, before the clip ends.
  return Motion::Once("LumoBabyLand", 0.6f)
      .Squash("root", {{0, 1.05f}, {0.1f, 0.72f, Ease::kOut}, {0.3f, 1.1f}, {0.45f, 0.96f}, {0.6f, 1}})
      .Mirror("arm", {{0, 122}, {0.2f, 50}, {0.6f, 0}})
      .Mirror("ear", {{0, 0}, {0.14f, -32}, {0.5f, 0, Ease::kOutBack}})
      .Key("parachute", kOpacity, {{0.15f, 1}, {0.5f, 0}})
      .Key("parachute", kScaleY, {{0, 1}, {0.5f, 0.35f}})
      .Key("parachute", kRotation, {{0, 0}, {0.5f, -35}})
      .Show("eyes", {{0, skin.Eyes("cry")}, {0.26f, skin.Eyes("open")}});
}

Motion Resting(const Skin& skin) {
  return Motion::Loop("LumoBabyIdle", 2.6f)
      .Breathe("torso", 0.035f, 1)
      .Sway("neck", kRotation, 4, -4)
      .Sway("tail", kRotation, 6, -14, 2)
      .Show("eyes", {{1.5f, skin.Eyes("blink")}, {1.63f, skin.Eyes("open")}});
}

Motion LookingAbout(const Skin& skin) {
  // Face and neck end at 0, and a sway without lag starts and ends on its first value, here also
  // 0, so the clip leaves no offset on these bones when it ends.
  return Motion::Once("LumoBabyIdle1", 2.6f)
      .Key("face", kX, {{0, 0}, {0.3f, -9}, {1, -9}, {1.35f, 9}, {2.1f, 9}, {2.5f, 0}})
      .Key("neck", kRotation, {{0, 0}, {0.4f, 12}, {1, 10}, {1.45f, -12}, {2.1f, -10}, {2.6f, 0}})
      .Sway("tail", kRotation, 0, -18, 3)
      .Show("eyes", {{1.05f, skin.Eyes("blink")}, {1.2f, skin.Eyes("open")}})
      .Show("mouth", {{0.2f, skin.Mouth("smile")}, {2.2f, skin.Mouth("open")}});
}

Motion Yawning(const Skin& skin) {
  // Torso, face and ears reach their peak together at 0.9 s while the eyes are shut, so a change
  // to one key time needs the same change in the others.
  return Motion::Once("LumoBabyIdle3", 2.4f)
      .Squash("torso", {{0, 1}, {0.25f, 0.95f}, {0.9f, 1.1f}, {1.3f, 1.1f}, {1.7f, 0.94f}, {2.3f, 1}})
      .Key("face", kY, {{0.25f, 0}, {0.9f, 8}, {1.3f, 8}, {1.7f, -2}, {2.3f, 0}})
      .Mirror("ear", {{0.25f, 0}, {0.9f, -28}, {1.4f, -28}, {1.9f, 0, Ease::kOutBack}})
      .Show("eyes", {{0.3f, skin.Eyes("blink")}, {2, skin.Eyes("open")}})
      .Show("mouth", {{0.3f, skin.Mouth("gasp")}, {0.6f, skin.Mouth("wail")}, {1.5f, skin.Mouth("tongue")}});
}

/// Shorter than a token's flight into the box: the idle loop will not restart while this clip plays.
Motion WatchingTheToken(const Skin& skin) {
  return Motion::Once("LumoBabyLookMods", 2)
      .Squash("torso", {{0, 1}, {0.12f, 0.92f}, {0.35f, 1.12f}, {1.6f, 1.08f}, {2, 1}})
      .Key("face", kX, {{0, 0}, {0.3f, -9}, {1.4f, -6}, {2, 0}})
      .Key("face", kY, {{0, 0}, {0.3f, 9}, {1.2f, 6}, {1.8f, -3}, {2, 0}})
      .Key("neck", kRotation, {{0, 0}, {0.35f, -12}, {1.4f, -6}, {2, 0}})
      .Sway("tail", kRotation, 0, -22, 5)
      .Show("eyes", {{0.12f, skin.Eyes("starry")}})
      .Show("mouth", {{0.12f, skin.Mouth("gasp")}, {1.1f, skin.Mouth("laugh")}});
}

std::vector<engine::Transition> KittenTransitions() {
  // Edges without a from lead out of any clip. Those with neither trigger nor flag carry one clip
  // on to the next. The fade of 0 cuts straight to the hanging pose. No edge names LumoBabyWin as
  // its start, so only edges without a from lead out of it.
  std::vector<engine::Transition> edges{
      {.to = "LumoBabyParachute", .trigger = "Parachute", .fade = 0},
      {.to = "LumoBabyLand", .trigger = "Hit"},
      {.from = "LumoBabyLand", .to = "LumoBabyIdle"},
      {.to = "LumoBabyWin", .trigger = "Win"},
      {.to = "LumoBabyFail", .trigger = "Fail", .fade = 0.3f},
      {.from = "LumoBabyFail", .to = "LumoBabySulk"},
      {.to = "LumoBabyLookMods", .trigger = "LookMod"},
      {.from = "LumoBabyLookMods", .to = "LumoBabyIdle"},
  };
  // The string serves as the trigger and as the end of the clip's name: "Idle1" starts
  // LumoBabyIdle1. It is a std::string because two character pointers cannot be joined with +. A
  // pass adds four edges, so the table ends with 8 + 12 = 20.
  for (const std::string idle : {"Idle1", "Idle2", "Idle3"}) {
    // An idle that was already due must not end the tears; a later one means that the player plays on.
    edges.push_back({.from = "LumoBabyFail", .to = "LumoBabyFail", .trigger = idle, .fade = 0.3f});
    for (const char* calm : {"LumoBabyIdle", "LumoBabySulk"}) {
      edges.push_back({.from = calm, .to = "LumoBaby" + idle, .trigger = idle});
    }
    // The way back goes to LumoBabyIdle even if the gesture began in LumoBabySulk, so the first
    // gesture after a loss also ends the sulking.
    edges.push_back({.from = "LumoBaby" + idle, .to = "LumoBabyIdle"});
  }
  return edges;
}

ClipSet KittenClips(bool isInBox) {
  const Skin skin = KittenSkin();
  Motion waving = Wave(skin, "LumoBabyIdle2");
  Motion winning = JumpForJoy(skin, "LumoBabyWin");
  // These tracks must be added before the list below copies both motions. They target rimL and
  // rimR, bones that BuildBoxKitten adds.
  if (isInBox) {
    // The right paw on the rim is gone from 0.25 to 1.7 s, while the body stands higher, so that a
    // waving kitten does not show a paw too many.
    waving.Key("rimR", kOpacity, {{0.15f, 1}, {0.25f, 0}, {1.7f, 0}, {1.8f, 1}});
    waving.Key("root", kY, {{0.1f, 0}, {0.4f, 22}, {1.6f, 22}, {2, 0}});
    winning.Hold("root", kY, 14).Hold("rimL", kOpacity, 0).Hold("rimR", kOpacity, 0);
  }
  ClipSet set = BipedRepertoire(
      {Resting(skin), Hanging(skin), Landing(skin), LookingAbout(skin), waving, Yawning(skin),
       WatchingTheToken(skin), winning, Mope(skin, "LumoBabyFail"), Mope(skin, "LumoBabySulk")},
      KittenTransitions());
  // Runs on the assembled set, because it edits the clips inside it. Hanging and Landing have
  // their own opacity tracks for the parachute and keep them.
  Unseen(set, {"parachute"});
  return set;
}

Node AddKitten(Node parent, const std::string& name, const std::vector<Bone>& bones, const ClipSet& clips) {
  static const ClipSet swing = Repertoire({Motion::Loop("swing", kSwingSeconds)
                                               .Sway("canopy", kRotation, 9, -9)
                                               .Breathe("canopy", 0.04f, 2)
                                               .Sway("canopy", kX, 6, -6)});
  const Node kitten = AddFigure(parent, name);
  // The kitten's clips fade, fold and turn this child by name, so it must stay "parachute". Its
  // swing runs in its own clip set, apart from the kitten's.
  AddFigure(kitten, "parachute", {{"canopy", "", "kittens/parachute", {0, 36}}}, swing)->Hide();
  engine::AddSkeleton(kitten, bones, clips);
  return kitten;
}

}  // namespace

Node BuildKitten(Node parent, const std::string& name) {
  static const ClipSet clips = KittenClips(false);
  return AddKitten(parent, name, KittenBones(0.4f, 0), clips);
}

Node BuildBoxKitten(Node parent, const std::string& name) {
  static const ClipSet clips = KittenClips(true);
  std::vector<Bone> bones = KittenBones(0.52f, 36);
  // The two bones stay in the list, since the shared motions still have tracks for them; only
  // their pictures go.
  for (Bone& bone : bones) {
    if (bone.name == "tail" || bone.name == "shadow") bone.sprite.clear();
  }
  // These three have no parent bone, so they stay in place while the root rises for a wave or a
  // jump.
  bones.push_back({"box", "", "kittens/box-front"});
  bones.push_back({"rimL", "", "kittens/paw", {-25, 68}});
  bones.push_back({"rimR", "", "kittens/paw", {27, 68}});
  return AddKitten(parent, name, bones, clips);
}

Node BuildBubbleKitten(Node parent, const std::string& name) {
  // The right paw's keys are the left one's moved 0.15 s later, so one paw is up while the other
  // is down.
  static const ClipSet clips =
      Repertoire({Motion::Loop("idle", 4)
                      .Sway("head", kRotation, 8, -8)
                      .Sway("head", kY, -0.6f, 0.8f, 2)
                      .Key("pawL", kY, {{2.4f, 0}, {2.55f, 4}, {2.7f, 0}, {2.85f, 4}, {3, 0}})
                      .Key("pawR", kY, {{2.55f, 0}, {2.7f, 4}, {2.85f, 0}, {3, 4}, {3.15f, 0}})
                      .Show("eyes", {{1.2f, "kittens/eyes-blink"}, {1.35f, "kittens/eyes-open"}})
                      .Show("mouth", {{2.4f, "kittens/mouth-laugh"}, {3.1f, "kittens/mouth-open"}})});
  // With a speed between 0.8 and 1.2, the 4 s loop takes from 5 down to about 3.3 s.
  return OutOfStep(AddFigure(parent, name,
                             {{"back", "", "kittens/bubble-back"},
                              {"head", "", "", {0, -4}, 0, {0.29f, 0.29f}},
                              {"earL", "head", "kittens/ear", {-41, 42}},
                              {"earR", "head", "kittens/ear", {41, 42}, 0, {-1, 1}},
                              {"skull", "head", "kittens/head"},
                              {"eyes", "head", "kittens/eyes-open"},
                              {"mouth", "head", "kittens/mouth-open"},
                              {"pawL", "", "kittens/paw", {-9, -21}, 0, {0.48f, 0.48f}},
                              {"pawR", "", "kittens/paw", {9, -21}, 0, {0.48f, 0.48f}},
                              {"front", "", "kittens/bubble-front"}},
                             clips));
}

}  // namespace glimtor
