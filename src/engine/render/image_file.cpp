/*
 * Decodes PNG and JPEG bytes into premultiplied bitmaps, and encodes bitmaps as PNG. Decoding goes
 * through an SDL surface converted to plain RGBA bytes; encoding hands the pixels to cairo as they
 * are.
 */
#include "engine/render/image_file.h"

#include <SDL_image.h>
#include <cairo.h>

#include <fstream>
#include <memory>
#include <stdexcept>

#include "engine/media/shared_library.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// SDL_image brings the readers of half a dozen formats with it, whose linking would hold up every launch;
/// the first picture it reads is the window's icon, after the first frame.
struct ImageLibrary {
  SharedLibrary library{"libSDL2_image-2.0.so.0"};
  ENGINE_IMPORT(library, IMG_isPNG);
  ENGINE_IMPORT(library, IMG_LoadPNG_RW);
  ENGINE_IMPORT(library, IMG_isJPG);
  ENGINE_IMPORT(library, IMG_LoadJPG_RW);
};

/// Only these two decoders are let near downloaded bytes.
Surface LoadPngOrJpeg(std::string_view bytes) {
  const ImageLibrary* images = LoadOnce<ImageLibrary>();
  // The stream reads `bytes` in place, and is null when there are none.
  SDL_RWops* stream = images ? SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())) : nullptr;
  if (!stream) return {nullptr, SDL_FreeSurface};
  SDL_Surface* surface = nullptr;
  // Each test puts the stream back where it was, so the next test or the loader starts at the
  // first byte.
  if (images->IMG_isPNG(stream)) {
    surface = images->IMG_LoadPNG_RW(stream);
  } else if (images->IMG_isJPG(stream)) {
    surface = images->IMG_LoadJPG_RW(stream);
  }
  SDL_RWclose(stream);
  return {surface, SDL_FreeSurface};
}

}  // namespace

std::optional<Bitmap> DecodeImage(std::string_view bytes) {
  const Surface decoded = LoadPngOrJpeg(bytes);
  if (!decoded) return std::nullopt;
  // RGBA32 means this byte order in memory on any processor. At four bytes a pixel the rows have
  // no padding, which `BitmapFromRgba` relies on.
  const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) return std::nullopt;
  return BitmapFromRgba(rgba->w, rgba->h, static_cast<const std::uint8_t*>(rgba->pixels));
}

Bitmap BitmapFromRgba(int width, int height, const std::uint8_t* rgba) {
  Bitmap bitmap(width, height);
  for (Pixel& pixel : bitmap.pixels) {
    // Red at alpha 128 becomes 0x80800000.
    pixel = Premultiplied(rgba[0], rgba[1], rgba[2], rgba[3]);
    rgba += 4;
  }
  return bitmap;
}

std::string EncodePng(const Bitmap& bitmap) {
  // Cairo's ARGB32 is also a premultiplied native word, so nothing is converted or copied here.
  // The cast only satisfies its signature, as writing the PNG just reads the pixels.
  auto* pixels = reinterpret_cast<unsigned char*>(const_cast<Pixel*>(bitmap.pixels.data()));
  cairo_surface_t* surface = cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, bitmap.width,
                                                                 bitmap.height, bitmap.width * 4);
  std::string png;
  // Called with successive pieces of the file, `out` being `&png`.
  const auto append = [](void* out, const unsigned char* data, unsigned size) {
    static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), size);
    return CAIRO_STATUS_SUCCESS;
  };
  const cairo_status_t status = cairo_surface_write_to_png_stream(surface, append, &png);
  // Destroyed before the throw, which would otherwise leak it.
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
  return png;
}

void WritePng(const Bitmap& bitmap, const std::string& path) {
  const std::string png = EncodePng(bitmap);
  std::ofstream file(path, std::ios::binary);
  // A file that did not open fails here too, and flushing brings out errors that buffering would
  // hide.
  if (!file.write(png.data(), std::ssize(png)).flush()) throw std::runtime_error("cannot write " + path);
}

}  // namespace engine
