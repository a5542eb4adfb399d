/*
 * Fills the catalogue with builder functions, stored under prefab paths, for booster introductions
 * and bombs. Nothing is built at registration: a stored function fills the root node it is given
 * when it is called. The functions keep references to rows of the two tables here, so those tables
 * have to outlive the catalogue's use of them.
 */
#include "engine/render/sprite_renderer.h"
#include "game/common/layers.h"
#include "game/common/sounds.h"
#include "game/level/smooth_move.h"
#include "scenes/boosters/boosters.h"
#include "scenes/kit/kit.h"

namespace glimtor {
namespace {

struct Introduction {
  std::string_view path;
  std::string_view picture;
  Phrase name;
};
constexpr Introduction kIntroductions[]{
    {"Prefabs/AimBoostTutorial", "icons/booster-aim", Phrase("LUMO'S BINOCULARS")},
    {"Prefabs/ExtraSwitchTutorial", "icons/booster-third-ball", Phrase("LUMO'S TRILOGY")},
    {"Prefabs/BombBoostTutorial", "balls/bomb-small", Phrase("SMALL BOMB")},
    {"Prefabs/BombBoostTutorial2", "balls/dynamite", Phrase("DYNAMITE")},
    {"Prefabs/BombBoostTutorial3", "balls/bomb-big", Phrase("BIG BOMB")},
    {"Prefabs/DynamiteBoostTutorial", "balls/dynamite", Phrase("DYNAMITE")},
    {"Prefabs/ExtraBallBoostTutorial", "balls/plus-3", Phrase("EXTRA SHOTS")},
};

constexpr std::pair<std::string_view, std::string_view> kBombs[]{{"Prefabs/Bomb", "balls/bomb-small"},
                                                                 {"Prefabs/Bomb2", "balls/dynamite"},
                                                                 {"Prefabs/Bomb3", "balls/bomb-big"}};

/// "Image" is what goes on to fly; at 0.7 of its scale it is about as large as a ball.
void BuildIntroduction(Node root, const Introduction& booster) {
  // The picture of 104 is shown at about 239, well inside the rays of 480 and the glow of 620.
  constexpr float kShownScale = 2.3f;
  // Under every popup and lesson: one opened while it is on show dims it with the rest of the level.
  root->SetSorting({sorting::kPopup, -2});
  kit::Picture(root, "Glow", "ui/glow", {.size = {620, 620}, .color = kit::kNight.WithAlpha(0.8f)})
      .PoppingIn();
  kit::Rays(root, "Rays", {.size = {480, 480}, .color = kit::kHoney}).PoppingIn();
  const Node image = kit::Group(root, "Image").Scaled(kShownScale);
  // The pop and the sway belong to the child, so code that moves or scales the "Image" group does
  // not compete with them.
  kit::Picture(image, "Picture", booster.picture, {.size = {104, 104}}).PoppingIn().Swaying();
  kit::Ribbon(root, "Name", booster.name, {.at = {0, -210}, .width = 620, .style = kit::kBlue})
      .PoppingIn(0.15f);
  PlaySound(sfx::magic);
}

}  // namespace

void AddBoosterTemplates(Catalogue& catalogue) {
  for (const Introduction& booster : kIntroductions)
    catalogue.templates[std::string(booster.path)] = [&booster](Node root) {
      BuildIntroduction(root, booster);
    };
  // This table is static as well, so its rows can be captured by reference in the same way.
  for (const auto& bomb : kBombs) {
    catalogue.templates[std::string(bomb.first)] = [&bomb](Node root) {
      root->Add<SpriteRenderer>(bomb.second);
      kit::Pulse(root);
      const Node flash = root->AddChild("Flash");
      flash->Add<SpriteRenderer>("fx/glow-warm");
      flash->Add<DestroyBombPrefab>();
    };
  }
}

}  // namespace glimtor
