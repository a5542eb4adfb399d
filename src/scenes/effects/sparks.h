#pragma once

// The few kinds of particle from which every effect is mixed. Lengths are reference pixels.

#include "engine/render/particle_system.h"
#include "game/common/common.h"
#include "game/common/sounds.h"

namespace glimtor::sparks {

using Sprites = std::vector<std::string>;
using Colors = std::vector<Color>;

/// The five ball colours, lightened.
const Colors& Rainbow();

/// One picture that swells from one scale to another as it fades.
ParticleLook Swell(std::string sprite, float from, float to, float life, Color color = kWhite);
/// The same, as light.
ParticleLook Flash(std::string sprite, float from, float to, float life, Color color = kWhite);
/// Pieces that are flung out, tumble and drop.
ParticleLook Debris(Sprites sprites, int count, float speed, Colors colors = {kWhite});
/// Puffs that roll outwards, slow down and grow.
ParticleLook Puffs(Sprites sprites, int count, float speed, float scale = 1);
/// Points of light that shoot out and shrink away.
ParticleLook Twinkles(int count, float speed, Colors colors = {kWhite});

/// Later looks are drawn over earlier ones.
void Emit(Node effect, std::vector<ParticleLook> looks);
/// Makes the object an effect that lies over the field, sounds once and then goes.
void PlayOnce(Node effect, SoundClip sound, std::vector<ParticleLook> looks);

}  // namespace glimtor::sparks
