#include "engine/engine.h"

#include <malloc.h>

#include <algorithm>
#include <csignal>

#include "engine/animation/animator.h"
#include "engine/audio/audio_backend.h"
#include "engine/audio/mixer.h"
#include "engine/core/clock.h"
#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/core/mailbox.h"
#include "engine/core/per_launch.h"
#include "engine/core/random.h"
#include "engine/host/input.h"
#include "engine/host/quit_signals.h"
#include "engine/media/web.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/storage/app_files.h"
#include "engine/storage/asset_folder.h"
#include "engine/storage/phrase_book.h"
#include "engine/storage/preferences.h"
#include "engine/storage/settings.h"
#include "engine/storage/text_resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/debug_overlay.h"
#include "engine/ui/touch_router.h"

namespace engine {
namespace {

/// A stall slows the game down rather than making it leap.
constexpr float kLongestFrame = 0.1f;

/// Pages of art, pictures and sounds come and go by the megabyte. The allocator serves blocks below a bound
/// from its heap, where a freed one stays held for as long as anything above it lives, and it raises that
/// bound to the largest block freed so far: over a long sitting the heap grows with every page let go. A
/// bound that stays put gives every larger block a mapping of its own, handed back when it is freed.
void HandBackLargeBlocks() {
#ifdef __GLIBC__
  constexpr int kLargeBlock = 256 << 10;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

/// The first member of a launch, and so the last to go.
struct LaunchScope {
  LaunchScope() {
    ResetLaunchState();
    // A limit on file sizes must fail the write, as a full disk does, and not end the process.
    std::signal(SIGXFSZ, SIG_IGN);
  }
  ~LaunchScope() { ResetLaunchState(); }
};

Engine::Parts* running = nullptr;

}  // namespace

struct Engine::Parts {
  Parts(const LaunchOptions& options, Catalogue catalogue)
      : settings(assets, options.settingsFile),
        files(options.dataFolder),
        log(options.dataFolder, options.verbose),
        preferences(options.dataFolder),
        resources(assets, options.overlayFolder),
        mixer(assets),
        world(std::move(catalogue)),
        audioDeviceDue(options.opensAudioDevice) {}

  LaunchScope scope;
  std::string assets = FindAssetFolder();
  Settings settings;
  AppFiles files;
  /// Before the preferences, so that a save set aside as they open is written down, and after them to go.
  LogFile log;
  Preferences preferences;
  TextResources resources;
  PhraseBook phrases{assets};
  Mixer mixer;
  Web web{files};
  PhysicsWorld physics;
  World world;
  TouchRouter touches;

