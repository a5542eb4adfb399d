#pragma once

// Lists and forms.

#include "scenes/kit/buttons.h"

namespace glimtor::kit {

struct ListOptions {
  Vec2 at;
  Vec2 size{510, 500};
  Axis axis = Axis::kVertical;
  float gap = 10;
  std::string_view contentName = "Content";
};
struct ListHandle : Handle<ListHandle> {
  operator Ref<ScrollView>() const { return view; }
  Ref<ScrollView> view;
  Node content;
};
/// A clipped, scrolling list. Whatever has a size and is put under "Content" lines up by itself.
ListHandle ScrollList(Node parent, std::string_view name, ListOptions options = {});

struct LineOptions {
  Vec2 at;
  Axis axis = Axis::kHorizontal;
  float gap = 16;
};
/// A group whose active children line up by their sizes, centred on `at`.
NodeHandle Line(Node parent, std::string_view name, LineOptions options = {});

struct RowOptions {
  Vec2 at;
  Vec2 size{500, 104};
  std::string_view sprite = "ui/row";  ///< Or "ui/row-gold", "ui/row-green".
};
PictureHandle Row(Node parent, std::string_view name, RowOptions options = {});
/// Makes a row of an object that exists, such as a template's.
PictureHandle MakeRow(Node object, RowOptions options = {});

struct TabOptions {
  Vec2 at;
  Vec2 size{240, 80};
  Caption label;
  bool selected = false;
};
/// "Text". A press selects it and deselects the tabs that have the same parent.
ButtonHandle Tab(Node parent, std::string_view name, const TabOptions& options = {});
void SelectTab(Node tab);

struct ToggleOptions {
  Vec2 at;
  bool on = false;
  Caption label;  ///< "Text", to the right.
  float labelWidth = 300;
};
struct ToggleHandle : Handle<ToggleHandle> {
  operator Ref<Toggle>() const { return toggle; }
  /// The method takes the new state, or nothing.
  template <class Owner, class Method>
  ToggleHandle OnChange(Ref<Owner> owner, Method method) const {
    toggle->onChange.Add({owner, [=]([[maybe_unused]] bool on) {
                            if constexpr (std::is_invocable_v<Method, Owner&, bool>) {
                              std::invoke(method, *owner, on);
                            } else {
                              std::invoke(method, *owner);
                            }
                          }});
    return *this;
  }
  Ref<Toggle> toggle;
};
ToggleHandle CheckBox(Node parent, std::string_view name, const ToggleOptions& options = {});
/// A knob that lies left or right on a track.
ToggleHandle Switch(Node parent, std::string_view name, const ToggleOptions& options = {});

struct FieldOptions {
  Vec2 at;
  Vec2 size{460, 80};
  Caption placeholder;
  bool masked = false;
  int mostCharacters = 64;
};
struct FieldHandle : Handle<FieldHandle> {
  operator Ref<TextField>() const { return field; }
  Ref<TextField> field;
};
/// "Text" and "Placeholder".
FieldHandle Field(Node parent, std::string_view name, const FieldOptions& options = {});

}  // namespace glimtor::kit
