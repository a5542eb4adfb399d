/*
 * Passes requests on to the shared mixer under this source's owner number.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"

namespace engine {

void AudioSource::PlayOneShot(std::string_view clip) {
  // A source that is not live still hands the clip over, at volume 0, so that its name reaches the
  // mixer either way.
  Audio().PlayOneShot(clip, IsLive() ? volume_ : 0, owner_);
}

void AudioSource::Play() {
  if (IsLive() && !music_.empty()) Audio().PlayMusic(music_, volume_, owner_);
}

void AudioSource::Stop() { Audio().Stop(owner_); }
bool AudioSource::IsPlaying() const { return Audio().IsPlaying(owner_); }

void AudioSource::SetVolume(float volume) {
  volume_ = volume;
  Audio().SetVolume(owner_, volume);
}

void AudioSource::OnDisable() { Audio().StopMusic(owner_); }
int AudioSource::NewOwner() { return Audio().NewOwner(); }

}  // namespace engine
