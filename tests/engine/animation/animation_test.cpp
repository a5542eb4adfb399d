/*
 * Runs animators and tweens frame by frame on a test stage and compares the resulting transforms,
 * events and callbacks with worked values. The curve test needs no stage and samples a curve
 * directly.
 */
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/support/stage.h"

namespace engine {
namespace {

using Animation = Stage;

// The push transition names no source clip, while the one from swing to shut has no condition and
// is taken when swing ends.
const ClipSet& DoorClips() {
  static const ClipSet clips{
      .clips = {{.name = "shut", .loops = true},
                {.name = "swing",
                 .length = 0.5f,
                 .tracks = {{"leaf", Channel::kRotation, {{0, 0}, {0.5f, 90, Ease::kLinear}}}},
                 .events = {{0, "creak"}, {0.5f, "bang"}}},
                {.name = "ajar", .loops = true, .tracks = {{"leaf", Channel::kRotation, {{0, 20}}}}}},
      .transitions = {{.to = "swing", .trigger = "push", .fade = 0},
                      {.from = "swing", .to = "shut", .fade = 0},
                      {.from = "shut", .to = "ajar", .whenSet = "wedged", .fade = 1}},
      .first = "shut"};
  return clips;
}

TEST_F(Animation, TriggersFlagsAndClipEndsDriveTheStateMachine) {
  const Node door = CreateObject("door");
  const Node leaf = door->AddChild("frame")->AddChild("leaf");
  leaf->SetLocalRotation(5);
  const Ref<Animator> animator = door->Add<Animator>(DoorClips());
  std::string heard;
  for (const char* event : {"creak", "bang"}) animator->On(event, [&heard, event] { heard += event; });

  // The first frame takes the trigger and the other 15, at 60 a second, play 0.25 s of the 0.5 s
  // swing: 45 of 90 degrees, added to the leaf's own 5.
  animator->SetTrigger("push");
  Frames(16);
  EXPECT_NEAR(leaf->LocalRotation(), 5 + 45, 0.1);
  Frames(30);
  EXPECT_EQ(heard, "creakbang");
  EXPECT_EQ(animator->ClipName(), "shut");
  // The shut clip has no track for the leaf, so it must return to its rotation from before the
  // animation.
  EXPECT_EQ(leaf->LocalRotation(), 5);

  animator->SetFlag("wedged", true);
  Frames(31);
  EXPECT_NEAR(leaf->LocalRotation(), 5 + 10, 0.1) << "half of the cross-fade";
}

TEST_F(Animation, ATweenEndsExactlyOnItsGoalAndReplacesAnEarlierOne) {
  const Node object = CreateObject("x");
  std::string done;
  TweenPosition(object, {9, 9}, {.seconds = 0.2f, .done = [&] { done += "first"; }});
  TweenPosition(object, {0.3f, 0.7f},
                {.seconds = 0.3f, .ease = Ease::kOutBack, .done = [&] { done += "second"; }});
  // Hiding the object must not stop the tween. Twenty frames last 0.33 s, just past its 0.3 s.
  object->Hide();
  Frames(20);
  EXPECT_EQ(done, "second");
  EXPECT_EQ(object->Position(), (Vec2{0.3f, 0.7f}));
}

// The key added last belongs in the middle. At 0.125, a quarter of the way to it, the eased share
// is 3/16 - 2/64 = 0.15625, and times -2 that is -0.3125.
TEST(Curve, HasFlatTangentsAndIsLevelBeyondItsKeys) {
  Curve curve{{0, 0}, {1, 10}};
  curve.AddKey({0.5f, -2});
  for (const auto [time, value] : {Vec2{-1, 0}, {0.125f, -0.3125f}, {0.5f, -2}, {0.75f, 4}, {2, 10}}) {
    EXPECT_FLOAT_EQ(curve.At(time), value) << time;
  }
}

}  // namespace
}  // namespace engine
