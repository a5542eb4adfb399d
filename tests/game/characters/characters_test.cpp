/*
 * Plays the game's figures through their animators and checks which clip runs at a given time. The
 * tests set flags and triggers, let time pass with After and read the clip's name; one test
 * instead visits the sprite keys of a large cast. A fault raised along the way fails the test at
 * teardown, even where nothing is compared.
 */
#include "scenes/characters/characters.h"

#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/core/fault.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/support/scratch_folder.h"
#include "engine/ui/canvas.h"

namespace glimtor {
namespace {

using engine::Animator;
using engine::Ref;

class Characters : public testing::Test {
 protected:
  void TearDown() override { EXPECT_THAT(engine::Faults(), testing::IsEmpty()); }

  /// The clip that plays after so many seconds.
  std::string_view After(float seconds, Ref<Animator> animator) {
    // Time passes in frames of 0.05 seconds until the sum reaches the wanted time, so one second
    // takes about twenty, and the name is read after the last.
    for (float time = 0; time < seconds; time += 0.05f) engine_.Frame(0.05f, [] {});
    return animator->ClipName();
  }

  engine::ScratchFolder folder_;
  // No scene is started: the figures are built straight into the engine.
  engine::Engine engine_{{.dataFolder = folder_.Path()}, {}};
};

TEST_F(Characters, EveryClipFindsItsBonesAndSprites) {
  std::vector<Node> cast{BuildLumo({}),      BuildPeekingLumo({}), BuildAlice({}),        BuildRooster({}),
                         BuildKitten({}),    BuildBoxKitten({}),   BuildBubbleKitten({}), BuildChick({}),
                         BuildChameleon({}), BuildButterfly({}),   BuildBreakingHeart({})};
  // Heroes are numbered from 1 up to and including kHeroCount, whereas grades and plumages count
  // from 0.
  for (int number = 1; number <= kHeroCount; ++number) cast.push_back(BuildHero({}, "Hero", number));
  for (int grade = 0; grade < 3; ++grade) cast.push_back(BuildBee({}, "Bee", grade));
  for (int plumage = 0; plumage < 5; ++plumage)
    cast.push_back(BuildGiantChick({}, "Chick", Plumage{plumage}));

  for (const Node& figure : cast) {
    const Ref<Animator> animator = figure->Get<Animator>();
    for (const engine::Clip& clip : animator->Clips()) {
      // A clip without sprite keys skips the loops below, so this call is what plays it.
      animator->Play(clip.name);
      for (const engine::SpriteTrack& track : clip.sprites) {
        for (const auto& key : track.keys) {
          // Starting at the key's own time picks out its sprite, where fixed time steps could pass
          // over a short one.
          animator->Play(clip.name, key.time);
          engine::PrepareToDraw();
        }
      }
    }
  }
}

TEST_F(Characters, LumoAimsThrowsAndCheers) {
  const Ref<Animator> lumo = BuildLumo({})->Get<Animator>();
  lumo->SetFlag("isAiming", true);
  EXPECT_EQ(After(3, lumo), "aim");
  lumo->SetFlag("isAiming", false);
  lumo->SetTrigger("Idle");
  EXPECT_EQ(After(0.2f, lumo), "throw");

  std::string heard;
  // Each handler adds its digit, so "12" shows that both sounds came once and in this order.
  lumo->On("ComboSound", [&] { heard += "1"; });
  lumo->On("ComboSound2", [&] { heard += "2"; });
  lumo->SetTrigger("GoodMove");
  EXPECT_EQ(After(0.2f, lumo), "cheer");
  EXPECT_EQ(After(1, lumo), "idle");
  EXPECT_EQ(heard, "12");
}

TEST_F(Characters, LateIdleCallsDoNotEndLumosSorrowOrJoy) {
  const Ref<Animator> lumo = BuildLumo({})->Get<Animator>();
  lumo->SetFlag("isSadIdle", true);
  lumo->SetTrigger("SadIdleTrig");
  // Half a second lets the sorrow begin, so that the Idle after it comes late.
  After(0.5f, lumo);
  lumo->SetTrigger("Idle");
  EXPECT_EQ(After(4, lumo), "sad");

  // The last shot wins after all.
  lumo->SetFlag("isHappyIdle", true);
  lumo->SetTrigger("HappyIdleTrig");
  After(0.5f, lumo);
  // Panic is asked for half a second into the joy and must not replace it, though its flag and
  // trigger are both set.
  lumo->SetFlag("isPanicIdle", true);
  lumo->SetTrigger("PanicIdleTrig");
  EXPECT_EQ(After(4, lumo), "happy");
}

TEST_F(Characters, KittenFloatsUntilItLandsAndThenLosesItsParachute) {
  const Node kitten = BuildKitten({});
  const Ref<Animator> animator = kitten->FindInChildren<Animator>();
  animator->SetTrigger("Parachute");
  kitten->Child("parachute")->Show();
  EXPECT_EQ(After(5, animator), "LumoBabyParachute");
  EXPECT_EQ(kitten->Child("parachute")->Opacity(), 1);

  // Both triggers are set before the next frame. A second later the idle plays and the parachute's
  // opacity is 0, although the test itself never hides it.
  animator->SetTrigger("Hit");
  animator->SetTrigger("Idle2");
  EXPECT_EQ(After(1, animator), "LumoBabyIdle2");
  EXPECT_EQ(kitten->Child("parachute")->Opacity(), 0);
}

TEST_F(Characters, FailedKittenIgnoresAnIdleThatWasDueButRecoversForALaterOne) {
  const Ref<Animator> kitten = BuildBoxKitten({})->Get<Animator>();
  kitten->SetTrigger("Fail");
  After(2, kitten);
  // Coming two seconds after the failure, this trigger must be dropped and not merely put off: six
  // seconds later the kitten still sulks.
  kitten->SetTrigger("Idle1");
  EXPECT_EQ(After(6, kitten), "LumoBabySulk");
  kitten->SetTrigger("Idle3");
  EXPECT_EQ(After(0.5f, kitten), "LumoBabyIdle3");
}

TEST_F(Characters, HaveOneSizeInTheWorldAndUnderACanvas) {
  engine::CreateObject("Camera")->Add<engine::Camera>();
  const Node canvas = engine::Canvas::Create("Canvas")->Self();
  // The empty parent puts Lumo in the world, the other under a canvas with a scale of its own. In
  // both cases the bones must end at a world scale of one pixel, 1 / kPixelsPerUnit.
  for (const Node& parent : {Node{}, canvas}) {
    EXPECT_NEAR(BuildLumo(parent)->Child("Bones")->Scale().y * engine::kPixelsPerUnit, 1, 0.01);
  }
}

}  // namespace
}  // namespace glimtor
