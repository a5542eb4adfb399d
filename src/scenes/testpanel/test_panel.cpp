// Only testers see these screens, so their texts are not translated.

#include "scenes/testpanel/test_panel.h"

#include "game/common/layers.h"
#include "game/testpanel/automated_run.h"
#include "game/testpanel/problem_report.h"
#include "scenes/kit/kit.h"
#include "scenes/testpanel/sections.h"

namespace glimtor {
namespace {

using namespace std::string_literals;

// Side of the square touch areas. AddTestPanel sets their centres half a side, 65, in from both
// edges, so the squares reach right into the corners.
constexpr float kCornerSize = 130;
constexpr Vec2 kPanelSize{700, 1090};
constexpr Vec2 kPanelPlace{0, -40};

/// Not a `kit::Popup`: the game's queue and its back key must know nothing of these windows.
Node AddWindow(Node root, std::string_view name, kit::Box box) {
  // The window is a hidden screen that holds the dimmer and the panel, and it is the panel that is
  // returned. Callers get back to the window with Parent() to show or hide it as a whole.
  const Node window = kit::Screen(root, name).Hidden();
  kit::Dimmer(window, "Dimmer");
  return kit::Panel(window, "Image", box);
}

// Measured from the board's centre with y upwards: the 700 x 1090 panel gets its button at (306,
// 521), just inside the top right corner.
kit::ButtonHandle AddCloseButton(Node board) {
  return kit::PictureButton(board, "Close", "ui/close", {.at = board->Size() / 2 - Vec2{44, 24}});
}

// Submitting the field and pressing UNLOCK both run ActiveTest, so a change to the check belongs
// there and not in one of the handlers. The status label starts empty.
void AddLock(Ref<TestManager> manager, Node board) {
  const Node lock = manager->lockPassword = kit::Group(board, "LockPassword").Hidden();
  kit::Picture(lock, "Icon", "icons/lock", {.at = {0, 290}, .size = {180, 180}});
  manager->input = kit::Field(lock, "Password", {.at = {0, 110}, .masked = true});
  manager->input->onSubmit.Add({manager, &TestManager::ActiveTest});
  kit::Button(lock, "Unlock", {.at = {0, -20}, .label = "UNLOCK"s})
      .OnPress(manager, &TestManager::ActiveTest);
  manager->lockStatusText =
      kit::Label(lock, "Status", {}, {.at = {0, -170}, .size = {520, 120}, .style = kit::kBody});
}

// The component goes on the window, the same node that the close button hides, and has its text
// field before SAVE is bound to it.
Ref<ProblemReport> AddReportForm(Node root) {
  const Node board = AddWindow(root, "BugReport", {.size = {680, 480}});
  const Ref<ProblemReport> report = board->Parent()->Add<ProblemReport>();
  kit::Heading(board, "Title", "REPORT A PROBLEM"s, {.at = {0, 160}, .size = {540, 50}});
  report->summary = kit::Field(
      board, "Summary",
      {.at = {0, 70}, .size = {570, 80}, .placeholder = "What went wrong?"s, .mostCharacters = 300});
  kit::Label(board, "Note", "A picture and the log are saved with it."s,
             {.at = {0, -15}, .size = {570, 50}, .style = kit::kBody, .font = 24});
  kit::Button(board, "Submit", {.at = {0, -120}, .label = "SAVE"s}).OnPress(report, &ProblemReport::Submit);
  AddCloseButton(board).Hides(board->Parent());
  return report;
}

Ref<TestManager> BuildTestManager() {
  const Node root = kit::Canvas("TestManager");
  root->SetSorting({sorting::kLoading, 10});
  root->Get<Canvas>()->exclusive = true;
  const Ref<TestManager> manager = root->Add<TestManager>();
  manager->run = root->Add<AutomatedRun>();

  const auto reportButton =
      kit::RoundButton(root, "ReportButton",
                       {.at = {-50, 230}, .size = 72, .style = kit::kOrange, .icon = "icons/glyph-chat"});
  manager->reportButton = reportButton.Pin(kBottomRight).Hidden();

  const Node board = AddWindow(root, "Panel", {kPanelPlace, kPanelSize});
  manager->panel = board->Parent();
  AddLock(manager, board);
  // Has to be set before AddTestSections runs, as that builds under it.
  manager->sections = kit::Group(board, "Sections").Hidden();
  AddTestSections(manager);
  AddCloseButton(board).OnPress(manager, &TestManager::Close);

  manager->run->bugReport = AddReportForm(root);
  // Bound this late because the button is made before the form that it opens.
  reportButton.OnPress(manager->run->bugReport, &ProblemReport::Open);
  return manager;
}

}  // namespace

void AddTestPanel(Node canvas) {
  // A manager left from an earlier call is used again, so a later call adds just the two corner
  // areas and binds them to it.
  const Ref<TestManager> manager = TestManager::Instance ? TestManager::Instance : BuildTestManager();
  constexpr float kIn = kCornerSize / 2;
  constexpr Vec2 kSize{kCornerSize, kCornerSize};
  kit::TouchArea(canvas, "LeftButton", {{kIn, -kIn}, kSize})
      .Pin(kTopLeft)
      .OnPress(manager, &TestManager::LeftButton);
  kit::TouchArea(canvas, "RightButton", {{-kIn, -kIn}, kSize})
      .Pin(kTopRight)
      .OnPress(manager, &TestManager::RightButton);
}

}  // namespace glimtor
