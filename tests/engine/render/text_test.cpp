/*
 * Lays out real strings and checks their measured size, the places and ids of their glyphs, and
 * what is inked from them. Box widths come from measuring a piece of the same text or from a
 * number of ems at size 10, and line breaks are checked by counting glyphs, so the numbers
 * expected depend on the exact strings. The last test draws through a DrawList and compares the
 * textures used.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/text/inking.h"
#include "engine/render/text/typeset_text.h"

namespace engine {
namespace {

TEST(TextLayout, ShrinksAndWrapsBeforeItGivesUp) {
  const std::string text = "Pop all the bubbles";
  const float width = LayOut({.text = text}).size.x;

  const TextLayout shrunk = LayOut({.text = text, .box = {width * .7f, 40}});
  EXPECT_TRUE(shrunk.fits);
  // The shrunk line must measure between .655 and .705 of the full width, so it fills the box
  // closely.
  EXPECT_NEAR(shrunk.size.x, width * .68f, width * .025f);

  const TextLayout wrapped = LayOut({.text = text, .style = {.wrap = true}, .box = {width * .7f, 100}});
  EXPECT_TRUE(wrapped.fits);
  // With wrapping allowed and height to spare, the text breaks and keeps its full size.
  EXPECT_EQ(wrapped.fontSize, Lettering{}.size);

  EXPECT_FALSE(LayOut({.text = text, .box = {width * .4f, 40}}).fits);
}

TEST(TextLayout, HasGlyphsForEveryLanguageAndOwnsUpToMissingOnes) {
  for (const char* text : {"İğne ₺", "Уровень", "ابدأ", "レベル", "关卡", "레벨"}) {
    EXPECT_TRUE(LayOut({.text = text}).fits) << text;
  }
  // No font has a glyph for this private code point, and the layout has to say so through `fits`.
  EXPECT_FALSE(LayOut({.text = "a\U0010FF00"}).fits);
  // 0xC3 begins a two-byte UTF-8 sequence that is cut off here. Only the absence of an exception
  // is required.
  EXPECT_NO_THROW(LayOut({.text = "broken \xC3"}));
}

TEST(TextLayout, FollowsTheLanguage) {
  EXPECT_EQ(Capitals("ılık içki", "tr"), "ILIK İÇKİ");
  EXPECT_EQ(Capitals("fleißig", "de"), "FLEISSIG");

  // Both languages share this code point but draw it differently, so the inked images are
  // compared.
  const auto inked = [](const char* language) {
    return Ink(LayOut({.text = "直", .language = language}), {}, 1);
  };
  EXPECT_NE(inked("ja"), inked("zh-CN"));
}

TEST(TextLayout, WrapsAsEachScriptExpects) {
  const auto wrapped = [](const char* text, const char* language, float ems) {
    const Lettering style{.size = 10, .align = Align::kLeft, .wrap = true, .spacing = 0};
    return LayOut({.text = text, .style = style, .box = {10 * ems, 100}, .language = language});
  };
  const auto onLastLine = [](const TextLayout& layout) {
    return std::ranges::count_if(layout.glyphs, [](const PlacedGlyph& glyph) { return glyph.origin.y > 5; });
  };
  // The line breaks at the space, and the five syllables of the second word stay together.
  EXPECT_EQ(onLastLine(wrapped("버블을 터뜨리세요", "ko", 7)), 5);
  // Eleven of the twelve characters would fit on the first line, yet six go to the second: the
  // lines are evened out.
  EXPECT_EQ(onLastLine(wrapped("消除所有泡泡消除所有泡泡", "zh-CN", 11.5f)), 6);
  EXPECT_NEAR(wrapped("أزل كل الفقاعات", "ar", 6).end.x, 30, .1f);
}

/// How many glyphs each line holds.
std::vector<int> GlyphsByLine(const TextLayout& layout) {
  std::vector<int> lines;
  float y = -1e9f;
  for (const PlacedGlyph& glyph : layout.glyphs) {
    // The first glyph lies far beyond the starting `y`, so a line exists before back() is used.
    // Glyphs must come line by line.
    if (glyph.origin.y > y + 1) lines.push_back(0), y = glyph.origin.y;
    ++lines.back();
  }
  return lines;
}

TEST(TextLayout, BreaksJapaneseBetweenPhrasesChineseBetweenWordsAndNoNumberFromItsWord) {
  const Lettering style{.size = 10, .align = Align::kLeft, .wrap = true, .spacing = 0};
  // ショットを|当てよう！|ボムを|発射して
  const std::string japanese = "ショットを当てよう！ボムを発射して";
  for (const float ems : {4.f, 6.f, 7.f, 8.f, 9.f, 11.f, 12.f}) {
    const TextLayout layout =
        LayOut({.text = japanese, .style = style, .box = {10 * ems, 100}, .language = "ja"});
    // Counts glyphs from the start of the text. The phrases have 5, 5, 3 and 4, hence ends at 5,
    // 10, 13 and 17.
    int ends = 0;
    for (const int glyphs : GlyphsByLine(layout)) {
      ends += glyphs;
      EXPECT_TRUE(ends == 5 || ends == 10 || ends == 13 || ends == 17)
          << ems << " ems, a line ends at " << ends;
    }
  }

  // 使用|此|道具|，|获得|额外|泡泡|！
  for (const float ems : {4.f, 5.f, 6.f, 7.f, 8.f, 9.f, 10.f}) {
    const TextLayout layout = LayOut(
        {.text = "使用此道具，获得额外泡泡！", .style = style, .box = {10 * ems, 100}, .language = "zh-CN"});
    // Ends at 1, 4, 7, 9 and 11 would each cut a two-character word in half.
    int ends = 0;
    for (const int glyphs : GlyphsByLine(layout)) {
      ends += glyphs;
      EXPECT_TRUE(ends != 1 && ends != 4 && ends != 7 && ends != 9 && ends != 11)
          << ems << " ems, a line ends at " << ends;
    }
  }

  const float width = LayOut({.text = "Réunis 3 bu", .style = style}).size.x;
  const TextLayout french =
      LayOut({.text = "Réunis 3 bulles", .style = style, .box = {width, 100}, .language = "fr"});
  // "Réunis 3" would fit, but the number moves down with its word. The space at the break is not
  // counted.
  EXPECT_EQ(GlyphsByLine(french).front(), 6);
  const TextLayout level =
      LayOut({.text = "Atteins le niveau 120.",
              .style = style,
              .box = {LayOut({.text = "Atteins le niveau 1", .style = style}).size.x, 100},
              .language = "fr"});
  // "niveau 120." has 11 glyphs, its inner space included.
  EXPECT_EQ(GlyphsByLine(level).back(), 11);
}

TEST(TextLayout, ArabicIsJoinedUnspacedAndReadFromTheRight) {
  const unsigned alone = LayOut({.text = "س"}).glyphs.at(0).id, one = LayOut({.text = "1"}).glyphs.at(0).id;
  const TextLayout layout = LayOut({.text = "سس 1", .style = {.spacing = 0}});
  // Two joined letters take other shapes than the letter standing alone, so its glyph must not
  // appear.
  EXPECT_EQ(std::ranges::count(layout.glyphs, alone, &PlacedGlyph::id), 0);
  // Glyphs are stored from left to right, so the number, read last, comes first.
  EXPECT_EQ(layout.glyphs.front().id, one);
  // Spacing would tear joined letters apart, so it must not change the size.
  EXPECT_EQ(LayOut({.text = "سس 1", .style = {.spacing = 1}}).size, layout.size);
}

TEST(TypesetText, IsNotInkedAgainForARepeatOrAPulse) {
  const auto textureAt = [](float scale) {
    DrawList list;
    list.Begin(100, 100, kWhite);
    // Of is called anew for each scale, so an equal texture means the inked result is found again
    // for equal text.
    TypesetText::Of({.text = "250"})->Draw(list, {{scale, 0}, {0, scale}, {50, 50}}, 1, kWhite);
    return list.Batches().at(0).texture;
  };
  const auto atRest = textureAt(1);
  for (const float scale : {.1f, .7f, 1.f, 1.3f}) EXPECT_EQ(textureAt(scale), atRest);
  // At twice the size the old texture would blur, so a larger one is inked.
  EXPECT_GT(textureAt(2)->Load(0).width, atRest->Load(0).width * 1.7);
}

}  // namespace
}  // namespace engine
