/*
 * Plays the gifts of the map from end to end: the star bank, the level box, the map chests and the
 * claim screen that pays them all out. The helpers save wins and counters first and then settle
 * the player on the map, which reads them as it opens. A gift is checked by comparing Holdings
 * with the worth of the gift that ChestGift holds, since its contents are not fixed here. Kills
 * followed by a new start check which steps have been saved and which are still to come.
 */
#include "engine/ui/touch_router.h"
#include "game/progress/levels_map.h"
#include "game/progress/map_level.h"
#include "game/rewards/chest_gift.h"
#include "game/rewards/star_box_manager.h"
#include "game/ui/map_lessons.h"
#include "game/ui/windows_manager.h"
#include "holdings.h"
#include "journeys/shell/endings.h"

namespace glimtor {
namespace {

// Reads the gift that was opened last, which ChestGift still holds after the claim screen has
// closed. The time comes out of the gift code in seconds, and a doubled gift is worth twice as
// much in every part.
Goods WorthOnShow(int times = 1) {
  const Gift gift = ChestGift::Instance->gift;
  return {.coins = gift.coins * times,
          .unlimitedSeconds = SecondsOfGiftCode(gift.giftCode) * times,
          .colorBalls = gift.colorBalls * times,
          .fireBalls = gift.fireBalls * times};
}

void AwaitTheMap(Player& player) {
  // Waits for the mask as well as the screen, as the items may still be flying when the screen has
  // gone.
  player.Await("the gift to be over",
               [&] { return !player.Sees("Claimscreen") && !player.Sees("FlyIn/Mask"); });
}

void OpenAndClaim(Player& player) {
  // The first button opens the chest, and the claim button comes only after that.
  player.Press("Claimscreen/Button");
  player.Press("Button_claim");
  AwaitTheMap(player);
}

void WatchTheDoublingVideo(Player& player) {
  player.Press("Claimscreen/Button");
  player.Press("ClaimGroup/Double");
  // The video needs its time before its close button can be pressed.
  player.Wait(5.5);
  player.Press("System/Ad/Close");
}

void SettleWithBank(Player& player, int stars) {
  player.HasWonLevels(12);
  // The count is saved before the map opens, so that the bank starts out with it and no star has
  // to fly.
  Prefs().SetInt(key::kStarBoxCount, stars);
  SettleOnMap(player);
}

/// As after a win of `level`, whose stars the bank has been fed.
void ArriveWithStars(Player& player, int level, int stars) {
  Prefs().AddInt(key::kStarBoxCount, stars);
  // Tells the map how many stars are still to fly and from which level. The bank's total already
  // includes them.
  StarBoxManager::lastEarnedStars = stars;
  StarBoxManager::lastWonLevel = level;
  LoadScene(scene::kMap);
  player.AwaitScene(scene::kMap);
}

TEST(StarBank, StarsFlyFromTheWonLevelAndCountUpOneByOne) {
  Player player;
  SettleWithBank(player, 19);
  ArriveWithStars(player, 11, 3);
  // The bank holds 19 + 3 = 22, but the three in flight are left out, so the slider still says 19.
  EXPECT_EQ(player.Reads("StarBank/Slider/Count"), "19/20");
  player.Until("inoutstar2(Clone)");
  EXPECT_LT(Distance(Require("inoutstar2(Clone)")->Position(), LevelsMap::GetLevel(11)->Self()->Position()),
            0.2f);
  for (const int left : {2, 1, 0}) {
    player.Await("a star to land", [left] { return StarBoxManager::lastEarnedStars == left; });
    // The first star fills the bank, and the label stays at 20/20 for the other two. They are not
    // lost: after the claim 22 - 20 = 2 are left.
    EXPECT_EQ(player.Reads("StarBank/Slider/Count"), "20/20");
  }

  player.Press("StarBoxTutorial2/Image/Open");
  OpenAndClaim(player);
  EXPECT_EQ(player.Reads("StarBank/Slider/Count"), "2/20");
  // Opening the full bank marks its lesson as finished.
  EXPECT_EQ(Prefs().GetInt(key::kStarBoxTutorial), 2);
  EXPECT_TRUE(player.Sees("MenuPlay"));
}

TEST(StarBank, AReplayedLevelSendsItsNewStars) {
  const std::string starsKey = MainStarsKey(57);
  // One star of level 57 is already saved, so the win adds only those beyond it, and the bank ends
  // at 2.
  Winner player(57, Saved({{starsKey, 1}, {key::kLastOpenedLevel, 58}, {key::kRemoveAds, key::kYes}}));
  player.Press("MenuComplete/Image/Next", kEndingSeconds);
  player.Until("inoutstar2(Clone)");
  EXPECT_LT(Distance(Require("inoutstar2(Clone)")->Position(), LevelsMap::GetLevel(57)->Self()->Position()),
            0.2f);
  player.Await("the stars to land", [] { return StarBoxManager::lastEarnedStars == 0; });
  EXPECT_EQ(player.Reads("StarBank/Slider/Count"), "2/20");
}

// The first arrival points out the box and then the bank, one at a time and never over a popup, and each
// pointer stays until its button is tapped. They count as shown from that arrival on, so a player who goes
// straight on to the level, or whose game is killed, is not shown them again.
TEST(StarBank, TheFirstArrivalPointsOutTheBoxAndThenTheBankUntilEachIsTapped) {
  for (const bool leaves : {false, true}) {
    Player player;
    player.HasWonLevels(19);
    // Removes the marks of both hints so that the player counts as one who has seen neither.
    for (const auto hint : {key::kStarBoxTutorial, key::kLevelBoxTutorial}) Prefs().DeleteKey(hint);
    SettleOnMap(player);
    const auto pointers = [&] {
      return std::pair{player.Sees("StarBank/Pointer"), player.Sees("LevelBox/Pointer")};
    };
    ArriveWithStars(player, 19, 1);
    player.Await("the level", [&] {
      // Checked at every poll of the wait, so a pointer that shows up only briefly is caught too.
      EXPECT_EQ(pointers(), std::pair(false, false)) << "a pointer before the level popup";
      return player.Sees("MenuPlay/Image/Next");
    });
    // Nobody has seen them yet, so a kill now loses neither.
    EXPECT_EQ(Prefs().GetInt(key::kStarBoxTutorial), 0);
    EXPECT_EQ(Prefs().GetInt(key::kLevelBoxTutorial), 0);
    if (leaves) {
      // The kill comes while the level popup still covers the map. The next arrival must then show
      // both pointers from the start.
      player.Kill();
      SettleOnMap(player);
      ArriveWithStars(player, 19, 1);
      player.Until("MenuPlay/Image/Next");
    }
    player.Escape();
    player.Wait(0.5);
    // Once the popup is gone, the box has its turn first, and only its own hint is saved as shown.
    EXPECT_EQ(pointers(), std::pair(false, true));
    EXPECT_EQ(Prefs().GetInt(key::kLevelBoxTutorial), 1);
    EXPECT_EQ(Prefs().GetInt(key::kStarBoxTutorial), 0);
    // Twice the usual time of a hint passes, and the pointer must still be there, as only a tap
    // removes it.
    player.Wait(2 * MapLessons::kHintSeconds);
    EXPECT_EQ(pointers(), std::pair(false, true));
    player.Press("Canvas/LevelBox");
    EXPECT_EQ(pointers(), std::pair(false, false));
    // The box's gift lies between the two pointers: the bank's appears only when the map is free
    // again.
    OpenAndClaim(player);
    player.Wait(0.5);
    EXPECT_EQ(pointers(), std::pair(true, false));
    EXPECT_EQ(Prefs().GetInt(key::kStarBoxTutorial), 1);
    player.Wait(2 * MapLessons::kHintSeconds);
    EXPECT_EQ(pointers(), std::pair(true, false));
    player.Press("StarBank");
    player.Escape();
    player.Wait(0.5);
    EXPECT_EQ(pointers(), std::pair(false, false));
  }
}

// A pointer that waits for its turn behind another is dropped when its button is tapped meanwhile.
TEST(StarBank, ItsPointerIsNotShownOnceTheBankHasBeenTapped) {
  Player player;
  player.HasWonLevels(19);
  for (const auto hint : {key::kStarBoxTutorial, key::kLevelBoxTutorial}) Prefs().DeleteKey(hint);
  SettleOnMap(player);
  ArriveWithStars(player, 19, 1);
  player.Until("MenuPlay/Image/Next");
  player.Escape();
  player.Until("LevelBox/Pointer");
  // The box's pointer is showing and the bank's is still waiting behind it when the bank is
  // tapped.
  player.Press("StarBank");
  player.Until("StarBoxPopup");
  player.Escape();
  player.Press("Canvas/LevelBox");
  OpenAndClaim(player);
  player.Wait(0.5);
  EXPECT_FALSE(player.Sees("StarBank/Pointer"));
}

// A first arrival that fills the bank points at it and offers it at once; opened through that offer, the bank
// has been found, and its pointer does not come back afterwards.
TEST(StarBank, OpenedThroughItsFirstOfferItIsNotPointedOutAgain) {
  Player player;
  SettleWithBank(player, 19);
  Prefs().DeleteKey(key::kStarBoxTutorial);
  // 19 + 1 = 20 fills the bank exactly, so the offer comes together with the first hint.
  ArriveWithStars(player, 12, 1);
  player.Press("StarBoxTutorial2/Image/Open");
  OpenAndClaim(player);
  player.Until("MenuPlay/Image/Next");
  player.Escape();
  player.Wait(1);
  EXPECT_FALSE(player.Sees("StarBank/Pointer"));
}

TEST(StarBank, PaysOnceWhenFullAndThenExplainsItself) {
  Player player;
  SettleWithBank(player, 22);
  // Without an ad to play, the button that doubles the gift must not be offered.
  player.Service({"ads", "empty"});
  player.Press("StarBank");
  // Escape must not throw the gift away: its button has to be there for the next press.
  player.Escape();
  player.Press("Claimscreen/Button");
  player.Until("Button_claim");
  EXPECT_FALSE(player.Sees("ClaimGroup/Double"));
  // Opening the chest pays nothing yet. The goods arrive with the claim.
  EXPECT_EQ(Holdings(), Goods{});
  player.Press("Button_claim");
  AwaitTheMap(player);
  EXPECT_EQ(Holdings(), WorthOnShow());

  player.Press("StarBank");
  // The gift used up 20 of the 22 stars, so the second tap finds a bank that isn't full and gets
  // the explanation instead of a gift.
  EXPECT_EQ(player.Reads("StarBoxPopup/Image/Slider/Count"), "2/20");
  player.Press("StarBoxPopup/Image/Continue");
  player.Until("MenuPlay", 1);
}

TEST(ClaimScreen, AVideoDoublesTheGift) {
  Player player;
  SettleWithBank(player, 20);
  player.Press("StarBank");
  WatchTheDoublingVideo(player);
  AwaitTheMap(player);
  EXPECT_EQ(Holdings(), WorthOnShow(2));
  // Nothing may remain owed, or the gift would be paid once more later.
  EXPECT_EQ(Owed(), Goods{});
}

TEST(ClaimScreen, AKillCostsNeitherTheGiftNorItsDouble) {
  for (const int times : {1, 2}) {
    Player player;
    SettleWithBank(player, 20);
    player.Press("StarBank");
    if (times == 2) WatchTheDoublingVideo(player);
    player.Wait(0.2);
    // Has to be read before the kill, as the gift on show is gone afterwards. The new start must
    // pay it although nobody pressed claim.
    const Goods worth = WorthOnShow(times);
    player.Kill();
    player.Start("map");
    EXPECT_EQ(Holdings(), worth);
    // The 20 stars are spent, so the same bank can't be opened for a second gift.
    EXPECT_EQ(Prefs().GetInt(key::kStarBoxCount), 0);
  }
}

TEST(ClaimScreen, ItemsLineUpAndOutlastAPopupInBetween) {
  Player player;
  SettleWithBank(player, 0);
  // Four coins, ten minutes of unlimited lives, one colour ball and two fire balls, so that all
  // four kinds of item have to find a place.
  InCanvas("Claimscreen")->Get<ChestGift>()->OpenChestGift({4, 6010, 1, 2}, GiftSource::kLuckyWheel);
  QueuePopup("Claimscreen", DontWait);
  player.Press("Claimscreen/Button");
  // This popup comes up after the chest has been opened and before the claim. The gift must still
  // be there to claim once it closes.
  QueuePopup("StarBoxPopup", DontWait);
  player.Press("StarBoxPopup/Image/Close");
  player.Until("Button_claim");

  const float middle = InCanvas("Claimscreen")->Position().x;
  const std::tuple<std::string, const char*, float> items[]{{"Coins", "+4", -2},
                                                            {"Life/etiket", "10 mins", -0.5f},
                                                            {"Fireball", "+2", 1},
                                                            {"Colorball", "+1", 2.5f}};
  for (const auto& [name, label, x] : items) {
    EXPECT_EQ(player.Reads("Claimscreen/Image/" + name + "/Text"), label);
    // Places are measured from the screen's middle and lie 1.5 apart, from -2 to 2.5.
    EXPECT_NEAR(InCanvas("Claimscreen/Image/" + name)->Position().x - middle, x, 0.01f);
  }
  player.Press("Button_claim");
  EXPECT_EQ(Holdings(), (Goods{.coins = 4, .unlimitedSeconds = 600, .colorBalls = 1, .fireBalls = 2}));
}

/// A subscriber or not, as the store, which is down, can't say otherwise.
void SettleWithBox(Player& player, int won, int subscription) {
  player.HasWonLevels(won);
  player.Service({"store", "down"});
  Prefs().SetInt(key::kRemoveAdsSubs, subscription);
  SettleOnMap(player);
}

TEST(LevelBox, PaysOneGiftForAllMilestonesPassed) {
  // By level 101 a subscriber has passed six milestones and another player three, though 110 comes
  // next for both. Either way the index jumps over all of them for a single gift.
  const struct {
    int subscription, nextIndex;
    const char* label;
  } cases[]{{0, 3, "REACH LEVEL 110."}, {key::kYes, 6, "REACH LEVEL 110."}};
  for (const auto& [subscription, nextIndex, label] : cases) {
    Player player;
    SettleWithBox(player, 101, subscription);
    player.Press("Canvas/LevelBox");
    // The index moves on one second after the box pays, so this waits a little longer.
    player.Wait(1.1);
    EXPECT_EQ(Prefs().GetInt(key::kChestLevel), nextIndex);
    OpenAndClaim(player);
    EXPECT_EQ(Holdings(), WorthOnShow());
    EXPECT_EQ(player.Reads("LevelBox/Waiting/Text"), label);
    player.Press("Canvas/LevelBox");
    EXPECT_TRUE(player.Sees("LevelBoxPopup"));
  }
}

TEST(LevelBox, MovesOnToItsNextMilestoneASecondAfterItPaysEvenAcrossAKill) {
  for (const bool kill : {false, true}) {
    Player player;
    player.HasWonLevels(21);
    SettleOnMap(player);
    player.Press("Canvas/LevelBox");
    EXPECT_EQ(Prefs().GetInt(key::kChestLevel), 0);
    EXPECT_TRUE(player.Sees("Claimscreen"));
    if (kill) {
      // The kill falls inside the second before the index moves on. The new start must catch up at
      // once, or the same milestone could be paid again.
      player.Wait(0.5);
      player.Kill();
      player.Start("map");
      player.Wait(0.1);
    } else {
      player.Wait(0.9);
      // At 0.9 seconds the index still stands at 0, and 0.2 later, at 1.1, it must be 1.
      EXPECT_EQ(Prefs().GetInt(key::kChestLevel), 0);
      player.Wait(0.2);
    }
    EXPECT_EQ(Prefs().GetInt(key::kChestLevel), 1);
    EXPECT_EQ(player.Reads("LevelBox/Waiting/Text"), "REACH LEVEL 50.");
  }
}

TEST(LevelBox, ASubscribersLockedBoxIsShownOverTheQueueAndOthersWaitTheirTurn) {
  for (const int subscription : {0, key::kYes}) {
    Player player;
    SettleWithBox(player, 12, subscription);
    player.Press("Canvas/LevelBox");
    player.Until("LevelBoxPopup", 1);
    // The locked box goes through the popup queue only without a subscription. With one it is
    // shown directly and is not on the list.
    EXPECT_EQ(WindowsManager::Instance->CheckGameobjectOnList(InCanvas("LevelBoxPopup")), subscription == 0)
        << subscription;
    // Closing has to work on both paths, also for the popup that the queue knows nothing about.
    player.Press("LevelBoxPopup/Image/Close");
    player.Wait(0.5);
    EXPECT_FALSE(player.Sees("LevelBoxPopup")) << subscription;
  }
}

TEST(LevelBox, NamesItsMilestoneAsEachLanguageWritesIt) {
  // The number stands at a different place in each sentence, first of all in Turkish, so the texts
  // can't be joined from a fixed beginning and the level. The call has the same words as the
  // label, with a line break that also moves from language to language.
  const struct {
    const char *locale, *label, *call, *unlock;
  } cases[]{
      {"ru_RU", "ДОЙДИ ДО УРОВНЯ 20.", "ДОЙДИ\nДО УРОВНЯ 20.", "Чтобы получить подарок, открой уровень 20."},
      {"fr_FR", "Atteins le niveau 20.", "Atteins\nle niveau 20.",
       "Pour prendre ton cadeau, débloque le niveau 20."},
      {"en_US", "REACH LEVEL 20.", "REACH\nLEVEL 20.", "To take your gift, unlock level 20."},
      {"de_DE", "Erreiche Level 20.", "Erreiche\nLevel 20.",
       "Um dir dein Geschenk zu holen, schalte Level 20 frei."},
      {"ja_JP", "レベル20に到達", "レベル20に\n到達", "レベル20のロックを解除して、ギフトを受け取ろう！"},
      {"zh_CN", "达到第20关", "达到\n第20关", "要领取礼物，请先解锁第20关。"},
      {"ko_KR", "레벨 20에 도달하세요", "레벨 20에\n도달하세요",
       "선물을 받으려면 레벨 20의 잠금을 해제하세요."},
      {"ar_EG", "صِل إلى المستوى 20.", "صِل إلى\nالمستوى 20.", "لتحصل على هديتك، افتح المستوى 20."},
      {"tr_TR", "20. SEVİYEYE ULAŞ", "20. SEVİYEYE\nULAŞ", "Hediyeni almak için 20. seviyeye ulaş."},
  };
  for (const auto& [locale, label, call, unlock] : cases) {
    Player player({.locale = locale});
    player.HasWonLevels(12);
    player.Service({"store", "down"});
    SettleOnMap(player);
    EXPECT_EQ(player.Reads("LevelBox/Waiting/Text"), label);
    player.Press("Canvas/LevelBox");
    player.Until("LevelBoxPopup");
    EXPECT_EQ(player.Reads("LevelBoxPopup/Image/Milestone/Call"), call);
    EXPECT_EQ(player.Reads("LevelBoxPopup/Image/Text"), unlock);
  }
}

TEST(LevelBox, AMapChestPaysItOnlyOnce) {
  Player player;
  player.HasWonLevels(21);
  SettleOnMap(player);
  player.Press("Chest3");
  OpenAndClaim(player);
  // The chest has paid for the milestone, so the second tap only names the next one, 50. The
  // holdings are still worth one gift.
  player.Press("Chest3");
  EXPECT_EQ(player.Reads("LevelBoxPopup/Image/Text"), "To take your gift, complete level 50.");
  EXPECT_EQ(Holdings(), WorthOnShow());
}

}  // namespace
}  // namespace glimtor
