/*
 * Finds the popup in front and closes it on behalf of the Escape key. The front one is chosen by
 * drawing order, and closing raises its own button's handlers, with a shared flag up for as long
 * as they run. A separate behaviour consumes the key, and a check for loading overlays serves the
 * buttons that leave a scene.
 */
#include "game/ui/escape.h"

#include <algorithm>
#include <array>

#include "engine/host/input.h"
#include "engine/ui/controls.h"
#include "game/common/order.h"
#include "game/common/tags.h"

namespace glimtor {
namespace {

bool closingByKey = false;

/// Only for the handlers of one press, also when one of them fails.
struct KeyDown {
  KeyDown() { closingByKey = true; }
  ~KeyDown() { closingByKey = false; }
  // A copy's destructor would lower the flag while the handlers were still running.
  KeyDown(const KeyDown&) = delete;
  KeyDown& operator=(const KeyDown&) = delete;
};

/// The object's index among its siblings, and those of its ancestors before that.
std::vector<std::ptrdiff_t> PlaceInTree(Node object) {
  const Node parent = object->Parent();
  // Objects without a parent are counted among the scene's roots. The second child of the first
  // root gets {0, 1}.
  const std::vector<Node>& siblings = parent ? parent->Children() : Roots();
  auto place = parent ? PlaceInTree(parent) : std::vector<std::ptrdiff_t>{};
  place.push_back(std::ranges::find(siblings, object) - siblings.begin());
  return place;
}

}  // namespace

int EscapeBlock::Order() const { return order::kServices; }

void EscapeBlock::Update() { Input().ConsumeEscape(); }

bool IsLoading() {
  return IsSceneChanging() ||
         std::ranges::any_of(std::array{"Loading", "LoadingAnim", "LoadingMapUp"}, IsShownInCanvas);
}

Node FrontPopup() {
  const std::vector<Node> popups = AllWithTag(tag::kUI);
  // std::ranges::max needs at least one element.
  if (popups.empty()) return {};
  // Sorting decides first and the tree place breaks ties: {0, 2} beats {0, 1}, and a child at {0,
  // 2, 0} beats its parent at {0, 2}.
  return std::ranges::max(
      popups, {}, [](Node popup) { return std::pair(popup->EffectiveSorting(), PlaceInTree(popup)); });
}

bool PressCloseButton(Node popup) {
  for (const Ref<Button> button : popup->AllInChildren<Button>()) {
    // A hidden or disabled "Close" is passed over and the search goes on, since another one may be
    // usable.
    if (button->Self()->Name() != "Close" || !button->IsLive() || !button->IsInteractable()) continue;
    const KeyDown down;
    button->onClick.Raise();
    return true;
  }
  return false;
}

bool IsClosingByKey() { return closingByKey; }

}  // namespace glimtor
