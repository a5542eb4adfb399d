/*
 * Builds the hatchling and the giant chick from one skeleton and one clip set. `ChickBones`
 * settles the differences through scale and picture names, leaving a picture empty where a form
 * lacks that part. The bone names therefore stay the same, and the clips, which name no coloured
 * picture, suit either form and every plumage. The set is made on first use and shared after that.
 */
#include <array>

#include "scenes/characters/characters.h"
#include "scenes/characters/motion.h"

namespace glimtor {
namespace {

using namespace rig;

// The hatchling is the giant's skeleton shrunk through `figure`, so the clip distances shrink too:
// a hop of 30 comes out as 12.
constexpr float kHatchlingScale = 0.4f;
constexpr char kOpenBeak[] = "creatures/beak-open";

/// The root lies under the chick, so that it squashes onto its feet.
std::vector<Bone> ChickBones(Plumage plumage, bool isHatchling) {
  // The enum value is the index here, so the names must keep the order of `Plumage`: `kRed` is 2
  // and gives "creatures/chick-red". A value past the end makes `at` throw.
  constexpr std::array kNames{"blue", "green", "red", "violet", "yellow"};
  const std::string down = std::string("creatures/chick-") + kNames.at(static_cast<int>(plumage));
  const std::string claws = isHatchling ? "" : "creatures/claws";
  const float scale = isHatchling ? kHatchlingScale : 1;
  // `root` lies 70 below the origin and `chick` 70 above `root`, so they cancel at rest. The cup
  // hangs from `root` and not from `chick`, so it squashes with the body but stays level when the
  // chick sways.
  return {
      {"figure", "", "", {}, 0, {scale, scale}},
      {"root", "figure", "", {0, -70}},
      {"footL", "root", claws, {-24, -2}},
      {"footR", "root", claws, {24, -2}},
      {"chick", "root", "", {0, 70}},
      {"wingL", "chick", down + "-wing", {-62, -2}, -20},
      {"wingR", "chick", down + "-wing", {62, -2}, 20, {-1, 1}},
      {"body", "chick", down + "-body"},
      {"face", "chick"},
      {"eyes", "face", "creatures/eyes-open", {0, 12}, 0, {1.15f, 1.15f}},
      {"beak", "face", "creatures/beak-shut", {0, -5}},
      {"cap", "chick", isHatchling ? "creatures/shell-cap" : "", {8, 62}, -12, {1.1f, 1.1f}},
      {"cup", "root", isHatchling ? "creatures/shell-cup" : "", {0, 70}},
      {"tearL", "chick", "lumo/drop", {-42, 2}},
      {"tearR", "chick", "lumo/drop", {42, 2}},
  };
}

Motion Crying(std::string name) {
  // The tears overlap between 0.55 and 0.65 s, which keeps them flowing across the whole loop. The
  // wings beat 6 times in 1.2 s, twice for each of the 3 breaths.
  return Motion::Loop(std::move(name), 1.2f)
      .Breathe("root", 0.045f, 3)
      .Sway("chick", kRotation, 4, -4)
      .Hold("face", kY, 5)
      .MirrorSway("wing", -8, 22, 6)
      .Drift("tearL", 0, 0.65f, {-50, -44})
      .Drift("tearR", 0.55f, 1.2f, {50, -44})
      .Show("eyes", {{0, "creatures/eyes-cry"}})
      .Show("beak", {{0, kOpenBeak}});
}

ClipSet MakeChickClips() {
  // In "idle", the squash, two wing flaps, happy eyes and open beak all fall between 3 and 3.8 s
  // and make one small burst of joy; move them together. In "cheer", one hop fills the loop, and
  // the cap, thrown 22 up at 0.5 s, lands at 0.68 s, just before the loop restarts. On a giant
  // chick the cap tracks move a bone without a picture.
  ClipSet set = Repertoire({
      Motion::Loop("idle", 4.8f)
          .Breathe("root", 0.03f, 3)
          .Sway("chick", kRotation, 3, -3)
          .Key("face", kX, {{0.4f, 0}, {0.6f, -7}, {1.2f, -7}, {1.4f, 7}, {2, 7}, {2.2f, 0}})
          .Squash("root", {{3, 1}, {3.15f, 0.93f}, {3.35f, 1.06f}, {3.8f, 1}})
          .Mirror("wing", {{3.1f, 0}, {3.25f, 62}, {3.38f, 10}, {3.5f, 62}, {3.8f, 0}})
          .Show("eyes", {{1.25f, "creatures/eyes-blink"},
                         {1.38f, "creatures/eyes-open"},
                         {3.15f, "creatures/eyes-happy"},
                         {3.8f, "creatures/eyes-open"}})
          .Show("beak", {{3.2f, kOpenBeak}, {3.65f, "creatures/beak-shut"}}),
      Crying("cry"),
      Motion::Loop("cheer", 0.7f)
          .Hop("root", 0, 0.7f, 30)
          .MirrorSway("wing", 20, 90, 3)
          .Key("cap", kY, {{0.25f, 0}, {0.5f, 22}, {0.68f, 0, Ease::kIn}})
          .Show("eyes", {{0, "creatures/eyes-happy"}})
          .Show("beak", {{0, kOpenBeak}}),
      Motion::Loop("broken", 2.6f)
          .Hold("chick", kY, -6)
          .Breathe("root", 0.03f, 1)
          .Sway("chick", kRotation, 8, 4)
          .Hold("cap", kRotation, -22)
          .Hold("cap", kX, 24)
          .Hold("cap", kY, -10)
          .Drift("tearL", 0.2f, 1.3f, {-6, -40})
          .Drift("tearR", 1.4f, 2.5f, {6, -40})
          .Show("eyes", {{0, "creatures/eyes-sad"}}),
  });
  // "cry" and "broken" move the tears, but "idle" and "cheer" have no track for them and would
  // leave them in view. This has to follow `Repertoire`, since it works on the finished set.
  Unseen(set, {"tearL", "tearR"});
  return set;
}

const ClipSet& ChickClips() {
  static const ClipSet clips = MakeChickClips();
  return clips;
}

}  // namespace

Node BuildChick(Node parent, const std::string& name) {
  return AddFigure(parent, name, ChickBones(Plumage::kYellow, true), ChickClips());
}

Node BuildGiantChick(Node parent, const std::string& name, Plumage plumage) {
  return OutOfStep(AddFigure(parent, name, ChickBones(plumage, false), ChickClips()));
}

}  // namespace glimtor
