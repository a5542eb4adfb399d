#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A sound among the assets.
struct SoundClip {
  std::string name;
  std::string file;
};

/// Where the mixer's decisions become sound. Gains run from 0 to 1.
class AudioBackend {
 public:
  static constexpr int kVoices = 16;

  virtual ~AudioBackend() = default;

  /// Plays the clip once on a voice below `kVoices`, cutting off what that voice played.
  virtual void PlayVoice(int voice, const SoundClip& clip, float gain) = 0;
  virtual bool IsVoicePlaying(int voice) const = 0;
  virtual void SetVoiceGain(int voice, float gain) = 0;
  virtual void StopVoice(int voice) = 0;

  virtual void LoopMusic(const SoundClip& clip) = 0;
  virtual void SetMusicGain(float gain) = 0;
  virtual void StopMusic() = 0;

  virtual void SetPaused(bool paused) = 0;
};

/// Makes no sound, and remembers what it was asked for. Its one-shots end at once.
class SilentAudio : public AudioBackend {
 public:
  struct Shot {
    std::string clip;
    float gain = 0;
  };

  /// The latest one-shots, oldest first.
  const std::vector<Shot>& Played() const { return played_; }
  void ForgetPlayed() { played_.clear(); }
  /// Empty while no music plays.
  const std::string& Music() const { return music_; }
  float MusicGain() const { return music_gain_; }
  bool Paused() const { return paused_; }

  void PlayVoice(int voice, const SoundClip& clip, float gain) override;
  bool IsVoicePlaying(int) const override { return false; }
  void SetVoiceGain(int, float) override {}
  void StopVoice(int) override {}
  void LoopMusic(const SoundClip& clip) override { music_ = clip.name; }
  void SetMusicGain(float gain) override { music_gain_ = gain; }
  void StopMusic() override { music_.clear(); }
  void SetPaused(bool paused) override { paused_ = paused; }

 private:
  std::vector<Shot> played_;
  std::string music_;
  float music_gain_ = 0;
  bool paused_ = false;
};

/// The machine's audio device, or a silent backend where there is none, or none that anybody hears (SDL's
/// dummy driver).
std::unique_ptr<AudioBackend> OpenAudioDevice();

}  // namespace engine
