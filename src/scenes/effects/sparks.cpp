/*
 * Mixes particle effects from a handful of recipes and sets them going on a node. The recipes only
 * fill in a ParticleLook and touch no scene, so a caller can still change a field, such as `delay`
 * or `direction`, before passing the looks on. Emit turns a list of looks into particle systems on
 * one node; PlayOnce does the same and adds the drawing layer, the sound and the self-removal.
 */
#include "scenes/effects/sparks.h"

#include "game/common/layers.h"
#include "game/ui/self_hiding.h"

namespace glimtor::sparks {

// Built at the first call and kept until the program ends, so the returned reference stays valid.
const Colors& Rainbow() {
  static const Colors colors{Color::Hex(0x4DB8FF), Color::Hex(0x7BE04F), Color::Hex(0xFF6170),
                             Color::Hex(0xC77BFF), Color::Hex(0xFFDB45)};
  return colors;
}

// `endScale` is a factor on the starting scale, not a scale of its own, hence the division: from
// 1.5 to 6 gives a scale of 1.5 and an `endScale` of 4. `from` must not be zero.
ParticleLook Swell(std::string sprite, float from, float to, float life, Color color) {
  return {.sprites = {std::move(sprite)},
          .colors = {color},
          .burst = 1,
          .life = life,
          .scale = from,
          .endScale = to / from,
          .fadeOut = 0.6f};
}

ParticleLook Flash(std::string sprite, float from, float to, float life, Color color) {
  ParticleLook look = Swell(std::move(sprite), from, to, life, color);
  look.blend = Blend::kAdditive;
  return look;
}

// With 90 degrees as straight up, the fan from -30 to 210 leaves out the 120 degrees round
// straight down. Pieces start at between half of `speed` and the whole of it.
ParticleLook Debris(Sprites sprites, int count, float speed, Colors colors) {
  return {.sprites = std::move(sprites),
          .colors = std::move(colors),
          .burst = count,
          .life = {0.35f, 0.5f},
          .radius = 16,
          .direction = {-30, 210},
          .speed = {speed * 0.5f, speed},
          .gravity = {0, -1300},
          .scale = {0.7f, 1.15f},
          .endScale = 0.75f,
          .rotation = {0, 360},
          .spin = {-500, 500},
          .fadeOut = 0.3f};
}

ParticleLook Puffs(Sprites sprites, int count, float speed, float scale) {
  return {.sprites = std::move(sprites),
          .burst = count,
          .life = {0.35f, 0.5f},
          .radius = 10,
          .speed = {speed * 0.5f, speed},
          .gravity = {0, 120},
          .drag = 5,
          .scale = {scale * 0.4f, scale * 0.7f},
          .endScale = 1.6f,
          .rotation = {-20, 20},
          .fadeOut = 0.55f};
}

ParticleLook Twinkles(int count, float speed, Colors colors) {
  return {.sprites = {"fx/sparkle"},
          .colors = std::move(colors),
          .burst = count,
          .life = {0.3f, 0.5f},
          .radius = 12,
          .speed = {speed * 0.5f, speed},
          .drag = 4,
          .scale = {0.5f, 0.9f},
          .endScale = 0.3f,
          .spin = {-200, 200}};
}

// The list is taken by value, so its looks can be moved into the systems.
void Emit(Node effect, std::vector<ParticleLook> looks) {
  for (ParticleLook& look : looks) effect->Add<ParticleSystem>(std::move(look));
}

// The sound starts at the call itself, so a look with a `delay` is seen only after it.
void PlayOnce(Node effect, SoundClip sound, std::vector<ParticleLook> looks) {
  effect->SetSorting({sorting::kEffects});
  Emit(effect, std::move(looks));
  PlaySound(sound);
  effect->Add<AutoDestroy>();
}

}  // namespace glimtor::sparks
