/*
 * Runs every scene, window and notice through a Proofreader once per spoken language. Each test
 * starts a scene, brings its labels into the states a player could meet, and has the reader read
 * them. ExpectRead() then confirms that a phrase from deep inside was really reached, and
 * TearDown() checks that the words read come from the phrase table. A test must therefore do all
 * its reading before it asks what has been read.
 */
#include "engine/storage/phrase_book.h"
#include "engine/storage/settings.h"
#include "engine/ui/text.h"
#include "game/common/gift.h"
#include "game/level/boost_shop.h"
#include "game/level/target_icon.h"
#include "game/online/friend_checklist.h"
#include "game/ui/game_tutorial.h"
#include "game/ui/pre_tutorial.h"
#include "journeys/languages/proofreader.h"
#include "scenes/scenes.h"

namespace glimtor {
namespace {

constexpr int kLevelsWon = 1207;
constexpr int kHalfHourGift = 6030;
constexpr int kLevelOfEachGoal[] = {1, 6, 8, 11, 13, 17, 19, 22, 24, 28, 29};
// Stored one after the other as the open level before the NewBoost window is opened, so that it is
// read once for each.
constexpr int kBoosterUnlockLevels[] = {4, 14};

/// A phone set to the language, with a save far enough for long numbers.
class InLanguage : public testing::TestWithParam<SpokenLanguage> {
 protected:
  // The save is prepared before Start() launches the game. The chest level follows from the levels
  // won: 1207 / 30 + 1 = 41 in whole numbers.
  InLanguage() {
    player.HasWonLevels(kLevelsWon);
    Prefs().SetInt(key::kChestLevel, kLevelsWon / 30 + 1);
  }

  void Start(std::string_view scene) {
    player.Start(scene);
    player.Wait(0.2);
    // The language comes only from the phone's locale, so this confirms that the code led to the
    // intended language.
    ASSERT_EQ(Phrases().Language(), GetParam().name);
  }

  void ExpectRead(Phrase phrase) const { EXPECT_TRUE(reader.HasRead(phrase.Translated())) << phrase.Key(); }

  /// For a label that says many things.
  void ReadIn(Node label, const std::vector<Caption>& captions) {
    // The same label is rewritten for each caption and read in between; the last caption stays on
    // it.
    for (const Caption& caption : captions) {
      label->FindInChildren<Text>()->SetText(caption);
      reader.Read(label);
    }
  }

  // Shop is the component that carries SetBoost(). The booster is set before the window is opened,
  // so each one is read with its own texts.
  template <class Shop>
  void ReadShop(std::string_view name, std::initializer_list<BoostType> boosters) {
    for (const BoostType booster : boosters) {
      InCanvas(name)->Get<Shop>()->SetBoost(booster);
      reader.Open(InCanvas(name));
    }
  }

  /// Names, the currency, and the player id's and the version's labels, which are the same in every
  /// language.
  void TearDown() override {
    // Runs after each test and so covers all that it read. The last entry is a pattern that lets
    // through a V followed by digits and dots.
    reader.ExpectWordsFromTheTable({kFriend, "Bubble Glimtor", "Kelvarin", "Wendrac", "Ostravel", "Zorplet",
                                    "USD", "User Id", "^V [0-9.]+$"});
  }

