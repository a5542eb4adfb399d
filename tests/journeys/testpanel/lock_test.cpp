/*
 * Checks what it takes to reach the tester's panel and how far the unlocking carries. The course
 * is a knock on two corners, a button that appears, and a password whose digest the settings hold;
 * after that the panel, the debug GUI and the report button are there in later scenes until the
 * app is started again. The last test files a problem report and reads its parts from the app's
 * folder.
 */
#include "engine/storage/settings.h"
#include "game/ui/escape.h"
#include "journeys/testpanel/tester.h"

namespace glimtor {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(Knock, RevealsThePanelWithItsLastTapAndNoSooner) {
  for (const std::string_view taps : {"LLLRRLLRRL", "RRLLLRLRLR", "LLLLLLRRRRRRLLL"}) {
    Tester tester;
    // The last tap is held back, so a knock that opened the panel too early would fail here.
    tester.Knock(taps.substr(0, taps.size() - 1));
    EXPECT_FALSE(CanPress(Tester::kOpenButton)) << taps;
    tester.Knock(taps.substr(taps.size() - 1));
    EXPECT_TRUE(CanPress(Tester::kOpenButton)) << taps;
  }
}

TEST(Password, WrongOneIsRefusedAndTheRightOneStillWorksAndNeitherIsShownOrLogged) {
  Tester tester;
  tester.Knock("LLLRRLLRRL");
  tester.Press(Tester::kOpenButton);
  // Differs from the right password in its last letter, so a search for their common beginning
  // finds either of them on the screen or in the log.
  tester.TryPassword("sesamux");
  EXPECT_THAT(tester.Reads("LockPassword/Status"), HasSubstr("WRONG PASSWORD!"));
  EXPECT_TRUE(tester.Sees("Password/Placeholder"));
  EXPECT_FALSE(tester.Sees("MapGeneric"));

  tester.Enter("LockPassword/Password", Tester::kPassword);
  EXPECT_THAT(tester.Reads("Password/Text"), Not(HasSubstr("sesam")));
  tester.Press("Unlock");
  EXPECT_TRUE(tester.Sees("MapGeneric"));
  tester.Until("System/AdTests");
  for (const LogLine& line : RecentLogLines()) EXPECT_THAT(line.text, Not(HasSubstr("sesam")));
}

TEST(Password, NothingUnlocksABuildWithoutOne) {
  {
    Player player;
    player.Start();
    EXPECT_EQ(Config().GetString("testPasswordSha256", "absent"), "");
  }
  Tester tester(50, "");
  tester.Knock("LLLRRLLRRL");
  tester.Press(Tester::kOpenButton);
  tester.TryPassword("");
  EXPECT_FALSE(tester.Sees("MapGeneric"));
  // Leaves the locked panel, to show that the map has neither the debug GUI nor the report button.
  tester.ClosePanel();
  tester.GoTo(scene::kMap);
  EXPECT_FALSE(CanPress("Debug/Show API tests"));
  EXPECT_FALSE(tester.Sees("ReportButton"));
}

// Once the panel is open, its debug GUI lies over the map's corner, and a tap there is the GUI's.
TEST(Password, OpensADebugGuiThatCoversTheButtonsBeneathIt) {
  Tester tester(12);
  tester.UnlockAndGoTo(scene::kMap);
  tester.Wait(5);
  // The comma waits a second before looking for a popup, as one may follow another. At most ten
  // are dismissed.
  for (int tries = 0; tries < 10 && (tester.Wait(1), FrontPopup()); ++tries) tester.Escape();
  // Shows that no popup covers the map, so the blocked login button beneath must be due to the
  // debug GUI.
  ASSERT_TRUE(CanPress("Canvas/Settings"));
  EXPECT_FALSE(CanPress("Canvas/FacebookLogin"));
  EXPECT_THROW(tester.Tap("Canvas/FacebookLogin"), DriverError);
}

TEST(Password, HoldsInEverySceneOfThisRunOnly) {
  Tester tester;
  tester.UnlockAndGoTo(scene::kGame);
  tester.GoTo(scene::kMenu);
  tester.OpenTab("GameGeneric");
  EXPECT_TRUE(tester.Sees("GameWin"));
  // A new start of the app forgets the unlocking, unlike the scene changes above.
  tester.Relaunch(scene::kMap);
  tester.Wait(0.1);
  for (const char* button : {Tester::kOpenButton, "Debug/Show API tests", "Debug/Log"}) {
    EXPECT_FALSE(CanPress(button)) << button;
  }
}

TEST(ProblemReport, KeepsItsTextAPictureAndTheLog) {
  Tester tester;
  tester.UnlockAndGoTo(scene::kMap);
  tester.Press("ReportButton");
  tester.Enter("Summary", "The cat is upside down");
  tester.Press("BugReport/Image/Submit");
  EXPECT_THAT(Files().Read("reports/0001/report.txt", kAnyTestFile).value(),
              HasSubstr("The cat is upside down\n"));
  // A PNG file begins with one byte outside ASCII, followed by these three letters.
  EXPECT_EQ(Files().Read("reports/0001/picture.png", kAnyTestFile).value().substr(1, 3), "PNG");
  EXPECT_THAT(Files().Read("reports/0001/log.txt", kAnyTestFile).value(), HasSubstr("LeftCount: 5"));
  EXPECT_FALSE(tester.Sees("BugReport"));
}

}  // namespace
}  // namespace glimtor
