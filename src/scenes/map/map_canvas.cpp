/*
 * Builds the fixed frame of a map's canvas and keeps its side buttons in order. AddMapFrame must
 * run before PutInColumn, which finds the column by name under the button's parent and registers
 * the button there. From then on SideColumn lays out the shown buttons in LateUpdate, so hiding
 * one closes its gap without further calls.
 */
#include "scenes/map/map_canvas.h"

#include <algorithm>

#include "game/ui/animation_manager.h"
#include "game/ui/menu_settings.h"
#include "scenes/kit/basics.h"
#include "scenes/kit/buttons.h"
#include "scenes/progress/counters.h"

namespace glimtor {
namespace {

constexpr float kBarHeight = 112;
constexpr float kBarMiddle = -50;

/// Stacks the shown buttons of one side, and starts another column before they would reach the path.
class SideColumn final : public Behaviour {
 public:
  explicit SideColumn(Side side) : outwards_(side == Side::kLeft ? -1 : 1) {}

  void Add(Node button, int rank) {
    // Keeps the entries sorted; buttons of equal rank stay in the order in which they were added.
    entries_.insert(std::ranges::upper_bound(entries_, rank, {}, &Entry::rank), {button, rank});
  }

 private:
  struct Entry {
    Node button;
    int rank;
  };

  static constexpr Vec2 kFromCorner{68, 184};
  static constexpr Vec2 kPitch{124, 140};

  void Start() override { LateUpdate(); }

  void LateUpdate() override {
    const Vec2 first = Self()->Parent()->Size() / 2 - kFromCorner;
    // A canvas of 720 by 1280 gives first = (292, 456) and 1 + 3 = 4 rows, at 456, 316, 176 and
    // 36. A fifth button starts a column 124 nearer the middle, at 168.
    const int rows = 1 + static_cast<int>(first.y / kPitch.y);
    int slot = 0;
    for (const Entry& entry : entries_) {
      if (!entry.button->IsActive()) continue;
      const Vec2 place{outwards_ * (first.x - kPitch.x * (slot / rows)), first.y - kPitch.y * (slot % rows)};
      if (entry.button->LocalPosition() != place) entry.button->SetLocalPosition(place);
      ++slot;
    }
  }

  float outwards_;
  std::vector<Entry> entries_;
};

constexpr std::string_view ColumnName(Side side) {
  return side == Side::kLeft ? "LeftColumn" : "RightColumn";
}

}  // namespace

void AddMapFrame(Node canvas) {
  // Both plus buttons call this, so the canvas needs its AnimationManager beforehand.
  const auto hub = canvas->Get<AnimationManager>();
  kit::Picture(canvas, "TopBar", "ui/bar", {.at = {0, 12 - kBarHeight / 2}, .size = {720, kBarHeight + 24}})
      .Pin(kTop)
      .FullWidth(-40)
      .Blocking();
  AddLivesCounter(
      canvas,
      {.at = {-206, kBarMiddle}, .pin = kTop, .onPlus = {hub, &AnimationManager::BuyLifeShop_button}});
  AddCoinsCounter(
      canvas,
      {.at = {92, kBarMiddle}, .pin = kTop, .width = 290, .onPlus = {hub, &AnimationManager::BuyGems}});
  kit::PictureButton(canvas, "Settings", "ui/settings", {.at = {-54, kBarMiddle}, .size = {84, 84}})
      .Pin(kTopRight)
      .OnPress(&MenuSettings::Settings);
  for (const Side side : {Side::kLeft, Side::kRight})
    canvas->AddChild(ColumnName(side))->Add<SideColumn>(side);
}

void PutInColumn(Node button, Side side, int rank) {
  button->Parent()->Child(ColumnName(side))->Get<SideColumn>()->Add(button, rank);
}

}  // namespace glimtor
