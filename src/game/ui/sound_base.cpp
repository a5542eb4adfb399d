/*
 * Plays a scene's effects through one source. `Wake` must run before the first `PlaySound`, which
 * uses `Instance` and `source_` unchecked.
 */
#include "game/ui/sound_base.h"

#include "game/common/keys.h"
#include "game/common/order.h"

namespace glimtor {

void PlaySound(SoundClip clip) { SoundBase::Instance->PlayOneShot(clip); }

int SoundBase::Order() const { return order::kServices; }

void SoundBase::Wake() {
  Instance = this;
  source_ = Self()->Get<AudioSource>();
  // Must come before the volume is set below, which reads the sound switch written here.
  if (Prefs().GetInt(key::kLaunched) == 0) {
    Prefs().SetInt(key::kMusic, 1);
    Prefs().SetInt(key::kSound, 1);
  }
  SetVolume(Prefs().GetInt(key::kSound) != 0 ? 1 : 0);
}

void SoundBase::PlayOneShot(SoundClip clip) const { source_->PlayOneShot(clip.name); }

void SoundBase::SetVolume(float volume) { source_->SetVolume(volume); }

void SoundBase::SetVolumeIfOn(float volume) {
  // Volume 0 itself marks the sound as off, so after a 0 only `SetVolume` can raise it.
  if (Volume() != 0) SetVolume(volume);
}

void MuteSound::Start() {
  if (Sound) Sound->SetActive(Prefs().GetInt(key::kSound) != 0);
  if (Self()->Name() == "StarActive") PlaySound(sfx::starWin);
}

}  // namespace glimtor
