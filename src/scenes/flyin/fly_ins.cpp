/*
 * Builds the "FlyIn" object under a canvas and hands its managers the nodes that they work with.
 * AddFlyIns gives the root an InOutManager in each scene, and an InOutManagerNew as well outside
 * the menu. The two builders assign nodes to the managers' fields, and a field whose scene test
 * fails is not touched here. FlyInOf finds the root again by its name, so AddFlyIns must have run
 * for that canvas first.
 */
#include "engine/core/clock.h"
#include "game/common/keys.h"
#include "game/common/layers.h"
#include "game/flyin/in_out_manager.h"
#include "game/flyin/in_out_manager_new.h"
#include "game/progress/life_counters.h"
#include "scenes/flyin/flyin.h"
#include "scenes/flyin/icons.h"
#include "scenes/kit/basics.h"
#include "scenes/progress/counters.h"

namespace glimtor {
namespace {

constexpr float kShowpieceSize = 190;
constexpr float kCounterDrop = -50;
constexpr float kFadeOutSeconds = 0.2f;

/// A prize that is shown for a while and then put away, rather than flown to a counter, fades out by then.
class FadesAway final : public Behaviour {
 public:
  explicit FadesAway(float seconds) : seconds_(seconds) {}

 private:
  // Each enabling restarts the clock at full opacity, so the same object can be shown again and
  // again.
  void OnEnable() override {
    shownAt_ = Clock().Now();
    Self()->SetOpacity(1);
  }
  void LateUpdate() override {
    // Opacity stays at 1 until the last 0.2 s and then falls evenly. With `seconds_` at 2, 1.9 s
    // after enabling 0.1 s is left, which gives 0.5.
    const auto left = seconds_ - static_cast<float>(Clock().Now() - shownAt_);
    Self()->SetOpacity(Clamp01(left / kFadeOutSeconds));
  }

  float seconds_;
  double shownAt_ = 0;
};

// Shows the number that the preferences hold under `key`. The key is kept as a view, so its
// characters must outlive the label, as the constants of `key::` do.
class StockLabel final : public NumberLabel {
 public:
  explicit StockLabel(std::string_view key) : key_(key) {}

 private:
  int Number() const override { return Prefs().GetInt(key_); }
  void Write(Text& text, int stock) const override { text.SetText(stock); }

