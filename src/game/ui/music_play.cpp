/*
 * Applies the music switch to a source as it wakes, and keeps one source alive between scenes
 * through `playerInstance` until a level loads.
 */
#include "game/ui/music_play.h"

#include "engine/audio/audio_source.h"
#include "game/common/keys.h"

namespace glimtor {

Ref<MusicPlay> MusicPlay::Current() {
  if (!InGameScene()) return playerInstance;
  const Node music = Find("Music");
  return music ? music->Find<MusicPlay>() : nullptr;
}

void MusicPlay::Wake() {
  // Comes before the early returns, so that a level's own source starts silent too.
  if (Prefs().GetInt(key::kMusic) == 0) SetVolume(0);
  if (InGameScene()) return;
  if (playerInstance) return Self()->Destroy();
  playerInstance = this;
  Self()->KeepAcrossScenes();
  SceneLoaded().Add({this, &MusicPlay::StopInLevel});
}

void MusicPlay::StopInLevel() {
  if (InGameScene()) Self()->Destroy();
}

void MusicPlay::SetVolume(float volume) { Self()->Get<AudioSource>()->SetVolume(volume); }

}  // namespace glimtor
