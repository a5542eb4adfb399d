#include "engine/ui/text.h"

#include <utility>

#include "engine/render/painter.h"
#include "engine/render/text/typeset_text.h"
#include "engine/scene/object.h"
#include "engine/storage/phrase_book.h"

namespace engine {
namespace {

constexpr float kSmallest = 0.45f;

bool IsOutlined(const TextStyle& style) { return style.outline.a > 0; }

/// Plain text is inked white and tinted when drawn, so that any colour shares one picture.
Lettering LetteringOf(const TextStyle& style, Color color) {
  Lettering lettering{.size = style.size,
                      .outline = style.outline,
                      .align = style.align,
                      .capitals = style.capitals,
                      .wrap = style.wraps,
                      .smallest = kSmallest};
  if (IsOutlined(style)) {
    lettering.color = color.WithAlpha(1);
  } else {
    lettering.fatten = style.capitals ? 0.06f : 0.04f;
    lettering.spacing = style.capitals ? 0.06f : 0.02f;
  }
  return lettering;
}

}  // namespace

TypesetText& Text::Typeset() const {
  const TextRequest request{Value(), LetteringOf(style, color), Self()->Size(),
                            std::string(Phrases().LanguageTag())};
  if (!typeset_ || typeset_->Request() != request) typeset_ = TypesetText::Of(request);
  return *typeset_;
}

bool Text::Fits() const { return caption_.IsEmpty() || Typeset().Layout().fits; }

float Text::FittedSize() const { return Typeset().Layout().fontSize; }

Vec2 Text::End() const { return Typeset().Layout().end * Vec2{1, -1}; }

// A caption is shown in the phrase book's language, whose every change the book counts. An empty one draws
// nothing in any language.
bool Text::SameAsDrawn() const {
  const Drawn now{style, Self()->Size(), captions_, caption_.IsEmpty() ? nullptr : &Phrases(),
                  caption_.IsEmpty() ? 0 : Phrases().Revision()};
  return std::exchange(drawn_, now) == now;
}

void Text::Draw(const DrawContext& context) const {
  if (caption_.IsEmpty()) return;
  const Affine place = context.FromPixels();
  // Judged before the layout is known, so that a text out of view is never laid out.
  const Vec2 size = Self()->Size();
  const float longest = size.x > 0 && size.y > 0 ? 0 : 2 * style.size * Value().size();
  const Vec2 reach =
      Vec2{size.x > 0 ? size.x : longest, size.y > 0 ? size.y : longest} + Vec2{2, 2} * style.size;
  if (!context.painter.Shows(place, Rect::Around({}, reach))) return;

  const Color tint = IsOutlined(style) ? kWhite.WithAlpha(context.color.a) : context.color;
  Typeset().Draw(context.painter.List(), place, context.painter.Density(), tint);
}

}  // namespace engine
