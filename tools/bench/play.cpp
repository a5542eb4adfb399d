#include "bench/play.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numeric>

#include "drive/bot/bot.h"
#include "drive/level.h"
#include "drive/saves.h"
#include "drive/screen.h"
#include "drive/workers.h"
#include "engine/core/fault.h"
#include "engine/engine.h"
#include "engine/host/frame_pacer.h"
#include "engine/host/window.h"
#include "engine/render/renderer.h"
#include "game/common/ball_color.h"
#include "game/common/keys.h"

namespace glimtor::bench {
namespace {

constexpr Vec2 kScreen{540, 960};
/// It has no tutorial, gift or offer.
constexpr int kPlainLevel = 60;
constexpr int kFullRows = 17;
constexpr double kSampleSeconds = 3;
constexpr double kFramesPerSecond = 60;

/// A player in front of a real window, whose every frame is timed.
class TimedPlayer : private TemporaryFolder, public Driver {
 public:
  explicit TimedPlayer(int level)
      : Driver({.data = Path() + "/data", .size = kScreen, .overlay = Path() + "/overlay"}) {
    PretendLevelsWon(level - 1);
    SetFrameRunner([this](Engine& engine) { RunFrame(engine); });
  }

  /// Starts in a wall of `kFullRows` rows.
  void StartInWall(const std::function<BallColor(int row, int col)>& ballAt) {
    std::filesystem::create_directories(Path() + "/overlay/Levels");
    std::ofstream file(fmt::format("{}/overlay/Levels/{}.txt", Path(), kPlainLevel));
    file << "MODE 0\nSIZE 11/70\nLIMIT 0/50\nCOLOR LIMIT 5\nSTARS 1000/2000/3000\n";
    for (int row = 0; row < kFullRows; ++row) {
      for (int col = 0; col < hex::kColumns; ++col) {
        file << static_cast<int>(ballAt(row, col)) << (col + 1 < hex::kColumns ? ' ' : '\n');
      }
    }
    file.close();
    Start(scene::kGame);
    bot::AwaitTurn(*this);
  }

  /// The times of the frames that `action` runs. A game that has faulted is not worth timing.
  std::vector<double> Time(const std::function<void()>& action) {
    drawn_.clear();
    action();
    if (!Faults().empty()) throw std::runtime_error("fault: " + Faults().front());
    return drawn_;
  }

  /// The CPU time of the whole process, every thread included, for each frame that `action` runs, while
  /// they are paced at sixty a second as the game paces its own.
  double Paced(const std::function<void()>& action) {
    paced_ = true;
    pacer_.Restart();
    const long frames = frames_;
    const double start = CpuMs();
    Time(action);
    const double cpu = CpuMs() - start;
    paced_ = false;
    if (frames_ == frames) throw std::runtime_error("no frame ran");
    return cpu / static_cast<double>(frames_ - frames);
  }

  void ChangeScene(std::string_view name) {
    LoadScene(name);
    Frame();
    Frame();
    if (SceneName() != name) throw DriverError(fmt::format("the scene {} did not load", name));
  }

  double MeanUndrawnFrame() const { return undrawnMs_ / undrawnFrames_; }

  int drawsEvery = 1;

 private:
  void RunFrame(Engine& engine) {
    const double start = CpuMs();
    if (++frames_ % drawsEvery == 0) {
      window_.TakeEvents();
      engine.Frame(kFrameSeconds, [this] { window_.Show(renderer_.Describe()); });
      drawn_.push_back(CpuMs() - start);
    } else {
      engine.Frame(kFrameSeconds);
      undrawnMs_ += CpuMs() - start;
      ++undrawnFrames_;
    }
    if (paced_) pacer_.Wait();
  }

