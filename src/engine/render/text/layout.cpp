#include "engine/render/text/layout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <memory>
#include <set>

#include "engine/core/text.h"
#include "engine/render/text/phrases.h"

namespace engine {
namespace {

constexpr char kMainFamily[] = "Comfortaa";
constexpr float kUnitsPerEm = kFontSize * PANGO_SCALE;
constexpr float kCapitalHeight = 0.78f;
constexpr float kShrinkStep = 0.95f;

std::string Taken(gchar* text) {
  std::string copy = text;
  g_free(text);
  return copy;
}

PangoContext* Context() {
  static PangoContext* const context = [] {
    PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(made, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(made, false);
    return made;
  }();
  return context;
}

PangoFont* KeptForGood(PangoFont* font) {
  static auto& kept = *new std::set<PangoFont*>;
  if (kept.insert(font).second) g_object_ref(font);
  return font;
}

/// The languages that share Han characters draw many of them differently.
std::string FamiliesFor(const std::string& language) {
  const char* region = language.starts_with("ja") ? "JP" : language.starts_with("ko") ? "KR" : "SC";
  return kMainFamily + std::string(",Noto Sans Arabic,Noto Sans CJK ") + region + ",Noto Sans";
}

bool IsMainFont(PangoFont* font) {
  PangoFontDescription* description = pango_font_describe(font);
  const bool main = g_strcmp0(pango_font_description_get_family(description), kMainFamily) == 0;
  pango_font_description_free(description);
  return main;
}

bool HasArabic(const std::string& text) {
  for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at)) {
    if (g_unichar_get_script(g_utf8_get_char(at)) == G_UNICODE_SCRIPT_ARABIC) return true;
  }
  return false;
}

/// Lets no line break inside [start, end), in bytes.
void KeepTogether(std::size_t start, std::size_t end, PangoAttrList* attributes) {
  if (end <= start) return;
  PangoAttribute* together = pango_attr_allow_breaks_new(false);
  together->start_index = start;
  together->end_index = end;
  pango_attr_list_insert(attributes, together);
}

/// Pango would break Korean between any two syllables; its readers expect whole words.
void KeepWordsWhole(const std::string& text, PangoAttrList* attributes) {
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
    KeepTogether(start, end, attributes);
    start = end + 1;
  }
}

/// Pango breaks Japanese and Chinese between almost any two characters, even inside a word; readers of
/// Japanese expect lines to break between phrases, and readers of Chinese at least between words, which
/// ICU finds.
void KeepPhrasesWhole(const std::string& text, const std::string& language, PangoAttrList* attributes) {
  for (const auto& [start, end] : PhrasesOf(text, language)) KeepTogether(start, end, attributes);
}

bool IsDigit(char letter) { return letter >= '0' && letter <= '9'; }

/// A line break between a number and its word, as in "match 3 / bubbles", makes both hard to read: each
/// number is kept with the word that follows it, or else with the one before it.
void KeepNumbersWithTheirWords(const std::string& text, PangoAttrList* attributes) {
  const auto wordEnd = [&](std::size_t at) {
    const std::size_t end = text.find_first_of(" \n", at);
    return end == std::string::npos ? text.size() : end;
  };
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (!IsDigit(text[at]) || (at > 0 && IsDigit(text[at - 1]))) continue;
    std::size_t end = at;
    while (end < text.size() && (IsDigit(text[end]) || text[end] == '.' || text[end] == ',')) ++end;
    if (end + 1 < text.size() && text[end] == ' ' && text[end + 1] != '\n') {
      KeepTogether(at, wordEnd(end + 1), attributes);
    } else if (end < text.size() && text[end] != ' ' && text[end] != '\n') {
      // Written straight after the number, as the languages of East Asia write their units.
      KeepTogether(at, end + g_utf8_skip[static_cast<unsigned char>(text[end])], attributes);
    } else if (at >= 2 && text[at - 1] == ' ') {
      const std::size_t before = text.find_last_of(" \n", at - 2);
      KeepTogether(before == std::string::npos ? 0 : before + 1, end, attributes);
    }
  }
}

