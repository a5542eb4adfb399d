/*
 * Feeds plural headers to PluralRule and compares the form it picks for nine counts with a table,
 * including headers it can't use, which must give English's forms instead of an error.
 */
#include "engine/storage/plural_rule.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

TEST(PluralRule, ReadsTheRulesOfTheCataloguesAndFallsBackOnABrokenOne) {
  // Each list of forms below follows this order and needs nine entries. In the first rule, 21
  // gives form 0, as 21 % 10 is 1 and 21 % 100 is not 11, but 111 gives form 2, as 111 % 100 is
  // 11.
  const std::vector<unsigned long> counts{0, 1, 2, 5, 11, 21, 22, 101, 111};
  const struct {
    const char* header;
    std::vector<int> forms;
  } cases[] = {
      {"nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : "
       "2);",
       {2, 0, 1, 2, 2, 0, 1, 0, 2}},
      {"Language: ar\nPlural-Forms: nplurals=6; plural=(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && "
       "n%100<=10 ? 3 : n%100>=11 ? 4 : 5);\n",
       {0, 1, 2, 3, 4, 4, 4, 5, 4}},
      {"nplurals=2; plural=(n > 1);", {0, 0, 1, 1, 1, 1, 1, 1, 1}},
      {"nplurals=1; plural=0;", {0, 0, 0, 0, 0, 0, 0, 0, 0}},
      // A form beyond the number of forms is the last one.
      {"nplurals=2; plural=n;", {0, 1, 1, 1, 1, 1, 1, 1, 1}},
      // Unreadable, or dividing by zero: English's two forms.
      {"nplurals=3; plural=(n %% 10 ? 1;", {1, 0, 1, 1, 1, 1, 1, 1, 1}},
      {"nplurals=2; plural=(n / (n - n));", {1, 0, 1, 1, 1, 1, 1, 1, 1}},
      {"", {1, 0, 1, 1, 1, 1, 1, 1, 1}},
  };
  for (const auto& [header, forms] : cases) {
    const PluralRule rule(header);
    for (std::size_t i = 0; i < counts.size(); ++i) {
      EXPECT_EQ(rule.FormOf(counts[i]), forms[i]) << header << " for " << counts[i];
    }
  }
}

}  // namespace
}  // namespace engine
