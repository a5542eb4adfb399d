#include "game/ui/booster_buttons.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/common/layers.h"
#include "game/common/saved_game.h"
#include "game/common/tags.h"
#include "game/field/ball.h"
#include "game/field/color_ball_script.h"
#include "game/field/grid.h"
#include "game/field/level_data.h"
#include "game/flyin/in_out_manager.h"
#include "game/level/boost_shop.h"
#include "game/level/game_play.h"
#include "game/level/mainscript.h"
#include "game/progress/init_script.h"
#include "game/ui/game_tutorial.h"
#include "game/ui/popup_hub.h"

namespace glimtor {
namespace {

constexpr std::array kButtonTypes{BoostType::FiveBallsBoost, BoostType::ColorBallBoost,
                                  BoostType::FireBallBoost};
constexpr float kGreyedOpacity = 0.5f;
constexpr int kLoadedBallOrder = 5;
/// How long after its first ball a lesson's booster waits for the gift that its level brings, should
/// anything hold the gift back.
constexpr double kGiftPatience = 1.5;

/// A booster that takes the place of the ball in the launcher.
struct BallBooster {
  BoostType type;
  int lessonLevel;
  int InitScript::* stock;
  bool ball::* armed;
  std::string_view effect;
};
constexpr BallBooster kColorBall{BoostType::ColorBallBoost, 5, &InitScript::ColorBallBoost, &ball::colorBall,
                                 "Colorball_Start(Clone)"};
constexpr BallBooster kFireBall{BoostType::FireBallBoost, 15, &InitScript::FireBallBoost, &ball::fireBall,
                                "Fireball_Go2(Clone)"};

Ref<ball> LoadedBall() {
  const Node loaded = mainscript::Instance->boxCatapult->Busy();
  return loaded && !loaded->Get<ball>()->launched ? loaded->Get<ball>() : nullptr;
}

void ShowArmed(std::optional<BoostType> armed) {
  for (const BoostType type : kButtonTypes) {
    BoosterButton(type)->SetOpacity(armed && armed != type ? kGreyedOpacity : 1);
    BoosterButton(type)->Child("Armed")->SetActive(armed == type);
  }
  for (const BallBooster& booster : {kColorBall, kFireBall}) ShowBoosterBadge(booster.type);
}

void TintFiveBallsHint(Color tint, std::optional<Color> words = std::nullopt) {
  const Node hint = InCanvas("GameTutorial/Mask/FiveMoreBall");
  if (!hint->IsShown()) return;
  hint->Child("Image")->Get<Image>()->color = tint;
  hint->Child("Image/Text")->Get<Text>()->color = words.value_or(tint);
}

/// The five-balls hint turns red when the colour ball is pressed over any ball but a fire ball, and when the
/// fire ball is pressed over a fire ball; loading a booster greys it.
void TintFiveBallsHintOnPress(const BallBooster& booster) {
  const Ref<ball> loaded = LoadedBall();
  if ((booster.type == BoostType::FireBallBoost) == (loaded && loaded->fireBall))
    TintFiveBallsHint({1, 0, 0, 1});
}

void Arm(PopupHub& hub, const BallBooster& booster, const ball& loaded) {
  hub.lastBallColor = loaded.Tag();
  if (!GamePlay::IsPlaying() || (booster.type == BoostType::FireBallBoost && Find(booster.effect))) return;
  if ((*InitScript::Instance).*booster.stock <= 0) return hub.OpenBoostShop(booster.type);
  PlaySound(sfx::button);
  InitScript::Instance->SpendBoost(booster.type);
}

void Disarm(const BallBooster& booster, ball& loaded, std::string_view formerTag) {
  PlaySound(sfx::button);
  InitScript::Instance->BoostActivated = false;
  // Only a shot takes a booster from the stored stock, so reading that again gives this one back.
  InitScript::Instance->ReloadBoosts();
  // The press has tinted the five-balls hint already.
  ShowArmed(std::nullopt);

  loaded.*booster.armed = false;
  if (const Node effect = loaded.Self()->FindChild(booster.effect)) effect->Destroy();
  loaded.sprite->color = kWhite;
  loaded.Self()->SetSorting({sorting::kBall, kLoadedBallOrder});
  loaded.Self()->SetTag(formerTag);
  loaded.Self()->Get<ColorBallScript>()->SetColor(BallColorNamed(formerTag).value());
}

/// The lesson holds the level before its first ball is made, and the level's gift comes a moment after
/// that ball, so a press before then loads the booster once the launcher and the gift are ready, as any
/// later press would.
Task ArmWhenReady(PopupHub& hub, const BallBooster& booster) {
  co_await Until{[] { return LoadedBall() && GamePlay::IsPlaying(); }};
  const double giftDue = Clock().Now() + kGiftPatience;
  co_await Until{[&] { return !Grid::IsBoosterGiftDue(booster.type) || Clock().Now() > giftDue; }};
  if (const Ref<ball> loaded = LoadedBall(); loaded && !InitScript::Instance->BoostActivated)
    Arm(hub, booster, *loaded);
}

void PressBallBooster(PopupHub& hub, const BallBooster& booster) {
  TintFiveBallsHintOnPress(booster);
  const auto tutorial = GameTutorial::OfLevel();
  const bool closesLesson =
      Prefs().GetInt(key::kOpenLevel) == booster.lessonLevel && tutorial->Popup->IsShown();
  if (closesLesson) tutorial->CloseTutorial();
  // The booster is on its way: another press would sell the gift that is coming, or take it back unseen.
  if (hub.boosterOnItsWay.IsRunning()) return;
  if (!InitScript::Instance->BoostActivated &&
      ((closesLesson && !LoadedBall()) || Grid::IsBoosterGiftDue(booster.type))) {
    return void(hub.boosterOnItsWay = hub.Run(ArmWhenReady(hub, booster)));
  }

  const Ref<ball> loaded = LoadedBall();
  if (!loaded || GamePlay::GameStatus() == GameState::GameTutorial) return;
  if (!InitScript::Instance->BoostActivated) return Arm(hub, booster, *loaded);
  if ((*loaded).*booster.armed) Disarm(booster, *loaded, hub.lastBallColor);
}

/// The lesson's first use is free, and empties the stock that it teaches.
void UseFreeFiveBalls() {
  LevelData::AddShots(kExtraShots);
  InitScript::Instance->BoostActivated = false;
  Prefs().SetInt(key::kFiveBallsBoost, 0);
  InitScript::Instance->ReloadBoosts();
  Prefs().SetInt(key::kFiveBallTutorial, 1);
  BoosterButton(BoostType::FiveBallsBoost)->Hide();
  GameTutorial::OfLevel()->CloseTutorial();
}

}  // namespace

Node BoosterButton(BoostType type) { return mainscript::Instance->boosts.at(static_cast<std::size_t>(type)); }

void ShowBoosterStock(Node button, int stock) {
  button->Child("Count")->SetActive(stock > 0);
  button->Child("Image")->SetActive(stock <= 0);
}

void ShowBoosterBadge(BoostType type) {
  const BallBooster& booster = type == BoostType::ColorBallBoost ? kColorBall : kFireBall;
  const int left = (*InitScript::Instance).*booster.stock;
  const Ref<ball> loaded = LoadedBall();
  const bool lastInUse =
      left <= 0 && InitScript::Instance->BoostActivated && loaded && (*loaded).*booster.armed;
  const Node button = BoosterButton(type);
  ShowBoosterStock(button, left);
  // Until the level's gift arrives, the plus would sell what is coming and the count would soon be wrong;
  // the badge appears with the gift.
  if (lastInUse || Grid::IsBoosterGiftDue(type)) button->Child("Image")->Hide();
  if (Grid::IsBoosterGiftDue(type)) button->Child("Count")->Hide();
  button->Child("InUse")->SetActive(lastInUse);
}

void ShowIconStock(Node icon, BoostType type, int stock) {
  const bool onTheBar = (type == BoostType::ColorBallBoost || type == BoostType::FireBallBoost) &&
                        InGameScene() && mainscript::Instance && BoosterButton(type) == icon;
  onTheBar ? ShowBoosterBadge(type) : ShowBoosterStock(icon, stock);
}

void GreyOtherBoosters(BoostType armed) {
  ShowArmed(armed);
  TintFiveBallsHint({kGreyedOpacity, kGreyedOpacity, kGreyedOpacity, kGreyedOpacity});
}

void RestoreBoosterButtons() {
  ShowArmed(std::nullopt);
  TintFiveBallsHint({1, 0, 0, 1}, kWhite);
}

void LoadBooster(BoostType type) {
  if (type != BoostType::ColorBallBoost && type != BoostType::FireBallBoost) return;
  if (LoadedBall() && !InitScript::Instance->BoostActivated) InitScript::Instance->SpendBoost(type);
}

void PopupHub::FiveBallsBoost() {
  if (!GamePlay::IsPlaying()) return;
  const bool lesson = !InRewardGame() && Prefs().GetInt(key::kFiveBallTutorial) == 0;
  if (!lesson) PlaySound(sfx::button);
  if (InitScript::Instance->BoostActivated) return;
  if (lesson) {
    UseFreeFiveBalls();
  } else if (InitScript::Instance->FiveBallsBoost > 0) {
    InitScript::Instance->SpendBoost(BoostType::FiveBallsBoost);
  } else {
    return OpenBoostShop(BoostType::FiveBallsBoost);
  }
  Run(InOutManager::instance->boosterBuy("+5"));
}

void PopupHub::ColorBallBoost() { PressBallBooster(*this, kColorBall); }

void PopupHub::FireBallBoost() { PressBallBooster(*this, kFireBall); }

void PopupHub::OpenBoostShop(BoostType type) {
  if (lastBallColor == tag::kBall) return;
  PlaySound(sfx::button);
  InCanvas("BoostShop")->Get<BoostShop>()->SetBoost(type);
}

}  // namespace glimtor
