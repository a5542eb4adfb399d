/*
 * Builds scrolling lists, lines, rows and tabs. Lists and lines leave the placing of children to a
 * `Stack` component. Which tab is selected is not stored here: `SelectTab` repaints all tabs under
 * one parent through the `TabLook` that each carries, so the selection exists only as a look.
 */
#include "scenes/kit/lists.h"

#include "scenes/kit/parts.h"

namespace glimtor::kit {
namespace {

class TabLook final : public Component {
 public:
  explicit TabLook(Ref<Text> text) : text_(text) {}

  // Sets both looks in full, so it can be repeated in any order. It needs an `Image` on the tab's
  // own object.
  void Select(bool selected) const {
    Self()->Get<Image>()->SetSprite(selected ? "ui/tab-on" : "ui/tab-off");
    text_->color = selected ? kWhite : Color::Hex(0xFFE6BD);
    text_->style.outline = selected ? kOrange.outline : kInk;
  }

 private:
  Ref<Text> text_;
};

}  // namespace

ListHandle ScrollList(Node parent, std::string_view name, ListOptions options) {
  const Node node = Group(parent, name, {options.at, options.size});
  const Node content = Group(node, options.contentName, {.size = options.size});
  content->Add<Stack>(options.axis, options.gap, options.gap / 2);
  // Stack and view get the same axis, so the content grows in the direction in which it scrolls.
  return {{node}, node->Add<ScrollView>(content, options.axis), content};
}

NodeHandle Line(Node parent, std::string_view name, LineOptions options) {
  const NodeHandle line = Group(parent, name, {.at = options.at});
  line.Add<Stack>(options.axis, options.gap);
  return line;
}

PictureHandle Row(Node parent, std::string_view name, RowOptions options) {
  return MakeRow(parent->AddChild(name, options.at), options);
}

PictureHandle MakeRow(Node object, RowOptions options) {
  object->SetSize(options.size);
  return {{object}, object->Add<Image>(options.sprite)};
}

ButtonHandle Tab(Node parent, std::string_view name, const TabOptions& options) {
  ButtonHandle tab = PictureButton(parent, name, "ui/tab-off", {options.at, options.size});
  const LabelOptions label{.at = {0, -4}, .size = options.size - Vec2{40, 24}, .style = kBrown, .font = 28};
  tab.text = Label(tab, "Text", options.label, label).text;
  // The look needs the finished text. Selecting at once replaces the label's first colour and
  // outline in either state.
  tab.Add<TabLook>(tab.text)->Select(options.selected);
  // Added before the caller can add handlers, so the tabs are already repainted when those run.
  return tab.OnPress([node = tab.node] { SelectTab(node); });
}

void SelectTab(Node tab) {
  for (const Node sibling : tab->Parent()->Children()) {
    // Siblings without a `TabLook` are passed over, so other things may share the parent. Called
    // directly, this changes looks only and runs no press handlers.
    if (const Ref<TabLook> look = sibling->Find<TabLook>()) look->Select(sibling == tab);
  }
}

}  // namespace glimtor::kit
