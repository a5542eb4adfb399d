#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/debug_overlay.h"

struct ImGuiContext;

namespace engine {
class Texture;
}

namespace engine::gui {

/// What the debug GUI keeps during one launch. Only its own two source files use this.
struct Session {
  /// ImGui sees one of these a frame, so that a quick tap is not lost between two.
  struct Input {
    std::optional<Vec2> pixel{};
    bool down = false;
    std::string text{};
    std::optional<int> key{};
  };

  static Session& Current();

  /// Begins ImGui's frame and the column, unless this pass already has.
  void Open();
  /// Notes the item that was just added.
  void Record(Widget::Kind kind, std::string_view label, std::string_view text = {});
  /// Notes that ImGui's current window takes touches.
  void ClaimWindow();

  std::shared_ptr<ImGuiContext> context;
  std::shared_ptr<Texture> font;
  Vec2 screen;
  float density = 1;
  bool inPass = false;
  bool open = false;
  bool holdsTouch = false;
  bool consoleEnabled = false;
  bool consoleUnfolded = false;
  std::deque<Input> inputs;
  std::vector<Widget> widgets;
  std::vector<Rect> areas;
};

/// Adds the log console's window to the open frame.
void ShowLogConsole(Session& session);

}  // namespace engine::gui
