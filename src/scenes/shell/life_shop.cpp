/*
 * Builds the popup that sells lives, the popup that offers a coin for a video, and the hearts that
 * fly to the lives counter. Buttons mostly report to an AnimationManager on their own popup, while
 * LiveRewarded is handed the nodes of the shop that it works on. The hearts report to the canvas's
 * AnimationManager instead, so the canvas must carry one before AddLifeShop runs. They are built
 * hidden, and showing one starts its flight.
 */
#include <algorithm>

#include "engine/animation/tween.h"
#include "game/common/layers.h"
#include "game/level/counter.h"
#include "game/progress/life_counters.h"
#include "game/store/live_rewarded.h"
#include "game/store/rewarded_video.h"
#include "game/ui/animation_manager.h"
#include "scenes/shell/parts.h"
#include "scenes/shell/windows.h"

namespace glimtor {
namespace {

constexpr int kTwoLivesPrice = 12;
constexpr int kRefillPrice = 20;
constexpr int kUnlimitedPrice = 60;

/// Pops up where its object is, and flies into the lives counter.
class HeartFlight final : public Behaviour {
 public:
  // The delay is the wait in seconds between popping up and leaving, so hearts shown together
  // appear together but depart one by one.
  explicit HeartFlight(float delay) : delay_(delay) {}

  Action onLanded;

 private:
  // Runs on every showing, so the same heart can fly again; Fly resets the position and grows the
  // scale from nothing.
  void OnEnable() override { Run(Fly(Self()->Child("Heart"))); }

  Task Fly(Node heart) {
    constexpr Vec2 kCounterFromCorner{60, -60};
    const Vec2 screen = Self()->Parent()->Size();
    // The counter's place relative to this object, whose own position is measured from the middle
    // of its parent. On a 720 by 1280 screen the counter is at (-300, 580), so a heart at (-65,
    // 40) has to travel (-235, 540).
    const Vec2 counter = Vec2{-screen.x, screen.y} / 2 + kCounterFromCorner - Self()->LocalPosition();
    heart->SetLocalPosition({});
    co_await Animate(0.3f, Ease::kOutBack, [heart](float t) { heart->SetLocalScale(t); });
    co_await Seconds{delay_};
    // The InBack curve dips below zero first, so the heart draws back a little before it shoots
    // off.
    co_await Animate(0.5f, Ease::kInBack, [heart, counter](float t) {
      heart->SetLocalPosition(counter * t);
      heart->SetLocalScale(Lerp(1.f, 0.6f, t));
    });
    // Shrunk to nothing before the callback, because the object itself stays active here after it
    // has landed.
    heart->SetLocalScale(0);
    PlaySound(sfx::star);
    onLanded();
  }

