#include "engine/render/atlas_format.h"

#include <fcntl.h>
#include <lz4.h>
#include <lz4hc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <type_traits>

namespace engine::atlas {
namespace {

std::string PagePath(const std::string& stem, int page, int level) {
  return stem + '.' + std::to_string(page) + '.' + std::to_string(level) + ".page";
}

/// More than a thousand times the largest index that the art makes.
constexpr std::size_t kMostIndexBytes = std::size_t{16} << 20;

/// An open file, or -1, closed when this goes.
struct ClosedAtEnd {
  ~ClosedAtEnd() {
    if (file >= 0) close(file);
  }
  int file;
};

/// The whole of a plain file of at most `mostBytes`; anything else is refused unread. The first frame waits
/// for these files, which a named pipe would hold up for good and a huge one would fill memory with. What the
/// path names is told before it is opened, and again once it is in case it changed between; O_NONBLOCK keeps
/// a pipe put there meanwhile from holding the open up.
std::string ReadFile(const std::string& path, std::size_t mostBytes) {
  const auto refuse = [&](const char* why) { throw std::runtime_error("cannot read " + path + why); };
  struct stat status{};
  const auto check = [&](int statted) {
    if (statted != 0) refuse("");
    if (!S_ISREG(status.st_mode)) refuse(": it is no plain file");
    if (static_cast<std::uintmax_t>(status.st_size) > mostBytes) refuse(": it is too large");
  };
  check(stat(path.c_str(), &status));
  const ClosedAtEnd opened{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
  if (opened.file < 0) refuse("");
  check(fstat(opened.file, &status));
  std::string bytes(status.st_size, '\0');
  std::size_t length = 0;
  while (length < bytes.size()) {
    const ssize_t count = read(opened.file, bytes.data() + length, bytes.size() - length);
    if (count == 0) break;  // It has been cut short since.
    if (count < 0 && errno != EINTR) refuse("");
    length += std::max<ssize_t>(count, 0);
  }
  bytes.resize(length);
  return bytes;
}

void WriteFile(const std::string& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary);
  if (!(file << bytes).flush()) throw std::runtime_error("cannot write " + path);
}

/// The one place that fixes the order of an entry's fields.
void EachField(auto& entry, auto visit) {
  visit(entry.name);
  visit(entry.page);
  visit(entry.opaque);
  for (auto* pair : {&entry.texels.min, &entry.texels.max, &entry.size, &entry.pivot, &entry.sliceLeftTop,
                     &entry.sliceRightBottom, &entry.ink.min, &entry.ink.max}) {
    visit(pair->x);
    visit(pair->y);
  }
}

/// Reads the words of an index as `std::istream` would, without its locale and its buffers: a launch reads
/// the start screen's indexes before its first frame. Once a word cannot be read, it reads nothing more and
/// tests false.
class IndexText {
 public:
  explicit IndexText(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

  explicit operator bool() const { return sound_; }

  bool Next(std::string& word) {
    word = Word();
    return sound_ = sound_ && !word.empty();
  }
  bool Next(bool& flag) {
    int number = 0;
    Next(number);
    flag = number == 1;
    return sound_ = sound_ && (number == 0 || number == 1);
  }
  template <class Number>
  bool Next(Number& number) {
    const std::string_view word = Word();
    const auto [last, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    sound_ = sound_ && !word.empty() && error == std::errc() && last == word.data() + word.size();
    // `from_chars` also reads "nan" and "inf", which a stream refuses and no place or size can be.
    if constexpr (std::is_floating_point_v<Number>) sound_ = sound_ && std::isfinite(number);
    return sound_;
  }

 private:
  std::string_view Word() {
    if (!sound_) return {};
    while (at_ != end_ && IsSpace(*at_)) ++at_;
    const char* start = at_;
    while (at_ != end_ && !IsSpace(*at_)) ++at_;
    return {start, at_};
  }
  static bool IsSpace(char c) {
    return c == ' ' || c == '\n' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
  }

  const char* at_;
  const char* end_;
  bool sound_ = true;
};

}  // namespace

void WriteIndex(const std::string& stem, const Index& index) {
  std::ostringstream text;
  for (const Page& page : index.pages) text << "page " << page.width << ' ' << page.height << '\n';
  for (const Entry& entry : index.sprites) {
    text << "sprite";
    EachField(entry, [&](const auto& field) { text << ' ' << field; });
    text << '\n';
  }
  WriteFile(stem + ".index", text.str());
}

Index ReadIndex(const std::string& stem) {
  const std::string bytes = ReadFile(stem + ".index", kMostIndexBytes);
  IndexText text(bytes);
  Index index;
  for (std::string kind; text.Next(kind);) {
    bool sound = false;  // Until it is known for a page or a sprite.
    if (kind == "page") {
      Page& page = index.pages.emplace_back();
      text.Next(page.width);
      text.Next(page.height);
      sound = page.width > 0 && page.height > 0;
    } else if (kind == "sprite") {
      Entry& entry = index.sprites.emplace_back();
      EachField(entry, [&](auto& field) { text.Next(field); });
      sound = entry.page >= 0 && entry.page < std::ssize(index.pages);
    }
    if (!text || !sound) throw std::runtime_error(stem + ".index is damaged");
  }
  return index;
}

void WritePage(const std::string& stem, int page, int level, const Bitmap& bitmap) {
  // LZ4's high compression packs pages about as small as the quickest zstd did, and they unpack more than
  // twice as fast: a launch waits for the start screen's pages.
  const auto size = static_cast<int>(bitmap.pixels.size() * sizeof(Pixel));
  std::string packed(LZ4_compressBound(size), '\0');
  const int length = LZ4_compress_HC(reinterpret_cast<const char*>(bitmap.pixels.data()), packed.data(), size,
                                     std::ssize(packed), LZ4HC_CLEVEL_DEFAULT);
  if (length <= 0) throw std::runtime_error("cannot pack " + PagePath(stem, page, level));
  packed.resize(length);
  WriteFile(PagePath(stem, page, level), packed);
}

Bitmap ReadPage(const std::string& stem, int page, int level, Page fullSize) {
  const std::string path = PagePath(stem, page, level);
  const int width = fullSize.width >> level, height = fullSize.height >> level;
  // LZ4 packs blocks of less than 2 GB, so no larger page is one that `WritePage` wrote, and no file larger
  // than the most that LZ4 packs this page's pixels into. A level without pixels, of a page to which an index
  // gives fewer texels than its levels halve, is nothing to draw from.
  const std::size_t bytes = static_cast<std::size_t>(width) * height * sizeof(Pixel);
  if (width < 1 || height < 1 || bytes > LZ4_MAX_INPUT_SIZE) throw std::runtime_error(path + " is damaged");
  const auto size = static_cast<int>(bytes);
  const std::string packed = ReadFile(path, LZ4_compressBound(size));
  Bitmap bitmap = Bitmap::Unfilled(width, height);
  // The safe decoder writes nothing past `size` and reads nothing past the file, whatever the file holds; a
  // page that unpacks to any other size is damaged or of another picture.
  if (LZ4_decompress_safe(packed.data(), reinterpret_cast<char*>(bitmap.pixels.data()),
                          static_cast<int>(packed.size()), size) != size) {
    throw std::runtime_error(path + " is damaged");
  }
  return bitmap;
}

}  // namespace engine::atlas
