/*
 * Drives a player to a map shared with a crowd, and reports how long its first frame takes to
 * come, how slow frames get from then on and how far the memory of the process rises. One player
 * logs in and is gone before the crowd is added; a second one is then measured from its start.
 * Both take their folders from `Phone`, so the second run relies on the account that the first one
 * made.
 */
#include "bench/people.h"

#include <fmt/core.h>

#include <algorithm>
#include <ranges>

#include "drive/crowd.h"
#include "drive/driver.h"
#include "drive/screen.h"
#include "drive/workers.h"
#include "engine/engine.h"
#include "engine/host/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "game/common/common.h"
#include "game/online/fb_login_deneme.h"
#include "services/services.h"

namespace glimtor::bench {
namespace {

constexpr Vec2 kScreen{540, 960};
constexpr double kPatienceSeconds = 600;

DriverOptions Phone(const std::string& folder) {
  return {.data = folder + "/data", .services = folder + "/services", .size = kScreen};
}

// The wait comes before each look, so a popup that opens late is still seen. Escape is pressed at
// most ten times; if the eleventh look still finds a popup, this throws.
void Uncover(Driver& player) {
  for (int tries = 0; player.Wait(1), !ShownPopups().empty(); ++tries) {
    if (tries == 10) throw DriverError("the map stays covered by " + ShownPopups().front());
    player.Escape();
  }
}

/// Makes an account on the map, as the player's finger does.
void Connect(const std::string& folder) {
  Driver player(Phone(folder));
  player.Start("map");
  Uncover(player);
  for (const char* button : {"FacebookLogin", "ConnectNowPopup/Image/Connect", "System/Login/Name"}) {
    player.Until(button);
    player.Tap(button);
  }
  player.Type("Bench");
  player.Tap("System/Login/Confirm");
  player.Wait(3);
  if (!services::Social().IsLoggedIn()) throw DriverError("the player could not log in");
}

/// The player, who comes first, is drawn from a picture of their own.
bool EveryPictureHasCome() {
  // Also true of an empty list, which is why the caller checks first that the list is filled.
  return std::ranges::all_of(*FBLoginDeneme::Friends | std::views::drop(1),
                             [](const auto& each) { return bool(each->picture); });
}

}  // namespace

Figures ManyPeople(int count) {
  const TemporaryFolder folder;
  Connect(folder.Path());
  double launched = 0;
  double firstFrame = 0;
  double slowest = 0;
  {
    Driver player(Phone(folder.Path()));
    AddPeople(Phone(folder.Path()).services, count);
    Window window("Benchmark", kScreen);
    Renderer renderer;
    player.SetFrameRunner([&](Engine& engine) {
      const double start = CpuMs();
      window.TakeEvents();
      engine.Frame(kFrameSeconds, [&] { window.Show(renderer.Describe()); });
      // 0 means that no map frame has run yet, so this is set once. The next line counts that same
      // frame towards the slowest.
      if (firstFrame == 0 && SceneName() == scene::kMap) firstFrame = WallMs();
      if (firstFrame > 0) slowest = std::max(slowest, CpuMs() - start);
    });
    launched = WallMs();
    player.Start("map");
    if (!player.WaitFor([] { return !FBLoginDeneme::Friends->empty() && EveryPictureHasCome(); },
                        kPatienceSeconds)) {
      throw DriverError(fmt::format("the pictures of {} people did not all come", count));
    }
    // The player is in the list too: 1,000 people must give 1,001 entries.
    if (FBLoginDeneme::Friends->size() != static_cast<std::size_t>(count) + 1)
      throw DriverError(fmt::format("{} friends came of {}", FBLoginDeneme::Friends->size() - 1, count));
  }
  const std::string name = fmt::format("people.{}", count);
  return {{name + ".first", firstFrame - launched},
          {name + ".slowest", slowest},
          {name + ".memory", PeakResidentMb()}};
}

}  // namespace glimtor::bench
