/*
 * Turns one `Skin` into the picture names and the bone list of a biped, cat or bird alike. Both
 * kinds get the same bone names, so the acts need no separate version for a bird; what differs is
 * settled here, in the picture names and a few offsets. `BipedRepertoire` then makes the acts into
 * a clip set and hides the effect bones where they are idle.
 */
#include "scenes/characters/biped.h"

namespace glimtor::rig {

// For a bird, "starry" gives `face` + "eyes-happy" and "up" gives `face` + "eyes-open"; other
// moods pass through unchanged.
std::string Skin::Eyes(std::string mood) const {
  if (isBird && mood == "up") mood = "open";
  if (isBird && (mood == "starry" || mood == "wink")) mood = "happy";
  return face + "eyes-" + mood;
}

std::string Skin::Mouth(const std::string& mood) const {
  if (!isBird) return face + "mouth-" + mood;
  return face + (mood == "laugh" || mood == "wail" || mood == "gasp" ? "beak-open" : "beak-shut");
}

std::vector<Bone> BipedBones(const Skin& skin) {
  // A bird keeps both ear bones, with no picture, so its bone names match those of a cat.
  const std::string ear = skin.isBird ? "" : skin.coat + "ear";
  const float shoulder = skin.isBird ? 38 : 29;
  // `waist` lies 100 up and `soles` 100 back down, which cancel at rest; turning `waist` therefore
  // spins the body about its middle and not its feet.
  return {
      {"figure"},
      {"shadow", "figure", "lumo/shadow", {0, 2}},
      {"root", "figure"},
      {"waist", "root", "", {0, 100}},
      {"soles", "waist", "", {0, -100}},
      {"tail", "soles", skin.coat + "tail", {-30, skin.isBird ? 36.f : 22.f}},
      {"tailTip", "tail", skin.tailTip, {-63, 35}},
      {"torso", "soles", skin.coat + "body"},
      {"footL", "soles", skin.coat + "foot", {-22, 0}},
      {"footR", "soles", skin.coat + "foot", {22, 0}},
      {"collar", "torso", skin.collar},
      {"neck", "torso", "", {0, 82}},
      {"head", "neck", "", {0, 46}},
      {"earL", "head", ear, {-41, 42}},
      {"earR", "head", ear, {41, 42}, 0, {-1, 1}},
      {"skull", "head", skin.coat + "head"},
      {"face", "head"},
      {"eyes", "face", skin.Eyes("open")},
      {"mouth", "face", skin.Mouth("open"), {0, skin.isBird ? -16.f : 0.f}},
      {"hat", "head", skin.hat},
      {"tearL", "head", "lumo/drop", {-40, -26}},
      {"tearR", "head", "lumo/drop", {40, -26}},
      {"sweat", "head", "lumo/drop", {54, 30}, 0, {1.2f, 1.2f}},
      {"armL", "torso", skin.Arm(), {-shoulder, 60}, -14},
      {"armR", "torso", skin.Arm(), {shoulder, 60}, 14, {-1, 1}},
      {"sparkL", "figure", "lumo/twinkle", {-72, 160}},
      {"sparkR", "figure", "lumo/twinkle", {76, 150}},
  };
}

ClipSet BipedRepertoire(std::vector<Clip> clips, std::vector<engine::Transition> transitions) {
  ClipSet set = Repertoire(std::move(clips), std::move(transitions));
  Unseen(set, {"tearL", "tearR", "sweat", "sparkL", "sparkR"});
  return set;
}

}  // namespace glimtor::rig
