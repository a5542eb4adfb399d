/*
 * Starts the game at its first screen with prepared progress, saves, locales or ways of drawing,
 * and checks where Play and Escape lead and what is told, logged or loaded on the way. Much of
 * this state is laid down before Start, because the start acts on it. The results are read from
 * the objects on screen, the preferences, the log and the reported events.
 */
#include <algorithm>

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/storage/app_files.h"
#include "game/ui/music_play.h"
#include "support/player.h"

namespace glimtor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(StartScreen, PlayLeadsIntoTheFirstThreeLevelsAndThenToTheMap) {
  // The value of firstPlay decides where nothing has been won: 0 leads into level 1 and 5 to the
  // map. With one or two wins Play opens the next level even at 5, and with three it leads to the
  // map.
  const struct {
    int won;
    int firstPlay;
    std::string_view scene;
  } cases[] = {{0, 0, "game"}, {0, 5, "map"}, {1, 5, "game"}, {2, 5, "game"}, {3, 5, "map"}};
  for (const auto& [won, firstPlay, scene] : cases) {
    SCOPED_TRACE(won);
    Player player;
    player.HasWonLevels(won);
    Prefs().SetInt(key::kFirstPlay, firstPlay);
    // An outdated value for a player who has won: after two wins, Play has to replace this 1 with
    // 3.
    Prefs().SetInt(key::kOpenLevel, 1);
    player.Start();
    player.Wait(1.2);
    // The button is still hidden 1.2 seconds after the start, so the press that follows has to
    // wait for it.
    EXPECT_FALSE(player.Sees("PlayMain"));
    player.Press("PlayMain");
    player.AwaitScene(scene);
    if (scene == "game") EXPECT_EQ(Prefs().GetInt(key::kOpenLevel), won + 1);
    EXPECT_EQ(Prefs().GetInt(key::kGdpr), key::kYes) << "a recorded consent stays";
  }
}

TEST(StartScreen, ASaveThatCannotBeReadIsWrittenInTheLogAndToldOnce) {
  for (const auto& [locale, told] :
       {std::pair{"en_US", "Your saved game could not be read, so you start again from the beginning."},
        {"tr_TR", "Kayıtlı oyunun okunamadı, bu yüzden baştan başlıyorsun."}}) {
    // Declared before the player and so destroyed after it, which keeps the folder in place for
    // the whole run.
    const ScratchFolder phone;
    for (const char* file : {"preferences.db", "preferences-copy.db"})
      ASSERT_TRUE(AppFiles(phone.Path()).Write(file, std::string(8192, 'x')));
    Player player({.data = phone.Path(), .locale = locale});
    player.Start();
    player.Until("System/Toast", 1);
    EXPECT_EQ(player.Reads("System/Toast"), told);
    player.Wait(3);
    EXPECT_TRUE(player.Sees("System/Toast")) << "a long notice stays until it can have been read";
    // A log that cannot be read becomes an empty text, so the checks below fail with a message
    // instead of using an empty optional.
    const std::string log = AppFiles(player.DataFolder()).Read("glimtor.log", kAnyTestFile).value_or("");
    for (const char* file : {"/preferences.db is damaged", "/preferences-copy.db is damaged"})
      EXPECT_THAT(log, testing::HasSubstr(file));

    // The next start must not meet the damage again, or the notice would be told a second time.
    player.Relaunch();
    player.Wait(3);
    EXPECT_FALSE(player.Sees("System/Toast"));
  }
}

TEST(StartScreen, SecondVisitReportsNoLaunchAndKeepsTheMusicPlaying) {
  Player player;
  player.HasWonLevels(5);
  player.Start();
  player.Press("PlayMain");
  // Kept from the first visit. At the end it must still be alive and be the current instance, so
  // music started anew by a second object would fail.
  const Ref<MusicPlay> music = MusicPlay::playerInstance;
  player.AwaitScene("map");
  player.Press("MenuPlay/Image/Close");
  player.Escape();
  player.AwaitScene("menu");
  player.Wait(0.5);
  EXPECT_EQ(std::ranges::count(player.TakeEvents(), "App_Launch", &services::local::Event::name), 1);
  EXPECT_TRUE(music && music == MusicPlay::playerInstance);
}

TEST(StartScreen, WhereFramesAreDrawnTheMapsArtIsReadAheadAndAllOfItDrawn) {
  for (const int won : {5, 1999}) {
    SCOPED_TRACE(won);
    Player player;
    player.HasWonLevels(won);
    Renderer renderer;
    // These frames have a callback that draws. The runner further down passes none, and there no
    // page may be read ahead.
    player.SetFrameRunner([&](Engine& engine) { engine.Frame(kFrameSeconds, [&] { renderer.Picture(); }); });
    player.Start();
    player.Wait(1);
    AwaitArtReadAhead();
    EXPECT_GT(PagesReadAhead(), 0);
    player.Press("PlayMain");
    player.AwaitScene("map");
    player.Wait(0.1);
    // The count was above 0 before Play and falls as pages are put to use, so a remainder is art
    // that was loaded for nothing.
    EXPECT_EQ(PagesReadAhead(), 0) << "a page was read that the map does not draw";
  }
  Player undrawn;
  undrawn.SetFrameRunner([](Engine& engine) { engine.Frame(kFrameSeconds); });
  undrawn.HasWonLevels(5);
  undrawn.Start();
  undrawn.Wait(1);
  EXPECT_EQ(PagesReadAhead(), 0);
}

TEST(StartScreen, EscapeOpensAndClosesTheExitPopupWhoseButtonQuits) {
  Player player;
  player.HasWonLevels(5);
  player.Start();
  player.Escape();
  EXPECT_THAT(ShownPopups(), ElementsAre("Exit"));
  player.Escape();
  EXPECT_THAT(ShownPopups(), IsEmpty());
  // The second Escape closed the popup, so it takes a third to reach its button.
  player.Escape();
  player.Press("Exit/Image/Quit");
  EXPECT_FALSE(player.IsRunning());
}

TEST(StartScreen, SpeaksThePhonesLanguageWithItsLogo) {
  // Language and logo fall back separately: de_DE gets German under the English logo, while zh_TW
  // and fi_FI get English for both.
  const struct {
    const char* locale;
    const char* language;
    const char* logo;
  } cases[] = {{"tr_TR", "Turkish", "IntroImage_Turkish"},
               {"zh_CN", "Chinese", "IntroImage_Chinese"},
               {"zh_TW", "English", "IntroImage_English"},
               {"de_DE", "German", "IntroImage_English"},
               {"fi_FI", "English", "IntroImage_English"}};
  for (const auto& [locale, language, logo] : cases) {
    Player player({.locale = locale});
    // French is expected in no row, so a language left as it was stored cannot pass.
    Prefs().SetString(key::kGameLanguage, "French");
    player.Start();
    EXPECT_EQ(Prefs().GetString(key::kGameLanguage), language);
    EXPECT_TRUE(player.Sees(logo)) << locale;
  }
}

}  // namespace
}  // namespace glimtor
