/*
 * Drives audio sources on scene objects inside a running engine and reads from the silent backend
 * what would have been heard. Volume changes, hiding and destruction of the objects are the
 * inputs.
 */
#include "engine/audio/audio_source.h"

#include <gmock/gmock.h>

#include "engine/audio/audio_backend.h"
#include "engine/audio/mixer.h"
#include "engine/core/fault.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/support/scratch_folder.h"

namespace engine {
namespace {

class AudioSourceTest : public testing::Test {
 protected:
  AudioSourceTest() { engine_.Start("empty"); }
  // A fault recorded during a test fails it even when its own expectations hold.
  void TearDown() override { EXPECT_THAT(Faults(), testing::IsEmpty()); }

  // The frame lets the destruction take effect before the test looks at the device.
  void Destroy(Ref<AudioSource> source) {
    source->Self()->Destroy();
    engine_.Frame(1 / 60.f);
  }

  // The order of these members matters: the engine is given the folder's path, and the device
  // reference is taken from the engine's audio.
  ScratchFolder folder_;
  Engine engine_{{.dataFolder = folder_.Path()}, {.scenes = {{"empty", [] {}}}}};
  SilentAudio& device_ = static_cast<SilentAudio&>(Audio().Backend());
};

TEST_F(AudioSourceTest, TheFirstMusicPlaysOnUntilItsOwnObjectGoes) {
  const auto map = CreateObject("map")->Add<AudioSource>("music_map", 0.7f);
  const auto duplicate = CreateObject("duplicate")->Add<AudioSource>("music_map", 0.f);
  EXPECT_EQ(device_.MusicGain(), 0.7f);
  Destroy(duplicate);
  const auto level = CreateObject("level")->Add<AudioSource>("music_level");
  // The level's music is still waiting here, so its volume must not touch the map's, but it is
  // remembered and used once the map has gone.
  level->SetVolume(0.2f);
  EXPECT_EQ(device_.Music(), "music_map");
  EXPECT_EQ(device_.MusicGain(), 0.7f);

  Destroy(map);
  EXPECT_EQ(device_.Music(), "music_level");
  EXPECT_EQ(device_.MusicGain(), 0.2f);
  level->Self()->Hide();
  EXPECT_EQ(device_.Music(), "");
}

TEST_F(AudioSourceTest, OneShotsSoundOnlyWhileShownAndTurnedUp) {
  const auto source = CreateObject("effects")->Add<AudioSource>();
  source->SetVolume(0);
  source->PlayOneShot("coin");
  // A volume of 2 is held to 1, the gain at which the button is heard.
  source->SetVolume(2);
  source->PlayOneShot("button");
  source->Self()->Hide();
  source->PlayOneShot("close");
  EXPECT_THAT(device_.Played(), testing::ElementsAre(testing::FieldsAre("button", 1.f)));
}

}  // namespace
}  // namespace engine
