/*
 * Shows the aim along the three waypoints with dots, a faint line and a mark on the cell that the
 * ball would take. GeneratePoints fills the two pools, one for each stretch, and has to run before
 * GeneratePositionsPoints can lay a dot. Laying reuses the pooled dots and hides those it does not
 * need; HidePoints hides them all but keeps them for the next aim.
 */
#include <span>

#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/field/ball.h"
#include "game/field/color_ball_script.h"
#include "game/field/creator_ball.h"
#include "game/field/draw_line.h"
#include "game/field/grid.h"
#include "game/field/line_point.h"
#include "game/level/boost_variables.h"
#include "game/level/mainscript.h"

namespace glimtor {
namespace {

constexpr int kFirstStretchDots = 30;
constexpr int kSecondStretchDots = 20;
constexpr int kDotsAfterRebound = 3;
constexpr float kLineOpacity = 0.16f;

struct DotLook {
  std::string_view sprite;
  Color color;
};

/// The plain colours by their codes, with the colour ball first and the fire ball last.
constexpr DotLook kDotLooks[] = {
    {"field/aim-dot-rainbow", kWhite},
    {"field/aim-dot-blue", Color::Hex(0x8AD4FF)},
    {"field/aim-dot-green", Color::Hex(0xA8F080)},
    {"field/aim-dot-red", Color::Hex(0xFF98A0)},
    {"field/aim-dot-violet", Color::Hex(0xDCA8FF)},
    {"field/aim-dot-yellow", Color::Hex(0xFFE880)},
    {"field/aim-dot-fire", Color::Hex(0xFFA840)},
};

// A plain colour's code is the index of its row, so the table has to keep the order of the codes.
// The fire ball is tested first and so wins over the ball's colour.
std::size_t LookOf(const ball& loaded) {
  if (loaded.fireBall) return std::size(kDotLooks) - 1;
  const BallColor color = loaded.Self()->Get<ColorBallScript>()->mainColor;
  return IsPlainColor(color) && !loaded.colorBall ? static_cast<std::size_t>(color) : 0;
}

/// Each dot needs a next place to creep to, so the last of the `places` shows none. Returns that place.
Vec2 LayStretch(std::span<const Ref<LinePoint>> dots, int places, Vec2 from, Vec2 to,
                std::string_view sprite) {
  const Vec2 step = Normalized(to - from) * DrawLine::kDotSpacing;
  // A stretch of 1.7 units has 4 places (1.7 / 0.5, rounded up), so 3 dots start at 0, 0.5 and 1,
  // and 1.5 is returned. Equal ends give 0 places: no dot shows and the start comes back.
  const int fitting = static_cast<int>(std::ceil(Distance(from, to) / DrawLine::kDotSpacing));
  for (int i = 0; const Ref<LinePoint>& dot : dots) {
    if (++i < std::min(places, fitting)) {
      dot->Lay(from, from + step, sprite);
      from += step;
    } else {
      dot->Self()->Hide();
    }
  }
  return from;
}

}  // namespace

void DrawLine::GeneratePoints() {
  const auto make = [this] { return Instantiate("pointer", {.parent = Self()})->Get<LinePoint>(); };
  std::generate_n(std::back_inserter(pointers), kFirstStretchDots, make);
  std::generate_n(std::back_inserter(pointers2), kSecondStretchDots, make);
}

int DrawLine::GetAimPoints() const {
  // These are places, so LayStretch shows at most 18 dots with the booster and 2 without.
  return BoostVariables::AimBoost ? kSecondStretchDots - 1 : kDotsAfterRebound;
}

void DrawLine::GeneratePositionsPoints() {
  // While the catapult is empty the last look stays, so the dots keep their colour between two
  // balls.
  if (const Node loaded = mainscript::Instance->boxCatapult->busy) dotLook_ = LookOf(*loaded->Get<ball>());
  const auto& [sprite, color] = kDotLooks[dotLook_];
  LayStretch(pointers, kFirstStretchDots, waypoints[0], waypoints[1], sprite);
  const Vec2 end = LayStretch(pointers2, GetAimPoints(), waypoints[1], waypoints[2], sprite);
  // Relative to the first waypoint. The last point is where the dots stop, not waypoints[2].
  line->points = {{}, waypoints[1] - waypoints[0], end - waypoints[0]};
  line->color = color.WithAlpha(kLineOpacity);
  MarkLanding(color);
}

// Past a rebound the mark would give away what the aim booster is for.
void DrawLine::MarkLanding(Color color) {
  const Node loaded = mainscript::Instance->boxCatapult->busy;
  const bool lands = loaded && !loaded->Get<ball>()->fireBall;
  // Two equal last waypoints mean that no stretch follows a rebound.
  const bool isInSight = waypoints[2] == waypoints[1] || BoostVariables::AimBoost;
  const std::optional<hex::Cell> cell = lands && isInSight ? CellAimedAt() : std::nullopt;
  landingMark->SetActive(cell.has_value());
  if (!cell) return;
  landingMark->SetPosition(creatorBall::Instance->PlaceOf(*cell));
  landingMark->Get<SpriteRenderer>()->color = color;
}

void DrawLine::HidePoints() {
  for (const auto* dots : {&pointers, &pointers2}) {
    for (const Ref<LinePoint>& dot : *dots) dot->Self()->Hide();
  }
  line->points.clear();
  landingMark->Hide();
}

}  // namespace glimtor
