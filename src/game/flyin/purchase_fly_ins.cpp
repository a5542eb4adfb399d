// How purchases and the subscription's gifts are split into bags.

#include <algorithm>
#include <array>

#include "game/common/keys.h"
#include "game/flyin/in_out_manager_new.h"
#include "game/flyin/owed_rewards.h"
#include "game/flyin/screen_centre.h"
#include "game/online/fire_events.h"
#include "game/ui/windows_manager.h"

namespace glimtor {
namespace {

constexpr float kOpeningPause = 0.5f;
/// A portion reaches the middle of the screen in 0.5 s and rests there 0.5 s: the next one comes as it
/// leaves, so that the two are never drawn over each other.
constexpr float kPortionGap = 1.0f;
constexpr int kMinutesPerHour = 60;
constexpr float kGiftScale = 200;

/// How the coins of a product stream in.
struct Stream {
  std::string_view name;
  int portions;
  /// Sold in a window of its own, not in the coin shop.
  bool isOffer = false;
  // Applies to the first portion alone; the later ones start from the bag's own place.
  bool firstFromBanner = false;
};

constexpr auto kPacks = std::to_array<Stream>(
    {{"Small", 1}, {"Medium", 2}, {"Large", 3}, {"XL", 4}, {"XXL", 4}, {"Extra", 4}, {"Super", 4}});
constexpr auto kBundles = std::to_array<Stream>({{"tiny", 1},
                                                 {"standard", 2},
                                                 {"big", 3},
                                                 {"huge", 4},
                                                 {"mega", 4},
                                                 {"starter", 1, true},
                                                 {"special", 2, true, true},
                                                 {"best", 2, true},
                                                 {"exclusive", 4, true}});

// The result points into a table that lives as long as the program, so it may be kept across
// waits. An unknown name gives null, which callers take as a product without a flight.
const Stream* StreamOf(const auto& table, std::string_view name) {
  const auto row = std::ranges::find(table, name, &Stream::name);
  return row == table.end() ? nullptr : &*row;
}

Goods GoodsIn(const RewardBag& bag) {
  return {.coins = bag.gem,
          .unlimitedSeconds = bag.unlimitedLife * 60,
          .colorBalls = bag.hand,
          .fireBalls = bag.bomb};
}

void ReportCoins(int coins) {
  FireEvents::AnalyticsEarnGems("Source_Inapp", Prefs().GetInt(key::kOpenLevel), coins);
}

Node LastShownChild(Node parent) {
  Node last;
  if (!parent) return last;
  // Goes through all the children, because a later shown one replaces an earlier one. With no
  // parent or no shown child the result is an empty Node.
  for (const Node child : parent->Children()) {
    if (child->IsShown()) last = child;
  }
  return last;
}

/// What was bought may no longer be on the screen, as when the store answers late.
Vec2 PlaceOf(Node object) { return object && object->IsShown() ? object->Position() : ScreenCentre(); }

Vec2 PlaceInShop(const std::string& path) {
  const Node shop = LastShownChild(FindInCanvas("GemsShop/Image/Shops"));
  return PlaceOf(shop ? shop->FindChild(path) : Node{});
}

Vec2 BannerPlace() {
  Node banner = FindInCanvas("GemsShop/Banners");
  // Steps down to the first child at most twice, and stops sooner at a node that has no children.
  for (int depth = 0; depth < 2 && banner && !banner->Children().empty(); ++depth)
    banner = banner->Children().front();
  return PlaceOf(banner);
}

RewardBag SubscriptionBag() {
  return {.startingPos = ScreenCentre(),
          .unlimitedLife = kMinutesPerHour,
          .finalScale = kGiftScale,
          .topBarActive = true};
}

}  // namespace

// Counts a purchase as running for as long as the object lives. Held as a local of a coroutine, it
// counts down again both when the coroutine ends and when it is destroyed halfway.
class InOutManagerNew::PurchaseHold {
 public:
  explicit PurchaseHold(InOutManagerNew& manager) : manager_(&manager) { ++manager.purchases_; }
  // A copy would count down a second time for a single count up.
  PurchaseHold(const PurchaseHold&) = delete;
  PurchaseHold& operator=(const PurchaseHold&) = delete;
  ~PurchaseHold() {
    if (manager_) --manager_->purchases_;
  }

