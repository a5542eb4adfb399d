#include "drive/driver.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "drive/level.h"
#include "drive/screen.h"
#include "engine/core/fault.h"
#include "engine/core/startup_error.h"
#include "engine/media/web.h"
#include "engine/render/camera.h"
#include "engine/render/image_file.h"
#include "engine/render/renderer.h"
#include "engine/render/text/layout.h"
#include "engine/scene/world.h"
#include "scenes/launch.h"
#include "services/local/local_services.h"

namespace glimtor {
namespace {

namespace fs = std::filesystem;

constexpr int kFirstFrames = 3;
constexpr int kAimFrames = 3;

DateTime ParseStart(const std::string& text) {
  const auto time = DateTime::ParseIso(text, 0);
  if (!time) throw StartupError("not a date and time: " + text);
  return *time;
}

using Contents = std::vector<std::pair<fs::path, std::string>>;

std::string ReadWhole(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string content(std::istreambuf_iterator<char>(in), {});
  if (in.bad()) throw DriverError(fmt::format("cannot read {}", file.string()));
  return content;
}

/// SQLite's index of a journal, which it builds anew when it is the only one to open the file, as the game
/// is.
bool IsJournalIndex(const fs::path& file) { return file.string().ends_with("-shm"); }

/// The plain files of the folder, in memory: a copy on the disk would need room that a full one lacks.
Contents TakeFiles(const fs::path& folder) {
  Contents files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file() && !IsJournalIndex(entry.path())) {
      files.emplace_back(entry.path(), ReadWhole(entry.path()));
    }
  }
  return files;
}

/// Puts the files back as they were, and removes those that came later and the journals' indexes. Whatever
/// changed is emptied before anything is written, so that the files need no more room than they had.
void PutBackFiles(const fs::path& folder, const Contents& files) {
  std::vector<const Contents::value_type*> changed;
  for (const auto& entry : std::vector(fs::directory_iterator(folder), {})) {
    if (!entry.is_regular_file()) continue;
    const auto kept = std::ranges::find(files, entry.path(), &Contents::value_type::first);
    if (kept == files.end()) {
      fs::remove(entry);
    } else if (ReadWhole(entry.path()) != kept->second) {
      fs::resize_file(entry.path(), 0);
      changed.push_back(&*kept);
    }
  }
  for (const auto& kept : files) {
    if (!fs::exists(kept.first)) changed.push_back(&kept);
  }
  for (const auto* kept : changed) {
    std::ofstream out(kept->first, std::ios::binary | std::ios::trunc);
    out << kept->second;
    if (!out.flush()) throw DriverError(fmt::format("cannot put back {}", kept->first.string()));
  }
}

}  // namespace

Driver::Driver(DriverOptions options)
    : options_(std::move(options)),
      now_(ParseStart(options_.now)),
      services_(new services::local::LocalServices(
          {.data_folder = options_.data, .services_folder = options_.services, .locale = options_.locale})) {
  Prepare();
}

Driver::~Driver() {
  if (running_) launch_->Engine().Quit();
}

void Driver::Prepare() {
  launch_.reset();
  launch_ = std::make_unique<Launch>(LaunchOptions{.dataFolder = options_.data,
                                                   .overlayFolder = options_.overlay,
                                                   .settingsFile = options_.settings,
                                                   .screenSize = options_.size,
                                                   .seed = options_.seed++,
                                                   .now = now_},
                                     *services_);
  // With no display to open first, the font list is read while the launch waits to start.
  StartFonts();
}

void Driver::PrepareAfter(std::vector<std::string> faults) {
  unseenFaults_ = std::move(faults);
  Prepare();
  // Nobody has seen those of the launch that ended yet.
  for (const std::string& fault : std::exchange(unseenFaults_, {})) RecordFault(fault);
}

void Driver::RequirePrepared() {
  if (launch_) return;
  try {
    PrepareAfter(std::move(unseenFaults_));
  } catch (const std::exception& error) {
    throw DriverError(fmt::format("the game cannot be launched: {}", error.what()));
  }
}

