/*
 * Runs the system sheets inside a real engine with a nearly empty scene, and answers them as a
 * player would, by taps, typed text and the back key. Each test opens sheets with a callback that
 * collects the answers, steps the engine frame by frame, and compares the collected list at the
 * end. Several tests change the scene or the time scale first, because the sheets have to work
 * independently of the game below them.
 */
#include "scenes/system/system_sheets.h"

#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/core/fault.h"
#include "engine/engine.h"
#include "engine/host/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/support/scratch_folder.h"
#include "engine/ui/touch_router.h"
#include "engine/ui/ui.h"

namespace glimtor {
namespace {

using namespace engine;
using services::AdKind;
using services::local::AdEnding;
using testing::ElementsAre;

// The camera is needed even in an empty scene, since Tap uses it to turn a node's position into a
// point on the screen.
Catalogue OneEmptyScene() {
  Catalogue catalogue;
  catalogue.scenes["empty"] = [] { CreateObject("Camera")->Add<Camera>(); };
  return catalogue;
}

class SystemSheetsTest : public testing::Test {
 protected:
  SystemSheetsTest() { launch.Start("empty"); }
  // The body runs before the members are destroyed, so faults are read while the engine still
  // exists.
  ~SystemSheetsTest() override { EXPECT_THAT(Faults(), testing::IsEmpty()); }

  void Wait(float seconds) {
    // A fraction of a frame counts as a whole one: 0.1 seconds runs 6 frames, 0.11 seconds runs 7.
    for (int frame = 0; frame < seconds * 60; ++frame) launch.Frame(1.f / 60);
  }

  void Tap(std::string_view path) {
    const Node target = Require(path);
    // A failed ASSERT leaves this helper but not the test that called it, which goes on without
    // the tap.
    ASSERT_TRUE(TouchRouter::CanPress(target)) << path;
    for (TouchPhase phase : {TouchPhase::kDown, TouchPhase::kUp}) {
      Input().FeedTouch(phase, Camera::Main()->WorldToScreen(target->Position()));
    }
    Wait(0.1f);
  }

  static std::string TextOf(std::string_view path) { return Require(path)->Get<Text>()->Value(); }

  // The order matters: the engine is given the folder's path, so the folder is made first and
  // removed last.
  ScratchFolder folder;
  Engine launch{{.dataFolder = folder.Path()}, OneEmptyScene()};
  SystemSheets sheets;
};

TEST_F(SystemSheetsTest, APurchaseIsAnsweredOnceByItsButtonsOrTheBackKey) {
  std::vector<bool> answers;
  auto offer = [&] {
    sheets.ConfirmPurchase({"Small coin pack", "$1.99"},
                           [&](bool confirmed) { answers.push_back(confirmed); });
  };
  offer();
  // The offer is still open when the scene is replaced; its sheet must survive that and still
  // answer.
  LoadScene("empty");
  Wait(0.2f);
  Tap("System/Store/Confirm");
  offer();
  Tap("System/Store/Cancel");
  offer();
  Input().FeedEscape();
  launch.Frame(0.01f);
  // The sheet has used up the key press, so the game below does not react to it as well.
  EXPECT_FALSE(Input().EscapePressed());
  EXPECT_FALSE(IsShown("System/Store"));
  EXPECT_THAT(answers, ElementsAre(true, false, false));
}

TEST_F(SystemSheetsTest, AnAdvertisementStopsTheGameAndTellsHowFarItPlayed) {
  std::vector<AdEnding> endings;
  auto play = [&](float seconds, bool breaks) {
    const double before = Clock().Now();
    sheets.PlayAd({AdKind::kRewardedVideo, 5, breaks}, [&](AdEnding ending) { endings.push_back(ending); });
    Wait(seconds);
    // A breaking advertisement ends by itself, so there is no close button left to tap.
    if (breaks) return;
    EXPECT_EQ(Clock().Now(), before);
    Tap("System/Ad/Close");
  };
  // The advertisement lasts 5 seconds of frame time. If it followed the doubled game speed, 4.8
  // seconds would count as 9.6 and the first ending would be kWatched. Afterwards the scale must
  // return to 2, not to 1.
  Clock().SetTimeScale(2);
  play(4.8f, false);
  play(5.1f, false);
  play(6, true);
  EXPECT_THAT(endings, ElementsAre(AdEnding::kClosedEarly, AdEnding::kWatched, AdEnding::kBroken));
  EXPECT_EQ(Clock().TimeScale(), 2);
}

TEST_F(SystemSheetsTest, TheLoginNeedsANameAndWorksWhileTheGameIsPaused) {
  std::vector<std::optional<std::string>> names;
  auto ask = [&] { sheets.AskName([&](const std::optional<std::string>& name) { names.push_back(name); }); };
  Clock().SetTimeScale(0);
  ask();
  // The letters are fed before the field is tapped, and the tap must not lose them.
  Input().FeedText("Ada");
  Tap("System/Login/Name");
  Tap("System/Login/Confirm");
  ask();
  // The second sheet starts with an empty name, so "Ada" has not been carried over and confirming
  // is blocked.
  EXPECT_FALSE(TouchRouter::CanPress(Require("System/Login/Confirm")));
  Tap("System/Login/Cancel");
  EXPECT_THAT(names, ElementsAre("Ada", std::nullopt));
}

TEST_F(SystemSheetsTest, NoticesTakeTurnsAndGoByThemselves) {
  for (const char* text : {"first", "first", "second"}) sheets.ShowToast(text);
  // The checks fall at seconds 1, 3 and 5: by 3 the second text has replaced the first, and by 5
  // it has gone without a touch.
  Wait(1);
  EXPECT_EQ(TextOf("System/Toast"), "first");
  Wait(2);
  EXPECT_EQ(TextOf("System/Toast"), "second");
  Wait(2);
  EXPECT_FALSE(IsShown("System/Toast"));
}

}  // namespace
}  // namespace glimtor
