/*
 * Checks how the mixer shares out voices, follows owners, volume, mute and pause, and hands its
 * state to another backend. Most tests use a fake device whose sounds never end by themselves, so
 * the voices in its map show exactly what the mixer started and did not stop. The limiter is
 * tested on bare samples, and the last tests open audio through SDL.
 */
#include "engine/audio/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <thread>

#include "engine/audio/audio_backend.h"
#include "engine/audio/limiter.h"
#include "engine/storage/asset_folder.h"
#include "engine/support/scratch_folder.h"

namespace engine {
namespace {

/// A backend whose sounds go on until they are stopped.
class EndlessAudio : public SilentAudio {
 public:
  void PlayVoice(int voice, const SoundClip& clip, float gain) override { voices[voice] = {clip.name, gain}; }
  bool IsVoicePlaying(int voice) const override { return voices.contains(voice); }
  void StopVoice(int voice) override { voices.erase(voice); }
  // Without the check, indexing the map would create an entry, and a silent voice would count as
  // playing.
  void SetVoiceGain(int voice, float gain) override {
    if (voices.contains(voice)) voices[voice].gain = gain;
  }

  std::map<int, Shot> voices;
};

class MixerTest : public testing::Test {
 protected:
  // Runs while the mixer member is being built, so the folder must be declared before the mixer.
  // The files are empty, which is enough because the fake device never decodes them.
  const std::string& WithClips() {
    for (const char* clip : {"pop", "fanfare", "tune"})
      assets_.Put(std::string("sounds/") + clip + ".ogg", "");
    return assets_.Path();
  }