  std::string_view key_;
};

/// They lie exactly over those of a map.
void AddCounters(Node screen) {
  AddLivesCounter(screen, {.at = {-206, kCounterDrop}, .pin = kTop});
  AddCoinsCounter(screen, {.at = {92, kCounterDrop}, .pin = kTop, .width = 290});
}

/// A prize for the middle of the screen, with its amount in "Count".
Node AddShowpiece(Node parent, std::string_view name, std::string_view sprite, bool mayBeEndless = false) {
  const Node piece = kit::Group(parent, name).Hidden().PoppingIn();
  AddSunburst(piece, 540);
  DressAsPrize(piece, sprite, kShowpieceSize);
  // As large as "Icon" and in the same place, so one prize can stand for a counted or an endless
  // gift.
  if (mayBeEndless)
    kit::Picture(piece, "Endless", icon::kEndlessHeart, {.size = {kShowpieceSize, kShowpieceSize}});
  AddAmount(piece, "Count", kShowpieceSize);
  return piece;
}

void AddShowingFlyIn(Node root) {
  InOutManager& flyIn = *root->Add<InOutManager>();
  flyIn.maskAnim = kit::Dimmer(root, "Mask").Hidden();
  if (!InMenuScene()) {
    AddCounters(flyIn.maskAnim);
    // The paths follow the names that the counters give their objects, so AddCounters has to come
    // first and a renamed counter must be renamed here too.
    flyIn.lifeBar = flyIn.maskAnim->Child("Lifes/Icon");
    flyIn.starBar = flyIn.maskAnim->Child("Gems/Icon");
  }
  flyIn.starAnim = AddShowpiece(root, "CoinPrize", icon::kCoin);
  flyIn.lifeAnim = AddShowpiece(root, "LifePrize", icon::kHeart, true);
  // A second label, in the same place as "Count", because both take their position from the same
  // size.
  AddAmount(flyIn.lifeAnim, "Count (1)", kShowpieceSize);
  flyIn.fireballAnim = AddShowpiece(root, "FireballPrize", icon::kFireBall);
  flyIn.colorballAnim = AddShowpiece(root, "ColorballPrize", icon::kColorBall);
  // Only the boosters fade by themselves, and they reach zero exactly kPresentSeconds after they
  // are enabled.
  for (const Node booster : {flyIn.fireballAnim, flyIn.colorballAnim})
    booster->Add<FadesAway>(InOutManager::kPresentSeconds);

  if (InGameScene()) {
    flyIn.plusFive = AddShowpiece(root, "PlusFiveLabel", "icons/extra-shots");
    flyIn.fireballGame = AddShowpiece(root, "FireballLabel", icon::kFireBall);
    flyIn.colorballGame = AddShowpiece(root, "ColorballLabel", icon::kColorBall);
  }
  if (OnMainMap()) {
    // The same node as `maskAnim`, so whatever is done to one mask is done to the other.
    flyIn.dailyMask = flyIn.maskAnim;
    flyIn.dailyStar = AddShowpiece(root, "WheelCoins", icon::kCoin);
    flyIn.dailyFireball = AddShowpiece(root, "WheelFireball", icon::kFireBall, true);
    flyIn.dailyColorball = AddShowpiece(root, "WheelColorball", icon::kColorBall);
  }
}

Node AddStockSlot(Node bar, std::string_view name, float x, std::string_view sprite, std::string_view key) {
  const Node slot = kit::Picture(bar, name, "ui/slot", {.at = {x, 0}, .size = {112, 112}});
  kit::Picture(slot, "Icon", sprite, {.at = {0, 4}, .size = {82, 82}});
  // The badge starts without a caption. StockLabel sits on the text's own node and supplies the
  // number.
  kit::Badge(slot, "Stock", {}, {.at = {46, -40}, .style = kit::kGreen}).text->Self()->Add<StockLabel>(key);
  return slot;
}

void AddCreditingFlyIn(Node root) {
  InOutManagerNew& flyIn = *root->Add<InOutManagerNew>();
  flyIn.topBar = kit::Screen(root, "CounterBar").Hidden();
  kit::FadeIn(flyIn.topBar);
  kit::Picture(flyIn.topBar, "Board", "ui/bar", {.at = {0, -44}, .size = {720, 136}})
      .Pin(kTop)
      .FullWidth(-40);
  // Added after the board, and before the lookups below, which need the counters to exist.
  AddCounters(flyIn.topBar);
  flyIn.gemTopBar = flyIn.topBar->Child("Gems/Icon");
  flyIn.lifeTopBar = flyIn.topBar->Child("Lifes/Icon");
  flyIn.lifeUnlimitedTopBar = flyIn.topBar->Child("LifesUnlimited/Image/Icon");

  flyIn.bottomBar = kit::Picture(root, "BoosterBar", "ui/panel-wood", {.at = {0, 110}, .size = {380, 180}})
                        .Pin(kBottom)
                        .Hidden()
                        .PoppingIn();
  flyIn.handBottomBar =
      AddStockSlot(flyIn.bottomBar, "ColorBalls", -80, icon::kColorBall, key::kColorBallBoost);
  flyIn.bombBottomBar = AddStockSlot(flyIn.bottomBar, "FireBalls", 80, icon::kFireBall, key::kFireBallBoost);
  // There is no third slot, so this field gets the whole bar.
  flyIn.colorfulBottomBar = flyIn.bottomBar;
}

}  // namespace

void AddFlyIns(Node canvas) {
  const Node root = kit::Screen(canvas, "FlyIn");
  root->SetSorting({sorting::kFlyIn});
  AddShowingFlyIn(root);
  if (!InMenuScene()) AddCreditingFlyIn(root);
}

Ref<InOutManager> FlyInOf(Node canvas) { return canvas->Child("FlyIn")->Get<InOutManager>(); }

}  // namespace glimtor