  Window window_{"Benchmark", kScreen};
  Renderer renderer_;
  long frames_ = 0;
  std::vector<double> drawn_;
  double undrawnMs_ = 0;
  double undrawnFrames_ = 0;
  bool paced_ = false;
  engine::FramePacer pacer_;
};

BallColor Motley(int row, int col) { return kPlainColors[(row * 2 + col) % kPlainColors.size()]; }

double BallCount() { return static_cast<double>(FieldBalls().size()); }

/// Shows the map to a player who has come to `level`, with nothing over it.
void UncoverMap(TimedPlayer& player) {
  player.Start(scene::kMap);
  player.drawsEvery = 10;
  for (int tries = 0; player.Wait(4), !ShownPopups().empty(); ++tries) {
    if (tries == 10) throw DriverError("the map stays covered by " + ShownPopups().front());
    player.Escape();
  }
  player.drawsEvery = 1;
}

/// A frame of `kPacedFrames` in which the player does nothing.
double IdleFrame(TimedPlayer& player) {
  return player.Paced([&] { player.Wait(kPacedFrames / kFramesPerSecond); });
}

/// The median frame of dragging the map there and back, in `kMapTurns` parts that each wait for their turn.
double MapDrag(int level, const Turn& turn) {
  constexpr int kMapTurns = 12;
  constexpr int kStepsPerTurn = 30;
  TimedPlayer player(level);
  UncoverMap(player);
  Vec2 finger = kScreen / 2;
  player.Touch(TouchPhase::kDown, finger);
  std::vector<double> frames;
  for (int part = 0; part < kMapTurns; ++part) {
    const Vec2 step{part < kMapTurns / 2 ? 1.4f : -1.4f, 0};
    turn();
    const auto drawn = player.Time([&] {
      for (int i = 0; i < kStepsPerTurn; ++i) player.Touch(TouchPhase::kMove, finger += step);
    });
    frames.insert(frames.end(), drawn.begin(), drawn.end());
  }
  return Median(frames);
}

}  // namespace

std::string WindowRenderer() { return Window("Benchmark", kScreen).RendererName(); }

Figures FullLevel() {
  TimedPlayer player(kPlainLevel);
  player.StartInWall(Motley);
  player.Touch(TouchPhase::kDown, PixelOf(AimPoint(40)));
  // From side to side and back, for `kPacedFrames` frames.
  const auto sweep = [&] {
    for (int frame = 0; frame < kPacedFrames; ++frame) {
      const int step = frame % 400;
      const float degrees = 40 + 0.5f * static_cast<float>(step < 200 ? step : 400 - step);
      player.Touch(TouchPhase::kMove, PixelOf(AimPoint(degrees)));
    }
  };
  return {{"level.frame", player.Paced(sweep)}, {"level.balls", BallCount()}};
}

Figures IdleScreens() {
  Figures figures;
  {
    // As the shipped game opens, to be checked against it.
    TimedPlayer player(1);
    player.Start();
    player.Wait(2);
    figures["idle.menu"] = IdleFrame(player);
  }
  {
    TimedPlayer player(kPlainLevel);
    UncoverMap(player);
    player.Tap(fmt::format("Levels/Level{}", kPlainLevel));
    player.Wait(1);
    if (ShownPopups() != std::vector<std::string>{"MenuPlay"})
      throw DriverError("the level's popup did not open");
    figures["idle.map"] = IdleFrame(player);
  }
  TimedPlayer player(kPlainLevel);
  player.StartInWall(Motley);
  player.Wait(1);
  figures["idle.level"] = IdleFrame(player);
  return figures;
}

Figures ChainOfBlasts() {
  TimedPlayer player(kPlainLevel);
  player.StartInWall([](int row, int col) {
    const bool mined = row >= kFullRows - 8 && (row % 2 == 0 || col % 5 == 0);
    return mined ? BallColor::Bomb : Motley(row, col);
  });
  const double before = BallCount();
  player.Shoot(AimPoint(90));
  const auto frames = player.Time([&] { player.Wait(kSampleSeconds); });
  const double blasted = before - BallCount();
  if (blasted < 3 * hex::kColumns) throw DriverError("the bombs did not set each other off");
  return {{"blasts.slowest", Quantile(frames, 0.99)}, {"blasts.balls", blasted}};
}

Figures SceneChanges() {
  TimedPlayer player(2000);
  player.Start();
  Figures figures;
  for (const auto to : {scene::kMap, scene::kGame, scene::kMap2, scene::kRewardMap, scene::kMenu}) {
    player.Wait(0.5);
    // The start screen can be left only once its button shows, and reads the map's art ahead meanwhile.
    if (SceneName() == scene::kMenu) player.Until("PlayMain");
    const std::string name = fmt::format("scene.{}>{}", SceneName(), to);
    const auto frames = player.Time([&] { player.ChangeScene(to); });
    figures[name] = std::reduce(frames.begin(), frames.end());
  }
  return figures;
}

Figures MapFrames(int level, int against, bool againstFirst) {
  std::array levels{level, against};
  if (againstFirst) std::ranges::reverse(levels);
  std::vector<std::function<std::string(const Turn&)>> drags;
  for (const int at : levels)
    drags.emplace_back([at](const Turn& turn) { return nlohmann::json(MapDrag(at, turn)).dump(); });
  const std::vector<std::string> results = TakingTurns(drags);
  Figures figures;
  for (std::size_t i = 0; i < levels.size(); ++i)
    figures[fmt::format("map.{}", levels[i])] = nlohmann::json::parse(results[i]).get<double>();
  const auto frameAt = [&](int at) { return figures.at(fmt::format("map.{}", at)); };
  figures["map.ratio"] = frameAt(level) / frameAt(against);
  return figures;
}

Figures ManyLevels(int count) {
  constexpr int kFirst = 41;
  TimedPlayer player(kFirst + count);
  player.drawsEvery = 120;  // Often enough to load the art, and many times quicker than every frame.
  player.Start(scene::kMap);
  std::vector<double> resident;
  for (int level = kFirst; level < kFirst + count; ++level) {
    player.Time([&] {
      Prefs().SetInt(key::kOpenLevel, level);
      Prefs().SetInt(key::kLifes, 5);
      player.ChangeScene(scene::kGame);
      bot::PlayLevel(player);
      bot::AwaitEndScreen(player);
      player.Wait(2);
      player.ChangeScene(scene::kMap);
      player.Wait(2);
    });
    resident.push_back(ResidentMb());
  }
  const int fifth = count / 5;
  return {{"play.frame", player.MeanUndrawnFrame()},
          {"memory.peak", PeakResidentMb()},
          {"memory.early", Median({resident.begin() + fifth, resident.begin() + 2 * fifth})},
          {"memory.late", Median({resident.end() - fifth, resident.end()})}};
}

}  // namespace glimtor::bench
