#pragma once

// Objects that go away by themselves a moment after they were shown.

#include "game/common/common.h"

namespace engine {
class Image;
}

namespace glimtor {

class AutoClose final : public Behaviour {
  void OnEnable() override;
  void CloseMe() { Self()->Hide(); }
};

class AutoDestroy final : public Behaviour {
  void OnEnable() override;
  void Hide() { Self()->Destroy(); }
};

/// On "ComboObject" it blanks only the text. Hidden, the object returns to x 0.
class AutoDisable final : public Behaviour {
 public:
  /// Starts the wait afresh.
  void HideFromOtherScript();

 private:
  void OnEnable() override { HideFromOtherScript(); }
  void OnDisable() override;
  void Hide();
};

/// Hidden, the object returns to x 0.
class AutoDisableWonderPop final : public Behaviour {
  void OnEnable() override;
  void OnDisable() override;
};

/// A button that is on offer for six seconds, while the image of `timerMask` fills.
class OpenCloseTimed final : public Behaviour {
 public:
  Node timerMask;

 private:
  void OnEnable() override;
  void Update() override;

  Ref<Image> mask_;
  float closeSecond = 0;
};

}  // namespace glimtor
