/*
 * Composes particle looks, beams and sounds into the game's effects. AddEffectTemplates registers
 * functions by name that fill the node they are given. One-shot effects hand their looks and sound
 * to PlayOnce, while the fire ball and colour ball effects use Emit and start their sound
 * themselves. Large blasts share a limit that is kept as a tag on the effect objects, not in a
 * variable. The pop burst, honey splash and confetti stand outside the catalogue and play no sound
 * here.
 */
#include "scenes/effects/effects.h"

#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/common/layers.h"
#include "scenes/effects/sparks.h"

namespace glimtor {
namespace {

using namespace sparks;

constexpr Color kFire = Color::Hex(0xFFB347);
constexpr Color kFrost = Color::Hex(0xBFEFFF);
constexpr Color kHoney = Color::Hex(0xFFD54A);
constexpr Color kTeal = Color::Hex(0x7FF3F0);
constexpr Color kVoid = Color::Hex(0xC98BFF);

/// The sweeps cross the whole field in about a third of a second.
constexpr float kSweepSpeed = 2000;

/// Only a few blasts at a time get their whole look: in a long chain, more smoke and glare would hide the
/// field and slow the frame.
bool ClaimFullBlast(Node effect) {
  constexpr std::string_view kFullBlast = "FullBlast";
  constexpr std::size_t kMostFullBlasts = 2;
  // The count comes before the tag is set, so an effect does not count itself: with one tagged
  // object the claim succeeds, with two it fails. Nothing here removes the tag, so a place stays
  // taken for as long as the tagged object is found. Ask once per effect, since a second call
  // would count its own tag.
  if (AllWithTag(kFullBlast).size() >= kMostFullBlasts) return false;
  effect->SetTag(kFullBlast);
  return true;
}

/// `size` 1 covers a ball's two rings of neighbours.
void Blast(Node effect, float size) {
  // The test also takes the place. Without one, the blast keeps its sound but shrinks to one swell
  // and three embers.
  if (!ClaimFullBlast(effect)) {
    return PlayOnce(
        effect, sfx::dynamiteExplosion,
        {Swell("fx/blast", 0.3f * size, 0.8f * size, 0.22f), Debris({"fx/ember"}, 3, 700 * size)});
  }
  // The product is cut to a whole number before 3 is added: size 0.55 gives 8 pieces, 1 gives 13
  // and 1.25 gives 15.
  const int pieces = static_cast<int>(10 * size) + 3;
  PlayOnce(
      effect, sfx::dynamiteExplosion,
      {Flash("fx/glow-warm", 3 * size, 5 * size, 0.4f), Puffs({"fx/smoke-dark"}, pieces, 700 * size, 1.2f),
       Puffs({"fx/fire-puff"}, pieces, 520 * size, 1.2f),
       Flash("fx/shockwave", 0.2f, 1.5f * size, 0.4f, kFire),
       Swell("fx/blast", 0.4f * size, 1.4f * size, 0.28f),
       Debris({"fx/ember", "fx/fuse-spark"}, pieces, 700 * size)});
}

void RainbowBlast(Node effect) {
  // Draws on the same two places as Blast, so running dynamite blasts can reduce this one to six
  // twinkles.
  if (!ClaimFullBlast(effect)) return PlayOnce(effect, sfx::bubbleExplosion, {Twinkles(6, 600, Rainbow())});
  PlayOnce(
      effect, sfx::bubbleExplosion,
      {Flash("fx/glow", 2, 4, 0.35f), Swell("fx/rainbow-ring", 0.3f, 2.1f, 0.45f),
       Flash("fx/flash", 0.6f, 1.8f, 0.25f),
       Debris({"fx/emblem-blue", "fx/emblem-green", "fx/emblem-red", "fx/emblem-violet", "fx/emblem-yellow"},
              14, 620),
       Twinkles(14, 750, Rainbow())});
}

void Splinters(Node effect, SoundClip sound, int count) {
  // Whole-number division: 4 chips come with 1 puff, 11 with 3, and fewer than 3 with none. More
  // chips also fly faster: the speed is 278 for 4 and 362 for 11.
  PlayOnce(effect, sound,
           {Puffs({"fx/smoke"}, count / 3, 160, 0.6f),
            Debris({"fx/wood-chip-1", "fx/wood-chip-2", "fx/wood-chip-3"}, count, 230 + 12.f * count)});
}

void Shatter(Node effect) {
  PlayOnce(effect, sfx::iceBreak,
           {Flash("fx/flash", 0.3f, 0.9f, 0.2f, kFrost), Puffs({"fx/snowflake"}, 5, 330),
            Debris({"fx/ice-shard-1", "fx/ice-shard-2", "fx/ice-shard-3"}, 9, 380)});
}

void Swallow(Node effect) {
  // The whirl starts at 1.5 and ends at 0.3, and the ring below also shrinks, so the effect closes
  // in where the blasts open out.
  ParticleLook whirl = Swell("fx/vortex", 1.5f, 0.3f, 0.5f);
  whirl.spin = 900;
  PlayOnce(effect, sfx::blackHole,
           {Flash("fx/shockwave", 0.9f, 0.1f, 0.4f, kVoid), whirl, Twinkles(5, 120, {kVoid})});
}

/// One picture that races off, nose first, in a straight line.
ParticleLook Dart(std::string sprite, float direction) {
  // At a speed of 2000 and a life of 0.7 s, the picture covers 1400 units before it ends.
  return {.sprites = {std::move(sprite)},
          .burst = 1,
          .life = 0.7f,
          .direction = direction,
          .speed = kSweepSpeed,
          .facesTravel = true,
          .fadeIn = 0.05f};
}

/// A band of light from the object along its x axis, which narrows as it fades.
void AddBeam(Node effect, std::string_view sprite, float from, float to) {
  // The beam sits midway between its ends: -90 and 1100 give a centre at 505 and a width of 1190.
  // The value of to must be greater than from, or the width is not positive.
  const Node beam = AddPixelSpace(effect, "Light")->AddChild("Beam", {(from + to) / 2, 0});
  beam->SetSize({to - from, 96});
  beam->Add<Image>(sprite)->fit = Image::Fit::kStretch;
  // Both tweens have the same time and easing, so the beam is down to a tenth of its height just
  // as its opacity reaches 0.
  TweenScale(beam, {1, 0.1f}, {.seconds = 0.55f, .ease = Ease::kIn});
  TweenOpacity(beam, 0, {.seconds = 0.55f, .ease = Ease::kIn});
}

void RowSweep(Node effect) {
  ParticleLook glitter = Twinkles(36, 130, {kWhite, kHoney});
  // Spreads the twinkles along the row, where they would otherwise start around the centre.
  glitter.box = {1400, 30};
  AddBeam(effect, "fx/beam-gold", -900, 900);
  PlayOnce(effect, sfx::lineBall,
           {Flash("fx/flash", 0.6f, 1.6f, 0.3f, kHoney), Dart("fx/fire-trail", 0), Dart("fx/fire-trail", 180),
            glitter});
}

/// Points to the right; whoever makes it turns it.
void LineSweep(Node effect) {
  AddBeam(effect, "fx/beam", -90, 1100);
  // AddBeam does not return the beam, so its image is looked up to be tinted. This must come after
  // AddBeam, and it relies on no other Image being found first.
  effect->FindInChildren<Image>()->color = kTeal;
  PlayOnce(
      effect, sfx::lineBall,
      {Flash("fx/shockwave", 0.1f, 0.6f, 0.3f, kTeal), Dart("fx/line-comet", 0), Twinkles(8, 320, {kTeal})});
}

void FireBallFlames(Node effect) {
  // With a rate and no burst, the fire is fed steadily: 70 flames a second that live 0.25 to 0.4 s
  // keep about 18 to 28 alive at once. Their directions fan out 20 degrees to each side of
  // straight up.
  Emit(effect->AddChild("Flames"), {{.sprites = {"fx/glow-warm"},
                                     .blend = Blend::kAdditive,
                                     .rate = 8,
                                     .life = 0.4f,
                                     .scale = {1.1f, 1.3f},
                                     .fadeIn = 0.4f},
                                    {.sprites = {"fx/flame"},
                                     .rate = 70,
                                     .life = {0.25f, 0.4f},
                                     .radius = 20,
                                     .direction = {70, 110},
                                     .speed = {70, 150},
                                     .scale = {0.6f, 0.95f},
                                     .endScale = 0.3f,
                                     .rotation = {-15, 15},
                                     .leavesTrail = true}});
  // The game lifts this effect a little above the ball, for which its core stands in.
  effect->AddChild("Core", {0, -0.1f})->Add<SpriteRenderer>("balls/fire-ball");
  // Emit takes no sound, unlike PlayOnce, so it is started here.
  PlaySound(sfx::magic2);
}

void ColorBallSparkles(Node effect) {
  // The ring opens from 0.3 to 0.9 while the sparkles are fed at a steady rate: 45 a second with
  // lives of 0.35 to 0.6 s keep about 16 to 27 alive.
  Emit(effect, {Swell("fx/rainbow-ring", 0.3f, 0.9f, 0.4f),
                {.sprites = {"fx/sparkle", "fx/star"},
                 .colors = Rainbow(),
                 .rate = 45,
                 .life = {0.35f, 0.6f},
                 .radius = 30,
                 .speed = {30, 80},
                 .scale = {0.35f, 0.65f},
                 .endScale = 0.3f,
                 .spin = {-200, 200},
                 .fadeIn = 0.2f,
                 .leavesTrail = true}});
  PlaySound(sfx::magic);
}

}  // namespace

void AddEffectTemplates(Catalogue& catalogue) {
  // Functions that need just the node are stored as they are; those that also need a size, a sound
  // or a count are wrapped in a lambda that fixes these values.
  catalogue.templates.insert({
      {"Particles/DynamitDestroy", [](Node effect) { Blast(effect, 0.55f); }},
      {"Particles/DynamitDestroy2", [](Node effect) { Blast(effect, 1); }},
      {"Particles/DynamitDestroy3", [](Node effect) { Blast(effect, 1.25f); }},
      {"Particles/Colorball_Destroy", RainbowBlast},
      {"Particles/Colorball_Start", ColorBallSparkles},
      {"Particles/Fireball_Go2", FireBallFlames},
      {"Particles/Wood_Destroy1", [](Node effect) { Splinters(effect, sfx::wood, 4); }},
      {"Particles/Wood_Destroy2", [](Node effect) { Splinters(effect, sfx::wood2, 11); }},
      {"Particles/Ice_Destroy", Shatter},
      {"Particles/BlackHole", Swallow},
      {"Particles/Line_Ball_Particles2", RowSweep},
      {"Prefabs/LineBallSpiral", LineSweep},
      {"Particles/Cloud_Destroy",
       [](Node effect) {
         PlayOnce(effect, sfx::bubbleSingle, {Puffs({"fx/cloud-puff"}, 7, 260, 0.8f), Twinkles(4, 220)});
       }},
      {"Particles/absorber_bubble_destroy",
       [](Node effect) {
         // The swirl shrinks from 0.9 to 0.2 while the crumbs fly outwards.
         PlayOnce(effect, sfx::bubbleSingle,
                  {Swell("fx/swirl", 0.9f, 0.2f, 0.35f), Debris({"fx/crumb"}, 9, 280)});
       }},
      {"Particles/resin_bubble_destroy2",
       [](Node effect) {
         PlayOnce(effect, sfx::wood,
                  {Swell("fx/honey-splat", 0.4f, 1, 0.35f), Debris({"fx/honey-drop"}, 5, 240)});
       }},
      {"Particles/ivy_bubble_destroy2",
       [](Node effect) { PlayOnce(effect, sfx::bubbleSingle, {Debris({"fx/leaf", "fx/blossom"}, 8, 280)}); }},
  });
}

void AddPopBurst(Node effect) {
  effect->SetSorting({sorting::kEffects});
  Emit(effect, {Flash("fx/glow", 0.7f, 1.1f, 0.2f), Swell("fx/pop-ring", 0.7f, 1.35f, 0.28f),
                Swell("fx/pop-splat", 0.4f, 1.1f, 0.22f),
                Debris({"fx/droplet", "fx/bubble", "fx/dot"}, 6, 300), Twinkles(2, 260)});
}

void AddHoneySplash(Node effect) {
  effect->SetSorting({sorting::kEffects});
  ParticleLook drops = Debris({"fx/honey-drop"}, 5, 460);
  // Keeps the drops within 30 degrees of straight up, so the honey spurts upwards.
  drops.direction = {60, 120};
  Emit(effect, {Swell("fx/honey-splash", 0.35f, 1, 0.38f), drops});
}

void AddConfetti(Node effect) {
  constexpr Vec2 kAboveTallestScreen{0, 800};
  const Node sky = AddPixelSpace(effect, "Confetti")->AddChild("Sky", kAboveTallestScreen);
  // The box takes the reference height times the screen's ratio of width to height, so the
  // confetti spans wide and narrow screens alike. The ratio is read once, at the call. A burst of
  // 50 and 70 a second for 1.6 s make about 162 pieces, thrown within 25 degrees of straight down.
  Emit(sky,
       {{.sprites = {"fx/confetti-strip", "fx/confetti-square", "fx/confetti-triangle", "fx/confetti-curl"},
         .colors = Rainbow(),
         .burst = 50,
         .rate = 70,
         .duration = 1.6f,
         .life = {2.2f, 3},
         .box = {kReferenceSize.y * ScreenSize().x / ScreenSize().y, 60},
         .direction = {-115, -65},
         .speed = {300, 900},
         .gravity = {0, -500},
         .drag = 1,
         .scale = {0.8f, 1.3f},
         .rotation = {0, 360},
         .spin = {-400, 400},
         .fadeOut = 0.2f}});
}

}  // namespace glimtor
