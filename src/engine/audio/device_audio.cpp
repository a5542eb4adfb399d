#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>

#include "engine/audio/audio_backend.h"
#include "engine/audio/limiter.h"
#include "engine/core/log.h"
#include "engine/core/string_map.h"
#include "engine/storage/file_io.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kEveryVoice = -1;
constexpr int kForever = -1;

/// ALSA complains on the terminal about every device that it tries in vain.
class QuietTerminal {
 public:
  QuietTerminal() : terminal_(dup(STDERR_FILENO)) {
    const FileDescriptor nowhere(open("/dev/null", O_WRONLY | O_CLOEXEC));
    if (terminal_ && nowhere) dup2(nowhere.Get(), STDERR_FILENO);
  }
  ~QuietTerminal() {
    if (terminal_) dup2(terminal_.Get(), STDERR_FILENO);
  }

 private:
  FileDescriptor terminal_;
};

bool StartDevice() {
  const QuietTerminal quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

int MixVolume(float gain) { return static_cast<int>(std::ceil(gain * MIX_MAX_VOLUME / Limiter::kHeadroom)); }

/// SDL2_mixer on a started device. Effects are decoded when first played; music is streamed.
class DeviceAudio : public AudioBackend {
 public:
  DeviceAudio() {
    Mix_AllocateChannels(kVoices);
    Mix_SetPostMix(&DeviceAudio::Limit, &limiter_);
  }

  ~DeviceAudio() override {
    Mix_SetPostMix(nullptr, nullptr);
    music_.reset();
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void PlayVoice(int voice, const SoundClip& clip, float gain) override {
    Mix_Chunk* chunk = Decoded(clip);
    if (!chunk) return;
    SetVoiceGain(voice, gain);
    Mix_PlayChannel(voice, chunk, 0);
  }

  bool IsVoicePlaying(int voice) const override { return Mix_Playing(voice) != 0; }
  void SetVoiceGain(int voice, float gain) override { Mix_Volume(voice, MixVolume(gain)); }
  void StopVoice(int voice) override { Mix_HaltChannel(voice); }

  void LoopMusic(const SoundClip& clip) override {
    music_.reset(Mix_LoadMUS(clip.file.c_str()));
    if (!music_ || Mix_PlayMusic(music_.get(), kForever) != 0) {
      LogError("Cannot play {}: {}", clip.file, Mix_GetError());
    }
  }

  void SetMusicGain(float gain) override { Mix_VolumeMusic(MixVolume(gain)); }
  void StopMusic() override { music_.reset(); }

  void SetPaused(bool paused) override {
    if (paused) {
      Mix_Pause(kEveryVoice);
      Mix_PauseMusic();
    } else {
      Mix_Resume(kEveryVoice);
      Mix_ResumeMusic();
    }
  }

 private:
  struct Free {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
  };

  static void Limit(void* limiter, Uint8* stream, int bytes) {
    static_cast<Limiter*>(limiter)->Process(
        {reinterpret_cast<std::int16_t*>(stream), bytes / sizeof(std::int16_t)});
  }

  Mix_Chunk* Decoded(const SoundClip& clip) {
    auto [entry, is_new] = chunks_.try_emplace(clip.name);
    if (is_new) {
      entry->second.reset(Mix_LoadWAV(clip.file.c_str()));
      if (!entry->second) LogError("Cannot play {}: {}", clip.file, Mix_GetError());
    }
    return entry->second.get();
  }

  Limiter limiter_;
  StringMap<std::unique_ptr<Mix_Chunk, Free>> chunks_;
  std::unique_ptr<Mix_Music, Free> music_;
};

}  // namespace

std::unique_ptr<AudioBackend> OpenAudioDevice() {
  if (StartDevice()) return std::make_unique<DeviceAudio>();
  LogWarning("No audio device, so the game runs silent: {}", SDL_GetError());
  return std::make_unique<SilentAudio>();
}

}  // namespace engine
