/*
 * Builds what a level shows when the shots run out: a banner, a popup that offers extra shots, the
 * picture of those shots flying to the launcher, and the game over popup. The parts do not call
 * each other; each is wired to an AnimationManager on its own root, and the offer also to a
 * menupregameover component. AddLoseScreens only lays them out, and their order on screen is
 * decided by those components.
 */
#include "engine/animation/tween.h"
#include "game/common/layers.h"
#include "game/level/counter.h"
#include "game/level/figures.h"
#include "game/level/menupregameover.h"
#include "game/level/target_icon.h"
#include "game/store/price_panels.h"
#include "game/ui/animation_manager.h"
#include "game/ui/escape.h"
#include "scenes/characters/characters.h"
#include "scenes/shell/parts.h"
#include "scenes/shell/windows.h"

namespace glimtor {
namespace {

/// The goal's picture and how much of it was reached.
void AddGoalCount(Node parent) {
  // Offsets are from the parent's middle, so the caller places the pair by placing the parent. The
  // count starts empty and is left to the Counter.
  kit::Picture(parent, "Target_Icon", "goals/fish", {{-70, 0}, {84, 84}}).Add<TargetIcon>();
  kit::Label(parent, "Target", {}, {.at = {55, 0}, .size = {150, 70}, .style = kit::kBrown, .font = 48})
      .Add<Counter>();
}

void AddContinueButtons(Node panel, Ref<AnimationManager> hub, Ref<menupregameover> offer) {
  // Both buttons fill this one box, so they cover each other if both are visible. The paid one
  // goes to the hub, the free one to the offer.
  constexpr Vec2 kPlace{0, -165}, kSize{500, 120};
  kit::PriceButton(
      panel, "Buy5Balls",
      {.at = kPlace, .size = kSize, .label = Phrase("PLAY ON"), .price = menupregameover::kPrice})
      .OnPress(hub, &AnimationManager::Play);
  const Node free =
      kit::Button(panel, "FreePlayOn",
                  {.at = kPlace, .size = kSize, .label = Phrase("PLAY ON FOR FREE"), .font = 38})
          .OnPress(offer, &menupregameover::FreePlayOn);
  // Hangs over the top left corner: the button reaches to x -250 and y 60, while the badge is
  // centred at (-232, 48) and is 76 wide.
  kit::Picture(free, "VipBadge", "icons/vip", {{-232, 48}, {76, 76}}).Turned(12);
  kit::Label(free, "CountText", {}, {.at = {222, 52}, .size = {90, 46}, .style = kit::kGold, .font = 34});
}

void AddExtraShotsOffer(Node canvas) {
  const auto popup =
      kit::Popup(canvas, "MenuPreGameOver", {.title = Phrase("CONTINUE?"), .size = {600, 860}, .peek = true});
  const auto hub = popup.Add<AnimationManager>();
  const auto offer = popup.Add<menupregameover>();
  const Node panel = popup.panel;
  SetLumoMood(popup, "sad");
  AddStocks(popup);
  // Sent to the back so that it stays behind the picture of the shots.
  kit::Rays(panel, "Rays", {{0, 160}, {360, 360}, kit::kHoney.WithAlpha(0.75f)})->SendToBack();
  kit::Picture(panel, "Shots", "icons/booster-five-balls", {{0, 160}, {200, 200}}).Pulsing();

  kit::Inset(panel, "Inset", {{0, -18}, {500, 124}});
  offer->Targets1 = kit::Label(panel, "Targets1", Phrase("So close! Keep going with extra shots."),
                               {.at = {-112, -18}, .size = {240, 108}, .style = kit::kBody, .font = 26});
  // Scaled to stay within the inset, whose right edge is at x 250. The count ends 130 right of the
  // group's middle, which would be 255 at full size and is 242 at 0.9.
  offer->Targets2 = kit::Group(panel, "Targets2", {.at = {125, -18}}).Scaled(0.9f);
  AddGoalCount(offer->Targets2);
  // Lies over the same inset as the two targets, so it starts hidden. The offer holds all three
  // and can swap them.
  offer->CrownQuit = AddCrownWarning(panel, {{0, -18}, {470, 100}}).Hidden();

  AddContinueButtons(panel, hub, offer);
  AddFreeCoinsButton(popup).OnPress(offer, &menupregameover::Popup);
  AddVideoOffer(panel, "Reward", "icons/coin", -300).OnPress(offer, &menupregameover::ShowRewarded);
  popup.CloseButton().OnPress(hub, &AnimationManager::CloseMenu);
}

/// Swells in the middle of the screen and dives into the launcher. It has to end before play resumes.
class ShotsFlight final : public Behaviour {
 public:
  // Both fields must be set before the object is first shown, because showing it starts the flight
  // that uses them.
  Node label;
  Action onEnd;

