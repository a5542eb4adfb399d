// glimtor-icon ICON.svg ICON.png: draws the window's icon.

#include <librsvg/rsvg.h>

#include <iostream>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: glimtor-icon ICON.svg ICON.png\n";
    return 2;
  }
  constexpr int kSide = 128;
  const RsvgRectangle viewport{0, 0, kSide, kSide};
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSide, kSide);
  cairo_t* cairo = cairo_create(surface);
  RsvgHandle* icon = rsvg_handle_new_from_file(argv[1], nullptr);
  // Each step runs only if the one before it succeeded, so a null handle is not rendered and no
  // picture is written after a failed drawing.
  const bool written = icon && rsvg_handle_render_document(icon, cairo, &viewport, nullptr) &&
                       cairo_surface_write_to_png(surface, argv[2]) == CAIRO_STATUS_SUCCESS;
  // Accepts a null handle, so the cleanup is the same on success and failure.
  g_clear_object(&icon);
  cairo_destroy(cairo);
  cairo_surface_destroy(surface);
  if (!written) std::cerr << "cannot turn " << argv[1] << " into " << argv[2] << '\n';
  return written ? 0 : 1;
}
