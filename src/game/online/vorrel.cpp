/*
 * Turns the drawn screen into a PNG and offers it for sharing. A request may first show a card;
 * Capture then puts the watermark up, waits for the frame's end and has ReadScreen crop and encode
 * the picture into createdTexture. The preview and ShareScreenshot both use that stored picture,
 * which stays until the next successful capture.
 */
#include "game/online/vorrel.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/render/image_file.h"
#include "engine/render/renderer.h"
#include "engine/storage/app_files.h"
#include "engine/ui/image.h"
#include "engine/ui/phrase.h"
#include "game/common/keys.h"
#include "game/ui/windows_manager.h"
#include "services/services.h"

namespace glimtor {
namespace {

constexpr double kScoreCardDelay = 1;
constexpr double kCardOpening = 0.5;

/// Halfway goes to the even number.
int Nearest(float value) { return static_cast<int>(std::lrint(value)); }

/// In a level the card takes the complete screen's place in the queue.
Node ShowCard(std::string_view name, WindowPriority priority) {
  // Outside a level the given name is not used: the invitation card inside MenuPlay is shown
  // directly, without the queue.
  const Node card = InCanvas(InGameScene() ? name : "MenuPlay/InviteShare");
  if (InGameScene()) {
    QueuePopup(name, priority);
    UnqueuePopup("MenuComplete");
  } else {
    card->Show();
  }
  return card;
}

}  // namespace

void Vorrel::TakeScreenshot() { After(kScoreCardDelay, &Vorrel::gotakeScreenShoot); }

// A player who has closed the card meanwhile wants no picture.
void Vorrel::gotakeScreenShoot() {
  if (!IsShownInCanvas("MenuComplete")) Run(Capture(ShowCard("MenuShare", LowestPriority), false));
}

void Vorrel::TakeScreenshotInvite() { Run(Capture(ShowCard("MenuShareInvite", DontWait), false)); }

// The empty node stands for no card, so Capture skips the wait, the closing and the queue.
void Vorrel::TakeScreenshotAndShare() { Run(Capture({}, true)); }

Task Vorrel::Capture(Node card, bool instantShare) {
  if (card && card->Name() != "MenuShare") co_await Seconds{kCardOpening};
  // Shown before the wait, so that the frame read after it includes the watermark.
  SharePopupWatermark->Show();
  co_await EndOfFrame{};
  // The result is tested only after the watermark and card are gone and the queue is restored, so
  // a failed read leaves none of them behind.
  const bool captured = ReadScreen();
  SharePopupWatermark->Hide();
  if (card) ClosePopup(card);
  // Gives the complete screen back the place that ShowCard took from it.
  if (card && InGameScene()) QueuePopup("MenuComplete", WaitTurn);
  if (!captured) co_return;
  SharePopupImage->SetPicture(createdTexture);
  SharePopupWindow->Show();
  if (instantShare) ShareScreenshot();
}

bool Vorrel::ReadScreen() {
  PrepareToDraw();  // Figures are posed only for drawing, and a headless frame draws nothing.
  const Bitmap screen = Renderer().Picture();
  const float across = static_cast<float>(screen.width), down = static_cast<float>(screen.height);
  // With borders of 0.1, a screen 1000 wide and 2000 high gives left 100, bottom 200, width 800
  // and height 1600.
  const int left = Nearest(BorderLeft * across), bottom = Nearest(BorderBottom * down);
  // Left and width are rounded apart and can overshoot together. For 3 pixels with a left border
  // of 0.5 and no right one, both round 1.5 up to 2, and the limit cuts the width to 1.
  const int width =
      std::min(Nearest(across - BorderLeft * across - BorderRight * across), screen.width - left);
  const int height = std::min(Nearest(down - BorderTop * down - BorderBottom * down), screen.height - bottom);
  // A negative left or bottom border would make the copy start outside the screen's pixels.
  if (width <= 0 || height <= 0 || left < 0 || bottom < 0) {
    Log("Invalid bounds!");
    return false;
  }
  Bitmap picture(width, height);
  // The bottom offset counts up from the lower edge, but rows count from the top. At 2000 high,
  // with 0.1 off the top and 0.2 off the bottom, it is 2000 - 400 - 1400 = 200.
  const int top = screen.height - bottom - height;
  for (int y = 0; y < height; ++y) std::copy_n(screen.Row(top + y) + left, width, picture.Row(y));
  createdTexture = EncodePng(picture);
  return true;
}

void Vorrel::ShareScreenshot() {
  const bool aboutScore = InGameScene() && !IsShownInCanvas("MenuComplete/Leadboardoffline");
  const Phrase text = aboutScore
                          ? Phrase("Who is better at playing with Lumo? Here is my score! #razevoduridur")
                          : Phrase(
                                "Really enjoyable game! Join the fun of bubble shooting with cheerful "
                                "farm animals!");
  ShareText = fmt::format("{} {}", text.Translated(), services::Device().Link("app"));
  ShareNativeImage(ShareText);
}

void Vorrel::ShareNativeImage(const std::string& text) const {
  // The share sheet gets a path, not the bytes, so the file must be written first; if that fails,
  // no sheet opens.
  if (createdTexture.empty() || !Files().Write(ScreenshotName, createdTexture)) return;
  services::Device().ShareImage(*Files().FullPath(ScreenshotName), text, Phrase("Share").Key());
}

}  // namespace glimtor
