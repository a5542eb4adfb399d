/*
 * Turns requests by clip name and owner into calls on a backend, and keeps a record of what the
 * voices and the music were last given. Volume changes and stops search those records by owner.
 * Music tracks queue in order of arrival, and StartFirstTrack hands the front one to the backend
 * when the front or its audibility changes. Pausing and muting are separate flags that PauseDevice
 * joins into one. EndFrame has to run once a frame, since both the limit on repeats and the age of
 * voices depend on it.
 */
#include "engine/audio/mixer.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <filesystem>

#include "engine/audio/audio_backend.h"
#include "engine/core/fault.h"
#include "engine/core/string_map.h"

namespace engine {
namespace {

constexpr int kMostVoicesOfOneClip = 4;

StringMap<SoundClip> ListClips(const std::filesystem::path& folder) {
  StringMap<SoundClip> clips;
  std::error_code absent;
  // Given an error code, the iterator for a missing folder is simply empty, so the mixer then
  // knows no clips instead of failing to construct.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, absent)) {
    const std::filesystem::path& file = entry.path();
    if (file.extension() != ".ogg" && file.extension() != ".wav") continue;
    // Subfolders stay in the name: "sounds/ui/pop.ogg" becomes "ui/pop". Files that differ only in
    // extension share a name, and the one visited last wins.
    const std::string name = file.lexically_relative(folder).replace_extension();
    clips[name] = {name, file};
  }
  return clips;
}

/// What a voice, or the music, was last given to play.
struct Sound {
  const SoundClip* clip = nullptr;
  Mixer::Owner owner = 0;
  float volume = 0;
  /// Below 1 where the same clip was sounding already.
  float share = 1;
  long frame = 0;
};

}  // namespace

struct Mixer::State {
  const SoundClip& Clip(std::string_view name) const {
    const auto found = clips.find(name);
    if (found == clips.end()) Fail(fmt::format("There is no sound \"{}\"", name));
    return found->second;
  }

  float Gain(const Sound& sound) const {
    return muted ? 0 : std::clamp(sound.volume, 0.f, 1.f) * sound.share;
  }
  // A finished voice keeps its record, so the backend has to be asked as well.
  bool IsSounding(int voice) const { return voices[voice].clip && backend->IsVoicePlaying(voice); }

  template <class Test>
  std::vector<int> SoundingVoices(Test test) const {
    std::vector<int> found;
    for (int voice = 0; voice < AudioBackend::kVoices; ++voice) {
      if (IsSounding(voice) && test(voices[voice])) found.push_back(voice);
    }
    return found;
  }

  std::vector<int> VoicesOf(Owner owner) const {
    return SoundingVoices([owner](const Sound& sound) { return sound.owner == owner; });
  }

  // `among` must not be empty. Voices started in the same frame tie, and the first listed is
  // taken.
  int Oldest(const std::vector<int>& among) const {
    return std::ranges::min(among, {}, [this](int voice) { return voices[voice].frame; });
  }

  int FreeOrOldestVoice() const {
    for (int voice = 0; voice < AudioBackend::kVoices; ++voice) {
      if (!IsSounding(voice)) return voice;
    }
    const auto oldest = std::ranges::min_element(voices, {}, &Sound::frame);
    return static_cast<int>(oldest - voices.begin());
  }

  void ApplyGains() {
    for (int voice = 0; voice < AudioBackend::kVoices; ++voice)
      backend->SetVoiceGain(voice, Gain(voices[voice]));
    // Raising the front track from volume 0 to 0.5, or lowering it back, has to start or stop the
    // music, not just change its gain.
    if (MusicHeard() != musicStarted) return StartFirstTrack();
    if (musicStarted) backend->SetMusicGain(Gain(tracks.front()));
  }

  /// Music at no volume is not decoded at all; muted, it is only held, as the device is.
  bool MusicHeard() const { return !tracks.empty() && tracks.front().volume > 0; }
  /// Nothing is mixed while nothing can be heard.
  void PauseDevice() { backend->SetPaused(paused || muted); }

  auto TrackOf(Owner owner) { return std::ranges::find(tracks, owner, &Sound::owner); }

  void StartFirstTrack() {
    musicStarted = MusicHeard();
    if (!musicStarted) return backend->StopMusic();
    backend->SetMusicGain(Gain(tracks.front()));
    backend->LoopMusic(*tracks.front().clip);
    // The pause is sent again after the start, so that a track begun while paused or muted is held
    // too.
    if (paused || muted) PauseDevice();
  }

