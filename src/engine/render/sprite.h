#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Texture;

/// A picture and how it is placed. Lengths are art pixels (those of the reference screen), from the picture's
/// top left.
struct SpriteData {
  std::string name;
  std::shared_ptr<Texture> texture;
  Rect uv{{0, 0}, {1, 1}};
  float texelsPerPixel = 1;
  Vec2 size;
  Vec2 pivot;
  Vec2 sliceLeftTop;
  Vec2 sliceRightBottom;
  Rect ink;  ///< Outside it the picture is clear.
  bool opaque = false;
};

/// A cheap handle to a picture, or to none. Naming one reads only its sheet's index, never pixels.
class Sprite {
 public:
  Sprite() = default;
  /// "sheet/name", or "" for none. An unknown name is a fault.
  Sprite(std::string_view name);
  Sprite(const char* name) : Sprite(std::string_view(name)) {}
  Sprite(const std::string& name) : Sprite(std::string_view(name)) {}

  static bool Exists(std::string_view name);
  /// From a PNG or JPEG file's content; none when it cannot be decoded.
  static Sprite FromImage(std::string_view bytes);
  /// From rows of red, green, blue and straight alpha bytes, top row first, such as a video's frame.
  static Sprite FromRgba(int width, int height, const std::uint8_t* rgba);

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const Sprite&) const = default;

  /// Empty unless it comes from a sheet.
  std::string_view Name() const { return data_ ? std::string_view(data_->name) : std::string_view(); }
  /// In art pixels.
  Vec2 Size() const { return data_ ? data_->size : Vec2{}; }
  /// Only of a sprite that is not none.
  const SpriteData& Data() const { return *data_; }

 private:
  std::shared_ptr<const SpriteData> data_;
};

/// Says where the sheets' indexes and pages lie.
void SetArtFolder(std::string folder);

/// A sheet whose finest sprites are shown at `scale` times their size.
struct SheetAhead {
  SheetAhead(std::string name, float scale = 1) : name(std::move(name)), scale(scale) {}
  SheetAhead(const char* name, float scale = 1) : SheetAhead(std::string(name), scale) {}

  std::string name;
  float scale;
};

/// Starts reading the pages of these sheets on a thread of its own, each at the level that shows it at rest
/// at `density` screen pixels to the art pixel, so that their first drawing finds them ready. A drawing that
/// comes sooner waits for its page, and gets the same pixels either way. Unknown sheets are passed over.
void ReadArtAhead(const std::vector<SheetAhead>& sheets, float density);
/// The pages that are read or being read ahead, and not drawn yet.
int PagesReadAhead();
/// Returns once all that is being read ahead is in memory.
void AwaitArtReadAhead();
/// Lets go of all that was read ahead, and stops the reading.
void ForgetArtReadAhead();

}  // namespace engine
