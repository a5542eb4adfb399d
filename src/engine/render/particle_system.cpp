/*
 * Works out afresh in each draw where every living particle is, from the seed and start time that
 * Play sets. Draw finds which numbers can still be alive, and DrawParticle derives each one's look
 * from its number and its age. For systems that leave a trail, OnMoved records where the object
 * was, and PositionAt looks up the place at a particle's birth.
 */
#include "engine/render/particle_system.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

/// An object that left no footprint for this long stood still, and then moved off.
constexpr double kLongestStride = 0.05;

float Within(Generator& chance, Spread spread) { return chance.Between(spread.least, spread.most); }

/// In reference pixels from the place of birth, y up.
struct Motion {
  Vec2 offset;
  Vec2 velocity;
};

// Under drag the velocity nears gravity / drag, and the difference from it decays exponentially:
// gravity -100 and drag 2 settle at -50. No drag needs its own formula, as it would divide by
// zero.
Motion Flown(const ParticleLook& look, Vec2 launch, float age) {
  if (look.drag <= 0) return {launch * age + look.gravity * (age * age / 2), launch + look.gravity * age};
  const Vec2 terminal = look.gravity / look.drag;
  const float left = std::exp(-look.drag * age);
  return {terminal * age + (launch - terminal) * ((1 - left) / look.drag),
          terminal + (launch - terminal) * left};
}

Vec2 Birthplace(const ParticleLook& look, Generator& chance) {
  // The root spreads births evenly over the disc: a quarter of its area lies within half the
  // radius.
  const float angle = chance.Between(0.f, 360.f), distance = look.radius * std::sqrt(chance.Fraction());
  return Direction(angle) * distance + look.box * Vec2{chance.Fraction() - .5f, chance.Fraction() - .5f};
}

// The lower ramp wins: with fadeOut at .4, a particle at .8 of its life has opacity .5.
float Opacity(const ParticleLook& look, float progress) {
  const float in = look.fadeIn > 0 ? progress / look.fadeIn : 1;
  const float out = look.fadeOut > 0 ? (1 - progress) / look.fadeOut : 1;
  return std::min({in, out, 1.f});
}

}  // namespace

// The sprites are read from look_, which is declared before them and so is already filled; the
// argument has been moved from.
ParticleSystem::ParticleSystem(ParticleLook look, bool playsOnEnable)
    : look_(std::move(look)),
      sprites_(look_.sprites.begin(), look_.sprites.end()),
      playsOnEnable_(playsOnEnable) {
  blend = look_.blend;
}

void ParticleSystem::OnEnable() {
  if (playsOnEnable_) Play();
}

void ParticleSystem::Play() {
  seed_ = LookRandom().Next();
  started_ = Clock().Now();
  stopped_.reset();
  trail_.clear();
  // Lays the first footprint, which needs started_ to be set and the old trail gone.
  OnMoved();
}

void ParticleSystem::Stop() {
  // A second call must not move the end of emission later.
  if (!stopped_) stopped_ = Clock().Now();
}

void ParticleSystem::OnMoved() {
  if (!look_.leavesTrail || !started_) return;
  const double now = Clock().Now();
  // One footprint per moment keeps the times strictly rising.
  if (!trail_.empty() && trail_.back().time == now) trail_.pop_back();
  // The first footprint goes only once the second is also older than the longest life, as the
  // oldest living birth may lie between them.
  if (trail_.size() > 1 && trail_[1].time < now - look_.life.most) trail_.erase(trail_.begin());
  trail_.push_back({now, Self()->Position()});
}

// Needs a trail that is not empty. With footprints at 1 and 3 seconds, the object counts as
// standing at the first until 2.95, and at 2.975 it is halfway.
Vec2 ParticleSystem::PositionAt(double time) const {
  const auto after = std::ranges::upper_bound(trail_, time, {}, &Footprint::time);
  if (after == trail_.begin()) return after->position;
  const Footprint& before = after[-1];
  if (after == trail_.end()) return before.position;
  const double stride = std::min(after->time - before.time, kLongestStride);
  return Lerp(after->position, before.position, Clamp01((after->time - time) / stride));
}

void ParticleSystem::Draw(const DrawContext& context) const {
  if (!started_ || sprites_.empty() || look_.colors.empty()) return;
  const double first = *started_ + look_.delay, now = Clock().Now();
  const double emitted = std::min(now, stopped_.value_or(now)) - first;
  if (emitted < 0) return;

  if (now - first < look_.life.most) {
    for (int i = 0; i < look_.burst; ++i) DrawParticle(context, i, first);
  }
  if (look_.rate <= 0) return;
  const double last = look_.duration > 0 ? std::min<double>(emitted, look_.duration) : emitted;
  // Skips numbers that are surely dead: at rate 10 and a longest life of .5, two seconds in, the
  // loop runs from 15 to 20. Rounding down may let in a dead one, which DrawParticle drops.
  const auto oldest = static_cast<std::int64_t>(std::max(0., now - first - look_.life.most) * look_.rate);
  for (std::int64_t i = oldest; i <= last * look_.rate; ++i) {
    // Numbers go on after the burst's, so that no two particles share a seed.
    DrawParticle(context, look_.burst + i, first + static_cast<double>(i) / look_.rate);
  }
}

void ParticleSystem::DrawParticle(const DrawContext& context, std::uint64_t number, double birth) const {
  // The order of draws from chance must be the same in every frame, or a living particle would
  // change its look midway.
  Generator chance(Generator(seed_ + number).Next());
  const float age = Clock().Now() - birth, life = Within(chance, look_.life);
  if (age >= life) return;
  const float progress = age / life;

  // The object turns what it emits, but neither scales it nor turns gravity.
  const Vec2 facing = Normalized({context.toScreen.x.x, -context.toScreen.x.y});
  const Affine turn{facing, {-facing.y, facing.x}, {}};
  const Vec2 birthplace = turn.Vector(Birthplace(look_, chance));
  const Vec2 heading = turn.Vector(Direction(Within(chance, look_.direction)));
  const Motion motion = Flown(look_, heading * Within(chance, look_.speed), age);
  Vec2 offset = birthplace + motion.offset;
  // The origin on the screen is where the object is now, so the way it has gone since the birth is
  // taken back.
  if (!trail_.empty()) offset += (PositionAt(birth) - trail_.back().position) * kPixelsPerUnit;

  float angle = Within(chance, look_.rotation);
  angle += Within(chance, look_.spin) * age;
  // A particle at rest has no direction of travel and keeps that of its launch.
  if (look_.facesTravel) angle += AngleOf(motion.velocity == Vec2{} ? heading : motion.velocity);
  const float eased = 1 - (1 - progress) * (1 - progress);
  const float density = context.pixelsPerUnit / kPixelsPerUnit;
  const Vec2 across =
      Direction(-angle) * (Within(chance, look_.scale) * Lerp(1.f, look_.endScale, eased) * density);
  const Affine place{
      across, {-across.y, across.x}, context.toScreen.origin + offset * Vec2{density, -density}};

  const Color own = chance.Pick(look_.colors) * kWhite.WithAlpha(Opacity(look_, progress));
  const Sprite& sprite = sprites_[chance.Below(static_cast<int>(sprites_.size()))];
  context.painter.Draw(sprite, place, Tint::Of(own * context.color, blend));
}

}  // namespace engine
