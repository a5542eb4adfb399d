/*
 * Reads an SVG file into symbols and draws each one as a bitmap. The constructor uses the text
 * twice: GLib's markup parser collects the attributes of the symbol tags, and librsvg loads the
 * drawing again under a new root with one layer for each symbol. Draw finds its layer by the id
 * from LayerId, the same function that named it. Errors from both libraries become exceptions in
 * Check.
 */
#include "sheet.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

namespace atlas {
namespace {

using Attributes = std::map<std::string, std::string>;

// Takes over the error and frees it, so the message is copied first. Null means success.
void Check(GError* error) {
  if (!error) return;
  const std::string message = error->message;
  g_error_free(error);
  throw std::runtime_error(message);
}

std::vector<Attributes> SymbolTags(const std::string& svg) {
  std::vector<Attributes> tags;
  GMarkupParser parser{};
  // The parser wants a plain C function, so the lambda captures nothing and reaches `tags` through
  // the user data pointer, `found`.
  parser.start_element = [](GMarkupParseContext*, const char* element, const char** names,
                            const char** values, void* found, GError**) {
    if (std::string_view(element) != "symbol") return;
    Attributes& attributes = static_cast<std::vector<Attributes>*>(found)->emplace_back();
    // Names and values are parallel arrays, and a null name ends them.
    for (; *names; ++names, ++values) attributes[*names] = *values;
  };
  GMarkupParseContext* context = g_markup_parse_context_new(&parser, {}, &tags, nullptr);
  GError* error = nullptr;
  g_markup_parse_context_parse(context, svg.data(), std::ssize(svg), &error);
  // Freed before Check, which may throw.
  g_markup_parse_context_free(context);
  Check(error);
  return tags;
}

// The fallback also sets how many numbers are read. With a fallback of two, "5" is malformed and
// "5 6 7" gives 5 and 6. The numbers are parted by blanks, so "5,6" fails. The error message needs
// the tag's id, which ReadSymbol therefore checks first.
std::vector<float> Numbers(const Attributes& tag, const std::string& name, std::vector<float> fallback) {
  if (!tag.contains(name)) return fallback;
  std::istringstream text(tag.at(name));
  for (float& number : fallback) text >> number;
  if (!text) throw std::runtime_error(tag.at("id") + ": malformed " + name);
  return fallback;
}

Symbol ReadSymbol(const Attributes& tag) {
  if (!tag.contains("id")) throw std::runtime_error("a symbol has no id");
  const auto box = Numbers(tag, "viewBox", {0, 0, 0, 0});
  // A missing viewBox arrives here as zeros. Refusing sizes of zero also keeps the divisions in
  // Layered sound.
  if (box[2] <= 0 || box[3] <= 0) throw std::runtime_error(tag.at("id") + ": no viewBox");
  // Given in the sheet's coordinates and stored from the view box's corner. A viewBox of "10 20 40
  // 60" without a pivot yields the centre 30, 50, stored as 20, 30.
  const auto pivot = Numbers(tag, "data-pivot", {box[0] + box[2] / 2, box[1] + box[3] / 2});
  const auto slice = Numbers(tag, "data-slice", {0, 0, 0, 0});
  return {.entry = {.name = tag.at("id"),
                    .size = {box[2], box[3]},
                    .pivot = {pivot[0] - box[0], pivot[1] - box[1]},
                    .sliceLeftTop = {slice[0], slice[1]},
                    .sliceRightBottom = {slice[2], slice[3]}},
          .texelsPerPixel = Numbers(tag, "data-scale", {Symbol{}.texelsPerPixel})[0]};
}

std::string LayerId(const Symbol& symbol) { return "sprite--" + symbol.entry.name; }

/// The sheet under a new root, with one layer a symbol that fills the whole canvas. Drawing a layer at a
/// time keeps the buffers of filters and masks as small as the sprite.
std::string Layered(const std::string& svg, const std::vector<Symbol>& symbols) {
  const std::size_t root = svg.find("<svg"), end = svg.rfind("</svg>");
  if (root == std::string::npos || end == std::string::npos) throw std::runtime_error("not an SVG file");
  const std::size_t body = svg.find('>', root) + 1;
  std::ostringstream out;
  // Nine significant digits are enough to bring a float back exactly.
  out.precision(9);
  out << R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
      << R"(viewBox="0 0 1000 1000" preserveAspectRatio="none">)" << svg.substr(body, end - body);
  // Each axis is scaled on its own to fill the 1000 by 1000 canvas: a symbol of 50 by 20 is scaled
  // by 20 and 50. Draw's viewport then stretches that canvas to the size asked for.
  for (const Symbol& symbol : symbols) {
    const engine::Vec2 size = symbol.entry.size;
    out << "<use id='" << LayerId(symbol) << "' href='#" << symbol.entry.name << "' width='" << size.x
        << "' height='" << size.y << "' transform='scale(" << 1000. / size.x << ' ' << 1000. / size.y
        << ")'/>";
  }
  out << "</svg>";
  return out.str();
}

}  // namespace

Sheet::Sheet(const std::string& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot be read");
  const std::string svg(std::istreambuf_iterator<char>(file), {});

  std::set<std::string> names;
  for (const Attributes& tag : SymbolTags(svg)) {
    symbols_.push_back(ReadSymbol(tag));
    // Ids must be unique, as they name both the layer and the sprite.
    if (!names.insert(tag.at("id")).second) throw std::runtime_error(tag.at("id") + ": defined twice");
  }

  const std::string layered = Layered(svg, symbols_);
  GError* error = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(layered.data()), layered.size(), &error);
  Check(error);
  // Copies of a Sheet share the document, and the last one gone releases it.
  document_.reset(handle, g_object_unref);
}

engine::Bitmap Sheet::Draw(const Symbol& symbol, int width, int height) const {
  // Cairo paints straight into these pixels, at four bytes each and with no gap between rows, so
  // the bitmap has to outlive the surface. The colours come out premultiplied, with alpha in the
  // top byte.
  engine::Bitmap bitmap(width, height);
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4);
  cairo_t* cairo = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  GError* error = nullptr;
  rsvg_handle_render_layer(document_.get(), cairo, ('#' + LayerId(symbol)).c_str(), &viewport, &error);
  // Released before Check, so that a failed drawing leaks neither object.
  cairo_destroy(cairo);
  cairo_surface_destroy(surface);
  Check(error);
  return bitmap;
}

}  // namespace atlas