  ScratchFolder assets_;
  Mixer mixer_{WithClips(), std::make_unique<EndlessAudio>()};
  EndlessAudio& device_ = static_cast<EndlessAudio&>(mixer_.Backend());
};

TEST_F(MixerTest, ABurstOfPopsTakesFewVoicesAndSparesOtherSounds) {
  mixer_.PlayOneShot("fanfare");
  for (int pop = 0; pop < 30; ++pop) mixer_.PlayOneShot("pop", 2);
  // Thirty pops within one frame share a single voice beside the fanfare, and their gain does not
  // go above 1.
  ASSERT_EQ(device_.voices.size(), 2u);
  EXPECT_EQ(device_.voices[1].gain, 1);

  for (int frame = 0; frame < 30; ++frame) {
    mixer_.EndFrame();
    mixer_.PlayOneShot("pop");
  }
  // Spread over frames, the pops may hold four voices at once; the fifth is the fanfare, which
  // keeps voice 0 throughout.
  EXPECT_EQ(device_.voices.size(), 5u);
  EXPECT_EQ(device_.voices[0].clip, "fanfare");
  EXPECT_LT(device_.voices[1].gain, 1);
}

TEST_F(MixerTest, AnOwnerControlsOnlyItsOwnSounds) {
  const Mixer::Owner effects = mixer_.NewOwner();
  const Mixer::Owner music = mixer_.NewOwner();
  mixer_.PlayMusic("tune", 0.7f, music);
  mixer_.PlayOneShot("fanfare", 1, effects);

  mixer_.SetVolume(effects, 0);
  EXPECT_EQ(device_.voices[0].gain, 0);
  // Muting brings the device's music gain to 0, but the mixer keeps the 0.7 to restore it
  // afterwards.
  mixer_.SetMuted(true);
  EXPECT_EQ(device_.MusicGain(), 0);
  mixer_.SetMuted(false);
  EXPECT_EQ(device_.MusicGain(), 0.7f);

  mixer_.Stop(effects);
  EXPECT_FALSE(mixer_.IsPlaying(effects));
  EXPECT_EQ(device_.Music(), "tune");
  mixer_.Stop(music);
  EXPECT_EQ(device_.Music(), "");
}

TEST_F(MixerTest, ALaterBackendTakesOverTheHeardMusicAndThePause) {
  mixer_.PlayOneShot("pop");
  mixer_.PlayMusic("fanfare", 0.3f, mixer_.NewOwner());
  mixer_.PlayMusic("tune", 0.5f, mixer_.NewOwner());
  mixer_.SetPaused(true);
  auto later = std::make_unique<EndlessAudio>();
  // The mixer takes ownership in the next line, so a reference is kept to look at the device
  // afterwards.
  const EndlessAudio& device = *later;
  mixer_.UseBackend(std::move(later));
  // The first music is the one heard, and it moves over with its own gain of 0.3. The pop is not
  // carried over.
  EXPECT_EQ(device.Music(), "fanfare");
  EXPECT_EQ(device.MusicGain(), 0.3f);
  EXPECT_TRUE(device.Paused());
  EXPECT_TRUE(device.voices.empty());

  mixer_.SetPaused(false);
  // Pops within one frame share a voice, so the frame is ended before the next one is played.
  mixer_.EndFrame();
  mixer_.PlayOneShot("pop");
  EXPECT_FALSE(device.Paused());
  EXPECT_EQ(device.voices.size(), 1u);
}

TEST_F(MixerTest, NothingIsDecodedOrMixedThatNobodyHears) {
  const Mixer::Owner music = mixer_.NewOwner();
  mixer_.PlayMusic("tune", 0, music);
  // Music at volume 0 is not given to the device until its volume is raised.
  EXPECT_EQ(device_.Music(), "");
  mixer_.SetVolume(music, 0.7f);
  EXPECT_EQ(device_.Music(), "tune");
  EXPECT_EQ(device_.MusicGain(), 0.7f);

  mixer_.SetMuted(true);
  EXPECT_TRUE(device_.Paused());
  mixer_.PlayOneShot("pop");
  EXPECT_TRUE(device_.voices.empty());
  mixer_.SetMuted(false);
  EXPECT_FALSE(device_.Paused());
  EXPECT_EQ(device_.Music(), "tune");

  // Mute and pause both pause the device but are kept apart: unmuting must not resume a game that
  // is still paused.
  mixer_.SetPaused(true);
  mixer_.SetMuted(true);
  mixer_.SetMuted(false);
  EXPECT_TRUE(device_.Paused());
  mixer_.SetPaused(false);
  mixer_.SetVolume(music, 0);
  EXPECT_EQ(device_.Music(), "");
}

// The name has to be checked before the volume, or a misspelt clip would go unnoticed while the
// sound is off.
TEST_F(MixerTest, AnUnknownClipThrowsEvenWithTheSoundOff) {
  EXPECT_ANY_THROW(mixer_.PlayOneShot("popp", 0));
  EXPECT_ANY_THROW(mixer_.PlayMusic("tuen", 0));
}

TEST(Limiter, RestoresQuietSoundAndKeepsTheShapeOfLoudSound) {
  const auto wave = [](int i) { return std::sin(i * 0.05); };
  // Quiet sound is raised four times, from 2000 to 8000. The same gain would take 30000 to 120000,
  // beyond 16 bits, so the peak is held at 32000.
  for (const auto& [level, expected] : {std::pair{2000, 8000}, std::pair{30000, 32000}}) {
    std::vector<std::int16_t> samples(2000);
    for (int i = 0; i < 2000; ++i) samples[i] = static_cast<std::int16_t>(level * wave(i));
    Limiter().Process(samples);
    // The first 100 samples are left out, and the rest may differ by 2 percent of the peak.
    for (int i = 100; i < 2000; ++i) ASSERT_NEAR(samples[i], expected * wave(i), expected * 0.02) << i;
  }
}

TEST(AudioDevice, PlaysAShippedClipToItsEnd) {
  // SDL's disk driver writes what it plays to a file, as a real device would play it.
  const ScratchFolder output;
  // The variables must be set before the device is opened, since SDL reads them when it chooses
  // its driver.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", (output.Path() + "/played.raw").c_str(), 1);
  Mixer mixer(FindAssetFolder(), OpenAudioDevice());
  // Opening falls back to silence on failure, which would leave the rest of the test proving
  // nothing.
  ASSERT_FALSE(dynamic_cast<SilentAudio*>(&mixer.Backend()));
  const Mixer::Owner owner = mixer.NewOwner();
  mixer.PlayMusic("music_map");
  mixer.PlayOneShot("gameOver", 1, owner);
  EXPECT_TRUE(mixer.IsPlaying(owner));
  mixer.Stop(owner);
  mixer.PlayOneShot("button", 1, owner);
  // Waits at most 10 seconds, in steps of 10 ms, for the button to end by itself. The music has no
  // part in this, as it was started without this owner.
  for (int i = 0; i < 1000 && mixer.IsPlaying(owner); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_FALSE(mixer.IsPlaying(owner));
}

TEST(AudioDevice, WithoutOneOrWithOneThatPlaysToNobodyTheGameRunsSilent) {
  for (const char* driver : {"no such driver", "dummy"}) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    EXPECT_TRUE(dynamic_cast<SilentAudio*>(OpenAudioDevice().get())) << driver;
  }
}

}  // namespace
}  // namespace engine