 private:
  Ref<InOutManagerNew> manager_;
};

/// The last portion takes the rest of the coins, and is followed by all else that the bag holds.
Task InOutManagerNew::FlyPortions(RewardBag bag, int portions, Vec2 firstStart) {
  // Integer division, with the rest left to the last portion: 100 coins in 3 portions fly as 33,
  // 33 and 34. The tables hold no portion count below 1, so this never divides by zero.
  const int share = bag.gem / portions;
  for (int i = 0; i < portions - 1; ++i) {
    // Started without waiting for it, so the portions overlap in time and the gap below sets their
    // rhythm. Only the last portion is awaited, and it carries whatever the early ones left out.
    Run(MainInoutFunction(
        {.startingPos = i == 0 ? firstStart : bag.startingPos, .gem = share, .shopName = bag.shopName}));
    bag.gem -= share;
    co_await Seconds{kPortionGap};
  }
  co_await MainInoutFunction(bag);
}

Task InOutManagerNew::ShopInout(int gem, int unlimitedLife, std::string shopName) {
  const PurchaseHold hold(*this);
  // The product states hours and the bag takes minutes: 2 gives 120 here and 7200 seconds on the
  // record.
  const int minutes = unlimitedLife * kMinutesPerHour;
  const Goods goods = GoodsIn({.gem = gem, .unlimitedLife = minutes});
  // Owed before the first wait, so that the goods are already on the record if the scene goes away
  // during the pause or the flight.
  Owe(goods);
  co_await Seconds{kOpeningPause};
  ReportCoins(gem);
  if (const Stream* stream = StreamOf(kPacks, shopName)) {
    // Looked up after the pause, from the shop as it is then. PlaceOf falls back to the middle of
    // the screen if the star can't be found or isn't shown.
    const RewardBag coins{.startingPos = PlaceInShop(shopName + "/star"), .gem = gem, .shopName = shopName};
    co_await FlyPortions(coins, stream->portions, coins.startingPos);
    // The heart is looked up only after the coins have flown, since the shop may have changed
    // during those seconds.
    const RewardBag time{
        .startingPos = PlaceInShop(shopName + "/heart"), .unlimitedLife = minutes, .shopName = shopName};
    co_await MainInoutFunction(time);
  } else {
    // A name that isn't in the table has no flight, so its goods are paid from the record at once.
    PayOwed(goods);
  }
  UnqueuePopup("GemsShop");
}

Task InOutManagerNew::BannerInout(int gem, int unlimitedLife, int hand, int bomb, std::string shopName) {
  const PurchaseHold hold(*this);
  RewardBag bag{.gem = gem, .unlimitedLife = unlimitedLife * kMinutesPerHour, .hand = hand, .bomb = bomb};
  // The whole bag is recorded before FlyPortions starts to take coins out of its own copy.
  Owe(GoodsIn(bag));
  ReportCoins(gem);
  co_await Seconds{kOpeningPause};
  const Stream* stream = StreamOf(kBundles, shopName);
  if (stream) {
    bag.startingPos = stream->isOffer ? ScreenCentre() : BannerPlace();
    if (!stream->isOffer) bag.shopName = shopName;
    co_await FlyPortions(bag, stream->portions, stream->firstFromBanner ? BannerPlace() : bag.startingPos);
  } else {
    PayOwed(GoodsIn(bag));
  }
  // An offer has a window of its own, so the coin shop's entry is left alone. An unknown name
  // counts as bought in the coin shop.
  if (!stream || !stream->isOffer) UnqueuePopup("GemsShop");
}

Task InOutManagerNew::SubscritionGift() {
  const PurchaseHold hold(*this);
  RewardBag bag = SubscriptionBag();
  bag.gem = 50;
  bag.hand = bag.bomb = 3;
  Owe(GoodsIn(bag));
  co_await MainInoutFunction(bag);
}

Task InOutManagerNew::SubscripitionDailyLifeGift() {
  // The flag and the debt are written together before the flight starts, so the gift is on the
  // record once the day counts as served.
  Prefs().SetInt(key::kIsGotDailyFreeLife, 1);
  Owe(GoodsIn(SubscriptionBag()));
  // Not awaited and without a PurchaseHold: this task ends at once while the bag is still flying.
  Run(MainInoutFunction(SubscriptionBag()));
  // Makes the function a coroutine; without it the body would return no Task.
  co_return;
}

}  // namespace glimtor