void Driver::Start(std::string_view scene) {
  if (running_) throw DriverError("the game is already running");
  RequirePrepared();
  if (!scene.empty() && !World::Current().Contents().scenes.contains(scene)) {
    throw DriverError(fmt::format("there is no scene {}", scene));
  }
  launch_->Start();
  running_ = true;
  for (int i = 0; i < kFirstFrames; ++i) Frame();
  if (scene.empty() || scene == SceneName()) return;
  LoadScene(scene);
  Frame();
  Frame();
}

void Driver::EndLaunch() {
  now_ = WallClock();
  running_ = false;
  launch_.reset();
}

void Driver::Quit() {
  if (!running_) return;
  launch_->Engine().Quit();
  std::vector<std::string> faults = Faults();
  EndLaunch();
  PrepareAfter(std::move(faults));
}

// An object can't be destroyed without a farewell, so the files are put back as they were before it.
void Driver::Kill() {
  RequireRunning();
  const Contents files = TakeFiles(options_.data);
  std::vector<std::string> faults = Faults();
  EndLaunch();
  PutBackFiles(options_.data, files);
  PrepareAfter(std::move(faults));
}

void Driver::RequireRunning() const {
  if (!running_) throw DriverError("the game is not running");
}

void Driver::Frame() {
  RequireRunning();
  Net().Wait();  // An answer then arrives in the same frame in every run.
  runner_(launch_->Engine());
  if (watcher_) watcher_();
  if (launch_->Engine().IsQuitRequested()) Quit();
}

void Driver::Wait(double seconds) {
  WaitFor([this] { return !running_; }, seconds);
}

bool Driver::WaitFor(const std::function<bool()>& condition, double seconds) {
  RequireRunning();
  for (auto frames = std::llround(seconds / kFrameSeconds); !condition(); --frames) {
    if (frames <= 0) return false;
    Frame();
  }
  return true;
}

void Driver::Until(std::string_view path, double seconds) {
  if (!WaitFor([path] { return !ShownMatches(path).empty(); }, seconds)) {
    throw DriverError(fmt::format("{} was not shown within {} s", path, seconds));
  }
}

void Driver::Ready(double seconds) {
  if (!WaitFor(IsLevelReady, seconds))
    throw DriverError(fmt::format("the launcher was not ready within {} s", seconds));
}

void Driver::Away(double seconds) {
  // Without a launch made ready, the next one starts from `now_`.
  if (!launch_) {
    now_ = now_.AddSeconds(seconds);
    return;
  }
  if (!running_) return Clock().MoveWallClock(seconds);
  launch_->Engine().Pause();
  Clock().MoveWallClock(seconds);
  launch_->Engine().Resume();
  Frame();
}

void Driver::Tap(std::string_view path) {
  RequireRunning();
  const Vec2 pixel = PixelToPress(path);
  Touch(TouchPhase::kDown, pixel);
  if (running_) Touch(TouchPhase::kUp, pixel);
}

void Driver::Touch(TouchPhase phase, Vec2 pixel) {
  RequireRunning();
  Input().FeedTouch(phase, {pixel.x, ScreenSize().y - pixel.y});
  Frame();
}

void Driver::Shoot(Vec2 point) {
  RequireRunning();
  Touch(TouchPhase::kDown, PixelOf(point));
  for (int i = 0; i < kAimFrames; ++i) Touch(TouchPhase::kMove, PixelOf(point));
  Touch(TouchPhase::kUp, PixelOf(point));
}

void Driver::Escape() {
  RequireRunning();
  Input().FeedEscape();
  Frame();
}

void Driver::Type(std::string_view text) {
  RequireRunning();
  if (!IsFieldFocused()) throw DriverError("no field has the focus");
  Input().FeedText(text);
  Frame();
}

void Driver::Service(const std::vector<std::string>& words) { services_->Configure(words); }

std::vector<services::local::Event> Driver::TakeEvents() { return services_->TakeEvents(); }

void Driver::Picture(const std::string& file) {
  RequireRunning();
  PrepareToDraw();
  WritePng(Renderer().Picture(), file);
}

}  // namespace glimtor
