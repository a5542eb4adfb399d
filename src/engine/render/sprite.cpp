#include "engine/render/sprite.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "engine/core/fault.h"
#include "engine/render/atlas_format.h"
#include "engine/render/image_file.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

/// Larger pictures are scaled down when they are read: no screen needs more, and some cannot take it.
constexpr int kLargestImageSide = 2048;

/// The sprites of the sheets that have been named so far. Art never changes, so it outlives a launch.
class Library {
 public:
  void SetFolder(std::string folder) {
    if (folder == folder_) return;
    *this = {};
    folder_ = std::move(folder);
  }

  std::shared_ptr<const SpriteData> Find(std::string_view name) {
    auto found = sprites_.find(name);
    if (found == sprites_.end()) {
      ReadSheet(std::string(name.substr(0, name.find('/'))));
      found = sprites_.find(name);
    }
    return found == sprites_.end() ? nullptr : found->second;
  }

 private:
  void ReadSheet(const std::string& sheet) {
    const std::string stem = folder_ + '/' + sheet;
    if (!sheets_.insert(sheet).second || !std::filesystem::exists(stem + ".index")) return;
    const atlas::Index index = atlas::ReadIndex(stem);
    std::vector<std::shared_ptr<Texture>> textures;
    for (int page = 0; page < std::ssize(index.pages); ++page) {
      const auto read = [=, size = index.pages[page]](int level) {
        return ReadPage(stem, page, level, size);
      };
      textures.push_back(std::make_shared<Texture>(atlas::kLevels, read));
    }
    for (const atlas::Entry& entry : index.sprites) {
      Add(sheet + '/' + entry.name, entry, index.pages[entry.page], textures[entry.page]);
    }
  }

  void Add(const std::string& name, const atlas::Entry& entry, atlas::Page page,
           std::shared_ptr<Texture> texture) {
    const Vec2 texel{1.f / page.width, 1.f / page.height};
    sprites_[name] = std::make_shared<SpriteData>(
        SpriteData{.name = name,
                   .texture = std::move(texture),
                   .uv = {entry.texels.min * texel, entry.texels.max * texel},
                   .texelsPerPixel =
                       std::min(entry.texels.Size().x / entry.size.x, entry.texels.Size().y / entry.size.y),
                   .size = entry.size,
                   .pivot = entry.pivot,
                   .sliceLeftTop = entry.sliceLeftTop,
                   .sliceRightBottom = entry.sliceRightBottom,
                   .ink = entry.ink,
                   .opaque = entry.opaque});
  }

  std::string folder_;
  std::set<std::string> sheets_;
  std::map<std::string, std::shared_ptr<const SpriteData>, std::less<>> sprites_;
};

Library& TheLibrary() {
  static Library library;
  return library;
}

std::shared_ptr<const SpriteData> Loose(Bitmap bitmap, int levels) {
  const Vec2 size(bitmap.width, bitmap.height);
  while (std::max(bitmap.width, bitmap.height) > kLargestImageSide) bitmap = Halved(bitmap);
  SpriteData data{
      .texelsPerPixel = bitmap.width / size.x, .size = size, .pivot = size / 2, .ink = {{}, size}};
  data.texture = Texture::Of([bitmap = std::move(bitmap)] { return bitmap; }, levels);
  return std::make_shared<SpriteData>(std::move(data));
}

}  // namespace

void SetArtFolder(std::string folder) { TheLibrary().SetFolder(std::move(folder)); }

Sprite::Sprite(std::string_view name) {
  if (name.empty()) return;
  data_ = TheLibrary().Find(name);
  if (!data_) Fail("there is no sprite \"" + std::string(name) + '"');
}

bool Sprite::Exists(std::string_view name) { return TheLibrary().Find(name) != nullptr; }

Sprite Sprite::FromImage(std::string_view bytes) {
  constexpr int kLevelsDownToAnIcon = 6;
  Sprite sprite;
  if (auto bitmap = DecodeImage(bytes)) sprite.data_ = Loose(std::move(*bitmap), kLevelsDownToAnIcon);
  return sprite;
}

Sprite Sprite::FromRgba(int width, int height, const std::uint8_t* rgba) {
  Sprite sprite;
  if (width > 0 && height > 0) sprite.data_ = Loose(BitmapFromRgba(width, height, rgba), 1);
  return sprite;
}

}  // namespace engine
