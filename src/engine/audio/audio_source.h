#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {

/// Sounds that share one volume, and optionally a music track that loops while the object is shown.
/// The music stops with the object; a one-shot rings out, so that a click outlasts its scene.
class AudioSource final : public Component {
 public:
  explicit AudioSource(std::string_view music = {}, float volume = 1) : music_(music), volume_(volume) {}

  /// Is silent unless the source is enabled and shown. An unknown clip is a fault either way.
  void PlayOneShot(std::string_view clip);

  /// Starts the music from its beginning. While an earlier source plays music, this one waits its turn.
  void Play();
  /// Stops the music and the one-shots.
  void Stop();
  bool IsPlaying() const;

  float Volume() const { return volume_; }
  /// Reaches what is sounding already. Above 1 it is no louder than 1.
  void SetVolume(float volume);

 private:
  void OnEnable() override { Play(); }
  void OnDisable() override;
  static int NewOwner();

  std::string music_;
  float volume_;
  int owner_ = NewOwner();
};

}  // namespace engine
