/*
 * Launches the game on damaged files and absurd stored values, to see that it neither hangs,
 * crashes nor records a fault. Traps crosses each place with each intruder and adds the stored
 * values. Spring runs one trap: two ordinary launches, the trap, then the launch that counts.
 * RunFileTraps shares the traps among workers and sums up their answers.
 */
#include "soak/file_runs.h"

#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "drive/driver.h"
#include "drive/saves.h"
#include "drive/workers.h"
#include "engine/core/fault.h"
#include "engine/core/text.h"
#include "engine/storage/database.h"
#include "game/common/keys.h"

namespace glimtor::soak {
namespace {

namespace fs = std::filesystem;

// Makes 41 the next level, whose overlay file is among the places below.
constexpr int kLevelsWon = 40;
constexpr double kPlaySeconds = 3;
/// A launch that has not ended by then is held up, and its process dies of the alarm.
constexpr unsigned kPatienceSeconds = 120;

/// Something other than a plain file of a sensible size.
struct Intruder {
  const char* name;
  // Expects the parent folder to exist and nothing to stand at the path.
  void (*put)(const std::string& path);
};

// A pipe without a writer blocks whoever opens it for reading, a link to itself cannot be
// resolved, and /dev/zero never ends, so reading until the end would not return.
constexpr Intruder kIntruders[] = {
    {"pipe", [](const std::string& path) { mkfifo(path.c_str(), 0600); }},
    {"folder", [](const std::string& path) { fs::create_directory(path); }},
    {"sparse 8 GiB",
     [](const std::string& path) {
       // The file must exist before it can be resized. The resize takes it to 8 * 2^30 bytes
       // without writing them, so it needs next to no room on a file system with sparse files.
       std::ofstream(path).close();
       fs::resize_file(path, std::uintmax_t{8} << 30);
     }},
    {"link to itself", [](const std::string& path) { fs::create_symlink(fs::path(path).filename(), path); }},
    {"link to /dev/zero", [](const std::string& path) { fs::create_symlink("/dev/zero", path); }},
};

enum class Root { kData, kOverlay };

/// A place where the game reads a file of the player's folder or of the overlay, and the scene that reads it.
struct Place {
  Root root;
  // Relative to the root, with the folders in between.
  const char* path;
  // The launch goes straight to this scene, so that the file is really read.
  const char* scene;
};

constexpr Place kPlaces[] = {
    {Root::kData, "LevelUnlock/levelUnlockDate.txt", "map"},
    {Root::kData, "LevelUnlock/levelUnlockUserData.txt", "map"},
    {Root::kData, "preferences.db", "map"},
    {Root::kData, "preferences.db-wal", "map"},
    {Root::kData, "preferences-copy.db", "map"},
    {Root::kData, "preferences-copy.db-wal", "map"},
    {Root::kData, "device.db", "map"},
    {Root::kData, "device.db-wal", "map"},
    {Root::kData, "services/services.db", "map"},
    {Root::kData, "glimtor.log", "map"},
    {Root::kOverlay, "Levels/41.txt", "game"},
    {Root::kOverlay, "levelUnlockDate.txt", "map"},
    {Root::kOverlay, "levelUnlockUserData.txt", "map"},
};

/// A stored value that no game of ours writes, set just before the launch.
struct Value {
  const char* name;
  // Runs in the launching process, once the driver exists and before the game starts.
  std::function<void()> set;
  const char* scene;
};

// Built at the first call and kept, since the entries hold functions and cannot be constants like
// the tables above.
const std::vector<Value>& Values() {
  static const std::vector<Value> values = {
      {"highest level INT_MAX", [] { Prefs().SetInt(key::kLastOpenedLevel, INT_MAX); }, "map"},
      {"highest level -7", [] { Prefs().SetInt(key::kLastOpenedLevel, -7); }, "map"},
      {"chosen level 999999", [] { Prefs().SetInt(key::kOpenLevel, 999'999); }, "game"},
      {"coins INT_MIN", [] { Prefs().SetInt(key::kGems, INT_MIN); }, "map"},
      {"lives INT_MAX", [] { Prefs().SetInt(key::kLifes, INT_MAX); }, "map"},
      {"lives as text", [] { Prefs().SetString(key::kLifes, "many"); }, "map"},
      {"coins NaN", [] { Prefs().SetFloat(key::kGems, NAN); }, "map"},
      {"next life in 1e9 s",
       [] {
         // The life count is set along with the timer, so both parts of the state are known.
         Prefs().SetInt(key::kLifes, 1);
         Prefs().SetFloat("RestLifeTimer", 1e9f);
       },
       "map"},
      {"unlimited lives for inf s",
       [] {
         Prefs().SetInt(key::kLifesUnlimited, 1);
         Prefs().SetFloat(key::kTotalTimeForRestLife, INFINITY);
       },
       "map"},
      {"reward game open for -inf s", [] { Prefs().SetFloat("RestLifeTimer4", -INFINITY); }, "map"},
      {"wheel rest NaN", [] { Prefs().SetFloat("RestLifeTimerLucky", NAN); }, "map"},
      {"map camera at -inf", [] { Prefs().SetFloat(key::kLastPosMapCam, -INFINITY); }, "map"},
      {"clock last seen in 9999",
       [] { Prefs().SetString(key::kLatestCountedTime, "9999-12-31T23:59:59.999+14:00"); }, "map"},
      {"left the game in the year 1",
       [] {
         // No lives are left, so the time away since the year 1 has lives to give back.
         Prefs().SetInt(key::kLifes, 0);
         Prefs().SetString("DateOfExit", "0001-01-01T00:00:00Z");
       },
       "map"},
      {"daily reward taken on month 13",
       [] { Prefs().SetString(key::kLastRewardTime, "2027-13-45T25:61:61"); }, "map"},
  };
  return values;
}

/// One launch on a trap; what went wrong, or nothing.
struct Trap {
  // A file trap fills `lay` and a stored value fills `set`; the other one stays empty and is
  // skipped.
  std::string name;
  std::function<void(const std::string& data, const std::string& overlay)> lay;
  std::function<void()> set;
  std::string scene;
};

// Thirteen places times five intruders make 65 traps; fifteen values and the real below bring them
// to 81.
std::vector<Trap> Traps() {
  std::vector<Trap> traps;
  for (const Place& place : kPlaces) {
    for (const Intruder& intruder : kIntruders) {
      traps.push_back(
          {fmt::format("{} at {}{}", intruder.name, place.root == Root::kData ? "" : "overlay/", place.path),
           [&place, &intruder](const std::string& data, const std::string& overlay) {
             const fs::path path = fs::path(place.root == Root::kData ? data : overlay) / place.path;
             // Clears away what the earlier launches left, be it a file or a folder, or the
             // intruder could not be made.
             fs::remove_all(path);
             // The overlay may not have this folder yet.
             fs::create_directories(path.parent_path());
             intruder.put(path);
           },
           {},
           place.scene});
    }
  }
  for (const Value& value : Values()) traps.push_back({value.name, {}, value.set, value.scene});
  // A real that no float can hold, written into the save's files, since the game itself stores floats only.
  traps.push_back({"map camera at 1e300 in the save's files",
                   [](const std::string& data, const std::string&) {
                     // Both files get the value, so the launch meets it whichever of them it
                     // reads.
                     for (const char* file : {"preferences.db", "preferences-copy.db"}) {
                       engine::Database(data + "/" + file)
                           .Run("INSERT OR REPLACE INTO preferences VALUES (?, ?)", key::kLastPosMapCam,
                                1e300);
                     }
                   },
                   {},
                   "map"});
  return traps;
}

// The special value comes after the won levels, so that it has the last word, and before the
// start, so that the launch finds it already stored.
void Play(const DriverOptions& options, const std::function<void()>& set, const std::string& scene) {
  Driver driver(options);
  PretendLevelsWon(kLevelsWon);
  if (set) set();
  driver.Start(scene);
  driver.Wait(kPlaySeconds);
  driver.Quit();
}

std::string Spring(const Trap& trap) {
  // One alarm covers the three launches together. Nothing handles it here, and by default it ends
  // the process, which then has no answer to give.
  alarm(kPatienceSeconds);
  const TemporaryFolder folder;
  const DriverOptions options{.data = folder.Path() + "/data", .overlay = folder.Path() + "/overlay"};
  // Two launches put every file of a game in its place, for the trap to take one's place: the stages' working
  // copy is read from the third on.
  for (int launch = 0; launch < 2; ++launch) Play(options, {}, "map");
  // Laid between launches, when no driver is alive to hold the files open or write them anew.
  if (trap.lay) trap.lay(options.data, options.overlay);
  Play(options, trap.set, trap.scene);
  // Empty when no fault was recorded, which is what the caller takes for success.
  return engine::Join(engine::Faults(), "; ");
}

}  // namespace

bool RunFileTraps() {
  const std::vector<Trap> traps = Traps();
  int failures = 0;
  // An answer with text lists faults, and no answer at all means that the process died before it
  // could give one.
  RunInWorkers(
      "traps", static_cast<int>(traps.size()), [&](int job) { return Spring(traps[job]); },
      [&](int job, const std::optional<std::string>& faults) {
        if (faults && faults->empty()) return;
        ++failures;
        fmt::print("{}: {}\n", traps[job].name, faults ? *faults : "a crash, a refused launch or a hang");
      });
  fmt::print("{} traps, {} where the game reads files and {} stored values; {} failed\n", traps.size(),
             std::size(kPlaces) * std::size(kIntruders),
             traps.size() - std::size(kPlaces) * std::size(kIntruders), failures);
  return failures == 0;
}

}  // namespace glimtor::soak
