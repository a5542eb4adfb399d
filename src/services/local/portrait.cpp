/*
 * Turns a name into a PNG of a cartoon animal, the same for the same name. LookOf picks a
 * backdrop, a fur and a pair of ears from a digest of the name, Draw paints that combination with
 * cairo, and the map in Drawn keeps the result for all names that share it. The drawing helpers
 * pass work along through cairo's current path: one leaves a shape there and the next fills or
 * strokes it.
 */
#include "services/local/portrait.h"

#include <cairo.h>

#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <numbers>

#include "services/local/people.h"

namespace services::local {
namespace {

// In pixels. The shapes below use fixed coordinates made for 100, so another size would crop them
// or leave a margin, not scale them.
constexpr int kSize = 100;
constexpr double kTurn = 2 * std::numbers::pi;
constexpr uint32_t kInk = 0x3A1F4D;
constexpr uint32_t kCream = 0xFFF6E3;
constexpr uint32_t kBlush = 0xFF9DB0;

// `light` and `dark` are the ends of the gradient, and `outline` is the line round each furry
// part.
struct Fur {
  uint32_t light, dark, outline;
};
constexpr Fur kFurs[] = {{0xFFD08A, 0xF58F2E, 0x8A3D0C}, {0xFFFFFF, 0xD9D2EE, 0x6A5A96},
                         {0xC3CCE0, 0x7F8BAD, 0x3B4268}, {0xD9A273, 0x9C5F35, 0x552A10},
                         {0xFFD9E4, 0xF79BBB, 0x9A3562}, {0xFFF2A8, 0xF7C53C, 0x8F5E08}};
// The order and number of entries here, as in kFurs and Ears, decide what a name gets, so changing
// them gives existing names other portraits.
constexpr uint32_t kBackdrops[] = {0x4FB7F5, 0x6FD35A, 0xB07CF2, 0xFF7F8E, 0x35CDBE, 0x6A7DF0, 0xF06BC8};
enum class Ears { kPointed, kRound, kLong, kCount };

/// A digest, since `std::hash` may differ between machines that share a services folder.
uint32_t Hash(std::string_view text) { return std::stoul(Digest(text).substr(0, 8), nullptr, 16); }

// One colour channel from 0 to 1: 0xFF9DB0 shifted by 8 ends in 0x9D, or 157, which gives about
// 0.62.
double Channel(uint32_t colour, int shift) { return (colour >> shift & 0xFF) / 255.0; }

void SetColour(cairo_t* pen, uint32_t colour, double alpha = 1) {
  cairo_set_source_rgba(pen, Channel(colour, 16), Channel(colour, 8), Channel(colour, 0), alpha);
}

void Oval(cairo_t* pen, double x, double y, double half_width, double half_height) {
  cairo_save(pen);
  cairo_translate(pen, x, y);
  cairo_scale(pen, half_width, half_height);
  // Keeps cairo from joining the oval to an earlier point by a line, so several ovals can share a
  // path.
  cairo_new_sub_path(pen);
  cairo_arc(pen, 0, 0, 1, 0, kTurn);
  // Undoes the scaling but keeps the path, so a later stroke has an even width.
  cairo_restore(pen);
}

void Fill(cairo_t* pen, uint32_t colour, double alpha = 1) {
  SetColour(pen, colour, alpha);
  cairo_fill(pen);
}

void FillFur(cairo_t* pen, const Fur& fur) {
  // Fixed to the animal and not to the part being filled, so body, ears and head share one light
  // from the upper left.
  cairo_pattern_t* light = cairo_pattern_create_radial(-12, 38, 4, -4, 50, 52);
  for (auto [at, colour] : {std::pair{0.0, fur.light}, {1.0, fur.dark}}) {
    cairo_pattern_add_color_stop_rgb(light, at, Channel(colour, 16), Channel(colour, 8), Channel(colour, 0));
  }
  cairo_set_source(pen, light);
  // The pen holds its own reference to the pattern, so this gives up ours alone.
  cairo_pattern_destroy(light);
  // Keeps the path for the outline below.
  cairo_fill_preserve(pen);
  SetColour(pen, fur.outline);
  cairo_stroke(pen);
}

/// `side` is -1 or 1; `size` is 1 for the ear and less for its inside.
void EarShape(cairo_t* pen, Ears ears, double side, double size) {
  if (ears == Ears::kRound) return Oval(pen, side * 26, 29, 13 * size, 13 * size);
  if (ears == Ears::kLong) return Oval(pen, side * 17, 23, 9 * size, 20 * size);
  // The corners shrink towards (25, 31): at size 1 the tip is at (33, 13), at 0.55 at about (29.4,
  // 21.1).
  cairo_move_to(pen, side * (25 + 10 * size), 31 + 17 * size);
  cairo_line_to(pen, side * (25 + 8 * size), 31 - 18 * size);
  cairo_line_to(pen, side * (25 - 18 * size), 31);
  cairo_close_path(pen);
}

void DrawHalfFace(cairo_t* pen, double side) {
  Oval(pen, side * 25, 70, 6, 4);
  Fill(pen, kBlush, 0.8);
  Oval(pen, side * 16, 58, 6.5, 8);
  Fill(pen, kInk);
  // The glints are not mirrored by `side`, so both eyes catch the light from the same direction.
  Oval(pen, side * 16 - 2, 54.5, 2.6, 2.8);
  Oval(pen, side * 16 + 2.2, 61.5, 1.2, 1.2);
  Fill(pen, kCream);
  // With y pointing down, this is the lower half of a circle. The two halves meet at x = 0 and
  // form the mouth.
  cairo_arc(pen, side * 3.5, 71, 3.5, 0, kTurn / 2);
  SetColour(pen, kInk);
  cairo_set_line_width(pen, 1.6);
  cairo_stroke(pen);
}

// Paints from back to front, so the head covers the lower ends of the ears and the top of the
// body. DrawHalfFace leaves a thinner line width behind, so furry parts must come before it.
void DrawAnimal(cairo_t* pen, const Fur& fur, Ears ears) {
  // Puts x = 0 on the middle line, which lets `side` mirror a shape by its sign.
  cairo_translate(pen, kSize / 2.0, 0);
  cairo_set_line_width(pen, 2.5);
  cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(pen, CAIRO_LINE_CAP_ROUND);
  Oval(pen, 0, 102, 25, 24);
  FillFur(pen, fur);
  for (double side : {-1, 1}) {
    EarShape(pen, ears, side, 1);
    FillFur(pen, fur);
    EarShape(pen, ears, side, 0.55);
    Fill(pen, kBlush);
  }
  Oval(pen, 0, 57, 37, 30);
  FillFur(pen, fur);
  Oval(pen, 0, 72, 12, 8.5);
  Fill(pen, kCream);
  for (double side : {-1, 1}) DrawHalfFace(pen, side);
  Oval(pen, 0, 68, 3.4, 2.4);
  Fill(pen, kInk);
}

// Cairo hands over the PNG in pieces, and `png` is the string passed to the writer.
cairo_status_t Append(void* png, const unsigned char* bytes, unsigned count) {
  static_cast<std::string*>(png)->append(bytes, bytes + count);
  return CAIRO_STATUS_SUCCESS;
}

// Indices into the tables above, ordered so that a look can be a map key.
struct Look {
  std::size_t backdrop, fur, ears;
  auto operator<=>(const Look&) const = default;
};

std::string Draw(const Look& look) {
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSize, kSize), cairo_surface_destroy);
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen(cairo_create(surface.get()), cairo_destroy);

