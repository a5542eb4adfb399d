#pragma once

// Buttons that open a page on a social network.

#include "game/common/common.h"

namespace glimtor {

/// Kelvarin's Facebook page, unless one of the map's main popups is open.
struct FaceMedia final : Behaviour {
  void OnClick() override;
};
/// Kelvarin's Instagram page.
struct InstMedia final : Behaviour {
  void OnClick() override;
};
struct TwiMedia final : Behaviour {
  void OnClick() override;
};

// The game's own pages, for a place high up on a map: they answer only once the camera has climbed there.

struct LikeButton final : Behaviour {
  void OnClick() override;
};
struct LikeButtonIns final : Behaviour {
  void OnClick() override;
};
struct LikeButtonTwitter final : Behaviour {
  void OnClick() override;
};

/// Shows the three buttons while the camera is at least `hideVar` high.
class SocialMedia final : public Behaviour {
 public:
  int hideVar = 0;
  Node twitter, facebook, instagram;

 private:
  void Update() override;
};

}  // namespace glimtor
