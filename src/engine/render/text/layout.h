#pragma once

#include <string>
#include <vector>

#include "engine/render/text/lettering.h"

typedef struct _PangoFont PangoFont;

namespace engine {

/// All that decides what a text looks like.
struct TextRequest {
  bool operator==(const TextRequest&) const = default;

  std::string text;
  Lettering style;
  Vec2 box;              ///< Art pixels. A side of 0 sets no limit, and the text is aligned on the origin.
  std::string language;  ///< BCP 47.
};

/// Fonts are only ever loaded at this size, and their outlines scaled, so a layout suits every screen.
inline constexpr int kFontSize = 64;

struct PlacedGlyph {
  PangoFont* font;  ///< Lives as long as the process.
  unsigned id;
  Vec2 origin;
  bool heavy;  ///< From one of the fallback fonts, which are bolder than the main one.
};

/// Shaped, wrapped and shrunk text, in art pixels from the centre of its box, y downward.
struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  float fontSize = 0;
  Vec2 size;
  Vec2 end;          ///< The middle of the last line's right end.
  bool fits = true;  ///< False when it overflows its box or lacks a glyph.
};

/// Starts Pango, whose font list is then read on a thread of Pango's own. The first `LayOut` waits for it.
void StartFonts();
/// The first call starts Pango, unless `StartFonts` has.
TextLayout LayOut(const TextRequest& request);

/// Capitals as the language writes them.
std::string Capitals(const std::string& text, const std::string& language);

}  // namespace engine
