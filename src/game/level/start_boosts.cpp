/*
 * Gives a level's presents, which are a bomb for a video and three crown boosters. Those for a
 * ball go through `Place`: it picks a ball, shows a picture, flies it there and swaps the ball's
 * look. Shots are blocked from the moment a picture appears until it is destroyed. The crown
 * boosters first wait for open popups to close, and each clears its saved mark. The video's bomb
 * starts the level once it has been placed.
 */
#include "game/level/start_boosts.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/render/sprite_renderer.h"
#include "game/common/sounds.h"
#include "game/common/tags.h"
#include "game/field/ball.h"
#include "game/field/grid.h"
#include "game/field/level_data.h"
#include "game/level/boost_icon.h"
#include "game/level/mainscript.h"
#include "game/store/rewarded_video.h"
#include "game/ui/pre_tutorial.h"
#include "game/ui/small_behaviours.h"
#include "game/ui/windows_manager.h"

namespace glimtor {
namespace {

constexpr double kShowSeconds = 2.3;
constexpr float kFlightSeconds = 0.5f;
constexpr double kRestSeconds = 0.1;
constexpr double kAimShowSeconds = 1.5;
constexpr float kFlightScale = 0.7f;
constexpr float kGiantBallReach = 0.5f;

// Each crown booster marks itself as given here.
constexpr std::string_view kDynamiteGiven = "DynamiteActive";
constexpr std::string_view kExtraBallGiven = "ExtraBallActive";
constexpr std::string_view kAimGiven = "AimActive";

// Compared with the whole tag, while the families below are tested through `TagHas`.
constexpr std::array kSparedTags{"centerball", "Cage", "Egg", "Chameleon", "light", "ball_nimal", "ivy"};
constexpr std::array kSparedFamilies{"animal", "GiantBall", "mushroom", "key", "FixedBall", "line", "extra"};

// A colour that a level's lesson needs: in level 7 the crown boosters that replace a ball leave
// the green ones alone.
struct LessonColor {
  int level;
  std::string_view tag;
};
constexpr std::array<LessonColor, 4> kLessonColors{{{5, "yellow"}, {7, "green"}, {11, "red"}, {14, "blue"}}};

bool IsSpared(const ball& candidate) {
  return candidate.isTarget || candidate.Destroyed() || candidate.falling ||
         std::ranges::count(kSparedTags, candidate.Tag()) > 0 ||
         std::ranges::any_of(kSparedFamilies, [&](const char* family) { return candidate.TagHas(family); });
}

bool HasLessonColor(const ball& candidate) {
  return std::ranges::any_of(kLessonColors, [&](LessonColor lesson) {
    return lesson.level == mainscript::Instance->currentLevel && lesson.tag == candidate.Tag();
  });
}

/// The crown's presents wait until the level's lesson has been read, so that their show never covers it.
Task AfterPopups() {
  // Waits a frame before the first look, so that a popup opened in the same frame as the present
  // is noticed.
  do {
    co_await NextFrame{};
  } while (IsAnyPopupOpen());
}

Node ShowOnScreen(std::string_view picture) {
  // Whoever calls this must allow shots again once the picture is gone.
  mainscript::Instance->SetIsReadyToThrow(false);
  return Instantiate(picture, {.parent = Require("Canvas")});
}

Task FlyOnto(Node picture, Node target) {
  for (const Node part : picture->Children()) {
    if (part->Name() != "Image") part->Add<SkeletonAnimOpacityReducer>();
  }
  // Not awaited, so the picture shrinks during the same half second in which it flies.
  TweenScale(picture->Child("Image"), {kFlightScale, kFlightScale}, {.seconds = kFlightSeconds});
  co_await TweenPosition(picture, target->Position(), {.seconds = kFlightSeconds, .ease = Ease::kSmooth});
  co_await Seconds{kRestSeconds};
}

/// 0 to 2. The largest bomb is kept from the modes whose goal it would hand over at one stroke.
std::size_t DrawBombSize() {
  constexpr int kSmallBombProbability = 60, kMediumBombProbability = 90, kBigBombProbability = 100;
  const bool modest = IsRoundMode(LevelData::mode) || LevelData::mode == ModeGame::Animals;
  const int draw = Random().Below(modest ? kMediumBombProbability - 1 : kBigBombProbability);
  // The limits are cumulative: a draw of 60 gives 0, 75 gives 1 and 95 gives 2. The modest draw
  // can't exceed 90, so it never gives 2.
  return (draw > kSmallBombProbability) + (draw > kMediumBombProbability);
}

}  // namespace

// Filters the balls by reach, tag and neighbours, then picks one of the rest at random. An empty
// node means that none qualified.
Node BallBoost::ChooseBall(Reach reach) const {
  const std::vector<Ref<ball>> balls = Self()->AllInChildren<ball>();
  const bool hasMushrooms =
      std::ranges::any_of(balls, [](Ref<ball> other) { return other->TagHas(tag::family::kMushroom); });
  const auto isInReach = [&](const ball& candidate) {
    // With mushrooms on the field the height limit is not used: any ball with a mesh outside row 0
    // is in reach.
    return hasMushrooms ? candidate.mesh && candidate.mesh->Get<Grid>()->row != 0
                        : candidate.Position().y < reach.below;
  };
  const auto touchesGiantBall = [&](const ball& candidate) {
    return std::ranges::any_of(balls, [&](Ref<ball> other) {
      return other->TagHas(tag::family::kGiantBall) &&
             Length(other->Position() - candidate.Position()) <= kGiantBallReach + ball::kRadius;
    });
  };

  std::vector<Node> eligible;
  for (const Ref<ball> candidate : balls) {
    if (!isInReach(*candidate) || IsSpared(*candidate) || touchesGiantBall(*candidate)) continue;
    if (!reach.sparesLessonColor || !HasLessonColor(*candidate)) eligible.push_back(candidate->Self());
  }
  return eligible.empty() ? Node{} : Random().Pick(eligible);
}

Task BallBoost::Place(Booster booster, Reach reach) {
  const Node target = ChooseBall(reach);
  // Leaves before shots are blocked, so nothing has to be undone.
  if (!target) co_return;
  // The tag changes before the show, so code that reads tags sees the booster while the ball still
  // has its old look.
  target->SetTag(booster.tag);
  const Node picture = ShowOnScreen(booster.picture);
  co_await Seconds{kShowSeconds};
  // The ball may go away during a wait, so it is tested again after each one. The picture is
  // destroyed and shots are allowed in either case.
  if (target) co_await FlyOnto(picture, target);
  if (target) {
    PlaySound(sfx::dynamiteAlight);
    // Must come before the new look is added, which becomes a child as well and would be hidden
    // with the old ones.
    for (const Node oldLook : target->Children()) oldLook->Hide();
    Instantiate(booster.look, {.parent = target});
    target->Get<ball>()->sprite->SetSprite({});
  }
  picture->Destroy();
  mainscript::Instance->SetIsReadyToThrow(true);
}

void RewardedBoost::RewardedShow() {
  PlaySound(sfx::button);
  // Without a video the button stays visible and `rewardButton` is not set.
  if (!ShowRewardedVideo(Award::kDynamite)) return ExplainMissingVideo();
  InCanvas("PreTutorial/Dynamite/RewardVideo")->Hide();
  PreTutorial::rewardButton = true;
}

void RewardedBoost::randomInterval() {
  UnqueuePopup("PreTutorial");
  Run(PlaceBomb());
}

Task RewardedBoost::PlaceBomb() {
  // Indexed by the result of `DrawBombSize`, so it needs three entries, from the smallest bomb to
  // the largest.
  static constexpr std::array<Booster, 3> kBombs{
      {{tag::kBomb1, "Prefabs/BombBoostTutorial", "Prefabs/Bomb"},
       {tag::kBomb2, "Prefabs/BombBoostTutorial2", "Prefabs/Bomb2"},
       {tag::kBomb3, "Prefabs/BombBoostTutorial3", "Prefabs/Bomb3"}}};
  co_await Place(kBombs[DrawBombSize()], {.below = 4});
  // Reached also when no ball qualified, so the level starts with or without a bomb.
  PreTutorial::rewardButton = false;
  co_await PreTutorial::OfLevel()->StartLevel(false);
}

void CrownBoostDynamite::randomInterval() { Run(PlaceDynamite()); }

Task CrownBoostDynamite::PlaceDynamite() {
  co_await AfterPopups();
  co_await Place({tag::kBomb2, "Prefabs/DynamiteBoostTutorial", "Prefabs/Bomb2"},
                 {.below = 5, .sparesLessonColor = true});
  // Cleared after the show, and also when `Place` found no ball.
  Prefs().SetInt(kDynamiteGiven, 0);
}

Task CrownBoostExtraBall::PlaceExtraBall() {
  co_await AfterPopups();
  co_await Place({NameOf(BallColor::ball_nimal), "Prefabs/ExtraBallBoostTutorial", "Particles/BallsPlus"},
                 {.below = 4, .sparesLessonColor = true});
  Log("destroy bombomm");
  Prefs().SetInt(kExtraBallGiven, 0);
}

void CrownBoostAim::randomInterval() { Run(Present()); }

Task CrownBoostAim::Present() {
  co_await AfterPopups();
  // Cleared before the picture is shown, whereas the boosters placed on a ball clear theirs
  // afterwards.
  Prefs().SetInt(kAimGiven, 0);
  const Node picture = ShowOnScreen("Prefabs/AimBoostTutorial");
  buyboost::buyaim();
  co_await Seconds{kAimShowSeconds};
  picture->Destroy();
  // No ball is involved, so `Place` is not used and the block set by `ShowOnScreen` is lifted
  // here.
  mainscript::Instance->SetIsReadyToThrow(true);
}

}  // namespace glimtor
