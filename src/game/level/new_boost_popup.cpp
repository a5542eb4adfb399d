/*
 * Looks up the level about to be opened in a small table, fills the panel from the row that
 * matches, and on closing queues the complete screen.
 */
#include "game/level/new_boost_popup.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/common/keys.h"
#include "game/common/sounds.h"
#include "game/ui/windows_manager.h"

namespace glimtor {
namespace {

struct Unlock {
  int level;
  std::string_view icon;
  std::string_view arrow;
  Phrase name;
  Phrase description;
};
constexpr Unlock kUnlocks[]{
    {4, "icons/booster-color-ball", "Image/Arrow4", Phrase("COLOUR BOMB"),
     Phrase("Three free colour bombs wait here in the next level.")},
    {14, "icons/booster-fire-ball", "Image/Arrow14", Phrase("LAVA BALL"),
     Phrase("Three free lava balls wait here in the next level.")},
};

}  // namespace

void NewBoostPopup::OnEnable() {
  PlaySound(sfx::magic2);
  for (const Unlock& unlock : kUnlocks) {
    const bool isDue = unlock.level == Prefs().GetInt(key::kOpenLevel);
    // Set for each row, so that an arrow left from an earlier showing goes out: for level 14,
    // Arrow4 is hidden and Arrow14 shown. Without a matching row the icon and texts stay as they
    // were.
    Self()->Child(unlock.arrow)->SetActive(isDue);
    if (!isDue) continue;
    icon->SetSprite(unlock.icon);
    boostname->SetText(unlock.name);
    description->SetText(unlock.description);
  }
}

void NewBoostPopup::Ok() {
  PlaySound(sfx::button);
  ClosePopup(Self());
  QueuePopup("MenuComplete", WaitTurn);
}

}  // namespace glimtor
