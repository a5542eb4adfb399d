/*
 * Finds objects by their path below the root "Canvas". `InCanvas` goes through `Require`, while
 * the other two check each step, so a missing canvas or child gives an empty node or false.
 */
#include "game/common/common.h"

#include "game/common/tags.h"

namespace glimtor {
namespace {

constexpr std::string_view kCanvas = "Canvas";

}  // namespace

Node InCanvas(std::string_view path) { return Require(kCanvas)->Child(path); }

Node FindInCanvas(std::string_view path) {
  const Node canvas = Find(kCanvas);
  return canvas ? canvas->FindChild(path) : nullptr;
}

bool IsShownInCanvas(std::string_view path) {
  const Node object = FindInCanvas(path);
  return object && object->IsShown();
}

bool IsAnyPopupOpen() { return static_cast<bool>(FindWithTag(tag::kUI)); }

}  // namespace glimtor
