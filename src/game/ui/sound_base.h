#pragma once

#include "engine/audio/audio_source.h"
#include "game/common/common.h"
#include "game/common/sounds.h"

namespace glimtor {

/// The source of a scene's sound effects. `PlaySound` is the short way to it.
class SoundBase final : public Behaviour {
 public:
  static inline Ref<SoundBase> Instance;

  void PlayOneShot(SoundClip clip) const;

  /// 0 while the sound is switched off.
  float Volume() const { return source_->Volume(); }
  void SetVolume(float volume);
  /// Changes the volume, unless the sound is switched off.
  void SetVolumeIfOn(float volume);

 private:
  int Order() const override;
  void Wake() override;

  Ref<AudioSource> source_;
};

/// Shows its `Sound` child, which plays an effect of its own, only while the sound is on.
class MuteSound final : public Behaviour {
 public:
  Node Sound;

 private:
  void Start() override;
};

}  // namespace glimtor
