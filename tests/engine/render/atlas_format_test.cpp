#include "engine/render/atlas_format.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fcntl.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include "engine/support/scratch_folder.h"

namespace engine::atlas {
namespace {

auto Fields(const Entry& entry) {
  return std::tuple(entry.name, entry.page, entry.opaque, entry.texels, entry.size, entry.pivot,
                    entry.sliceLeftTop, entry.sliceRightBottom, entry.ink);
}

TEST(AtlasFormat, AnIndexReadsBackAsItWasWritten) {
  const ScratchFolder folder;
  const Index written{.pages = {{1792, 1784}, {64, 32}},
                      .sprites = {{.name = "panel-wood",
                                   .texels = {{764, 4}, {1004, 260}},
                                   .size = {160, 170},
                                   .pivot = {80.5f, -85.25f},
                                   .sliceLeftTop = {0.1f, 1e-05f},
                                   .ink = {{0, 0}, {160, 170}},
                                   .opaque = true},
                                  {.name = "dot", .page = 1, .size = {2, 2}, .pivot = {-1e+06f, 3.14159f}}}};
  WriteIndex(folder / "sheet", written);

  const Index read = ReadIndex(folder / "sheet");
  ASSERT_EQ(read.pages.size(), 2u);
  EXPECT_EQ(read.pages[0].width, 1792);
  EXPECT_EQ(read.pages[1].height, 32);
  ASSERT_EQ(read.sprites.size(), 2u);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Fields(read.sprites[i]), Fields(written.sprites[i])) << i;
}

TEST(AtlasFormat, ADamagedIndexIsRefused) {
  const ScratchFolder folder;
  const std::string sprite = " 0 0 4 4 364 396 240 260 120 130 76 76 76 92 0 0 240 260\n";
  const std::string damaged[] = {
      "page 0 10\n",
      "page 10\n",
      "page 10 x\n",
      "page 10 10.5\n",
      "page 10 10\nsprite a" + sprite.substr(0, 20) + '\n',
      "page 10 10\nsprite a 1" + sprite.substr(2),
      "page 10 10\nsprite a 0 2" + sprite.substr(4),
      "page 10 10\nsprite a 0 0 4 4 364 396 240 260 120 130 76 76 76 92 0 0 240 2x0\n",
      "sprite a" + sprite,
      "page 10 10\nsprites a" + sprite,
      // Words that no stream reads as a number.
      "page 10 10\nsprite a 0 0 4 4 nan 396 240 260 120 130 76 76 76 92 0 0 240 260\n",
      "page 10 10\nsprite a 0 0 4 4 364 396 240 260 inf 130 76 76 76 92 0 0 240 260\n",
      "page 10 10\nsprite a 0 0 4 4 364 396 240 260 120 130 -infinity 76 76 92 0 0 240 260\n",
  };
  for (const std::string& text : damaged) {
    folder.Put("sheet.index", text);
    EXPECT_THROW(ReadIndex(folder / "sheet"), std::runtime_error) << text;
  }
  folder.Put("sheet.index", "page 10 10\r\nsprite a" + sprite);
  EXPECT_EQ(ReadIndex(folder / "sheet").sprites.size(), 1u);
}

TEST(AtlasFormat, APageReadsBackAsItWasWrittenAtEachLevel) {
  const ScratchFolder folder;
  // The larger pages are given memory of their own, in large pages and a rest of small ones.
  for (const Page size : {Page{60, 34}, Page{1000, 1400}, Page{2048, 1024}}) {
    for (int level = 0; level < kLevels; ++level) {
      Bitmap page(size.width >> level, size.height >> level);
      for (std::size_t i = 0; i < page.pixels.size(); ++i)
        page.pixels[i] = static_cast<Pixel>(i * 2654435761u);
      WritePage(folder / "sheet", 0, level, page);
      const Bitmap read = ReadPage(folder / "sheet", 0, level, size);
      EXPECT_EQ(read, page) << size.width << 'x' << size.height << " at level " << level;
      const Bitmap copy = read;
      EXPECT_EQ(copy.At(copy.width - 1, copy.height - 1), page.pixels.back());
    }
  }
  folder.Put("damaged.0.0.page", "not a page");
  EXPECT_THROW(ReadPage(folder / "damaged", 0, 0, {60, 34}), std::runtime_error);
  WritePage(folder / "small", 0, 0, Bitmap(30, 17));
  EXPECT_THROW(ReadPage(folder / "small", 0, 0, {60, 34}), std::runtime_error);
}

TEST(AtlasFormat, APageCutShortOrLengthenedIsRefused) {
  const ScratchFolder folder;
  Bitmap picture(120, 68);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      picture.Row(y)[x] = y < 34 ? 0xff000000u | static_cast<Pixel>(x / 8) * 0x10101u
                                 : static_cast<Pixel>((x + y * picture.width) * 2654435761u);
    }
  }
  WritePage(folder / "whole", 0, 0, picture);
  std::ifstream file(folder / "whole.0.0.page", std::ios::binary);
  const std::string packed{std::istreambuf_iterator<char>(file), {}};
  ASSERT_EQ(ReadPage(folder / "whole", 0, 0, {120, 68}), picture);

  const std::pair<const char*, std::string> damaged[] = {
      {"empty", ""},
      {"cut by a byte", packed.substr(0, packed.size() - 1)},
      {"cut in half", packed.substr(0, packed.size() / 2)},
      {"a byte more", packed + '\0'},
      {"twice over", packed + packed},
  };
  for (const auto& [what, bytes] : damaged) {
    folder.Put("damaged.0.0.page", bytes);
    EXPECT_THROW(ReadPage(folder / "damaged", 0, 0, {120, 68}), std::runtime_error) << what;
  }
}