  double physicsDebt = 0;
  bool paused = false;
  /// The scene, preloaded or about to start, whose art is being read ahead.
  std::string artAheadFor;
  /// Opening the device, and loading the library that plays to it, would hold up the first frame.
  bool audioDeviceDue;
};

const Settings& Config() { return running->settings; }
Preferences& Prefs() { return running->preferences; }
AppFiles& Files() { return running->files; }
TextResources& Resources() { return running->resources; }
PhraseBook& Phrases() { return running->phrases; }
Mixer& Audio() { return running->mixer; }
Web& Net() { return running->web; }

Engine::Engine(const LaunchOptions& options, Catalogue catalogue)
    : parts_(std::make_unique<Parts>(options, std::move(catalogue))) {
  running = parts_.get();
  HandBackLargeBlocks();
  SetArtFolder(parts_->assets + "/art");
  SetScreenSize(options.screenSize);
  SeedRandomness(options.seed);
  if (options.now) Clock().PinWallClock(*options.now);
}

Engine::~Engine() {
  ForgetArtReadAhead();
  parts_.reset();
  running = nullptr;
}

void Engine::Start(std::string_view scene) {
  parts_->world.Scenes().Request(scene, 0);
  // What loading the scene changed is stored with what the first frame changes, once that frame is drawn:
  // a launch's first save waits for the disk, and the first frame would wait with it.
  FinishFrame(/*store=*/false);
}

void Engine::Frame(float seconds, const std::function<void()>& draw) {
  BehaviourLoop& behaviours = parts_->world.Loop();
  Scheduler& tasks = parts_->world.Tasks();
  if (parts_->audioDeviceDue && Clock().Frame() > 0) {
    parts_->audioDeviceDue = false;
    Audio().UseBackend(OpenAudioDevice());
  }
  Clock().Advance(std::min(seconds, kLongestFrame));
  // Whichever loop runs the frames, a signal ends the game as closing its window does.
  if (IsQuitSignalled()) QuitApp();

  TakeInput();
  Net().Poll();
  DeliverMail();
  behaviours.RunStarts();
  StepPhysics();
  behaviours.Update();
  tasks.MakeDueCalls();
  tasks.Resume(TaskPhase::kFrame);
  tasks.Resume(TaskPhase::kTweens);
  Animator::AdvanceAll();
  behaviours.RunStarts();  // Again, so that nothing is drawn before it has started.
  behaviours.LateUpdate();

  gui::BeginPass(ScreenSize());
  behaviours.DebugGui();
  gui::EndPass();
  if (draw) {
    PrepareToDraw();
    draw();
    ReadArtOfHeldScene();  // Only where frames are drawn does art get used.
  }
  tasks.Resume(TaskPhase::kEndOfFrame);
  FinishFrame();
}

void Engine::TakeInput() {
  Input().BeginFrame();
  Canvas::FollowCamera();
  parts_->touches.Route();
}

void Engine::StepPhysics() {
  for (parts_->physicsDebt += DeltaTime(); parts_->physicsDebt >= kPhysicsStep;
       parts_->physicsDebt -= kPhysicsStep) {
    parts_->world.Loop().PhysicsStep();
    parts_->physics.Step();
    parts_->world.Tasks().Resume(TaskPhase::kPhysics);
  }
}

void Engine::FinishFrame(bool store) {
  parts_->world.DestroyDoomed();
  parts_->world.Tasks().Sweep();
  SceneLoader& scenes = parts_->world.Scenes();
  const std::string before = scenes.Active();
  scenes.ChangeIfDue();
  if (scenes.Active() != before) {
    // The art read ahead for a preloaded scene is kept while that scene runs, and let go by any other.
    if (scenes.Active() != std::exchange(parts_->artAheadFor, {})) ForgetArtReadAhead();
  }
  Canvas::FollowCamera();
  Audio().EndFrame();
  if (store) Prefs().Commit();
}

void Engine::ReadArtAheadFor(std::string_view scene, Vec2 screen) {
  parts_->artAheadFor = scene;
  const auto& art = parts_->world.Contents().art;
  if (const auto found = art.find(scene); found != art.end()) {
    Log("art: reading {}'s art ahead for {}x{}", scene, screen.x, screen.y);
    Guarded([&] { ReadArtAhead(found->second(), DensityOf(screen)); });
  }
}

void Engine::ReadArtOfHeldScene() {
  const std::string& held = parts_->world.Scenes().Held();
  if (!held.empty() && held != parts_->artAheadFor) ReadArtAheadFor(held, ScreenSize());
}

void Engine::Pause() {
  if (std::exchange(parts_->paused, true)) return;
  parts_->world.Loop().Broadcast(&Behaviour::OnAppPause);
  Audio().SetPaused(true);
  Prefs().Commit();
}

void Engine::Resume() {
  if (!std::exchange(parts_->paused, false)) return;
  Audio().SetPaused(false);
  parts_->world.Loop().Broadcast(&Behaviour::OnAppResume);
}

bool Engine::IsQuitRequested() const { return parts_->world.quitRequested; }

void Engine::Quit() {
  Resume();  // Whatever follows the clock catches up with the time away before it is stored.
  parts_->world.Loop().Broadcast(&Behaviour::OnAppQuit);
  parts_->world.DestroyEverything();
  Prefs().Commit();
}

void PrepareToDraw() {
  Canvas::FollowCamera();
  running->physics.Interpolate(static_cast<float>(running->physicsDebt / kPhysicsStep));
  Animator::PoseAllForDrawing();
}

}  // namespace engine
