/*
 * Runs the ImGui frame behind the debug widgets and links it to the engine's input and drawing.
 * `BeginPass` clears the last pass's records, the first widget begins the frame through
 * `Session::Open`, `EndPass` finishes it, and `Draw` turns the result into triangles. Touches and
 * typed text wait in `Session::inputs`, from which a frame takes at most one. The window areas
 * claimed during a pass tell `TakeTouch` which touches belong to the GUI. ImGui works in reference
 * pixels and everything outside in screen pixels; `density` converts between them.
 */
#include "engine/ui/debug_overlay.h"

#include <fontconfig/fontconfig.h>
#include <imgui.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/per_launch.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/image_file.h"
#include "engine/ui/debug_session.h"

namespace engine::gui {
namespace {

constexpr float kFontHeight = 24;

Vec2 FromGui(ImVec2 v) { return {v.x, v.y}; }

std::string FontFile() {
  FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>("Noto Sans:fontformat=TrueType"));
  FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
  FcDefaultSubstitute(wanted);
  FcResult result;
  FcPattern* found = FcFontMatch(nullptr, wanted, &result);
  FcChar8* file = nullptr;
  if (found) FcPatternGetString(found, FC_FILE, 0, &file);
  // The pattern owns the string, so the path is copied before `found` is destroyed.
  const std::string path = file ? reinterpret_cast<const char*>(file) : "";
  if (found) FcPatternDestroy(found);
  FcPatternDestroy(wanted);
  return path;
}

std::shared_ptr<Texture> LoadFont(ImFontAtlas& fonts) {
  // Pairs of first and last character, ended by a zero. ImGui keeps the pointer until the atlas is
  // built, which is why the array is static.
  static constexpr ImWchar kLatinAndCyrillic[] = {0x20, 0x17F, 0x400, 0x45F, 0};
  ImFontConfig config;
  config.OversampleH = config.OversampleV = 2;
  // Fontconfig answers with its nearest match, which may be of another format. Without a ".ttf" no
  // font is added, and ImGui falls back on its built-in one when the atlas is built.
  if (const std::string file = FontFile(); file.ends_with(".ttf")) {
    fonts.AddFontFromFileTTF(file.c_str(), kFontHeight, &config, kLatinAndCyrillic);
  }
  unsigned char* rgba = nullptr;
  int width = 0, height = 0;
  fonts.GetTexDataAsRGBA32(&rgba, &width, &height);
  return Texture::Of([bitmap = BitmapFromRgba(width, height, rgba)] { return bitmap; });
}

void Start(Session& session) {
  session.context.reset(ImGui::CreateContext(), ImGui::DestroyContext);
  ImGuiIO& io = ImGui::GetIO();
  // Without these names ImGui writes no settings or log file.
  io.IniFilename = io.LogFilename = nullptr;
  io.ConfigInputTextCursorBlink = false;
  // Maps the keys to themselves, so that the `ImGuiKey` numbers queued by `Type` can index
  // `KeysDown` directly.
  for (const int key : {ImGuiKey_Backspace, ImGuiKey_Enter}) io.KeyMap[key] = key;
  session.font = LoadFont(*io.Fonts);

  ImGuiStyle& style = ImGui::GetStyle();
  style.FrameRounding = style.WindowRounding = 8;
  style.FramePadding = {10, 10};
  style.ScrollbarSize = 32;
  style.WindowBorderSize = 0;
  style.Colors[ImGuiCol_Button] = style.Colors[ImGuiCol_ButtonHovered] = {.2f, .3f, .55f, .95f};
}

void FeedInput(Session& session) {
  ImGuiIO& io = ImGui::GetIO();
  // A key stays down for one frame, and the next frame only releases it. ImGui counts a press when
  // a key goes down, so two backspaces in a row need the frame between them to count as two.
  const bool keyWasDown = std::ranges::count(io.KeysDown, true) > 0;
  std::ranges::fill(io.KeysDown, false);
  if (session.inputs.empty() || keyWasDown) return;
  const Session::Input input = std::move(session.inputs.front());
  session.inputs.pop_front();
  // Text and keys carry no pixel and leave the pointer and its button as they were.
  if (input.pixel) {
    io.MousePos = {input.pixel->x / session.density, input.pixel->y / session.density};
    io.MouseDown[0] = input.down;
  }
  if (input.key) io.KeysDown[*input.key] = true;
  io.AddInputCharactersUTF8(input.text.c_str());
}

Vertex VertexOf(const ImDrawVert& vertex, float density) {
  const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
  return {FromGui(vertex.pos) * density, Tint::Of({color.x, color.y, color.z, color.w}), FromGui(vertex.uv)};
}

}  // namespace

Session& Session::Current() {
  static PerLaunch<Session> session;
  return *session;
}

