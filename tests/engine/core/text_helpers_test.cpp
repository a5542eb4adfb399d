/*
 * Pins down the edge cases of the text helpers and of the digest and random byte functions. The
 * text tests are tables of literals that must be accepted or refused, with the offending text
 * printed on failure. The digest is held against known results, while random bytes, which have no
 * expected value, are judged by how they differ and how few zeros they hold.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <span>

#include "engine/core/digest.h"
#include "engine/core/text.h"

namespace engine {
namespace {

using testing::ElementsAre;

TEST(TextHelpers, SplitKeepsOrDropsEmptyParts) {
  // Four commas make five parts, the empty ones at both ends included.
  EXPECT_THAT(Split(",a,,b,", ","), ElementsAre("", "a", "", "b", ""));
  // The separators are a set of characters, not one string: taken as one string, "\r\n" would
  // leave "b\n" as the last part.
  EXPECT_THAT(Split("a\r\n\r\nb\n", "\r\n", EmptyParts::kDrop), ElementsAre("a", "b"));
  // What was put in is not searched again, or replacing "a" by "aa" would never end.
  EXPECT_EQ(ReplaceAll("a-a", "a", "aa"), "aa-aa");
}

TEST(TextHelpers, OnlyAWholeNumberThatFitsIsParsed) {
  // A blank in front and a carriage return behind are forgiven, as a line cut at "\n" alone may
  // still carry one.
  EXPECT_EQ(ParseInt(" -12\r"), -12);
  EXPECT_EQ(ParseInt("+7"), 7);
  EXPECT_EQ(ParseFloat("1.5e1"), 15.f);
  // The last text is one more than the largest 32-bit int, 2147483647, and must be refused rather
  // than wrapped or clamped.
  for (const char* text : {"", " ", "+-1", "1x", "1.5", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
  // 1e99 is well formed but beyond the largest float, about 3.4e38.
  for (const char* text : {"", "1,5", "nan", "inf", "1e99"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(TextHelpers, OnlyWellFormedUtf8IsValid) {
  for (const char* text : {"", "Ada", "Çiğdem", "علي", "小明", "\U0001F600"})
    EXPECT_TRUE(IsValidUtf8(text)) << text;
  // A stray continuation, a cut sequence, overlong forms, a surrogate, beyond U+10FFFF, and bytes never used.
  for (const char* text : {"\x80", "a\xC3", "\xE2\x82", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80",
                           "\xF4\x90\x80\x80", "\xFF", "Ad\xFE"})
    EXPECT_FALSE(IsValidUtf8(text)) << testing::PrintToString(text);
}

TEST(TextHelpers, ANameMustShowSomethingAndLeaveTheDirectionAlone) {
  for (const char* name : {"Ada", "علي", " Ada Lovelace ", "Zo\u00EB", "\u200FAli", "\U0001F431"})
    EXPECT_TRUE(IsShowableName(name)) << name;
  // The last literal is in two pieces because a hex escape takes every hex digit that follows:
  // "\xFFa" would be read as one number.
  for (const char* name : {"", "   ", "\u00A0\u3000", "\u200B\u200B", "\u2800", "\u3164", "\uFEFF\u2060",
                           "\xE2\x80", "Ada\u202Eesrever", "\u2067Ada",
                           "Ad\xFF"
                           "a"})
    EXPECT_FALSE(IsShowableName(name)) << testing::PrintToString(name);
}

TEST(Digest, MatchesThePublishedVectors) {
  // The lengths around a block's end: 55 bytes leave room for the length in one block, 56 and 64 need two.
  const std::pair<std::string, std::string_view> cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
      {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const auto& [bytes, digest] : cases) EXPECT_EQ(Sha256Hex(bytes), digest) << bytes.size() << " bytes";
}

TEST(Digest, SecretRandomBytesFillTheWholeSpanAndDifferEachTime) {
  std::array<unsigned char, 48> first{}, second{};
  FillWithSecretRandom(first);
  FillWithSecretRandom(second);
  EXPECT_NE(first, second);
  // Not left as they were at either end: the chance that a byte is drawn as 0 is one in 256.
  const auto zeros = [](std::span<const unsigned char> bytes) { return std::ranges::count(bytes, 0); };
  // In 48 random bytes about 0.19 zeros are expected, so six or more hardly ever come up by
  // chance, while an unfilled stretch of six bytes is enough to fail.
  EXPECT_LT(zeros(std::span(first).first(24)) + zeros(std::span(second).first(24)), 6);
  EXPECT_LT(zeros(std::span(first).last(24)) + zeros(std::span(second).last(24)), 6);
}

}  // namespace
}  // namespace engine
