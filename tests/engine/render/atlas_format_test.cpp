#include "engine/render/atlas_format.h"

#include <gmock/gmock.h>

#include <fstream>
#include <iterator>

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

}  // namespace
}  // namespace engine::atlas
