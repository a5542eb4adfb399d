#include <gmock/gmock.h>

#include "engine/core/digest.h"
#include "engine/core/text.h"

namespace engine {
namespace {

using testing::ElementsAre;

TEST(TextHelpers, SplitKeepsOrDropsEmptyParts) {
  EXPECT_THAT(Split(",a,,b,", ","), ElementsAre("", "a", "", "b", ""));
  EXPECT_THAT(Split("a\r\n\r\nb\n", "\r\n", EmptyParts::kDrop), ElementsAre("a", "b"));
  EXPECT_EQ(ReplaceAll("a-a", "a", "aa"), "aa-aa");
}

TEST(TextHelpers, OnlyAWholeNumberThatFitsIsParsed) {
  EXPECT_EQ(ParseInt(" -12\r"), -12);
  EXPECT_EQ(ParseInt("+7"), 7);
  EXPECT_EQ(ParseFloat("1.5e1"), 15.f);
  for (const char* text : {"", " ", "+-1", "1x", "1.5", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
  for (const char* text : {"", "1,5", "nan", "inf", "1e99"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(Digest, MatchesThePublishedVector) {
  EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
}  // namespace engine
