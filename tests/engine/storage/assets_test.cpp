/*
 * Checks how texts, translations and settings are looked up, with files that each test first
 * writes into a ScratchFolder. Text resources and settings take an overlay whose entries win over
 * the shipped ones, while phrases fall back to their own key. A lookup that finds nothing gives an
 * empty result, the key or the caller's fallback, but a settings file that cannot be used throws
 * StartupError from the constructor.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/core/startup_error.h"
#include "engine/storage/phrase_book.h"
#include "engine/storage/settings.h"
#include "engine/storage/text_resources.h"
#include "engine/support/scratch_folder.h"

namespace engine {
namespace {

using testing::ElementsAre;

TEST(TextResources, TheOverlayComesFirstAndNothingOutsideIsFound) {
  ScratchFolder folder;
  folder.Put("assets/levels/Levels/7.txt", "shipped 7");
  folder.Put("assets/levels/Levels/8.txt", "shipped 8");
  folder.Put("assets/texts/dates.txt", "dates");
  // Starts with a UTF-8 byte order mark, which Load must drop to return just "mine".
  folder.Put("overlay/Levels/7.txt", "\xEF\xBB\xBFmine");
  folder.Put("secret.txt", "secret");
  const TextResources resources(folder / "assets", folder / "overlay");
  EXPECT_EQ(resources.Load("Levels/7", kAnyTestFile), "mine");
  EXPECT_EQ(resources.Load("Levels/8", kAnyTestFile), "shipped 8");
  EXPECT_EQ(resources.Load("dates", kAnyTestFile), "dates");
  EXPECT_FALSE(resources.Load("Levels/9", kAnyTestFile));
  // Seen from the overlay, this path with ".txt" added would be the secret.txt that does exist.
  EXPECT_FALSE(resources.Load("../secret", kAnyTestFile));
}

TEST(PhraseBook, TranslatesAndFallsBackToTheKey) {
  ScratchFolder assets;
  const std::string source = assets.Put("phrases/tr.po", R"(
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

msgid "QUIT"
msgstr "ÇIKIŞ"
)");
  const std::string compiled = assets / "phrases/tr.mo";
  // Needs gettext's msgfmt on the machine; without the compiled catalogue the checks below would
  // mean nothing, so the test stops here.
  ASSERT_EQ(std::system(("msgfmt -o '" + compiled + "' '" + source + "'").c_str()), 0);

  PhraseBook phrases(assets.Path());
  EXPECT_EQ(phrases.Translate("QUIT"), "QUIT");
  // Only the first call changes anything: the repeat and the two names without a catalogue leave
  // both the language and the revision of 1 alone.
  for (const char* name : {"Turkish", "Turkish", "Klingon", ""}) phrases.SetLanguage(name);
  EXPECT_EQ(phrases.Language(), "Turkish");
  EXPECT_EQ(phrases.Revision(), 1);
  EXPECT_EQ(phrases.Translate("QUIT"), "ÇIKIŞ");
  EXPECT_EQ(phrases.Translate("PLAY"), "PLAY");
  // In a catalogue the empty key holds the header, which must not come out as a phrase.
  EXPECT_EQ(phrases.Translate(""), "");

  phrases.SetLanguage("German");
  EXPECT_EQ(phrases.Translate("QUIT"), "QUIT");
  // Cuts the catalogue after its 28-byte header, so that strings it points to lie beyond the end.
  // The detour through German makes the next SetLanguage a real change that has to load the file
  // again.
  std::filesystem::resize_file(compiled, 70);
  phrases.SetLanguage("Turkish");
  EXPECT_EQ(phrases.Translate("QUIT"), "QUIT");
}

TEST(Settings, TheOverlayIsMergedAndWrongTypesFallBack) {
  ScratchFolder assets;
  assets.Put("settings.json", R"({"links": {"help": "a", "shop": "b"}, "huge": 99999999999, "days": [1, 2, 3],
                                  "games": [{"name": "one"}, {"name": "two"}]})");
  // Objects merge key by key, so "help" survives beside the new "shop", but an array is replaced
  // whole: "days" becomes [7], not [7, 2, 3].
  const Settings settings(assets.Path(), assets.Put("mine.json", R"({"links": {"shop": "c"}, "days": [7]})"));
  EXPECT_EQ(settings.GetString("links.help"), "a");
  EXPECT_EQ(settings.GetString("links.shop"), "c");
  EXPECT_THAT(settings.GetInts("days"), ElementsAre(7));
  EXPECT_EQ(settings.GetString("games.1.name"), "two");
  EXPECT_EQ(settings.GetList("games").at(0).GetString("name"), "one");
  // In turn: an object, a string, a step below a string, an index past the end, a negative index,
  // a number too wide for an int, and nothing at all.
  for (const char* path :
       {"links", "links.help", "links.help.deeper", "games.2", "games.-1", "huge", "absent"}) {
    EXPECT_EQ(settings.GetInt(path, -1), -1) << path;
  }
}

TEST(Settings, AFileThatIsMalformedOrMissingStopsTheLaunch) {
  ScratchFolder assets;
  assets.Put("settings.json", "{}");
  // Empty, cut short, an array where an object is needed, and a number beyond the range of a
  // double.
  for (const char* text : {"", "{\"a\":\n", "[1]", "{\"a\": 1e999}"}) {
    EXPECT_THROW(Settings(assets.Path(), assets.Put("mine.json", text)), StartupError) << text;
  }
  // Well-formed JSON, but a parser that calls itself for each of the 100,000 levels could run out
  // of stack.
  const std::string deep = "{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
  EXPECT_THROW(Settings(assets.Path(), assets.Put("mine.json", deep)), StartupError);
  EXPECT_THROW(Settings(assets.Path(), assets / "absent.json"), StartupError);
  // Opening a pipe to read normally waits for a writer, and none comes here, so it must be refused
  // by its kind.
  ASSERT_EQ(mkfifo((assets / "pipe.json").c_str(), 0600), 0);
  EXPECT_THAT([&] { Settings(assets.Path(), assets / "pipe.json"); },
              testing::ThrowsMessage<StartupError>(testing::HasSubstr("not a plain file")));
  // Eight gibibytes in size but almost nothing on disk; the size has to be checked before the
  // content is read.
  std::filesystem::resize_file(assets.Put("huge.json", ""), std::uintmax_t{8} << 30);
  EXPECT_THAT([&] { Settings(assets.Path(), assets / "huge.json"); },
              testing::ThrowsMessage<StartupError>(testing::HasSubstr("too large")));
}

}  // namespace
}  // namespace engine
