// Measures the game beside the floor. It reports, and fails only when it cannot measure.

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <iostream>
#include <nlohmann/json.hpp>

#include "bench/people.h"
#include "bench/play.h"
#include "bench/programs.h"
#include "bench/report.h"

namespace glimtor::bench {
namespace {

/// The floor and the game take turns, so that a busy moment of the machine meets both.
void Measure(Report& report) {
  // The floor uses the game's renderer unless another was asked for, so that by default both draw
  // by the same means.
  report.gameRenderer = InFreshProcess("window", WindowRenderer);
  if (report.floorRenderer.empty()) report.floorRenderer = report.gameRenderer;

  // Collects each figure's values under its name over all rounds; only their medians reach the
  // report.
  std::map<std::string, std::vector<double>> samples;
  const auto keep = [&](const Figures& figures) {
    for (const auto& [name, value] : figures) samples[name].push_back(value);
  };
  const auto wanted = [&](const std::string& title) {
    return report.only.empty() || std::ranges::count(report.only, title) > 0;
  };
  const auto take = [&](const std::string& title, const std::function<Figures()>& measure) {
    // The floor is measured whatever was chosen, since the other parts are set beside it.
    if (title != "floor" && !wanted(title)) return;
    // The work runs in another process, so its figures come back as JSON text.
    const std::string text = InFreshProcess(title, [&] { return nlohmann::json(measure()).dump(); });
    keep(nlohmann::json::parse(text).get<Figures>());
  };
  for (int round = 0; round < report.rounds; ++round) {
    take("shipped game", ShippedGame);
    take("floor", [&] { return Floor(report.floorRenderer); });
    take("full level", FullLevel);
    take("idle screens", IdleScreens);
    take("blasts", ChainOfBlasts);
    take("scenes", SceneChanges);
    // The last argument alternates, true in rounds 0, 2, 4 and so on. The call does not go through
    // `take`, so the choice of parts is tested here.
    if (wanted("map")) keep(MapFrames(2000, 10, round % 2 == 0));
    for (const int count : kCrowds) take("people", [count] { return ManyPeople(count); });
  }
  // Stands outside the loop and so runs once, however many rounds there are.
  take("many levels", [&] { return ManyLevels(report.levels); });
  for (const auto& [name, values] : samples) report.figures[name] = Median(values);
}

/// Without a display, starts again under Xvfb, with a sound device that plays to nobody.
void EnsureDisplay(int argc, char** argv) {
  // A DISPLAY that is set but empty counts as none.
  if (const char* display = std::getenv("DISPLAY"); display && *display) return;
  std::vector<const char*> words{"xvfb-run", "--auto-servernum",
                                 "--server-args=-screen 0 1280x1024x24 -noreset"};
  // The extra element is the null that ends argv, which execvp needs to find the end of its list.
  words.insert(words.end(), argv, argv + argc + 1);
  // The 0 leaves a driver that is already set in the environment as it is.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // Returns only on failure. Otherwise the program begins again from main, this time with a
  // display, and passes the test above.
  execvp(words[0], const_cast<char**>(words.data()));
  throw std::runtime_error("there is neither an X display nor xvfb-run");
}

}  // namespace
}  // namespace glimtor::bench

int main(int argc, char** argv) {
  using namespace glimtor::bench;
  Report report;
  bool json = false;
  CLI::App app{"Measures Bubble Glimtor beside a bare SDL2 loop.", "glimtor-bench"};
  // Holds only for options added after it, so it has to come first.
  app.option_defaults()->always_capture_default();
  app.add_flag("--json", json, "Print JSON, with every figure");
  app.add_option("--rounds", report.rounds, "How often to measure")->check(CLI::Range(1, 100));
  app.add_option("--levels", report.levels, "How many levels the bot plays")->check(CLI::Range(5, 1000));
  app.add_option("--only", report.only,
                 "Measure only these parts, beside the floor: \"shipped game\", \"full level\", \"idle "
                 "screens\", blasts, scenes, map, people, \"many levels\"");
  app.add_option("--floor-renderer", report.floorRenderer, "SDL's renderer for the floor (the game's own)");
  try {
    app.parse(argc, argv);
    // Comes after parsing, so that help and wrong arguments are answered without starting an X
    // server, and before Measure, whose windows need the display.
    EnsureDisplay(argc, argv);
    Measure(report);
    std::cout << (json ? AsJson(report) : AsTable(report));
  } catch (const CLI::Success& help) {
    // A request for help also arrives as an exception. Its handler stands before the general one,
    // which would otherwise report it as a failure.
    return app.exit(help);
  } catch (const std::exception& error) {
    std::cerr << "glimtor-bench: " << error.what() << '\n';
    return 1;
  }
}
