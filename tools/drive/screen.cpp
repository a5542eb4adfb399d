/*
 * Turns paths into objects and objects into screen pixels, and lists what is shown. Resolve looks
 * among the shown objects first and falls back on a walk from the roots, which also finds hidden
 * ones. PixelToPress then asks Obstacle whether a finger would reach the object. CanPress makes
 * the same test without throwing. Widgets of the debug GUI are no objects of the scene, so they
 * are looked up apart and come first.
 */
#include "drive/screen.h"

#include "drive/driver.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/debug_overlay.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/touch_router.h"
#include "scenes/kit/popup.h"

namespace glimtor {
namespace {

constexpr std::string_view kDebugPrefix = "Debug/";

// The ending has to start at a whole name: "Image/Next" fits "MenuPlay/Image/Next", but "age/Next"
// doesn't. A path equal to the whole is not an ending here; ShownMatches tests for that itself.
bool EndsWithPath(std::string_view whole, std::string_view ending) {
  return whole.ends_with(ending) && whole.size() > ending.size() &&
         whole[whole.size() - ending.size() - 1] == '/';
}

Node ByWholePath(std::string_view path) {
  const std::size_t slash = path.find('/');
  for (const Node& root : Roots()) {
    if (root->Name() != path.substr(0, slash)) continue;
    // Roots may share a name, so the search goes on to the next one when this root lacks the
    // child. Without a slash the path is the root's own name.
    if (const Node found = slash == path.npos ? root : root->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

// Labels are passed over, since they can't be pressed; a button with the same text is still found.
const gui::Widget* FindDebugWidget(std::string_view path) {
  if (!path.starts_with(kDebugPrefix)) return nullptr;
  for (const gui::Widget& widget : gui::Widgets()) {
    if (widget.kind != gui::Widget::Kind::kLabel && widget.label == path.substr(kDebugPrefix.size()))
      return &widget;
  }
  return nullptr;
}

// An object counts as within itself. Running out of parents leaves the object empty, which means
// no.
bool IsWithin(Node object, Node ancestor) {
  while (object && object != ancestor) object = object->Parent();
  return static_cast<bool>(object);
}

/// Empty when nothing is in the way. A button's label and a group round a button stand for the button.
std::string Obstacle(Node object) {
  // The first reason found is the one reported, and PixelToPress puts it after "is" in its error.
  if (!object->IsShown()) return "hidden";
  const Ref<Camera> camera = Camera::Main();
  if (!camera->View().Contains(object->Position())) return "off screen";
  // The debug GUI counts pixels from the top, so it needs PixelOf, while the touch router below
  // takes the camera's own screen point.
  if (gui::Covers(PixelOf(object->Position()))) return "covered by the debug GUI";
  const Node target = TouchRouter::TargetAt(camera->WorldToScreen(object->Position()));
  if (!target) return "not a button";
  // Both directions are tested: the touch may land on a button that holds this label, or on a
  // button inside this group.
  if (!IsWithin(target, object) && !IsWithin(object, target)) return "covered by " + target->Path();
  return TouchRouter::CanPress(target) ? "" : "disabled, or no button";
}

void CollectTexts(const Object& object, const Rect& visible, std::vector<ShownText>& texts) {
  // Returning here skips the whole branch, so a text under a hidden or fully transparent parent is
  // not listed.
  if (!object.IsShown() || object.Opacity() <= 0) return;
  const Ref<Text> text = object.Find<Text>();
  if (text && text->IsLive() && visible.Contains(object.Position()) && !text->Value().empty()) {
    texts.push_back({object.Path(), text->Value(), text->Fits()});
  }
  const Rect inner =
      object.ClipsChildren() ? Rect::Around(object.Position(), object.Size() * object.Scale()) : visible;
  for (const Node& child : object.Children()) CollectTexts(*child, inner, texts);
}

/// A tutorial's page counts as its window, which is the child of the canvas.
Node WindowOf(Node popup) {
  // Climbs to the child of the canvas, or to the root if there is no canvas, but uses the result
  // only for GameTutorial. Other popups stand for themselves.
  Node window = popup;
  while (window->Parent() && window->Parent()->Name() != "Canvas") window = window->Parent();
  return window->Name() == "GameTutorial" ? window : popup;
}

}  // namespace

std::vector<Node> ShownMatches(std::string_view path) {
  std::vector<Node> matches;
  // The index knows objects by their last name, so that narrows the search before whole paths are
  // compared. Without a slash, rfind gives npos, and adding 1 makes it 0: the path is the name.
  for (Object* object : World::Current().Index().Named(path.substr(path.rfind('/') + 1))) {
    const std::string whole = object->Path();
    // A whole match drops the others found so far. Otherwise an object whose path is also the
    // ending of a longer one could not be named without doubt.
    if (whole == path) return {object};
    if (EndsWithPath(whole, path)) matches.emplace_back(object);
  }
  return matches;
}

Node Resolve(std::string_view path) {
  const std::vector<Node> matches = ShownMatches(path);
  // Two shown matches are an error rather than a choice, and the message names both so that the
  // caller can write a longer path.
  if (matches.size() > 1) {
    throw DriverError(fmt::format("{} fits {} and {}", path, matches[0]->Path(), matches[1]->Path()));
  }
  const Node object = matches.empty() ? ByWholePath(path) : matches.front();
  if (!object) throw DriverError(fmt::format("no {} is shown", path));
  return object;
}

Vec2 PixelOf(Vec2 worldPoint) {
  const Vec2 point = Camera::Main()->WorldToScreen(worldPoint);
  // The camera counts y from the bottom. On a screen 1280 high, a y of 1000 becomes 280.
  return {point.x, ScreenSize().y - point.y};
}

Vec2 PixelToPress(std::string_view path) {
  if (const gui::Widget* widget = FindDebugWidget(path)) return widget->pixels.Centre();
  const Node object = Resolve(path);
  const std::string obstacle = Obstacle(object);
  if (!obstacle.empty()) throw DriverError(fmt::format("{} is {}", path, obstacle));
  return PixelOf(object->Position());
}

bool CanPress(std::string_view path) {
  const std::vector<Node> matches = ShownMatches(path);
  // Exactly one shown match is needed, so an ambiguous path gives false where PixelToPress would
  // throw.
  return FindDebugWidget(path) || (matches.size() == 1 && Obstacle(matches.front()).empty());
}

bool IsFieldFocused() { return TextField::Focused() || gui::IsTyping(); }

std::vector<std::string> ShownPopups() {
  std::vector<std::string> names;
  for (const Node& popup : kit::PopupWindow::AllShown()) names.push_back(WindowOf(popup)->Name());
  return names;
}

std::vector<std::string> PressablePaths() {
  std::vector<std::string> paths;
  for (const Node& object : TouchRouter::Pressables()) paths.push_back(object->Path());
  for (const gui::Widget& widget : gui::Widgets()) {
    if (widget.kind != gui::Widget::Kind::kLabel) paths.push_back(std::string(kDebugPrefix) + widget.label);
  }
  return paths;
}

std::vector<ShownText> ShownTexts() {
  std::vector<ShownText> texts;
  for (const Node& root : Roots()) CollectTexts(*root, Camera::Main()->View(), texts);
  return texts;
}

std::string TextOf(Node object) {
  // A field goes before any text, because its parts are texts too and would be found by the search
  // below.
  if (const Ref<TextField> field = object->Find<TextField>()) return field->Displayed();
  for (const Ref<Text>& text : object->AllInChildren<Text>()) {
    // The object's own text counts even when it is not live. If the object is hidden, the first
    // text found is taken.
    if (text->Self() == object.Peek() || text->IsLive() || !object->IsShown()) return text->Value();
  }
  return {};
}

}  // namespace glimtor
