#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioBackend;

/// Plays one-shots and one looping music track. A clip's name is its file's in "sounds" among the assets,
/// without the extension; an unknown name throws, even at volume 0. Volumes above 1 count as 1. What nobody
/// can hear is not handed to the backend: music at volume 0 waits there until its volume rises, when it
/// starts from its beginning, and while muted or paused the backend is paused and is handed no one-shots.
class Mixer {
 public:
  /// Tells the sounds of one source from those of another. 0 is nobody.
  using Owner = int;

  /// A silent mixer.
  explicit Mixer(const std::string& asset_folder);
  Mixer(const std::string& asset_folder, std::unique_ptr<AudioBackend> backend);
  ~Mixer();

  bool HasClip(std::string_view clip) const;
  Owner NewOwner();

  /// A clip that is already sounding is added more softly, and once a frame at most, so that a burst
  /// of pops is fuller than one pop and hardly louder.
  void PlayOneShot(std::string_view clip, float volume = 1, Owner owner = 0);
  /// Replaces the owner's own track. Of several owners the earliest is heard, and the others wait their turn.
  void PlayMusic(std::string_view clip, float volume = 1, Owner owner = 0);
  bool IsPlaying(Owner owner) const;
  /// Applies to the owner's music and to its one-shots that are still sounding.
  void SetVolume(Owner owner, float volume);
  void Stop(Owner owner);
  void StopMusic(Owner owner);

  /// Holds everything where it is, while the app is in the background.
  void SetPaused(bool paused);
  void SetMuted(bool muted);

  /// The engine's call at the end of each frame.
  void EndFrame();

  AudioBackend& Backend();
  /// Hands the sounds over to `backend`: the music that is heard goes on there from its start, paused if the
  /// mixer is, and the one-shots that are sounding are cut short.
  void UseBackend(std::unique_ptr<AudioBackend> backend);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

Mixer& Audio();

}  // namespace engine