void Session::Open() {
  if (!inPass) throw std::logic_error("the debug GUI is used outside its pass");
  if (open) return;
  open = true;
  if (!context) Start(*this);
  // `NewFrame` reads the screen size and the input, so both are set before it.
  ImGui::GetIO().DisplaySize = {screen.x / density, screen.y / density};
  FeedInput(*this);
  ImGui::NewFrame();
  ImGui::SetNextWindowPos({0, 0});
  // The column grows with its content, but no further than the screen; beyond that it scrolls.
  ImGui::SetNextWindowSizeConstraints({0, 0}, ImGui::GetIO().DisplaySize);
  ImGui::SetNextWindowBgAlpha(.55f);
  ImGui::Begin("column", nullptr,
               ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_AlwaysAutoResize |
                   ImGuiWindowFlags_NoBringToFrontOnFocus);
}

void Session::Record(Widget::Kind kind, std::string_view label, std::string_view text) {
  if (!ImGui::IsItemVisible()) return;
  const Rect pixels{FromGui(ImGui::GetItemRectMin()) * density, FromGui(ImGui::GetItemRectMax()) * density};
  widgets.push_back({kind, std::string(label), std::string(text), pixels});
}

void Session::ClaimWindow() {
  const Vec2 corner = FromGui(ImGui::GetWindowPos());
  areas.push_back({corner * density, (corner + FromGui(ImGui::GetWindowSize())) * density});
}

void BeginPass(Vec2 screenPixels) {
  Session& session = Session::Current();
  session.screen = screenPixels;
  // The smaller ratio is used, as for a canvas: 1080 x 2400 gives 1.5, and ImGui sees a screen of
  // 720 x 1600.
  session.density = std::min(screenPixels.x / kReferenceSize.x, screenPixels.y / kReferenceSize.y);
  session.inPass = true;
  session.open = false;
  session.widgets.clear();
  session.areas.clear();
}

void EndPass() {
  Session& session = Session::Current();
  // Comes while `inPass` still holds, because the console's button calls `Open`, which throws
  // outside a pass. It may also be the widget that opens the frame.
  if (session.consoleEnabled) ShowLogConsole(session);
  session.inPass = false;
  if (!session.open) return;
  // The column is the current window again here, and stops being it with `End`.
  session.ClaimWindow();
  ImGui::End();
  ImGui::Render();
}

bool Covers(Vec2 pixel) {
  return std::ranges::any_of(Session::Current().areas,
                             [&](const Rect& area) { return area.Contains(pixel); });
}

bool TakeTouch(TouchPhase phase, Vec2 pixel) {
  Session& session = Session::Current();
  if (phase == TouchPhase::kDown) {
    // Decided once, when the finger comes down; moves and the lift then follow it even outside the
    // GUI's areas.
    session.holdsTouch = Covers(pixel);
    // ImGui never sees a touch beside the GUI, so the enter key ends the editing in its place.
    if (!session.holdsTouch && IsTyping()) Type("\n");
  }
  if (!session.holdsTouch) return false;
  const bool down = phase != TouchPhase::kUp;
  // A move is dropped while other inputs wait, as a queue emptied by one a frame would lag behind
  // the finger. The lift is always queued and brings the final pixel.
  if (phase != TouchPhase::kMove || session.inputs.empty())
    session.inputs.push_back({.pixel = pixel, .down = down});
  session.holdsTouch = down;
  return true;
}

// `open` is tested first because `GetIO` needs the context that `Open` creates.
bool IsTyping() { return Session::Current().open && ImGui::GetIO().WantTextInput; }

void Type(std::string_view text) {
  auto& inputs = Session::Current().inputs;
  while (!text.empty()) {
    // Splits at the keys: "ab\bc" queues the text "ab", a backspace, then the text "c". When no
    // key is left, `key` is the text's length.
    const std::size_t key = std::min(text.find_first_of("\b\n"), text.size());
    if (key > 0) inputs.push_back({.text = std::string(text.substr(0, key))});
    if (key == text.size()) return;
    inputs.push_back({.key = text[key] == '\b' ? ImGuiKey_Backspace : ImGuiKey_Enter});
    text.remove_prefix(key + 1);
  }
}

const std::vector<Widget>& Widgets() { return Session::Current().widgets; }

void Draw(DrawList& list) {
  const Session& session = Session::Current();
  // Without a frame in this pass there is either no draw data or only that of an earlier one.
  if (!session.open || session.inPass) return;
  const ImDrawData& data = *ImGui::GetDrawData();
  for (const ImDrawList* window : std::span(data.CmdLists, data.CmdListsCount)) {
    const auto vertex = [&](unsigned i) {
      return VertexOf(window->VtxBuffer[window->IdxBuffer[i]], session.density);
    };
    for (const ImDrawCmd& command : window->CmdBuffer) {
      const ImVec4 clip = command.ClipRect;
      // `ClipRect` holds two corners, not a corner and a size.
      list.SetClip({Vec2{clip.x, clip.y} * session.density, Vec2{clip.z, clip.w} * session.density});
      list.SetPaint(session.font);
      for (unsigned i = command.IdxOffset; i < command.IdxOffset + command.ElemCount; i += 3) {
        list.AddTriangle(vertex(i), vertex(i + 1), vertex(i + 2));
      }
    }
  }
  // Keeps the last window's clip from cutting what is drawn after the GUI.
  list.ClearClip();
}

}  // namespace engine::gui
