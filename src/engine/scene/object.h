#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

inline constexpr std::string_view kUntagged = "Untagged";

/// What is drawn over what: by layer, then by order, then in the order of the tree.
struct Sorting {
  int layer = 0;
  int order = 0;

  auto operator<=>(const Sorting&) const = default;
};

/// A named node of the scene tree, with a transform and components. Hold one as a `Node`.
class Object final : public Tracked {
 public:
  ~Object() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string_view name);
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string_view tag);
  int Layer() const { return layer_; }
  void SetLayer(int layer);
  /// The names from the root down, joined by "/".
  std::string Path() const;

  // Showing. The callbacks that follow from a change run inside the call.

  bool IsActive() const { return active_; }
  /// Active, and so is everything above it.
  bool IsShown() const { return shown_; }
  void SetActive(bool active);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }

  /// The object and all below it go at the end of this frame, or of the frame `delay` seconds on.
  void Destroy(float delay = 0);
  bool IsDoomed() const { return doomed_; }
  /// For a root: keeps it when the scene changes.
  void KeepAcrossScenes() { kept_ = true; }

  // The tree.

  Node Parent() const { return parent_; }
  /// Keeps the place in the world. Empty makes this a root.
  void SetParent(Node parent);
  /// Loop over a copy when the loop may add or move children.
  const std::vector<Node>& Children() const { return children_; }
  Node AddChild(std::string_view name, Vec2 localPosition = {});
  /// A descendant, shown or hidden, by names joined with "/". A missing one is a fault.
  Node Child(std::string_view path) const;
  /// The same, but empty when it is missing.
  Node FindChild(std::string_view path) const;
  /// Makes this the last of its siblings, drawn over them.
  void BringToFront();
  void SendToBack();

  // The transform. Under a canvas the local units are pixels at 720 x 1280, with y up.

  Vec2 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec2 position);
  float LocalRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees);
  Vec2 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec2 scale);
  void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }

  Vec2 Position() const { return ToWorld().origin; }
  void SetPosition(Vec2 position);
  /// The sum of the local rotations from the root down; it is not wrapped.
  float Rotation() const;
  void SetRotation(float degrees);
  Vec2 Scale() const;
  const Affine& ToWorld() const {
    if (moved_) UpdateToWorld();
    return toWorld_;
  }
  /// Asks the processor to fetch what `ToWorld` reads, ahead of a walk over many objects.
  void FetchPlace() const {
    __builtin_prefetch(&moved_);
    __builtin_prefetch(&toWorld_);
    __builtin_prefetch(reinterpret_cast<const char*>(&toWorld_ + 1) - 1);
  }

  // Drawing.

  /// The rectangle, centred on the object, that its image, text and widget fill.
  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size) { size_ = size; }
  /// Multiplies down the tree.
  float Opacity() const { return opacity_; }
  void SetOpacity(float opacity) { Change(opacity_, opacity); }
  /// An object without a sorting of its own has its parent's.
  const std::optional<Sorting>& OwnSorting() const { return sorting_; }
  Sorting EffectiveSorting() const;
  void SetSorting(Sorting sorting) { Change(sorting_, std::optional(sorting)); }
  void SetSortingOrder(int order) { SetSorting({EffectiveSorting().layer, order}); }
  /// Descendants are drawn, and take touches, only inside `Size`.
  bool ClipsChildren() const { return clipsChildren_; }
  void SetClipsChildren(bool clips) { Change(clipsChildren_, clips); }
  /// How far from its place this subtree is drawn, in world units: the interpolation of a moving body.
  Vec2 DrawShift() const { return drawShift_; }
  /// Marks the tree changed only as it starts or ends, since shifts follow places.
  void SetDrawShift(Vec2 shift) {
    if ((shift == Vec2{}) != (drawShift_ == Vec2{})) MarkTreeChanged();
    drawShift_ = shift;
  }

  /// Counts the changes to which visuals are drawn, in which order and with what they inherit, save
  /// places, sizes and the lengths of draw shifts: showing, opacity, sorting, clipping, which objects
  /// have a draw shift, parents, the order of siblings and visuals coming and going. While it stays the
  /// same, a renderer may draw what it found before.
  static std::uint64_t TreeChanges() { return treeChanges_; }
  static void MarkTreeChanged() { ++treeChanges_; }

  // Components.

  /// On a shown object the component wakes inside this call, unless a scene, a template or an
  /// `Assemble` is under way: then it wakes when that is complete, with its fields filled in.
  template <class T, class... Args>
  Ref<T> Add(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    Adopt(std::unique_ptr<Component>(component));
    return component;
  }

  /// Empty when the object has no such component.
  template <class T>
  Ref<T> Find() const {
    return static_cast<T*>(FindComponent(typeid(T), &IsA<T>));
  }

  /// A missing component is a fault.
  template <class T>
  Ref<T> Get() const {
    const Ref<T> found = Find<T>();
    if (!found) FailMissing(typeid(T));
    return found;
  }

  template <class T>
  std::vector<Ref<T>> All() const {
    return Collect<T>(false);
  }

  /// On this object and all below it, hidden ones too, in the order of the tree.
  template <class T>
  std::vector<Ref<T>> AllInChildren() const {
    return Collect<T>(true);
  }

  template <class T>
  Ref<T> FindInChildren() const {
    const auto all = AllInChildren<T>();
    return all.empty() ? nullptr : all.front();
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  friend class World;
  using TypeTest = bool (*)(Component*);

  explicit Object(std::string_view name) : name_(name) {}

  template <class T>
  static bool IsA(Component* component) {
    return dynamic_cast<T*>(component) != nullptr;
  }

  template <class T>
  std::vector<Ref<T>> Collect(bool withChildren) const {
    std::vector<Component*> found;
    CollectComponents(&IsA<T>, withChildren, found);
    std::vector<Ref<T>> typed;
    for (Component* component : found) typed.push_back(static_cast<T*>(component));
    return typed;
  }

  void Adopt(std::unique_ptr<Component> component);
  Component* FindComponent(const std::type_info& type, TypeTest test) const;
  void CollectComponents(TypeTest test, bool withChildren, std::vector<Component*>& found) const;
  [[noreturn]] void FailMissing(const std::type_info& type) const;

  template <class T>
  static void Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    MarkTreeChanged();
  }

  std::vector<Node>& Siblings();
  void RefreshShown();
  void SpreadShown(std::vector<Ref<Component>>& affected);
  void MarkMoved();
  void UpdateToWorld() const;

  std::string name_;
  std::string tag_{kUntagged};
  int layer_ = 0;
  bool active_ = true;
  bool shown_ = false;
  bool doomed_ = false;
  bool kept_ = false;
  bool clipsChildren_ = false;
  mutable bool moved_ = true;  // When set, it is set on all descendants too.

  Object* parent_ = nullptr;
  std::vector<Node> children_;
  std::vector<std::unique_ptr<Component>> components_;

  Vec2 localPosition_;
  float localRotation_ = 0;
  Vec2 localScale_{1, 1};
  mutable Affine toWorld_;

  Vec2 size_;
  Vec2 drawShift_;
  float opacity_ = 1;
  std::optional<Sorting> sorting_;

  static inline std::uint64_t treeChanges_ = 0;
};

}  // namespace engine
