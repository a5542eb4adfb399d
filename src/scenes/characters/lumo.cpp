/*
 * Supplies Lumo in two forms. The whole figure is a biped steered by a transition table: triggers
 * start moods and gestures, flags hold or release them, and plain edges lead gestures back to
 * idle. The peeking figure has a head, two paws and three loops, but no transitions, so nothing in
 * its set leads from one clip to another. The names in the table must match those given to the
 * motions in LumoClips.
 */
#include "scenes/characters/biped.h"
#include "scenes/characters/characters.h"

namespace glimtor {
namespace {

using namespace rig;

Skin LumoSkin() {
  return {.coat = "lumo/", .face = "lumo/", .collar = "lumo/scarf", .tailTip = "lumo/tail-tip"};
}

/// Joy outranks everything. Sorrow ends only when there are shots again, which shows as aiming or fretting.
std::vector<engine::Transition> LumoTransitions() {
  // Apart from the one to happy, the edges without a from are blocked while isHappyIdle is set, so
  // that flag must be cleared before another mood can begin. Losing needs both its trigger and the
  // Lose flag. A throw has no trigger: it starts when the flag of the aim is cleared.
  std::vector<engine::Transition> edges{
      {.to = "happy", .trigger = "HappyIdleTrig"},
      {.to = "panicIdle", .trigger = "PanicIdleTrig", .whenClear = "isHappyIdle", .fade = 0.2f},
      {.to = "lose", .trigger = "LoseTrig", .whenSet = "Lose", .whenClear = "isHappyIdle", .fade = 0.3f},
      {.to = "sad",
       .trigger = "SadIdleTrig",
       .whenSet = "isSadIdle",
       .whenClear = "isHappyIdle",
       .fade = 0.4f},
      {.to = "cheer", .trigger = "GoodMove", .whenClear = "isHappyIdle"},
      {.to = "changeBall", .trigger = "ChangeBallTrig", .whenClear = "isHappyIdle"},
      {.from = "aim", .to = "throw", .whenClear = "isAiming", .fade = 0.05f},
      {.from = "panicAim", .to = "throw", .whenClear = "isPanicAiming", .fade = 0.05f},
  };
  // A throw may pass straight into the next aim. The clips changeBall and cheer are not listed, so
  // an aim that begins during them waits for their return to idle.
  for (const char* ready : {"idle", "wait", "panicIdle", "throw"}) {
    edges.push_back({.from = ready, .to = "aim", .whenSet = "isAiming"});
    edges.push_back({.from = ready, .to = "panicAim", .whenSet = "isPanicAiming"});
  }
  for (const char* sorrow : {"sad", "lose"})
    edges.push_back({.from = sorrow, .to = "aim", .whenSet = "isAiming"});
  // The trigger alone is not enough: an Idle that fires while isSadIdle is still set leaves the
  // sorrow running.
  for (const char* sorrow : {"sad", "lose"}) {
    edges.push_back({.from = sorrow, .to = "idle", .trigger = "Idle", .whenClear = "isSadIdle"});
  }
  edges.push_back({.from = "panicIdle", .to = "idle", .trigger = "Idle", .whenClear = "isPanicIdle"});
  // The flag alone brings the fretting back. After a throw in panic the path is throw, idle, then
  // panicIdle, as long as isPanicIdle is set.
  edges.push_back({.from = "idle", .to = "panicIdle", .whenSet = "isPanicIdle", .fade = 0.2f});
  edges.push_back({.from = "idle", .to = "wait"});
  for (const char* gesture : {"wait", "throw", "changeBall", "cheer"})
    edges.push_back({.from = gesture, .to = "idle"});
  return edges;
}

ClipSet LumoClips() {
  const Skin skin = LumoSkin();
  return BipedRepertoire(
      {Idle(skin, "idle"), Wave(skin, "wait"), Aim(skin, "aim"), AimInFear(skin, "panicAim"),
       Fret(skin, "panicIdle"), Throw(skin, "throw"), Juggle(skin, "changeBall"), Cheer(skin, "cheer"),
       JumpForJoy(skin, "happy"), Mope(skin, "sad"), Weep(skin, "lose")},
      LumoTransitions());
}

ClipSet PeekingClips() {
  const std::string open = "lumo/eyes-open", blink = "lumo/eyes-blink";
  // Repertoire starts with the first clip, so idle must stay in front.
  ClipSet set = Repertoire({
      Motion::Loop("idle", 6)
          .Sway("neck", kRotation, 4, -3)
          .Sway("neck", kY, 0, -2.5f, 3)
          .Key("earL", kRotation, {{2.5f, 0}, {2.58f, 16}, {2.68f, -4}, {2.76f, 12}, {2.95f, 0}})
          .Key("pawR", kY, {{4, 0}, {4.15f, 7}, {4.3f, 0}, {4.45f, 7}, {4.6f, 0}})
          .Show("eyes", {{1.4f, blink}, {1.52f, open}, {4.9f, blink}, {5.02f, open}}),
      Motion::Loop("happy", 1.2f)
          .Sway("neck", kRotation, 7, -7)
          .Sway("neck", kY, -2, 4, 2)
          .MirrorSway("ear", 5, -10, 2, 0.2f)
          .Sway("pawL", kY, 0, 7)
          .Sway("pawR", kY, 7, 0)
          .Show("eyes", {{0, "lumo/eyes-happy"}})
          .Show("mouth", {{0, "lumo/mouth-laugh"}}),
      Motion::Loop("sad", 3)
          .Sway("neck", kRotation, 6, 3)
          .Sway("neck", kY, -3, -6)
          .MirrorSway("ear", -40, -46)
          .Drift("tear", 0.4f, 1.6f, {-3, -30})
          .Show("eyes", {{0, "lumo/eyes-sad"}})
          .Show("mouth", {{0, "lumo/mouth-sad"}}),
  });
  // The Drift in sad already gives the tear an opacity track, so this adds a constant 0 to idle
  // and happy alone.
  Unseen(set, {"tear"});
  return set;
}

}  // namespace

Node BuildLumo(Node parent, const std::string& name) {
  static const ClipSet clips = LumoClips();
  return AddFigure(parent, name, BipedBones(LumoSkin()), clips);
}

Node BuildPeekingLumo(Node parent, const std::string& name) {
  static const ClipSet clips = PeekingClips();
  // The paws have no parent and stay put while the neck sways; the ears, face and tear hang from
  // the head and move with it. The right ear is the left one's picture, flipped by a scale of -1.
  return AddFigure(parent, name,
                   {{"neck", "", "", {0, 4}, 0, {1.12f, 1.12f}},
                    {"head", "neck", "", {0, 48}},
                    {"earL", "head", "lumo/ear", {-41, 42}},
                    {"earR", "head", "lumo/ear", {41, 42}, 0, {-1, 1}},
                    {"skull", "head", "lumo/head"},
                    {"eyes", "head", "lumo/eyes-open"},
                    {"mouth", "head", "lumo/mouth-open"},
                    {"tear", "head", "lumo/drop", {-40, -26}},
                    {"pawL", "", "lumo/foot", {-74, -14}, 6, {1.15f, 1.45f}},
                    {"pawR", "", "lumo/foot", {74, -14}, -6, {1.15f, 1.45f}}},
                   clips);
}

}  // namespace glimtor
