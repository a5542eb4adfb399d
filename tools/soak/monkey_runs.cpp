#include "soak/monkey_runs.h"

#include <array>
#include <fstream>

#include "drive/workers.h"
#include "engine/storage/app_files.h"
#include "soak/monkey.h"

namespace glimtor::soak {
namespace {

constexpr int kActionsPerRun = 1000;
constexpr std::array kSaves{0, 5, 40, 300, 1272, 2004};

std::string ScriptName(int seed) { return fmt::format("monkey-{}.txt", seed); }

/// Empty when all went well. The script is written as it grows, so that a crash leaves it behind too.
std::string RunMonkey(int seed, const AppFiles& scripts) {
  const TemporaryFolder folder;
  std::ofstream script(*scripts.FullPath(ScriptName(seed)));
  Driver driver({.data = folder.Path(), .seed = static_cast<std::uint64_t>(seed)});
  Monkey monkey(driver, script, static_cast<std::uint64_t>(seed), kSaves[seed % kSaves.size()]);
  for (int action = 0; action < kActionsPerRun; ++action) {
    monkey.Act();
    if (const auto complaint = monkey.Complaint()) return *complaint;
  }
  return {};
}

}  // namespace

bool RunMonkeys(const MonkeyOptions& options) {
  const AppFiles scripts(options.scripts);
  const int runs = (options.actions + kActionsPerRun - 1) / kActionsPerRun;
  int failures = 0;
  RunInWorkers(
      "monkeys", runs, [&](int run) { return RunMonkey(options.firstSeed + run, scripts); },
      [&](int run, const std::optional<std::string>& complaint) {
        const int seed = options.firstSeed + run;
        if (complaint == "") return static_cast<void>(scripts.Delete(ScriptName(seed)));
        ++failures;
        fmt::print("{}\n  repeat it: glimtor-drive --data \"$(mktemp -d)\" --seed {} < {}\n",
                   complaint.value_or("a crash"), seed, *scripts.FullPath(ScriptName(seed)));
      });
  fmt::print("{} actions in {} runs; {} failed\n", runs * kActionsPerRun, runs, failures);
  return failures == 0;
}

}  // namespace glimtor::soak
