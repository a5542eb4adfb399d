#pragma once

#include <functional>

#include "scenes/kit/buttons.h"

namespace glimtor::kit {

/// Marks an object as a popup. Each time that it is shown it comes to the front and its panel springs open.
class PopupWindow final : public Behaviour {
 public:
  /// Without a panel it only marks.
  explicit PopupWindow(Node panel = {}) : panel_(panel) {}

  /// The shown popups, the front one first.
  static std::vector<Node> AllShown();

  /// Raised when the opening has ended.
  Event<> onOpened;

 private:
  void OnEnable() override;
  void OnDisable() override;
  Task Open();

  Node panel_;
  TaskHandle opening_;
};

struct PopupOptions {
  Caption title;        ///< Without one there is no ribbon, unless `titled` asks for it.
  Vec2 size{600, 760};  ///< At most 620 wide with a ribbon; at most 1,000 high with Lumo, else 1,200.
  Hue ribbon = kPink;   ///< Pink, blue or orange.
  bool peek = false;    ///< "Lumo" looks over the top; he can play "happy" and "sad".
  bool tagged = true;   ///< The root has the tag "UI".
  bool titled = false;  ///< For a title that the game fills in.
  bool bare = false;    ///< The panel is not drawn: what is on it floats over the dimmed scene.
  std::string_view panelName = "Image";
  std::string_view titleName = "Title";
};

/// It converts to its root; the content goes on `panel`.
struct PopupHandle : Handle<PopupHandle> {
  /// The red cross on the panel's corner. It does nothing until it is given a handler, or `.Hides(popup)`.
  ButtonHandle CloseButton(std::string_view name = "Close") const;
  PopupHandle OnOpened(Action action) const;
  template <class Owner, class Method>
  PopupHandle OnOpened(Ref<Owner> owner, Method method) const {
    return OnOpened(Action(owner, method));
  }

  Node root;
  Node panel;
  Ref<Text> title;
  /// The free cream, in the panel's space: 170 below its top with a ribbon, 60 above its bottom, 44 from its
  /// sides.
  Rect content;
};

/// Fades out while any popup is shown, and back in after: for what stands where the tops of the popups
/// and their peeking Lumo reach, which would otherwise be drawn cut through behind them.
void GiveWayToPopups(Node object);

/// Fades out while `yields` holds, and back in after; until it is back, what it holds takes no taps.
void GiveWayWhile(Node object, std::function<bool()> yields);

/// A hidden root that dims the screen and blocks touches, with the panel "Image" and on that "Ribbon" and
/// "Title".
PopupHandle Popup(Node parent, std::string_view name, const PopupOptions& options = {});

}  // namespace glimtor::kit
