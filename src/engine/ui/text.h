#pragma once

#include <memory>

#include "engine/render/text/lettering.h"
#include "engine/render/visual.h"
#include "engine/ui/phrase.h"

namespace engine {

class PhraseBook;
class TypesetText;

struct TextStyle {
  bool operator==(const TextStyle&) const = default;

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
  void SetText(Caption caption) {
    caption_ = std::move(caption);
    ++captions_;
  }
  void Clear() { SetText({}); }

  /// False when it is cut off or lacks a glyph.
  bool Fits() const;
  /// The em after shrinking, in reference pixels.
  float FittedSize() const;
  /// Where the last line ends, in the object's own space: the place of a caret.
  Vec2 End() const;

  void Draw(const DrawContext& context) const override;

  TextStyle style;

 private:
  /// What a text drew from, besides its context and colour.
  struct Drawn {
    bool operator==(const Drawn&) const = default;

    TextStyle style;
    Vec2 size;
    int captions = 0;
    const PhraseBook* phrases = nullptr;
    int language = 0;
  };

  TypesetText& Typeset() const;
  bool Keeps() const override { return true; }
  bool SameAsDrawn() const override;

  Caption caption_;
  /// Counts the captions set, so that a new one is told apart without reading it.
  int captions_ = 0;
  mutable std::shared_ptr<TypesetText> typeset_;
  mutable Drawn drawn_{.captions = -1};
};

}  // namespace engine
