/*
 * Plays nothing but records each clip's name and gain, dropping the oldest 500 at 1000 entries.
 */
#include "engine/audio/audio_backend.h"

namespace engine {

void SilentAudio::PlayVoice(int, const SoundClip& clip, float gain) {
  constexpr std::size_t kRemembered = 1000;
  if (played_.size() == kRemembered) played_.erase(played_.begin(), played_.begin() + kRemembered / 2);
  played_.push_back({clip.name, gain});
}

}  // namespace engine
