/*
 * Adds to the driver what a test needs: folders for a new phone, a check of each frame's
 * description, and errors that tell what was on the screen. Waiting and pressing end in `GiveUp`
 * when they fail, so a failed journey stops where it went wrong.
 */
#include "support/player.h"

#include "drive/saves.h"
#include "engine/core/fault.h"
#include "engine/core/text.h"
#include "engine/storage/app_files.h"

namespace glimtor {
namespace {

DriverOptions InFolder(DriverOptions options, const std::string& folder) {
  if (options.data.empty()) options.data = folder + "/data";
  if (options.overlay.empty()) options.overlay = folder + "/overlay";
  return options;
}

}  // namespace

// The scratch folder is the first base, so it exists before the driver starts using it and
// outlasts it. The folders are worked out again for the members, which can't be set before the
// driver is built.
Player::Player(const DriverOptions& options)
    : Driver(InFolder(options, ScratchFolder::Path())),
      data_(InFolder(options, ScratchFolder::Path()).data),
      overlay_(InFolder(options, ScratchFolder::Path()).overlay) {
  SetFrameRunner(
      [this](Engine& engine) { engine.Frame(kFrameSeconds, [this] { description_.Describe(); }); });
}

Player::~Player() {
  // Quitting comes first, so that faults recorded while the game shuts down count too.
  Quit();
  EXPECT_THAT(Faults(), testing::IsEmpty());
}

void Player::HasWonLevels(int count) { PretendLevelsWon(count); }

void Player::Overlay(std::string_view path, std::string_view text) {
  ASSERT_TRUE(AppFiles(overlay_).Write(std::string(path) + ".txt", text));
}

void Player::Press(std::string_view path, double patience) {
  try {
    // The outcome of the wait isn't looked at: if the object still can't be pressed, `Tap` throws
    // with the reason, and `GiveUp` adds the state of the screen.
    WaitFor([path] { return CanPress(path); }, patience);
    Tap(path);
  } catch (const DriverError& error) {
    GiveUp(error.what());
  }
}

void Player::Await(std::string_view what, const std::function<bool()>& condition, double patience) {
  if (!WaitFor(condition, patience)) GiveUp(fmt::format("waited in vain for {}", what));
}

void Player::AwaitScene(std::string_view name) {
  Await(name, [name] { return SceneName() == name && !IsSceneChanging(); });
  Frame();
}

void Player::Relaunch(std::string_view scene) {
  Quit();
  Start(scene);
}

std::vector<std::string> Player::TakeEventNames() {
  std::vector<std::string> names;
  for (const auto& event : TakeEvents()) names.push_back(event.service + "/" + event.name);
  return names;
}

void Player::GiveUp(std::string_view what) const {
  throw DriverError(fmt::format("{} (scene {}; popups: {}; buttons: {})", what, SceneName(),
                                Join(ShownPopups(), ", "), Join(PressablePaths(), ", ")));
}

}  // namespace glimtor
