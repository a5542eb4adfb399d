/*
 * Splits the wanted number of actions into runs of fixed length, gives each its own seed, folder
 * and script, and gathers the results. A run reports back as plain text, with the complaint on the
 * first line and places after it, which the second callback takes apart again. Only scripts of
 * failed runs are kept.
 */
#include "soak/monkey_runs.h"

#include <fmt/format.h>

#include <array>
#include <fstream>

#include "drive/workers.h"
#include "engine/core/text.h"
#include "engine/storage/app_files.h"
#include "soak/monkey.h"

namespace glimtor::soak {
namespace {

constexpr int kActionsPerRun = 1000;
constexpr std::array kSaves{0, 5, 40, 300, 1272, 2004};

std::string ScriptName(int seed) { return fmt::format("monkey-{}.txt", seed); }

/// A line with the complaint, empty when all went well, and then one for each place. The script is written as
/// it grows, so that a crash leaves it behind too.
std::string RunMonkey(int seed, const AppFiles& scripts) {
  const TemporaryFolder folder;
  std::ofstream script(*scripts.FullPath(ScriptName(seed)));
  Driver driver({.data = folder.Path(), .seed = static_cast<std::uint64_t>(seed)});
  // The seed also picks the save: seed 8 leaves 2 when divided by 6, so that run starts with 40
  // levels won.
  Monkey monkey(driver, script, static_cast<std::uint64_t>(seed), kSaves[seed % kSaves.size()]);
  std::optional<std::string> complaint;
  for (int action = 0; action < kActionsPerRun && !complaint; ++action) {
    monkey.Act();
    complaint = monkey.Complaint();
  }
  // Line breaks within a complaint would be taken for places by the reader of this text.
  return fmt::format("{}\n{}", ReplaceAll(complaint.value_or(""), "\n", " "),
                     fmt::join(monkey.Places(), "\n"));
}

}  // namespace

bool RunMonkeys(const MonkeyOptions& options) {
  const AppFiles scripts(options.scripts);
  // Rounds up to whole runs, so 1500 actions become 2 runs.
  const int runs = (options.actions + kActionsPerRun - 1) / kActionsPerRun;
  int failures = 0;
  std::set<std::string> places;
  RunInWorkers(
      "monkeys", runs, [&](int run) { return RunMonkey(options.firstSeed + run, scripts); },
      [&](int run, const std::optional<std::string>& result) {
        const int seed = options.firstSeed + run;
        // A run without a result becomes one line, which counts as its complaint and names no
        // places.
        const std::vector<std::string> lines = Split(result.value_or("a crash"), "\n");
        places.insert(lines.begin() + 1, lines.end());
        if (lines.front().empty()) return static_cast<void>(scripts.Delete(ScriptName(seed)));
        ++failures;
        fmt::print("{}\n  repeat it: glimtor-drive --data \"$(mktemp -d)\" --seed {} < {}\n", lines.front(),
                   seed, *scripts.FullPath(ScriptName(seed)));
      });
  fmt::print("seen: {}\n", fmt::join(places, " "));
  fmt::print("{} actions in {} runs, in {} scenes and popups; {} failed\n", runs * kActionsPerRun, runs,
             places.size(), failures);
  return failures == 0;
}

}  // namespace glimtor::soak