/// One text in Pango's hands. Lengths are in ems.
class Paragraph {
 public:
  explicit Paragraph(const TextRequest& request) : style_(request.style) {
    std::string text = Taken(g_utf8_make_valid(request.text.c_str(), -1));
    if (style_.capitals) text = Capitals(text, request.language);
    pango_layout_set_text(layout_.get(), text.c_str(), -1);

    PangoAttrList* attributes = pango_attr_list_new();
    const auto add = [&](PangoAttribute* attribute) { pango_attr_list_insert(attributes, attribute); };
    add(pango_attr_family_new(FamiliesFor(request.language).c_str()));
    add(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
    add(pango_attr_size_new_absolute(kFontSize * PANGO_SCALE));
    add(pango_attr_language_new(
        pango_language_from_string(request.language.empty() ? "en" : request.language.c_str())));
    if (!HasArabic(text)) add(pango_attr_letter_spacing_new(style_.spacing * kUnitsPerEm));
    if (style_.wrap && request.language.starts_with("ko")) KeepWordsWhole(text, attributes);
    if (style_.wrap) KeepPhrasesWhole(text, request.language, attributes);
    if (style_.wrap) KeepNumbersWithTheirWords(text, attributes);
    pango_layout_set_attributes(layout_.get(), attributes);
    pango_attr_list_unref(attributes);
  }

  void WrapAt(float width) { pango_layout_set_width(layout_.get(), std::min(width, 1e4f) * kUnitsPerEm); }
  bool LacksGlyphs() const { return pango_layout_get_unknown_glyphs_count(layout_.get()) > 0; }
  bool RunsFromTheRight() const { return Line(0)->resolved_dir == PANGO_DIRECTION_RTL; }
  int Lines() const { return pango_layout_get_line_count(layout_.get()); }

  float Width(int line) const {
    PangoRectangle logical;
    pango_layout_line_get_extents(Line(line), nullptr, &logical);
    return logical.width / kUnitsPerEm;
  }

  Vec2 Size() const {
    float widest = 0;
    for (int line = 0; line < Lines(); ++line) widest = std::max(widest, Width(line));
    return {widest, (Lines() - 1) * style_.linePitch + 1};
  }

  /// `pen` is the left end of the line's baseline.
  void PlaceGlyphs(int line, Vec2 pen, TextLayout& out) const {
    const float scale = out.fontSize / kUnitsPerEm;
    for (const GSList* link = Line(line)->runs; link; link = link->next) {
      const auto* run = static_cast<const PangoGlyphItem*>(link->data);
      if (!run->item->analysis.font) continue;
      const bool heavy = !IsMainFont(run->item->analysis.font);
      for (int i = 0; i < run->glyphs->num_glyphs; ++i) {
        const auto& [id, geometry, attributes] = run->glyphs->glyphs[i];
        if (id != PANGO_GLYPH_EMPTY) {
          const Vec2 offset(geometry.x_offset, geometry.y_offset);
          out.glyphs.push_back({KeptForGood(run->item->analysis.font), id, pen + offset * scale, heavy});
        }
        pen.x += geometry.width * scale;
      }
    }
  }

 private:
  PangoLayoutLine* Line(int line) const { return pango_layout_get_line_readonly(layout_.get(), line); }

  const Lettering& style_;
  std::unique_ptr<PangoLayout, decltype(&g_object_unref)> layout_{pango_layout_new(Context()),
                                                                  g_object_unref};
};

/// Finds the largest size at which the paragraph stays in its box, or else the smallest allowed.
void Shrink(Paragraph& paragraph, const TextRequest& request, TextLayout& out) {
  constexpr float kTolerance = 0.5f;
  const auto within = [](float length, float limit) { return limit <= 0 || length <= limit + kTolerance; };
  const float smallest = request.style.size * std::clamp(request.style.smallest, 0.05f, 1.f);
  for (out.fontSize = request.style.size;; out.fontSize = std::max(smallest, out.fontSize * kShrinkStep)) {
    if (request.style.wrap && request.box.x > 0) paragraph.WrapAt(request.box.x / out.fontSize);
    out.size = paragraph.Size() * out.fontSize;
    out.fits = within(out.size.x, request.box.x) && within(out.size.y, request.box.y);
    if (out.fits || out.fontSize <= smallest) return;
  }
}

/// Wrapped as full as the box allows, a text often leaves one word alone on its last line, and Japanese
/// and Chinese, which break almost anywhere, one character: so the lines are made as even as their number
/// allows.
void EvenOutLines(Paragraph& paragraph, const TextRequest& request, TextLayout& out) {
  const int lines = paragraph.Lines();
  if (!request.style.wrap || request.box.x <= 0 || lines < 2 || !out.fits) return;
  float length = 0;
  for (int line = 0; line < lines; ++line) length += paragraph.Width(line);
  const float room = request.box.x / out.fontSize;
  for (float width = length / lines + 1;; ++width) {
    paragraph.WrapAt(std::min(width, room));
    if (paragraph.Lines() <= lines || width >= room) break;
  }
  out.size = paragraph.Size() * out.fontSize;
}

/// Where a length starts that is aligned in a box centred on the origin.
float Start(Align alignment, float length, float box) {
  return (box - length) * static_cast<int>(alignment) / 2 - box / 2;
}

}  // namespace

std::string Capitals(const std::string& text, const std::string& language) {
  // GLib's own upper-casing follows the process's locale, not the player's language.
  std::string lower = ReplaceAll(text, "ß", "ss");
  if (language.starts_with("tr")) lower = ReplaceAll(lower, "i", "İ");
  std::string upper;
  for (const char* at = lower.c_str(); *at; at = g_utf8_next_char(at)) {
    char bytes[6];
    upper.append(bytes, g_unichar_to_utf8(g_unichar_toupper(g_utf8_get_char(at)), bytes));
  }
  return upper;
}

void StartFonts() { Context(); }

TextLayout LayOut(const TextRequest& request) {
  TextLayout out;
  if (!(request.style.size > 0)) return out;
  Paragraph paragraph(request);
  Shrink(paragraph, request, out);
  EvenOutLines(paragraph, request, out);
  out.fits &= !paragraph.LacksGlyphs();
  // Running text starts at the side that its script starts at.
  const bool mirrored =
      request.style.wrap && request.style.align == Align::kLeft && paragraph.RunsFromTheRight();
  const Align align = mirrored ? Align::kRight : request.style.align;

  // Lines are centred on their capitals and evenly spaced, whatever fonts they mix.
  const float top = -out.size.y / 2;
  for (int line = 0; line < paragraph.Lines(); ++line) {
    const float width = paragraph.Width(line) * out.fontSize;
    const float left = Start(align, width, request.box.x);
    const float middle = top + (line * request.style.linePitch + .5f) * out.fontSize;
    paragraph.PlaceGlyphs(line, {left, middle + kCapitalHeight / 2 * out.fontSize}, out);
    out.end = {left + width, middle};
  }
  return out;
}

}  // namespace engine

#if __has_feature(address_sanitizer)
// Fontconfig links its tables by offsets, which the leak checker takes for lost memory.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
