// The debug GUI, its log and the panel as a window without a graphics card holds them, sent only where
// they changed.

#include "journeys/testpanel/tester.h"
#include "support/window_of_frames.h"

namespace glimtor {
namespace {

TEST(PanelPicture, TheDebugGuiItsLogAndThePanelHoldInTheWindowAsEachFrameDrawnWhole) {
  Tester tester;
  WindowOfFrames window(tester);
  tester.UnlockAndGoTo(scene::kMap);
  tester.OpenTab("MapGeneric");
  tester.Press("Add500Gems");
  tester.Wait(0.5);
  tester.ClosePanel();
  tester.PressDebug("Log");
  tester.Wait(0.5);
  tester.PressDebug("Clear log");
  tester.PressDebug("Close log");
  tester.Wait(0.5);
  EXPECT_GT(window.frames, 30);
  EXPECT_EQ(window.stale, 0) << "of " << window.frames << " frames";
}

}  // namespace
}  // namespace glimtor
