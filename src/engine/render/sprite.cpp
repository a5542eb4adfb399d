#include "engine/render/sprite.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <thread>

#include "engine/core/fault.h"
#include "engine/render/atlas_format.h"
#include "engine/render/image_file.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

/// Larger pictures are scaled down when they are read: no screen needs more, and some cannot take it.
constexpr int kLargestImageSide = 2048;

/// Pages of sheets, read on threads of their own, each taking the next page not yet begun: a
/// launch's first frame waits for the start screen's pages, and unpacking them one after the other took
/// longer than everything else before it. Those threads only read the list and keep the promises;
/// everything else is done by the thread that made it.
class PagesAhead {
 public:
  struct Page {
    std::string stem;
    int page = 0;
    int level = 0;
    atlas::Page size;
    std::promise<Bitmap> promise;
    std::future<Bitmap> pixels = promise.get_future();
  };

  explicit PagesAhead(std::vector<Page> pages) : pages_(std::move(pages)) {
    // The largest first: each page is read by one thread, and the largest begun last would keep the others
    // waiting for it alone, as the start screen's background did.
    std::ranges::stable_sort(pages_, std::greater{}, [](const Page& page) {
      return static_cast<std::int64_t>(page.size.width >> page.level) * (page.size.height >> page.level);
    });
    const auto count = std::min(
        {pages_.size(), kMostReaders, std::max<std::size_t>(1, std::thread::hardware_concurrency())});
    for (std::size_t reader = 0; reader < count; ++reader) readers_.emplace_back([this] { ReadAll(); });
  }
  PagesAhead(const PagesAhead&) = delete;
  PagesAhead& operator=(const PagesAhead&) = delete;
  ~PagesAhead() {
    stop_ = true;
    for (std::thread& reader : readers_) reader.join();
  }

  /// Waits for the page if it is still being read, and hands it over once.
  std::optional<Bitmap> Take(const std::string& stem, int page, int level) {
    Page* ahead = Find(stem, page, level);
    return ahead ? std::optional(ahead->pixels.get()) : std::nullopt;
  }

  bool Has(const std::string& stem, int page, int level) { return Find(stem, page, level) != nullptr; }

  int Untaken() const {
    return static_cast<int>(
        std::ranges::count_if(pages_, [](const Page& page) { return page.pixels.valid(); }));
  }

  void Await() const {
    for (const Page& page : pages_) {
      if (page.pixels.valid()) page.pixels.wait();
    }
  }

 private:
  void ReadAll() {
    for (std::size_t next = next_++; next < pages_.size() && !stop_; next = next_++) {
      Page& page = pages_[next];
      try {
        page.promise.set_value(atlas::ReadPage(page.stem, page.page, page.level, page.size));
      } catch (...) {
        page.promise.set_exception(std::current_exception());
      }
    }
  }

  /// Only among those not taken yet.
  Page* Find(const std::string& stem, int page, int level) {
    const auto found = std::ranges::find_if(pages_, [&](const Page& ahead) {
      return ahead.stem == stem && ahead.page == page && ahead.level == level && ahead.pixels.valid();
    });
    return found == pages_.end() ? nullptr : &*found;
  }

  /// More would only contend for memory, and for the cores that draw.
  static constexpr std::size_t kMostReaders = 3;

  std::vector<Page> pages_;
  std::atomic<std::size_t> next_ = 0;
  std::atomic<bool> stop_ = false;
  std::vector<std::thread> readers_;
};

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

  void ReadAhead(const std::vector<SheetAhead>& sheets, float density) {
    std::vector<PagesAhead::Page> pages;
    for (const auto& [sheet, scale] : sheets) {
      ReadSheet(sheet);
      const auto found = sheets_.find(sheet);
      if (found == sheets_.end()) continue;
      const std::string stem = folder_ + '/' + sheet;
      for (int page = 0; page < std::ssize(found->second); ++page) {
        const auto [size, texelsPerPixel] = found->second[page];
        const int level = LevelFor(texelsPerPixel, density * scale, atlas::kLevels);
        // A sheet named at two scales often takes one level of a page at both, which is read once.
        const auto same = [&](const PagesAhead::Page& ahead) {
          return ahead.stem == stem && ahead.page == page && ahead.level == level;
        };
        if (!IsAhead(stem, page, level) && std::ranges::none_of(pages, same))
          pages.push_back({.stem = stem, .page = page, .level = level, .size = size});
      }
    }
    if (!pages.empty()) ahead_.push_back(std::make_unique<PagesAhead>(std::move(pages)));
  }

  int UntakenAhead() const {
    int count = 0;
    for (const auto& pages : ahead_) count += pages->Untaken();
    return count;
  }
  void AwaitAhead() const {
    for (const auto& pages : ahead_) pages->Await();
  }
  void ForgetAhead() { ahead_.clear(); }

 private:
  /// A page's size, and the finest detail that one of its sprites has.
  using PageInfo = std::pair<atlas::Page, float>;

  void ReadSheet(const std::string& sheet) {
    const std::string stem = folder_ + '/' + sheet;
    if (!named_.insert(sheet).second || !std::filesystem::exists(stem + ".index")) return;
    const atlas::Index index = atlas::ReadIndex(stem);
    std::vector<PageInfo>& pages = sheets_[sheet];
    std::vector<std::shared_ptr<Texture>> textures;
    for (int page = 0; page < std::ssize(index.pages); ++page) {
      pages.emplace_back(index.pages[page], std::numeric_limits<float>::max());
      const auto read = [=, this, size = index.pages[page]](int level) {
        if (std::optional<Bitmap> ahead = TakeAhead(stem, page, level)) return std::move(*ahead);
        return ReadPage(stem, page, level, size);
      };
      textures.push_back(std::make_shared<Texture>(atlas::kLevels, read));
    }
    for (const atlas::Entry& entry : index.sprites) {
      const std::shared_ptr<const SpriteData>& sprite =
          Add(sheet + '/' + entry.name, entry, index.pages[entry.page], textures[entry.page]);
      float& finest = pages[entry.page].second;
      finest = std::min(finest, sprite->texelsPerPixel);
    }
  }

  const std::shared_ptr<const SpriteData>& Add(const std::string& name, const atlas::Entry& entry,
                                               atlas::Page page, std::shared_ptr<Texture> texture) {
    const Vec2 texel{1.f / page.width, 1.f / page.height};
    return sprites_[name] = std::make_shared<SpriteData>(SpriteData{
               .name = name,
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

  std::optional<Bitmap> TakeAhead(const std::string& stem, int page, int level) {
    for (auto& pages : ahead_) {
      if (auto bitmap = pages->Take(stem, page, level)) return bitmap;
    }
    return std::nullopt;
  }

  bool IsAhead(const std::string& stem, int page, int level) {
    return std::ranges::any_of(ahead_, [&](const auto& pages) { return pages->Has(stem, page, level); });
  }

  std::string folder_;
  std::set<std::string> named_;
  std::map<std::string, std::vector<PageInfo>> sheets_;
  std::map<std::string, std::shared_ptr<const SpriteData>, std::less<>> sprites_;
  std::vector<std::unique_ptr<PagesAhead>> ahead_;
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

void ReadArtAhead(const std::vector<SheetAhead>& sheets, float density) {
  TheLibrary().ReadAhead(sheets, density);
}
int PagesReadAhead() { return TheLibrary().UntakenAhead(); }
void AwaitArtReadAhead() { TheLibrary().AwaitAhead(); }
void ForgetArtReadAhead() { TheLibrary().ForgetAhead(); }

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
