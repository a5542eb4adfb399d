// The items of an opened chest, and the lucky wheel's prize.

#include <algorithm>
#include <array>

#include "game/common/flight.h"
#include "game/common/gift.h"
#include "game/common/sounds.h"
#include "game/flyin/in_out_manager.h"
#include "game/flyin/labels.h"

namespace glimtor {
namespace {

constexpr float kLidSeconds = 1;
constexpr float kPause = 0.1f;
constexpr float kScaleInChest = 0.2f;

/// In world units from `chestBar`.
struct Row {
  float first;
  float step;
};
/// By the number of items.
constexpr std::array<Row, 5> kRows{{{0, 0}, {0, 0}, {-1, 2}, {-1.5f, 1.5f}, {-2, 1.5f}}};

struct Item {
  Node icon;
  std::string_view labelPath;
  std::string label;
};

}  // namespace

Task InOutManager::ChestOpen(int star, int life, int fireball, int colorball) {
  std::vector<Item> items;
  // An amount of zero adds no item, so the row is laid out for the items that really come.
  if (star > 0) items.push_back({chestStar, "Text", PlusLabel(star)});
  if (life > 0) items.push_back({chestLife, "etiket/Text", GiftCodeLabel(life).value_or("")});
  if (fireball > 0) items.push_back({chestFireball, "Text", PlusLabel(fireball)});
  if (colorball > 0) items.push_back({chestColorball, "Text", PlusLabel(colorball)});
  // At most four items are pushed, which keeps the index within the five rows. Three items give a
  // first of -1.5 and a step of 1.5, so they land at -1.5, 0 and 1.5.
  const Row row = kRows[items.size()];

  co_await Seconds{kLidSeconds};
  for (float x = row.first; const Item& item : items) {
    WriteLabel(item.icon, item.labelPath, item.label);
    // Place and scale are set before the icon is shown, so that it first appears small and at the
    // chest.
    item.icon->SetPosition(chest->Position());
    item.icon->SetLocalScale(kScaleInChest);
    item.icon->Show();
    PlaySound(sfx::gift);
    // Waiting for the flight here brings the items out one after another.
    co_await Fly(item.icon, {.to = chestBar->Position() + Vec2{x, 0}, .scale = Vec2{1, 1}});
    co_await Seconds{kPause};
    x += row.step;
  }
  co_await Seconds{kPause};
}

Task InOutManager::DailyReward(std::string rewardType, int count) {
  // On this object, so that the mask goes again even when the wheel is closed meanwhile.
  co_await Run(ShowWheelPrize(std::move(rewardType), count));
  co_await Seconds{kPause};
}

Task InOutManager::ShowWheelPrize(std::string rewardType, int count) {
  // The mask stays up for as long as the prize is presented. A type that matches no branch shows
  // no prize, and the mask is hidden again at once.
  dailyMask->Show();
  if (rewardType == "Star") {
    WriteLabel(dailyStar, "Count", PlusLabel(count));
    co_await Present(dailyStar, starBar);
  } else if (rewardType == "UnLimited" || rewardType == "Fireball") {
    // Unlimited life and the fire ball share one icon: "Endless" with the amount for the first,
    // "Icon" with an empty text for the second. Both children are set each time, since the other
    // prize may have been shown before.
    const bool minutes = rewardType == "UnLimited";
    WriteLabel(dailyFireball, "Count", minutes ? PlusLabel(count) : "");
    dailyFireball->Child("Icon")->SetActive(!minutes);
    dailyFireball->Child("Endless")->SetActive(minutes);
    co_await Present(dailyFireball, {});
  } else if (rewardType == "Colorball") {
    co_await Present(dailyColorball, {});
  }
  dailyMask->Hide();
}

}  // namespace glimtor
