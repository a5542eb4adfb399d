#include "journeys/languages/proofreader.h"

#include "engine/ui/text.h"

namespace glimtor {
namespace {

/// In pixels at 720 x 1280. A text that is designed smaller may keep its size.
constexpr float kSmallestEm = 14;
/// Of its designed size; below this a text looks lost beside its neighbours.
constexpr float kSmallestShare = 0.5f;

bool IsLegible(const Text& text) {
  return text.FittedSize() >= std::clamp(text.style.size, 0.f, kSmallestEm) &&
         text.FittedSize() >= kSmallestShare * text.style.size;
}

}  // namespace

void Proofreader::Read(Node object) {
  for (const Ref<Text>& text : object->AllInChildren<Text>()) {
    if (text->Value().empty()) continue;
    texts_.insert(text->Value());
    if (text->Fits() && IsLegible(*text)) continue;
    const std::string complaint =
        fmt::format("{} \"{}\" {} ({:.0f} px of {:.0f})", text->Self()->Path(), text->Value(),
                    text->Fits() ? "is too small" : "does not fit", text->FittedSize(), text->style.size);
    if (complaints_.insert(complaint).second) ADD_FAILURE() << complaint;
  }
}

void Proofreader::Open(Node object) {
  object->Show();
  Read(object);
  player_.Frame();
  player_.Frame();
  if (!object) return;
  Read(object);
  object->Hide();
}

void Proofreader::OpenChildren(Node parent) {
  for (const Node& child : std::vector(parent->Children())) {
    if (child && !child->IsActive() && child->FindInChildren<Text>()) Open(child);
  }
}

void Proofreader::ReadScene() {
  for (const Node& root : Roots()) Read(root);
  OpenChildren(Require("Canvas"));
}

}  // namespace glimtor
