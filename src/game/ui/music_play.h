#pragma once

#include "game/common/common.h"

namespace glimtor {

/// Sits on a music source and silences it while "Music" is off. Outside a level the first one outlives its
/// scene and later ones give way to it, so the map's music plays on until a level starts.
class MusicPlay final : public Behaviour {
 public:
  static constexpr float kOnVolume = 0.7f;
  static inline Ref<MusicPlay> playerInstance;

  /// The level's "Music", or elsewhere the lasting "Music(Clone)". May be empty.
  static Ref<MusicPlay> Current();

  void SetVolume(float volume);

 private:
  void Wake() override;
  void StopInLevel();
};

}  // namespace glimtor
