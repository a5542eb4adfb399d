#include "game/ui/sound_base.h"

#include "engine/audio/mixer.h"
#include "game/common/keys.h"
#include "game/common/order.h"

namespace glimtor {

void PlaySound(SoundClip clip, float volume) { SoundBase::Instance->PlayOneShot(clip, volume); }

int SoundBase::Order() const { return order::kServices; }

void SoundBase::Wake() {
  Instance = this;
  owner_ = Audio().NewOwner();
  if (Prefs().GetInt(key::kLaunched) == 0) {
    Prefs().SetInt(key::kMusic, 1);
    Prefs().SetInt(key::kSound, 1);
  }
  volume_ = Prefs().GetInt(key::kSound) != 0 ? 1 : 0;
}

void SoundBase::PlayOneShot(SoundClip clip, float volume) const {
  Audio().PlayOneShot(clip.name, std::min(volume_, 1.f) * volume, owner_);
}

void SoundBase::SetVolume(float volume) {
  volume_ = volume;
  Audio().SetVolume(owner_, volume);
}

void SoundBase::SetVolumeIfOn(float volume) {
  if (volume_ != 0) SetVolume(volume);
}

void MuteSound::Start() {
  if (Sound) Sound->SetActive(Prefs().GetInt(key::kSound) != 0);
  if (Self()->Name() == "StarActive") PlaySound(sfx::starWin);
}

}  // namespace glimtor