  // The constructor fills the first two members by position, so their order matters. Sounds point
  // into this map, which is not changed after construction.
  StringMap<SoundClip> clips;
  std::unique_ptr<AudioBackend> backend;
  std::array<Sound, AudioBackend::kVoices> voices{};
  /// One for each owner that plays music. The first is heard.
  std::vector<Sound> tracks{};
  std::vector<const SoundClip*> started_this_frame{};
  long frame = 0;
  Owner last_owner = 0;
  bool muted = false;
  bool paused = false;
  /// Whether the backend has the heard track.
  bool musicStarted = false;
};

Mixer::Mixer(const std::string& asset_folder) : Mixer(asset_folder, std::make_unique<SilentAudio>()) {}

Mixer::Mixer(const std::string& asset_folder, std::unique_ptr<AudioBackend> backend)
    : state_(std::make_unique<State>(ListClips(asset_folder + "/sounds"), std::move(backend))) {}

Mixer::~Mixer() = default;

bool Mixer::HasClip(std::string_view clip) const { return state_->clips.contains(clip); }
Mixer::Owner Mixer::NewOwner() { return ++state_->last_owner; }
AudioBackend& Mixer::Backend() { return *state_->backend; }

void Mixer::UseBackend(std::unique_ptr<AudioBackend> backend) {
  state_->backend = std::move(backend);
  // The records describe voices of the old backend; if kept, they could tie old owners to whatever
  // the new one plays.
  state_->voices = {};
  state_->StartFirstTrack();
  state_->PauseDevice();
}

void Mixer::PlayOneShot(std::string_view name, float volume, Owner owner) {
  State& state = *state_;
  const SoundClip* clip = &state.Clip(name);
  // Copies that start together are in phase, so they would only add up to one louder copy.
  if (volume <= 0 || state.paused || state.muted || std::ranges::count(state.started_this_frame, clip) > 0)
    return;
  // Noted only when the clip really starts, so a call at volume 0 does not block an audible one
  // later in the frame.
  state.started_this_frame.push_back(clip);

  const std::vector<int> twins =
      state.SoundingVoices([clip](const Sound& sound) { return sound.clip == clip; });
  const int voice =
      std::ssize(twins) < kMostVoicesOfOneClip ? state.FreeOrOldestVoice() : state.Oldest(twins);
  // Twins are counted before one is replaced: the shares run 1, 0.8, 0.67, 0.57, and 0.5 for a
  // fifth copy, which takes the oldest twin's voice.
  const float share = 1 / (1 + 0.25f * static_cast<float>(twins.size()));
  state.voices[voice] = {
      .clip = clip, .owner = owner, .volume = volume, .share = share, .frame = state.frame};
  state.backend->PlayVoice(voice, *clip, state.Gain(state.voices[voice]));
}

void Mixer::PlayMusic(std::string_view name, float volume, Owner owner) {
  State& state = *state_;
  const Sound track{.clip = &state.Clip(name), .owner = owner, .volume = volume};
  if (const auto old = state.TrackOf(owner); old != state.tracks.end()) {
    *old = track;
  } else {
    state.tracks.push_back(track);
  }
  // A waiting owner's change leaves the heard track alone, while the heard owner's restarts the
  // music even with the same clip.
  if (state.tracks.front().owner == owner) state.StartFirstTrack();
}

// A track that is waiting its turn, or is at volume 0, counts as playing.
bool Mixer::IsPlaying(Owner owner) const {
  return state_->TrackOf(owner) != state_->tracks.end() || !state_->VoicesOf(owner).empty();
}

void Mixer::SetVolume(Owner owner, float volume) {
  for (int voice : state_->VoicesOf(owner)) state_->voices[voice].volume = volume;
  if (const auto track = state_->TrackOf(owner); track != state_->tracks.end()) track->volume = volume;
  state_->ApplyGains();
}

void Mixer::Stop(Owner owner) {
  for (int voice : state_->VoicesOf(owner)) state_->backend->StopVoice(voice);
  StopMusic(owner);
}

void Mixer::StopMusic(Owner owner) {
  const auto track = state_->TrackOf(owner);
  if (track == state_->tracks.end()) return;
  const bool heard = track == state_->tracks.begin();
  state_->tracks.erase(track);
  if (heard) state_->StartFirstTrack();
}

void Mixer::SetPaused(bool paused) {
  state_->paused = paused;
  state_->PauseDevice();
}

void Mixer::SetMuted(bool muted) {
  state_->muted = muted;
  // Gains go first, so that on unmuting they are back before the device resumes.
  state_->ApplyGains();
  state_->PauseDevice();
}

void Mixer::EndFrame() {
  state_->started_this_frame.clear();
  ++state_->frame;
}

}  // namespace engine
