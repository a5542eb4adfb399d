/*
 * Checks the order of the popup queue and which window is shown as it changes. The fixture puts
 * four hidden windows on the canvas and reads the outcome as short strings: Queued gives the names
 * in the queue's order, Shown those of the active windows in the canvas's order. The two can
 * therefore differ, as when a window is shown without being queued.
 */
#include "game/ui/windows_manager.h"

#include "engine/support/touch_screen.h"

namespace glimtor {
namespace {

class PopupQueue : public TouchScreen {
 protected:
  PopupQueue() {
    CreateObject("WindowsManager")->Add<WindowsManager>();
    for (const char* name : {"A", "B", "C", "D"}) canvas->AddChild(name)->Hide();
  }

  static std::string Queued() {
    std::string names;
    for (const auto& entry : WindowsManager::Instance->WindowContainerList)
      names += entry.windowObject->Name();
    return names;
  }
  std::string Shown() const {
    std::string names;
    for (const Node window : canvas->Children()) names += window->IsActive() ? window->Name() : "";
    return names;
  }
};

TEST_F(PopupQueue, OrdersByPriorityAndShowsOnlyTheHead) {
  // DontWait goes to the front, so three of them come out reversed. WaitTurn goes behind those
  // already waiting but ahead of LowestPriority, as D before C in the last case. LowestPriority
  // goes to the end.
  const std::pair<std::vector<WindowPriority>, std::string> cases[] = {
      {{LowestPriority}, "A"},
      {{WaitTurn, DontWait}, "BA"},
      {{DontWait, WaitTurn}, "AB"},
      {{DontWait, DontWait, DontWait}, "CBA"},
      {{LowestPriority, LowestPriority, WaitTurn}, "CAB"},
      {{WaitTurn, LowestPriority, WaitTurn}, "ACB"},
      {{DontWait, WaitTurn, LowestPriority, WaitTurn}, "ABDC"}};
  for (const auto& [priorities, order] : cases) {
    for (std::size_t i = 0; i < priorities.size(); ++i) QueuePopup(std::string(1, "ABCD"[i]), priorities[i]);
    EXPECT_EQ(Queued(), order);
    EXPECT_EQ(Shown(), order.substr(0, 1));
    // Empties the queue and hides its head, so that the next case can use the same windows afresh.
    WindowsManager::Instance->CloseAndClearWindowContainerList();
    EXPECT_EQ(Shown(), "");
  }
}

TEST_F(PopupQueue, QueuedWindowKeepsItsPlaceAndComesUpInTurn) {
  QueuePopup("A", WaitTurn);
  QueuePopup("B", WaitTurn);
  // Asking again for a queued window, even with DontWait, does not move it.
  QueuePopup("B", DontWait);
  EXPECT_EQ(Queued(), "AB");
  EXPECT_EQ(Shown(), "A");
  UnqueuePopup("A");
  EXPECT_EQ(Shown(), "B");
}

TEST_F(PopupQueue, WindowShownDirectlyIsLeftByRemoveAndHiddenByClose) {
  QueuePopup("A", WaitTurn);
  InCanvas("C")->Show();
  UnqueuePopup("C");
  EXPECT_EQ(Shown(), "AC");
  ClosePopup("C");
  EXPECT_EQ(Shown(), "A");
}

TEST_F(PopupQueue, HeadHiddenFromOutsideNeitherHoldsTheQueueNorComesBack) {
  QueuePopup("A", WaitTurn);
  QueuePopup("B", WaitTurn);
  InCanvas("A")->Hide();
  // The manager needs a frame to find its head hidden, drop it and show the next.
  Frames(1);
  EXPECT_EQ(Queued(), "B");
  EXPECT_EQ(Shown(), "B");
}

}  // namespace
}  // namespace glimtor
