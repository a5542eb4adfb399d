/*
 * Checks how BoxText fits a message into an error box: long texts are wrapped and cut, short ones
 * come back unchanged. Lengths are compared in characters rather than bytes, since the cases mix
 * scripts whose characters take one to three bytes.
 */
#include "engine/host/error_box.h"

#include <gtest/gtest.h>

#include "engine/core/text.h"

namespace engine {
namespace {

int CharactersIn(std::string_view text) {
  int characters = 0;
  // Continuation bytes have the form 10xxxxxx and are skipped, so "…", three bytes long, counts as
  // 1.
  for (const char byte : text) characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  return characters;
}

TEST(ErrorBox, LongTextsAreBrokenIntoLinesThatFitAndCut) {
  std::string words;
  for (int i = 0; i < 30; ++i) words += "Cannot write to the folder ";
  const std::string cases[] = {std::string(5000, '1'), words, std::string(100, 'x') + " ünïcödé ✓ " + words,
                               [] {
                                 std::string wide;
                                 for (int i = 0; i < 300; ++i) wide += "無";
                                 return wide;
                               }()};
  for (const std::string& text : cases) {
    const std::string box = BoxText(text);
    EXPECT_TRUE(IsValidUtf8(box)) << box;
    // Beyond the kept characters there is room for the cut mark and for one break per full line.
    EXPECT_LE(CharactersIn(box), kBoxCharacters + CharactersIn("…") + kBoxCharacters / kBoxLineCharacters);
    for (const std::string& line : Split(box, "\n"))
      EXPECT_LE(CharactersIn(line), kBoxLineCharacters) << line;
    // Nothing but the breaks and the cut is changed.
    const auto bare = [](std::string_view part) { return ReplaceAll(ReplaceAll(part, "\n", ""), " ", ""); };
    // Blanks and breaks are dropped from both sides, as a break may stand in place of a blank;
    // what is left must be a prefix of the text.
    const std::string kept = bare(ReplaceAll(box, "…", ""));
    EXPECT_EQ(bare(text).substr(0, kept.size()), kept) << box;
  }
  // A line broken at a blank gives the blank to the break, and nothing else.
  const std::string shorter = words.substr(0, 20 * 27);
  // The sentence is 27 characters long, so this is 20 whole ones, 540 characters, which must come
  // back uncut.
  EXPECT_EQ(ReplaceAll(BoxText(shorter), "\n", " "), shorter);
}

TEST(ErrorBox, ShortTextsAndTheirOwnLinesAreKept) {
  for (const char* text : {"", "Bubble Glimtor is already running.", "one\ntwo\n\nthree"})
    EXPECT_EQ(BoxText(text), text);
}

}  // namespace
}  // namespace engine
