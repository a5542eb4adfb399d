/*
 * Builds a heart that either beats or breaks in two. The whole heart and its halves lie on the
 * same spot, and the break is a swap of opacity at one instant, after which the halves tip apart
 * and shards fly off. The parts hang from `heart`, so its pulse and shaking move them together.
 */
#include "scenes/characters/characters.h"
#include "scenes/characters/motion.h"

namespace glimtor {
namespace {

using namespace rig;

// The moment of the break, in seconds into "broken". The shaking before it and the later keys,
// such as 0.9, 1 and 1.5, are plain numbers, so moving this one means checking that they still
// come in order.
constexpr float kCrack = 0.75f;

ClipSet HeartClips() {
  // The step holds 0 up to the crack and then jumps to 1, just as `whole` drops to 0, so there is
  // neither a gap nor a double image.
  const Curve fromTheCrack{{0, 0}, {kCrack, 1, Ease::kStep}};
  ClipSet set = Repertoire({
      Motion::Loop("beat", 1.1f)
          .Key("heart", kScale, {{0, 1}, {0.12f, 1.1f}, {0.26f, 1}, {0.38f, 1.06f}, {0.7f, 1}}),
      Motion::Once("broken", 2)
          .Key("heart", kScale, {{0, 1}, {0.12f, 1.1f}, {0.3f, 1}, {0.68f, 0.9f}, {0.82f, 1.1f}, {1.2f, 1}})
          .Key("heart", kRotation, {{0.3f, 0}, {0.38f, 4}, {0.46f, -5}, {0.54f, 6}, {0.62f, -6}, {kCrack, 0}})
          .Key("whole", kOpacity, {{0, 1}, {kCrack, 0, Ease::kStep}})
          .Key("halfL", kOpacity, fromTheCrack)
          .Key("halfR", kOpacity, fromTheCrack)
          .Mirror("half", {{kCrack, 0}, {1.5f, -15, Ease::kOutBounce}})
          .Key("halfL", kX, {{kCrack, 0}, {1, -5, Ease::kOut}})
          .Key("halfR", kX, {{kCrack, 0}, {1, 5, Ease::kOut}})
          .Drift("shard1", kCrack, 1.5f, {-34, -110})
          .Drift("shard2", kCrack, 1.7f, {40, -100})
          .Drift("shard3", 0.9f, 1.9f, {6, -80}),
  });
  // "beat" has no tracks for these five, so without this the halves and shards would show on the
  // beating heart.
  Unseen(set, {"halfL", "halfR", "shard1", "shard2", "shard3"});
  return set;
}

}  // namespace

Node BuildBreakingHeart(Node parent, const std::string& name) {
  static const ClipSet clips = HeartClips();
  // One shared pivot, 68 below the centre, lets the halves tip apart about the bottom of the heart
  // when they turn by 15.
  const engine::Vec2 tip{0, -68};
  return AddFigure(parent, name,
                   {{"heart"},
                    {"whole", "heart", "creatures/heart-whole", tip},
                    {"halfL", "heart", "creatures/heart-left", tip},
                    {"halfR", "heart", "creatures/heart-right", tip},
                    {"shard1", "heart", "creatures/heart-shard", {-4, 36}},
                    {"shard2", "heart", "creatures/heart-shard", {4, 18}, 70},
                    {"shard3", "heart", "creatures/heart-shard", {0, -6}, 150, {0.7f, 0.7f}}},
                   clips);
}

}  // namespace glimtor