  SetColour(pen.get(), kBackdrops[look.backdrop]);
  cairo_paint(pen.get());
  Oval(pen.get(), 38, 36, 50, 50);
  Fill(pen.get(), kCream, 0.22);
  DrawAnimal(pen.get(), kFurs[look.fur], static_cast<Ears>(look.ears));

  std::string png;
  cairo_surface_write_to_png_stream(surface.get(), Append, &png);
  return png;
}

std::map<Look, std::string>& Drawn() {
  static std::map<Look, std::string> drawn;
  return drawn;
}

// Takes each choice from a different shift of the hash. For 0x12345678 the remainders are 5 of 7,
// 0 of 6 and 1 of 3: the sixth backdrop, the first fur and round ears.
Look LookOf(std::string_view name) {
  const uint32_t hash = Hash(name);
  return {hash % std::size(kBackdrops), (hash >> 8) % std::size(kFurs),
          (hash >> 16) % static_cast<std::size_t>(Ears::kCount)};
}

}  // namespace

// There are only so many looks, and a crowd shares them.
std::string DrawPortrait(std::string_view name) {
  const Look look = LookOf(name);
  std::string& png = Drawn()[look];
  if (png.empty()) png = Draw(look);
  return png;
}

// Also true when another name with the same look was drawn. Asking draws nothing and adds no
// entry, though it does compute the digest.
bool IsPortraitDrawn(std::string_view name) { return Drawn().contains(LookOf(name)); }

}  // namespace services::local
