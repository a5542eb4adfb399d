#pragma once

namespace glimtor {

/// The pools of `_ObjectPooling`.
enum class ParticleType { ballExplParticle, honeyParticle, scoreText, babyFox };

}  // namespace glimtor
