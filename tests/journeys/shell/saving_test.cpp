/*
 * Fills the disk under a running player, once per language, and follows the toast from the failed
 * store through the recovery to a relaunch that must still find the value.
 */
#include "support/player.h"

namespace glimtor {
namespace {

using testing::HasSubstr;

TEST(Saving, ASaveThatFailsIsToldOnceWithWhyAndSoIsItsReturn) {
  const struct {
    const char* locale;
    const char* full;
    const char* again;
  } cases[] = {{"en_US", "the disk is full", "being saved again"},
               {"de_DE", "Speicher ist voll", "wird wieder gespeichert"}};
  for (const auto& [locale, full, again] : cases) {
    SCOPED_TRACE(locale);
    Player player({.locale = locale});
    player.HasWonLevels(12);
    player.Start("map");
    player.Wait(3);
    int toasts = 0;
    bool shown = false;
    // Counts the moments at which the toast appears: exchange hands back what the previous call
    // saw, so a toast that stays up adds one in all, not one per call.
    player.Watch([&] { toasts += !std::exchange(shown, player.Sees("System/Toast")) && shown; });
    {
      const FullDisk disk;
      Prefs().SetInt(key::kGems, 70);
      player.Wait(0.5);
      ASSERT_TRUE(player.Sees("System/Toast"));
      EXPECT_THAT(player.Reads("System/Toast"), HasSubstr(full));
      player.Wait(12);  // The store tries again every second meanwhile.
      EXPECT_EQ(toasts, 1);
    }
    player.Wait(2);
    EXPECT_EQ(toasts, 2);
    EXPECT_THAT(player.Reads("System/Toast"), HasSubstr(again));
    // Drops the callback, which refers to locals that are destroyed before player is.
    player.Watch({});
    player.Relaunch("map");
    EXPECT_EQ(player.Coins(), 70);
  }
}

}  // namespace
}  // namespace glimtor
