/*
 * Keeps the tree of objects and carries each change in it to the world's index and to the
 * components. An object is shown when it is active and its parent is shown; `SpreadShown` brings
 * that flag up to date down a subtree and collects the affected components, which the world then
 * refreshes. Only shown objects are in the index, so the setters tell it of a change only while
 * the object is shown. Destruction goes through the world's `Doom`, at most once for an object.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/core/fault.h"
#include "engine/scene/world.h"

namespace engine {

// One that was hidden was not drawn, and the change that hid it was marked.
Object::~Object() {
  if (shown_) MarkTreeChanged();
  components_.clear();
  // The refs in `children_` don't delete what they point to, so the parent does it here.
  for (const Node& child : children_) delete child.Peek();
}

void Object::SetName(std::string_view name) {
  // The index is told before the field changes, while the object still carries its old name;
  // `SetTag` and `SetLayer` keep the same order.
  if (shown_) World::Current().Index().Rename(*this, name);
  name_ = name;
}

void Object::SetTag(std::string_view tag) {
  if (tag == tag_) return;
  if (shown_) World::Current().Index().Retag(*this, tag);
  tag_ = tag;
}

void Object::SetLayer(int layer) {
  if (layer == layer_) return;
  if (layer < 0 || layer >= kLayerCount) Fail("there is no layer " + std::to_string(layer));
  if (shown_) World::Current().Index().Relayer(*this, layer);
  layer_ = layer;
  for (const auto& component : components_) component->OnMoved();
}

std::string Object::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

void Object::SetActive(bool active) {
  if (active == active_) return;
  active_ = active;
  RefreshShown();
}

// All flags change before the first callback runs, so that no callback sees half a subtree.
void Object::RefreshShown() {
  std::vector<Ref<Component>> affected;
  SpreadShown(affected);
  World::Current().Refresh(std::move(affected));
}

void Object::SpreadShown(std::vector<Ref<Component>>& affected) {
  const bool shown = active_ && (!parent_ || parent_->shown_);
  // An unchanged flag ends the walk here, since the flags below depend on this one and on their
  // own `active_`. An inactive child thus stays hidden when its parent is shown.
  if (shown == shown_) return;
  shown_ = shown;
  MarkTreeChanged();
  shown ? World::Current().Index().Add(*this) : World::Current().Index().Remove(*this);
  for (const auto& component : components_) {
    // This runs in the middle of the walk, while objects further on still have their old flags,
    // unlike the callbacks that `RefreshShown` causes afterwards.
    if (!shown) component->OnHidden();
    affected.emplace_back(component.get());
  }
  for (const Node& child : children_) child->SpreadShown(affected);
}

void Object::Destroy(float delay) {
  if (delay > 0) {
    // `doomed_` stays false during the delay, so an immediate `Destroy` still works meanwhile, and
    // the delayed one then does nothing.
    World::Current().Tasks().CallAfter(delay, {this, [this] { Destroy(); }});
  } else if (!std::exchange(doomed_, true)) {
    World::Current().Doom(this);
  }
}

std::vector<Node>& Object::Siblings() { return parent_ ? parent_->children_ : World::Current().roots_; }

void Object::SetParent(Node parent) {
  if (parent.Peek() == parent_) return;
  // The walk starts at the new parent itself, so an object can't become its own parent either. It
  // runs before anything changes.
  for (const Object* above = parent.Peek(); above; above = above->parent_) {
    if (above == this) Fail(Path() + " can't be its own ancestor");
  }
  // The placement is read under the old parent and applied again under the new one, so the object
  // stays where it was.
  const Vec2 position = Position();
  const float rotation = Rotation();
  const Vec2 scale = Scale();

  // `Siblings` follows `parent_`, so the same call means the old list before the assignment and
  // the new list after it.
  std::erase(Siblings(), Node(this));
  parent_ = parent.Peek();
  Siblings().push_back(this);
  MarkTreeChanged();

  const Vec2 outer = parent ? parent->Scale() : Vec2{1, 1};
  // A scale of 6 under a parent scaled by 2 becomes a local 3. If either outer axis is zero, the
  // local scale is left as it was, as there is nothing to divide by.
  if (outer.x != 0 && outer.y != 0) localScale_ = {scale.x / outer.x, scale.y / outer.y};
  SetRotation(rotation);
  SetPosition(position);
  MarkMoved();
  RefreshShown();
}

Node Object::AddChild(std::string_view name, Vec2 localPosition) {
  const Node child = World::Current().Create(name, this);
  child->localPosition_ = localPosition;
  return child;
}

Node Object::FindChild(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (const Node& child : children_) {
    // Only the first child of that name is followed: with two children "Arm", "Arm/Hand" is not
    // looked for in the second.
    if (child->name_ == first) return slash == path.npos ? child : child->FindChild(path.substr(slash + 1));
  }
  return nullptr;
}

Node Object::Child(std::string_view path) const {
  const Node child = FindChild(path);
  if (!child) Fail(Path() + " has no child " + std::string(path));
  return child;
}

void Object::BringToFront() {
  std::erase(Siblings(), Node(this));
  // The front is the end of the list, where `SetParent` also puts a newcomer.
  Siblings().push_back(this);
  MarkTreeChanged();
}

void Object::SendToBack() {
  std::erase(Siblings(), Node(this));
  Siblings().insert(Siblings().begin(), this);
  MarkTreeChanged();
}

Sorting Object::EffectiveSorting() const {
  if (sorting_) return *sorting_;
  return parent_ ? parent_->EffectiveSorting() : Sorting{};
}

void Object::Adopt(std::unique_ptr<Component> component) {
  // `Refresh` reads the object through this pointer, so it is set first. On a hidden object the
  // component waits until `SpreadShown` collects it.
  component->object_ = this;
  const Ref<Component> added = components_.emplace_back(std::move(component)).get();
  if (shown_) World::Current().Refresh({added});
}

Component* Object::FindComponent(const std::type_info& type, TypeTest test) const {
  // Nearly every search names the exact class, which is far cheaper to recognise than a base.
  for (const auto& owned : components_) {
    Component& component = *owned;
    // An exact match wins over a derived component that was added earlier. Removed components stay
    // in the list for a while, so both passes skip them.
    if (&typeid(component) == &type && !component.removed_) return &component;
  }
  for (const auto& component : components_) {
    if (!component->removed_ && test(component.get())) return component.get();
  }
  return nullptr;
}

void Object::CollectComponents(TypeTest test, bool withChildren, std::vector<Component*>& found) const {
  for (const auto& component : components_) {
    if (!component->removed_ && test(component.get())) found.push_back(component.get());
  }
  if (!withChildren) return;
  for (const Node& child : children_) child->CollectComponents(test, true, found);
}

void Object::FailMissing(const std::type_info& type) const {
  Fail(Path() + " has no component " + type.name());
}

}  // namespace engine
