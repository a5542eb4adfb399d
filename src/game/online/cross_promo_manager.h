#pragma once

#include <string>
#include <vector>

#include "game/common/common.h"

namespace engine {
class VideoPlayer;
}

namespace glimtor {

/// Fetches and plays the videos that promote the sibling games. Its window is its object's first child.
/// A video that cannot be fetched or played is left out, and tried again at the next start.
class CrossPromoManager final : public Behaviour {
 public:
  static inline Ref<CrossPromoManager> Instance;

  /// By its place in `playList`.
  void ChangeMainVideo(int position);
  void GoToMarket();

  Ref<VideoPlayer> mainVideoPlayer;
  /// Only the map has one.
  Ref<VideoPlayer> buttonPlayer;
  /// Holds "Frame1", "Frame2", ..., each hidden, with a small player in it.
  Node smallFramesParent;
  /// The slots of the videos that can be played.
  std::vector<int> playList;
  bool buttonCanAppear = false;

 private:
  void Wake() override { Instance = this; }
  void Start() override { Run(StartUp()); }
  Task StartUp();
  Task Download(int slot);
  void AddToPlayList(int slot);
  void ShowMainVideo(int slot);

  /// The slot that the main player shows.
  int randomPromo = 0;
  bool downloading_ = false;
};

/// On a level's pause window: shows the manager's window for as long, in the place of `poster`, once there
/// is a video to play.
class PausePromotion final : public Behaviour {
 public:
  Node videoWindow, poster;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace glimtor