 private:
  void OnEnable() override { Run(Fly()); }

  Task Fly() {
    constexpr Vec2 kLauncher{0, -390};
    // Undoes the last flight, which left the picture down at the launcher.
    label->SetLocalPosition({});
    co_await Animate(0.4f, Ease::kOutBack, [this](float t) { label->SetLocalScale(t); });
    // Starts only when the swelling has finished, so the whole flight takes about 0.8 s before
    // onEnd is called. The picture is still at 0.3 of its size then.
    co_await Animate(0.4f, Ease::kInBack, [this, kLauncher](float t) {
      label->SetLocalPosition(kLauncher * t);
      label->SetLocalScale(Lerp(1.f, 0.3f, t));
    });
    PlaySound(sfx::extraBall);
    onEnd();
  }
};

void AddExtraShotsLabel(Node canvas) {
  // Until the shots have arrived, nothing can pause or leave the level.
  const Node root = kit::Screen(canvas, "Text5").Hidden().Blocking();
  root->SetSorting({sorting::kFlyIn});
  root->Add<EscapeBlock>();
  // The root is already hidden, so the flight cannot begin before its label and callback are
  // filled in below.
  const auto flight = root->Add<ShotsFlight>();
  flight->label = kit::Picture(root, "Shots", "icons/extra-shots", {.size = {190, 190}});
  flight->onEnd = {root->Add<AnimationManager>(), &AnimationManager::Text5Anim};
}

void AddGameOverScreen(Node canvas) {
  const auto popup = kit::Popup(
      canvas, "MenuGameOver",
      {.size = {600, 800}, .ribbon = kit::kBlue, .peek = true, .titled = true, .titleName = "Level"});
  const auto hub = popup.Add<AnimationManager>();
  const Node panel = popup.panel;
  // The popup is given a title node named "Level" but no text; the Counter on it is there to
  // supply that.
  popup.title->Self()->Add<Counter>();
  SetLumoMood(popup, "sad");
  // Passing an action gives the lives counter a plus button action, here the way to the life shop,
  // and the wider 280 layout.
  AddStocks(popup, {hub, &AnimationManager::BuyLifeShop});
  AddBreakingHeart(panel, "Heart", {0, 140});
  const Node chick = BuildChick(panel);
  chick->SetLocalPosition({-190, 120});
  chick->SetLocalScale(1.4f);
  chick->Add<GameOverChick>();
  // CoinPackPanel keeps the button besides its press action, so that it can act on the button
  // itself.
  popup.Add<CoinPackPanel>()->removeAdsButton =
      kit::PictureButton(panel, "NoAds", "icons/no-ads", {{195, 150}, {92, 92}})
          .OnPress(hub, &AnimationManager::TiredOpen);
  kit::Label(panel, "LevelFailed", Phrase("LEVEL FAILED"),
             {.at = {0, 15}, .size = {490, 64}, .style = kit::Outlined(kit::kRed), .font = 48});
  AddGoalCount(kit::Inset(panel, "Goal", {{0, -100}, {340, 116}}));
  kit::Button(panel, "TryAgain", {.at = {58, -258}, .size = {370, 120}, .label = Phrase("TRY AGAIN")})
      .OnPress(hub, &AnimationManager::Play);
  // The map button and the closing cross share one handler, so leaving either way has the same
  // effect.
  kit::RoundButton(panel, "Map", {.at = {-195, -258}, .size = 100, .icon = "icons/glyph-map"})
      .OnPress(hub, &AnimationManager::CloseMenuGameOver);
  popup.CloseButton().OnPress(hub, &AnimationManager::CloseMenuGameOver);
}

}  // namespace

void AddLoseScreens(Node canvas) {
  // The banner has no popup handle, so its Lumo is built by AddBannerLumo instead of being looked
  // up as SetLumoMood does.
  AddBannerLumo(kit::Banner(canvas, "OutOfMoves", {.y = 40, .label = Phrase("OUT OF SHOTS!"), .dims = true}),
                "sad");
  AddExtraShotsOffer(canvas);
  AddExtraShotsLabel(canvas);
  AddGameOverScreen(canvas);
}

}  // namespace glimtor
