// The arrival on the map after a win.

#include <algorithm>
#include <array>

#include "game/common/flight.h"
#include "game/common/saved_game.h"
#include "game/common/sounds.h"
#include "game/flyin/in_out_manager.h"
#include "game/flyin/screen_centre.h"
#include "game/progress/levels_map.h"
#include "game/progress/map_level.h"
#include "game/rewards/level_chest_manager.h"
#include "game/rewards/star_box_manager.h"

namespace glimtor {
namespace {

constexpr float kHopSeconds = 0.2f;
constexpr float kRowSeconds = 1;
constexpr float kBend = 0.7f;
constexpr float kSmallScale = 0.5f;
/// From the middle of the row to its first star, in world units, by the number of stars.
constexpr std::array<float, kMostStars + 1> kHalfRow{0, 0, 0.5f, 0.75f};

float PlaceInRow(int index, int count) {
  // One star needs no spread, and count - 1 would be a division by zero. The upper bound keeps the
  // index inside kHalfRow. Three stars stand at -0.75, 0 and 0.75.
  if (count < 2 || count > kMostStars) return 0;
  return Lerp(-kHalfRow[count], kHalfRow[count], static_cast<float>(index) / static_cast<float>(count - 1));
}

}  // namespace

void InOutManager::starBoxAnim(int n, int starcount) {
  // Does nothing when the map has no such level.
  if (const Ref<MapLevel> level = LevelsMap::GetLevel(n)) Run(starBoxFly(level->Self(), starcount));
}

Task InOutManager::starBoxFly(Node item, int starcount) {
  std::vector<Node> stars;
  for (int i = 0; i < std::min(starcount, kMostStars); ++i) {
    stars.push_back(Instantiate("Prefabs/inoutstar2", {.position = item->Position(), .parent = Self()}));
    stars.back()->SetLocalScale(kSmallScale);
    // Read anew for each star, because the camera may move while the row builds up.
    const Vec2 place = ScreenCentre() + Vec2{PlaceInRow(i, starcount), 0};
    co_await Fly(stars.back(), {.to = place, .seconds = kHopSeconds, .scale = Vec2{1, 1}});
  }
  co_await Seconds{kRowSeconds};

  const Ref<StarBoxManager> bank = StarBoxManager::instance;
  for (const Node star : stars) {
    // Awaited one by one, so that the sound, the glitter and the count below fall on the landing
    // of that star.
    co_await Fly(
        star,
        {.target = starBox, .seconds = kHopSeconds, .across = kBend, .rotation = -144, .destroys = true});
    PlaySound(sfx::star);
    Instantiate("Prefabs/Glitter", {.position = starBox->Position(), .parent = Self()});
    *StarBoxManager::lastEarnedStars -= 1;
    // After the count has gone down by one, so that the button is updated with the new number.
    bank->updateButton();
  }
  // The hints and the play menu wait until the last star is in. With no stars both loops are
  // skipped, and this still runs after the pause.
  LevelChestManager::instance->ShowHint();
  bank->ShowHints();
  bank->OpenMenuPlay();
}

}  // namespace glimtor
