#include "game/ui/music_play.h"

#include "engine/audio/mixer.h"
#include "game/common/keys.h"

namespace glimtor {

Ref<MusicPlay> MusicPlay::Current() {
  if (!InGameScene()) return playerInstance;
  const Node music = Find("Music");
  return music ? music->Find<MusicPlay>() : nullptr;
}

void MusicPlay::Wake() {
  if (!InGameScene()) {
    if (playerInstance) return Self()->Destroy();
    playerInstance = this;
    Self()->KeepAcrossScenes();
    SceneLoaded().Add({this, &MusicPlay::StopInLevel});
  }
  owner_ = Audio().NewOwner();
  volume_ = Prefs().GetInt(key::kMusic) != 0 ? kOnVolume : 0;
  Audio().PlayMusic(track_, volume_, owner_);
}

void MusicPlay::OnDestroy() {
  if (owner_ != 0) Audio().Stop(owner_);
}

void MusicPlay::StopInLevel() {
  if (InGameScene()) Self()->Destroy();
}

void MusicPlay::SetVolume(float volume) {
  volume_ = volume;
  if (owner_ != 0) Audio().SetVolume(owner_, volume);
}

}  // namespace glimtor
