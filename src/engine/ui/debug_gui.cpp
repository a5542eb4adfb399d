/*
 * Wraps ImGui's widgets so that those in view also leave a record in the session. A widget first
 * makes an `Item`, which opens the frame if need be and pushes its ids, then hands itself to
 * ImGui, then calls `Record`. `Record` reads ImGui's last item, so it has to come before anything
 * else is added. The log console is built from the same buttons, partly in the column and partly
 * in a window of its own.
 */
#include "engine/ui/debug_gui.h"

#include <imgui.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/ui/debug_session.h"

namespace engine::gui {
namespace {

constexpr Vec2 kConsoleButton{90, 50};
constexpr float kConsoleShareOfScreen = 0.45f;

/// One widget's turn. Its place among those of the same label tells it from them.
class Item {
 public:
  explicit Item(std::string_view label) : label_(label) {
    // Has to come before the ids are pushed, since it may create ImGui's context and begins the
    // window they belong to.
    session_.Open();
    ImGui::PushID(label_.c_str());
    // Counts the recorded widgets of that label: the first "Buy" gets 0, the second 1, so ImGui
    // doesn't take them for one widget.
    ImGui::PushID(static_cast<int>(std::ranges::count(session_.widgets, label_, &Widget::label)));
  }
  ~Item() {
    ImGui::PopID();
    ImGui::PopID();
  }

  const char* Label() const { return label_.c_str(); }
  void Record(Widget::Kind kind, std::string_view text = {}) { session_.Record(kind, label_, text); }

 private:
  Session& session_ = Session::Current();
  std::string label_;
};

ImVec4 ColorOf(LogLevel level) {
  if (level == LogLevel::kError) return {1, .45f, .45f, 1};
  return level == LogLevel::kWarning ? ImVec4{1, .85f, .4f, 1} : ImVec4{1, 1, 1, 1};
}

void ShowLogLines() {
  ImGui::BeginChild("lines");
  ImGui::SetWindowFontScale(.8f);
  ImGui::PushTextWrapPos();
  for (const LogLine& line : RecentLogLines())
    ImGui::TextColored(ColorOf(line.level), "%s", line.text.c_str());
  ImGui::PopTextWrapPos();
  // Follows new lines only while the view is at the bottom, so someone who has scrolled up to read
  // is not pulled away.
  if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1);
  ImGui::EndChild();
}

}  // namespace

bool Button(std::string_view label, Vec2 size) {
  Item item(label);
  const float needed = ImGui::CalcTextSize(item.Label()).x + 2 * ImGui::GetStyle().FramePadding.x;
  const bool pressed = ImGui::Button(item.Label(), {std::max(size.x, needed), size.y});
  item.Record(Widget::Kind::kButton);
  return pressed;
}

void Label(std::string_view text, Vec2 size) {
  Item item(text);
  ImGui::AlignTextToFramePadding();
  ImGui::TextUnformatted(item.Label());
  item.Record(Widget::Kind::kLabel);
  ImGui::SameLine();
  // An invisible item without width gives the line its height.
  ImGui::Dummy({0, size.y});
}

bool TextField(std::string_view label, std::string& text, float width, int mostCharacters) {
  Item item(label);
  ImGui::AlignTextToFramePadding();
  ImGui::TextUnformatted(item.Label());
  ImGui::SameLine();
  std::string buffer = text;
  // A text already longer than the limit keeps its full length here instead of being cut.
  buffer.resize(std::max<std::size_t>(mostCharacters, text.size()));
  ImGui::SetNextItemWidth(width);
  const bool edited =
      ImGui::InputText("##field", buffer.data(), buffer.size() + 1, ImGuiInputTextFlags_AutoSelectAll);
  // Going through `c_str()` drops the zeros that pad the buffer.
  if (edited) text = buffer.c_str();
  item.Record(Widget::Kind::kField, text);
  return edited;
}

bool NumberField(std::string_view label, int& value, float width, int mostCharacters) {
  std::string text = std::to_string(value);
  if (!TextField(label, text, width, mostCharacters)) return false;
  const std::optional<int> typed = ParseInt(text);
  // An edit that is no whole number leaves `value` alone and isn't reported. ImGui keeps its own
  // text while the field is active, so the unfinished input stays visible.
  value = typed.value_or(value);
  return typed.has_value();
}

void EnableLogConsole(bool enabled) { Session::Current().consoleEnabled = enabled; }

void ShowLogConsole(Session& session) {
  if (Button(session.consoleUnfolded ? "Hide log" : "Log", kConsoleButton)) session.consoleUnfolded ^= true;
  if (!session.consoleUnfolded) return;
  const ImVec2 screen = ImGui::GetIO().DisplaySize;
  // The last argument is the pivot: the window's bottom left corner goes to the screen's.
  ImGui::SetNextWindowPos({0, screen.y}, ImGuiCond_Always, {0, 1});
  ImGui::SetNextWindowSize({screen.x, screen.y * kConsoleShareOfScreen});
  ImGui::Begin("console", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
  if (Button("Close log", kConsoleButton)) session.consoleUnfolded = false;
  ImGui::SameLine();
  if (Button("Clear log", kConsoleButton)) ClearRecentLogLines();
  ShowLogLines();
  // Claims the current window, so it has to come before `End`.
  session.ClaimWindow();
  ImGui::End();
}

}  // namespace engine::gui
