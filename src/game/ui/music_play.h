#pragma once

#include "game/common/common.h"

namespace glimtor {

/// Loops a track for as long as its object lives, silently while "Music" is off. Outside a level the first
/// one outlives its scene and later ones give way to it, so the map's music plays on until a level starts.
class MusicPlay final : public Behaviour {
 public:
  static constexpr float kOnVolume = 0.7f;
  static inline Ref<MusicPlay> playerInstance;

  explicit MusicPlay(std::string_view track) : track_(track) {}

  /// The level's "Music", or elsewhere the lasting "Music(Clone)". May be empty.
  static Ref<MusicPlay> Current();

  float Volume() const { return volume_; }
  void SetVolume(float volume);

 private:
  void Wake() override;
  void OnDestroy() override;
  void StopInLevel();

  std::string track_;
  int owner_ = 0;
  float volume_ = 0;
};

}  // namespace glimtor