  // The rows of friends must use this very constant, since TearDown() exempts it from the table.
  static constexpr const char* kFriend = "Maximiliane";
  Player player{{.locale = std::string(GetParam().code)}};
  Proofreader reader{player};
};

TEST_P(InLanguage, TheStartScreenAndItsWindowsFit) {
  Start({});
  player.Until("PlayMain");
  // Holds in both directions: English must show PLAY, and any other language must show something
  // else.
  EXPECT_EQ(player.Reads("PlayMain") == "PLAY", GetParam().code == "en");
  reader.ReadScene();
  ExpectRead(Phrase("LEAVING?"));
}

TEST_P(InLanguage, TheStoreSheetNamesEveryProduct) {
  Start({});
  const Node sheet = Require("System/Store");
  for (const std::string& product : Config().Keys("store.products")) {
    const std::string title = Config().GetString(fmt::format("store.products.{}.title", product));
    // The English title is itself the key, so the table has an entry for it in every language but
    // English.
    EXPECT_EQ(Phrases().HasPhrase(title), GetParam().code != "en") << title;
    sheet->Child("Product")->Get<Text>()->SetText(Phrases().Translate(title));
    reader.Read(sheet);
  }
  ExpectRead(Phrase("Remove ads"));
}

TEST_P(InLanguage, PassingNoticesFit) {
  Start({});
  // The captions are written straight onto the labels, which spares the test from bringing about
  // each event that would show them.
  ReadIn(Require("System/Toast"),
         {Phrase("This level could not be loaded."), Phrase("Your purchase will arrive soon."),
          Phrase("Your purchase has arrived!"), Phrase("Video is not ready."),
          Phrase("There is no internet connection.")});
  ReadIn(Require("System/Notification"),
         {Phrase("Here is a new life. Continue popping bubbles at Kelvarin!"),
          Phrase("Last 1 hour to play with unlimited lives"), Phrase("Last 24 hours to play Reward Game")});
  ReadIn(Require("System/Ad/Hint"),
         {Phrase("Close to get your reward"), Phrase("Watch to the end for your reward")});
  ReadIn(Require("System/Request/Title"), {Phrase("Ask friends"), Phrase("Wanna send free lives?")});
  ReadIn(Require("System/Request/Message"), {Phrase("I'm out of lives, please send me one!"),
                                             Phrase("Have this free life!"), Phrase("Let's Play Kelvarin")});
  ReadIn(Require("System/Share/Title"), {Phrase("Share")});
}

TEST_P(InLanguage, TheMapAndItsWindowsFit) {
  Start(scene::kMap);
  reader.ReadScene();
  ExpectRead(Phrase("MEGA BUNDLE"));

  // value() throws if a code has no label, so a bad code ends the test here.
  const std::vector<Caption> durations{GiftCodeLabel(GiftCodeOfHours(24)).value(),
                                       GiftCodeLabel(kHalfHourGift).value()};
  for (const Ref<Text>& text : Require("Canvas")->AllInChildren<Text>()) {
    const Node label = text->Self();
    if (label->Name() == "Count (1)" || label->Parent()->Name() == "etiket") ReadIn(label, durations);
  }
  // Guards the search by object names above: if they changed and no label matched, the 24 hours
  // would not have been read.
  EXPECT_TRUE(reader.HasRead(HoursLabel(24)));
}

TEST_P(InLanguage, RowsOfFriendsFit) {
  Start(scene::kMap);
  const std::string name = kFriend;
  for (const Ref<FriendChecklist>& list : Require("Canvas")->AllInChildren<FriendChecklist>()) {
    // The three rows put the name in the first line, in the second, and inside a phrase, so its
    // length is tried in each place.
    list->AddRow({.id = "1"}, name, Phrase("Ask for a life"));
    list->AddRow({.id = "2"}, Phrase("Help your friend!"), name);
    list->AddRow({.id = "3"}, Phrase("Your friend {0}").With(name), Phrase("has sent you a life!"));
  }
  reader.Read(Require("Canvas"));
  ExpectRead(Phrase("has sent you a life!"));
}

TEST_P(InLanguage, TheRewardMapAndItsWindowsFit) {
  Start(scene::kRewardMap);
  reader.ReadScene();
}

TEST_P(InLanguage, TheLevelAndItsWindowsFit) {
  Start(scene::kGame);
  ReadShop<BoostShop>("BoostShop",
                      {BoostType::FiveBallsBoost, BoostType::ColorBallBoost, BoostType::FireBallBoost});
  ReadShop<BoostShopMap>("BoostShopSingle", {BoostType::AimBoost, BoostType::ExtraSwitchBallsBoost});
  reader.ReadScene();
  for (const int level : kBoosterUnlockLevels) {
    Prefs().SetInt(key::kOpenLevel, level);
    reader.Open(InCanvas("NewBoost"));
  }
  ExpectRead(Phrase("LEVEL FAILED"));
}

TEST_P(InLanguage, GoalsAndLessonsFit) {
  Start(scene::kGame);
  const Node popup = InCanvas("PreTutorial");
  for (const int level : kLevelOfEachGoal) {
    // All the displays are given the goal before the popup is read, so one reading covers them
    // together.
    for (const GoalDisplay& display : popup->Get<PreTutorial>()->goals) display.Show(ReadLevelGoal(level));
    reader.Read(popup);
  }
  const Node note = InCanvas("Target/Note");
  const auto& notes = note->Get<EndTarget>()->labels;
  ReadIn(note, {notes.begin(), notes.end()});

  // An overlay is built when it is first shown.
  const Node lessons = GameTutorial::OfLevel()->Self();
  lessons->Show();
  for (const Node& kind : lessons->Children()) {
    // Reading comes after every kind and overlay has been shown, since an overlay still hidden
    // would have no labels yet.
    kind->Show();
    for (const Node& overlay : kind->Children()) overlay->Show();
  }
  reader.Read(lessons);
  ExpectRead(Phrase("HUNGRY BUBBLE"));

  // Covers templates that the scene does not hold by itself: those with Tutorial in their path,
  // and the PlusOne prefab. They are placed under the canvas to be read.
  for (const auto& [path, build] : MakeCatalogue().templates) {
    if (path.find("Tutorial") != std::string::npos || path == "Prefabs/PlusOne")
      reader.Read(Instantiate(path, {.parent = Require("Canvas")}));
  }
  ExpectRead(Phrase("DYNAMITE"));
}

// The language's name becomes part of the test's name, so it must be unique and made of ASCII
// letters, digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Each, InLanguage, testing::ValuesIn(kSpokenLanguages),
                         [](const auto& each) { return std::string(each.param.name); });

}  // namespace
}  // namespace glimtor