// An index may give a page of fewer texels than its levels halve it, but a level without pixels is nothing
// to draw from: a sprite drawn from it would read before its first pixel.
TEST(AtlasFormat, APageWithNoPixelsAtItsLevelIsRefused) {
  const ScratchFolder folder;
  WritePage(folder / "tiny", 0, 2, Bitmap(0, 0));
  EXPECT_THROW(ReadPage(folder / "tiny", 0, 2, {3, 3}), std::runtime_error);
  WritePage(folder / "tiny", 0, 1, Bitmap(1, 1));
  EXPECT_EQ(ReadPage(folder / "tiny", 0, 1, {3, 3}), Bitmap(1, 1));
}

/// A figure of the process's memory, such as "VmRSS:" (now) or "VmHWM:" (the most it has held), in bytes.
long Memory(const std::string& figure) {
  std::ifstream status("/proc/self/status");
  long kilobytes = 0;
  for (std::string word; status >> word && word != figure;) continue;
  status >> kilobytes;
  return kilobytes * 1024;
}

// The sprite library reads pages on threads that the first frame waits for, and indexes on the thread that
// draws: a named pipe would hold the game up for good, and a huge file would take its memory.
TEST(AtlasFormat, AnIndexOrAPageThatIsNoPlainFileOrHugeIsRefusedUnread) {
  const ScratchFolder folder;
  const struct {
    const char* what;
    void (*put)(const std::string& path);
  } kIntruders[] = {
      {"a named pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
      {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); }},
      {"a sparse file of 1 GiB",
       [](const std::string& path) {
         std::ofstream(path).close();
         std::filesystem::resize_file(path, std::uintmax_t{1} << 30);
       }},
  };
  const std::function<void(const std::string& stem)> kReaders[] = {
      [](const std::string& stem) { ReadIndex(stem); },
      [](const std::string& stem) { ReadPage(stem, 0, 0, {120, 68}); },
  };
  const std::string kFiles[] = {"sheet.index", "sheet.0.0.page"};
  for (const auto& intruder : kIntruders) {
    for (int file = 0; file < 2; ++file) {
      SCOPED_TRACE(std::string(intruder.what) + " as " + kFiles[file]);
      const std::string path = folder / kFiles[file];
      std::filesystem::remove_all(path);
      intruder.put(path);
      // Lets a read that waits for a writer go on after a while, so that a failure is seen rather than hung
      // on.
      const std::jthread feeder([path](const std::stop_token& done) {
        for (int tick = 0; tick < 200 && !done.stop_requested(); ++tick)
          std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const int writer = open(path.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) close(writer);
      });
      std::ofstream("/proc/self/clear_refs") << "5";  // Brings the most held down to what is held now.
      const long before = Memory("VmRSS:");
      const auto start = std::chrono::steady_clock::now();
      EXPECT_THROW(kReaders[file](folder / "sheet"), std::runtime_error);
      EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 1.0)
          << "seconds";
      EXPECT_LT(Memory("VmHWM:") - before, 64L << 20) << "bytes";
    }
  }
}

}  // namespace
}  // namespace engine::atlas
