/*
 * Lays out a centred row of numbered beads and gives them to `InfoLevel`, along with one larger
 * badge for a failed level. Each place holds a plain number, with a bead over it that carries a
 * tick.
 */
#include "scenes/progress/reward_progress.h"

#include "game/common/saved_game.h"
#include "game/progress/info_level.h"
#include "scenes/kit/basics.h"

namespace glimtor {
namespace {

// `kPitch` exceeds `kBead` by 3, the gap between neighbours.
constexpr float kPitch = 49;
constexpr float kBead = 46;
constexpr float kSecondsBetweenBeads = 0.04f;

}  // namespace

Node AddRewardProgress(Node panel, std::string_view name, Vec2 at) {
  const Node strip = kit::Inset(panel, name, {at, {510, 70}});
  std::vector<Node> beads;
  for (int number = 1; number <= kLevelsPerRewardGame; ++number) {
    // Centres the row on the strip: with ten levels, bead 1 is at (1 - 5.5) * 49 = -220.5 and bead
    // 10 at 220.5.
    const Vec2 place{(number - (kLevelsPerRewardGame + 1) / 2.f) * kPitch, 0};
    kit::Label(strip, fmt::format("Number{}", number), number,
               {.at = place, .size = {kBead, kBead}, .style = kit::kSmall});
    const Node bead = kit::Badge(strip, fmt::format("level{}", number), number, {place, kBead, kit::kBlue})
                          .PoppingIn(number * kSecondsBetweenBeads);
    const Node tick = kit::Picture(bead, "tick", "ui/badge-green", {.size = {kBead, kBead}});
    kit::Picture(tick, "Icon", "icons/glyph-check", {.size = {28, 28}});
    beads.push_back(bead);
  }
  const auto failed = kit::Badge(strip, "failed", {}, {.size = kBead + 8}).Pulsing().Hidden();
  failed.text->Self()->SetName("levelText");

  const auto info = strip->Add<InfoLevel>();
  // Index 0 holds level 1, as the loop pushes beads in ascending order.
  info->levels = beads;
  info->failed = failed;
  return strip;
}

}  // namespace glimtor
