#include "drive/driver.h"

#include <filesystem>

#include "drive/level.h"
#include "drive/screen.h"
#include "engine/core/fault.h"
#include "engine/core/startup_error.h"
#include "engine/media/web.h"
#include "engine/render/camera.h"
#include "engine/render/image_file.h"
#include "engine/render/renderer.h"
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

void MoveFiles(const fs::path& from, const fs::path& to) {
  for (const auto& entry : std::vector(fs::directory_iterator(to), {})) {
    if (entry.is_regular_file()) fs::remove(entry);
  }
  fs::copy(from, to);
  fs::remove_all(from);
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
  launch_ = std::make_unique<Launch>(LaunchOptions{.dataFolder = options_.data,
                                                   .overlayFolder = options_.overlay,
                                                   .settingsFile = options_.settings,
                                                   .screenSize = options_.size,
                                                   .seed = options_.seed++,
                                                   .now = now_},
                                     *services_);
}

void Driver::Start(std::string_view scene) {
  if (running_) throw DriverError("the game is already running");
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
  Prepare();
  for (const std::string& fault : faults) RecordFault(fault);  // Nobody has seen those of the quit yet.
}

// An object can't be destroyed without a farewell, so the files are put back as they were before it.
void Driver::Kill() {
  RequireRunning();
  const fs::path copy = fs::path(options_.data) / "at-kill";
  fs::create_directory(copy);
  for (const auto& entry : fs::directory_iterator(options_.data)) {
    if (entry.is_regular_file()) fs::copy(entry, copy);
  }
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the list ends with the launch.
  const std::vector<std::string> faults = Faults();
  EndLaunch();
  MoveFiles(copy, options_.data);
  Prepare();
  for (const std::string& fault : faults) RecordFault(fault);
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
