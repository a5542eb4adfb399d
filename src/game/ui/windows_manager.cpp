/*
 * Runs a scene's popups as a queue whose front entry is the one on show. Adding and removing both
 * end in OpenWindow, which shows the front window and hides the rest, and LateUpdate drops a front
 * window that other code has hidden. A hidden front window that meets a prize on show is parked in
 * held_, until a later LateUpdate finds the prize gone.
 */
#include "game/ui/windows_manager.h"

#include <algorithm>

#include "game/common/order.h"
#include "game/flyin/in_out_manager.h"

namespace glimtor {
namespace {

// A prize on show dims everything under it, popups included, so the next popup waits for it to land.
bool PrizeOnShow() { return InOutManager::instance && InOutManager::instance->IsDimming(); }

}  // namespace

int WindowsManager::Order() const { return order::kServices; }

// The queue dies with its scene, so every scene starts with an empty one.
void WindowsManager::Wake() {
  if (Instance) return Remove();
  Instance = this;
}

void WindowsManager::AddWindow(Node window, WindowPriority priority) {
  if (!CheckGameobjectOnList(window)) {
    auto& list = WindowContainerList;
    auto place = priority == DontWait ? list.begin() : list.end();
    // Steps back over the lowest entries at the end. With DontWait, WaitTurn, LowestPriority
    // queued, a new WaitTurn goes in at index 2.
    while (priority == WaitTurn && place != list.begin() && place[-1].windowPriority == LowestPriority)
      --place;
    list.insert(place, {window, priority});
  }
  OpenWindow();
}

void WindowsManager::RemoveWindow(Node window) {
  // The entry goes first, since hiding runs the window's own code, which may queue windows.
  const auto matches = [&](const WindowContainer& entry) { return entry.windowObject == window; };
  if (std::erase_if(WindowContainerList, matches) > 0 && window) window->Hide();
  OpenWindow();
}

void WindowsManager::OpenWindow() {
  if (WindowContainerList.empty()) return;
  const Node head = WindowContainerList.front().windowObject;
  // A head that is already active is not held, so a prize that starts over an open popup leaves it
  // open.
  held_ = head && !head->IsActive() && PrizeOnShow() ? head : Node{};
  if (!held_) head->Show();
  CloseOtherWindows();
}

void WindowsManager::CloseOtherWindows() {
  for (std::size_t i = 1; i < WindowContainerList.size(); ++i) WindowContainerList[i].windowObject->Hide();
}

bool WindowsManager::CheckGameobjectOnList(Node window) const {
  return std::ranges::count(WindowContainerList, window, &WindowContainer::windowObject) > 0;
}

void WindowsManager::CloseAndClearWindowContainerList() {
  // The list is emptied before the first Hide, so code run by a hiding window finds an empty queue
  // and cannot disturb this loop.
  for (const WindowContainer& entry : std::exchange(WindowContainerList, {})) entry.windowObject->Hide();
}

void WindowsManager::LateUpdate() {
  if (WindowContainerList.empty()) return;
  const Node head = WindowContainerList.front().windowObject;
  // A held head is inactive on purpose. Without this branch it would count as closed below and be
  // dropped unseen.
  if (head && head == held_) {
    if (!PrizeOnShow()) OpenWindow();
    return;
  }
  if (!head || !head->IsActive()) RemoveWindow(head);
}

void QueuePopup(std::string_view name, WindowPriority priority) {
  WindowsManager::Instance->AddWindow(InCanvas(name), priority);
}

void UnqueuePopup(std::string_view name) {
  if (const Node window = FindInCanvas(name)) WindowsManager::Instance->RemoveWindow(window);
}

void ClosePopup(Node window) {
  if (WindowsManager::Instance->CheckGameobjectOnList(window)) {
    WindowsManager::Instance->RemoveWindow(window);
  } else {
    window->Hide();
  }
}

void ClosePopup(std::string_view name) {
  if (const Node window = FindInCanvas(name)) ClosePopup(window);
}

}  // namespace glimtor
