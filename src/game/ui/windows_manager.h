#pragma once

#include <vector>

#include "game/common/common.h"

namespace glimtor {

enum class WindowPriority { LowestPriority, WaitTurn, DontWait };
using enum WindowPriority;

struct WindowContainer {
  Node windowObject;
  WindowPriority windowPriority;
};

/// The scene's popup queue. A window has at most one entry, and only the head's window is shown.
/// A head that somebody else hides counts as closed at the end of that frame, so it never holds up the rest.
class WindowsManager final : public Behaviour {
 public:
  static inline Ref<WindowsManager> Instance;

  /// `DontWait` goes in front, `WaitTurn` behind all but the `LowestPriority` entries, and those last.
  /// A window that is queued already keeps its place.
  void AddWindow(Node window, WindowPriority priority);
  /// Hides the window and shows the next. One that is not queued is left as it is.
  void RemoveWindow(Node window);
  /// Shows the head and hides the others.
  void OpenWindow();
  void CloseOtherWindows();

  bool CheckGameobjectOnList(Node window) const;

  void CloseAndClearWindowContainerList();

  std::vector<WindowContainer> WindowContainerList;

 private:
  int Order() const override;
  void Wake() override;
  void LateUpdate() override;

  /// The head, while it waits for a prize on show to land.
  Node held_;
};

// Short forms, for a child of "Canvas" by its path.

void QueuePopup(std::string_view name, WindowPriority priority);
/// `RemoveWindow`. This scene need not have such a popup.
void UnqueuePopup(std::string_view name);
/// Takes the popup out of the queue, or hides it where it was shown directly.
void ClosePopup(Node window);
/// The same. This scene need not have such a popup.
void ClosePopup(std::string_view name);

}  // namespace glimtor
