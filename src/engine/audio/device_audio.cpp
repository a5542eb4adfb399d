#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <string_view>

#include "engine/audio/audio_backend.h"
#include "engine/audio/limiter.h"
#include "engine/core/log.h"
#include "engine/core/string_map.h"
#include "engine/media/shared_library.h"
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

/// SDL2_mixer brings a dozen more libraries, for formats that the game does not play, so it is loaded only
/// when the device opens.
struct MixerLibrary {
  SharedLibrary library{"libSDL2_mixer-2.0.so.0"};
  ENGINE_IMPORT(library, Mix_OpenAudioDevice);
  ENGINE_IMPORT(library, Mix_CloseAudio);
  ENGINE_IMPORT(library, Mix_Quit);
  ENGINE_IMPORT(library, Mix_AllocateChannels);
  ENGINE_IMPORT(library, Mix_SetPostMix);
  ENGINE_IMPORT(library, Mix_PlayChannel);
  ENGINE_IMPORT(library, Mix_Playing);
  ENGINE_IMPORT(library, Mix_Volume);
  ENGINE_IMPORT(library, Mix_HaltChannel);
  ENGINE_IMPORT(library, Mix_LoadMUS);
  ENGINE_IMPORT(library, Mix_PlayMusic);
  ENGINE_IMPORT(library, Mix_VolumeMusic);
  ENGINE_IMPORT(library, Mix_Pause);
  ENGINE_IMPORT(library, Mix_PauseMusic);
  ENGINE_IMPORT(library, Mix_Resume);
  ENGINE_IMPORT(library, Mix_ResumeMusic);
  ENGINE_IMPORT(library, Mix_FreeChunk);
  ENGINE_IMPORT(library, Mix_FreeMusic);
  ENGINE_IMPORT(library, Mix_LoadWAV);
};

/// Null where the library cannot be loaded.
const MixerLibrary* Mix() { return LoadOnce<MixerLibrary>(); }

/// SDL2_mixer does not tell which device it opened: the only one that is not stopped.
SDL_AudioDeviceID OpenedDevice() {
  constexpr SDL_AudioDeviceID kMostDevices = 64;
  for (SDL_AudioDeviceID device = 1; device <= kMostDevices; ++device) {
    if (SDL_GetAudioDeviceStatus(device) != SDL_AUDIO_STOPPED) return device;
  }
  return 0;
}

/// The device opened, or 0 where there is none, or none that anybody hears.
SDL_AudioDeviceID StartDevice() {
  const QuietTerminal quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
  // Nor is the mixer's library loaded for a device that plays to nobody.
  const char* driver = SDL_GetCurrentAudioDriver();
  if (driver && std::string_view(driver) == "dummy") {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_SetError("SDL's dummy driver plays to nobody");
    return 0;
  }
  if (Mix() &&
      Mix()->Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) == 0) {
    if (const SDL_AudioDeviceID device = OpenedDevice()) return device;
    Mix()->Mix_CloseAudio();
    SDL_SetError("the opened device cannot be found");
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return 0;
}

int MixVolume(float gain) { return static_cast<int>(std::ceil(gain * MIX_MAX_VOLUME / Limiter::kHeadroom)); }

/// SDL2_mixer on a started device. Effects are decoded when first played; music is streamed.
class DeviceAudio : public AudioBackend {
 public:
  explicit DeviceAudio(SDL_AudioDeviceID device) : device_(device) {
    mix_.Mix_AllocateChannels(kVoices);
    mix_.Mix_SetPostMix(&DeviceAudio::Limit, &limiter_);
  }

  ~DeviceAudio() override {
    mix_.Mix_SetPostMix(nullptr, nullptr);
    music_.reset();
    chunks_.clear();
    mix_.Mix_CloseAudio();
    mix_.Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void PlayVoice(int voice, const SoundClip& clip, float gain) override {
    Mix_Chunk* chunk = Decoded(clip);
    if (!chunk) return;
    SetVoiceGain(voice, gain);
    mix_.Mix_PlayChannel(voice, chunk, 0);
  }

  bool IsVoicePlaying(int voice) const override { return mix_.Mix_Playing(voice) != 0; }
  void SetVoiceGain(int voice, float gain) override { mix_.Mix_Volume(voice, MixVolume(gain)); }
  void StopVoice(int voice) override { mix_.Mix_HaltChannel(voice); }

  void LoopMusic(const SoundClip& clip) override {
    music_.reset(mix_.Mix_LoadMUS(clip.file.c_str()));
    if (!music_ || mix_.Mix_PlayMusic(music_.get(), kForever) != 0) {
      LogError("Cannot play {}: {}", clip.file, Mix_GetError());
    }
  }

  void SetMusicGain(float gain) override { mix_.Mix_VolumeMusic(MixVolume(gain)); }
  void StopMusic() override { music_.reset(); }

  /// A paused device no longer asks for sound, so nothing is decoded or mixed.
  void SetPaused(bool paused) override {
    if (paused) {
      mix_.Mix_Pause(kEveryVoice);
      mix_.Mix_PauseMusic();
      SDL_PauseAudioDevice(device_, 1);
    } else {
      SDL_PauseAudioDevice(device_, 0);
      mix_.Mix_Resume(kEveryVoice);
      mix_.Mix_ResumeMusic();
    }
  }

 private:
  struct Free {
    void operator()(Mix_Chunk* chunk) const { Mix()->Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix()->Mix_FreeMusic(music); }
  };

  static void Limit(void* limiter, Uint8* stream, int bytes) {
    static_cast<Limiter*>(limiter)->Process(
        {reinterpret_cast<std::int16_t*>(stream), bytes / sizeof(std::int16_t)});
  }

  Mix_Chunk* Decoded(const SoundClip& clip) {
    auto [entry, is_new] = chunks_.try_emplace(clip.name);
    if (is_new) {
      entry->second.reset(mix_.Mix_LoadWAV(clip.file.c_str()));
      if (!entry->second) LogError("Cannot play {}: {}", clip.file, Mix_GetError());
    }
    return entry->second.get();
  }

  const MixerLibrary& mix_ = *Mix();
  SDL_AudioDeviceID device_;
  Limiter limiter_;
  StringMap<std::unique_ptr<Mix_Chunk, Free>> chunks_;
  std::unique_ptr<Mix_Music, Free> music_;
};

}  // namespace

std::unique_ptr<AudioBackend> OpenAudioDevice() {
  if (const SDL_AudioDeviceID device = StartDevice()) return std::make_unique<DeviceAudio>(device);
  LogWarning("No audio device, so the game runs silent: {}", SDL_GetError());
  return std::make_unique<SilentAudio>();
}

}  // namespace engine
