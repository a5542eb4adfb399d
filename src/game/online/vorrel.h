#pragma once

#include <string>

#include "game/common/common.h"

namespace engine {
class Image;
}

namespace glimtor {

/// Takes a picture of the screen with a share card on it, previews it, and hands it to the share sheet.
class Vorrel final : public Behaviour {
 public:
  /// After a second, with the card of the score.
  void TakeScreenshot();
  void TakeScreenshotInvite();
  /// At once, without a card.
  void TakeScreenshotAndShare();
  /// Shares the last picture, if there is one.
  void ShareScreenshot();

  Ref<Image> SharePopupImage;
  Node SharePopupWindow;
  /// Shown only in the picture.
  Node SharePopupWatermark;
  std::string ScreenshotName = "screenshot.png";
  std::string ShareText;
  /// The shares of the screen that are left out.
  float BorderTop = 0.1f, BorderBottom = 0.1f, BorderLeft = 0.1f, BorderRight = 0.1f;

 private:
  void gotakeScreenShoot();
  Task Capture(Node card, bool instantShare);
  /// False when the borders leave nothing.
  bool ReadScreen();
  void ShareNativeImage(const std::string& text) const;

  /// The last picture, as a PNG file's content.
  std::string createdTexture;
};

}  // namespace glimtor