  float delay_;
};

Ref<HeartFlight> AddHeart(Node canvas, std::string_view name, std::string_view sprite, Vec2 at, float delay) {
  // Hidden before HeartFlight is added, which leaves time to set onLanded before the first flight.
  const Node root = kit::Group(canvas, name, {.at = at}).Hidden();
  root->SetSorting({sorting::kFlyIn, 1});
  kit::Picture(root, "Heart", sprite, {.size = {130, 130}});
  return root->Add<HeartFlight>(delay);
}

/// A refill flies all five hearts, the small pack the first two, and a video's life the first alone.
void AddHearts(Node canvas) {
  constexpr float kInterval = 0.12f;
  constexpr Vec2 kPlaces[] = {{-65, 40}, {65, 40}, {-130, -70}, {0, -70}, {130, -70}};
  const auto hub = canvas->Get<AnimationManager>();
  std::vector<Ref<HeartFlight>> hearts;
  for (int i = 0; i < 5; ++i) {
    // Waits run from 0.12 s for the first heart to 0.6 s for the fifth. With 0.3 s of popping up
    // and 0.5 s of flight, they land about 0.92 s to 1.4 s after being shown.
    hearts.push_back(
        AddHeart(canvas, fmt::format("HeartIcon{}", i + 1), "icons/heart", kPlaces[i], kInterval * (i + 1)));
  }
  hearts[0]->onLanded = {hub, &AnimationManager::HeartAnim2Life};
  // The second heart flies in the small pack and in a refill alike. If the fifth is active, this
  // is a refill and the fifth heart's own callback ends it; otherwise the second heart is the last
  // one and ends the sequence here.
  hearts[1]->onLanded = [hub, last = Node(hearts[4]->Self())] {
    if (!last->IsActive()) hub->HeartAnim2LifeEnd();
  };
  hearts[3]->onLanded = {hub, &AnimationManager::HeartAnim5Life};
  hearts[4]->onLanded = {hub, &AnimationManager::HeartAnim5LifeEnd};
  AddHeart(canvas, "HeartIconUnlimited", "icons/heart-infinite", {}, kInterval)->onLanded = {
      hub, &AnimationManager::HeartAnimUnlimitedLifeEnd};
}

/// `holder` names the object that the price stands in; it may be empty.
void AddLifeButton(Node panel, std::string_view name, std::string_view holder, Vec2 at, int price,
                   Ref<AnimationManager> hub) {
  // The price is only handed to the button. BuyLife receives the pressed node and no price, so it
  // has to tell the three offers apart by that node.
  const auto button = kit::PriceButton(panel, name, {.at = at, .size = {200, 80}, .price = price});
  // Moves the price text into a new group inside the button, so that it can be found under the
  // holder's name.
  if (!holder.empty()) button.text->Self()->SetParent(kit::Group(button, holder));
  button.OnPress(hub, &AnimationManager::BuyLife, button.node);
}

void AddCard(Node panel, float x, std::string_view icon, Caption caption) {
  const Node card = kit::Inset(panel, "Card", {{x, 52}, {248, 250}});
  kit::Picture(card, "Icon", icon, {{0, 62}, {104, 104}}).Pulsing();
  kit::Label(card, "Text", std::move(caption),
             {.at = {0, -5}, .size = {224, 40}, .style = kit::kBrown, .font = 28});
}

void AddOffers(Node panel, Ref<AnimationManager> hub, Ref<LiveRewarded> layout) {
  // The two cards stand side by side at x -130 and 130, each with its buy button added after it at
  // the same x.
  AddCard(panel, -130, "icons/heart", Phrase("2 LIVES"));
  AddLifeButton(panel, "BuyLife", "star-price", {-130, -18}, kTwoLivesPrice, hub);
  AddCard(panel, 130, "icons/heart-infinite", Phrase("6 HOURS"));
  AddLifeButton(panel, "BuyLife2", "", {130, -18}, kUnlimitedPrice, hub);

  const Node back =
      kit::Row(panel, "BuyLife_back", {.at = {0, -153}, .size = {508, 130}, .sprite = "ui/row-gold"});
  kit::Picture(back, "Icon", "shop/lives", {{-185, 2}, {110, 110}});
  kit::Label(back, "Text", Phrase("FULL LIVES"),
             {.at = {-48, 2}, .size = {150, 90}, .style = kit::kBrown, .font = 28, .wraps = true});
  AddLifeButton(panel, "BuyLife1", "star-price2", {130, -153}, kRefillPrice, hub);
  // Looked up by name, so these strings must match the names given to AddLifeButton above, and the
  // buttons must exist by now.
  layout->buyLife = panel->Child("BuyLife");
  layout->BuyLife_back = back;
  layout->buyLife1 = panel->Child("BuyLife1");
}

void AddStatus(Node panel, Ref<LiveRewarded> layout) {
  const Node status = kit::Group(panel, "Status", {.at = {-25, 150}});
  kit::Picture(status, "Heart", "icons/heart", {{-165, 106}, {140, 140}});
  // Starts empty; the Counter added to it is there to supply the number.
  kit::Label(status, "Lifes", {},
             {.at = {-165, 110}, .size = {80, 80}, .style = kit::Outlined(kit::kRed), .font = 60})
      .Add<Counter>();
  layout->Next = kit::Label(status, "Next", Phrase("NEXT LIFE IN"),
                            {.at = {41, 135}, .size = {250, 36}, .style = kit::kSmall, .font = 26});
  layout->NextLife = kit::Label(status, "NextLife", {},
                                {.at = {41, 79}, .size = {250, 70}, .style = kit::kBrown, .font = 56});
  layout->NextLife->Add<LIFESAddCounter>();
}

void AddShop(Node canvas) {
  // Taller than most and set lower, so that the friends' button below the offers has room to sit inside
  // the frame while the top stays clear of the stocks.
  const auto popup = kit::Popup(canvas, "LiveShop", {.title = Phrase("MORE LIVES"), .size = {600, 1080}});
  popup.panel->SetLocalPosition({0, -40});
  const auto hub = popup.Add<AnimationManager>();
  const auto layout = popup.Add<LiveRewarded>();
  layout->panel = popup.panel;
  AddStocks(popup);
  AddStatus(popup.panel, layout);
  AddOffers(popup.panel, hub, layout);
  // Decided once, while the scene is being built: a shop built outside the maps has no such button
  // at all.
  if (OnAnyMap()) AddFreeCoinsButton(popup).OnPress(hub, &AnimationManager::RewardedVideo);
  // Has the same centre as the refill row, y -153, and nearly its width (500 against 508), so the
  // two cover each other if both are visible. LiveRewarded holds both.
  layout->videoObject = AddVideoOffer(popup.panel, "Video", "icons/heart", -153)
                            .Clicks()
                            .OnPress(layout, &LiveRewarded::ShowRewarded);
  layout->tip =
      AddSentence(popup.panel, "Tip", Phrase("Lives come back by themselves, one every 15 minutes."), -323);
  popup.CloseButton().OnPress(hub, &AnimationManager::CloseMenu);
}

void AddFreeCoins(Node canvas) {
  const auto popup =
      kit::Popup(canvas, "LiveReward",
                 {.title = Phrase("FREE COINS"), .size = {600, 700}, .ribbon = kit::kOrange, .peek = true});
  AddStocks(popup);
  // Sent behind the panel's other children, so that the rays do not cover the coins.
  kit::Rays(popup.panel, "Rays", {{0, 70}, {340, 340}, kit::kHoney.WithAlpha(0.75f)})->SendToBack();
  kit::Picture(popup.panel, "Coins", "shop/free-coins", {{0, 75}, {190, 190}}).Pulsing();
  AddSentence(popup.panel, "Note", Phrase("Watch a short video to get a coin."), -80);
  AddVideoOffer(popup.panel, "Video", "icons/coin", -210).OnPress([] {
    PlaySound(sfx::button);
    // A false result means that no video was started, and the player is told so instead of getting
    // a dead button.
    if (!ShowRewardedVideo(Award::kShopCoin)) ExplainMissingVideo();
  });
  popup.CloseButton().OnPress(popup.Add<AnimationManager>(), &AnimationManager::CloseMenu);
}

}  // namespace

void AddLifeShop(Node canvas) {
  AddFreeCoins(canvas);
  AddShop(canvas);
  AddHearts(canvas);
}

}  // namespace glimtor
