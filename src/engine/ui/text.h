#pragma once

#include <memory>

#include "engine/render/text/lettering.h"
#include "engine/render/visual.h"
#include "engine/ui/phrase.h"

namespace engine {

class TypesetText;

struct TextStyle {
  /// The em, in reference pixels.
  float size = 32;
  /// Clear for plain text; otherwise the text is fattened and stands on this outline and its shadow.
  Color outline = kClear;
  Align align = Align::kCentre;
  bool capitals = false;
  bool wraps = false;
};

/// A text in pixel space, centred vertically in its object's size and shrunk (to no less than 45 %) until
/// it fits; without a size it is aligned on the object itself. `color` colours the letters, and only its
/// alpha touches the outline. Setting it is cheap: it is laid out when it is drawn and has changed.
class Text final : public Visual {
 public:
  explicit Text(Caption caption = {}, TextStyle style = {}) : style(style), caption_(std::move(caption)) {}

  std::string Value() const { return caption_.Shown(); }
  void SetText(Caption caption) { caption_ = std::move(caption); }
  void Clear() { caption_ = {}; }

  /// False when it is cut off or lacks a glyph.
  bool Fits() const;
  /// The em after shrinking, in reference pixels.
  float FittedSize() const;
  /// Where the last line ends, in the object's own space: the place of a caret.
  Vec2 End() const;

  void Draw(const DrawContext& context) const override;

  TextStyle style;

 private:
  TypesetText& Typeset() const;

  Caption caption_;
  mutable std::shared_ptr<TypesetText> typeset_;
};

}  // namespace engine
