/*
 * Plays every given level with the bot and reports how it went. Workers run TryLevel, which packs
 * its counts into one line of text; Decode unpacks it into a Record, and Prove sums the records up
 * once all have arrived.
 */
#include "levels/play/prove.h"

#include <fmt/core.h>

#include <chrono>
#include <sstream>

#include "drive/workers.h"
#include "levels/play/trial.h"
#include "levels/rules/level_text.h"

namespace glimtor::levels {
namespace {

struct Record {
  int tries = 0;
  int wins = 0;
  int bestStars = 0;
  double gameSeconds = 0;
  std::string trouble;
};

std::string TryLevel(const Plan& plan, const ProofOptions& options) {
  Record record;
  // With 1 and 60 as the limits, a level won at the third try stops there, and one never won stops
  // at 60. A larger leastTries is honoured even beyond mostTries.
  while (record.tries < options.leastTries || (record.wins == 0 && record.tries < options.mostTries)) {
    const int seed = options.firstSeed + record.tries++;
    const Trial trial = Play(plan, {.seed = static_cast<std::uint64_t>(seed)});
    record.wins += trial.won;
    record.bestStars = std::max(record.bestStars, trial.stars);
    record.gameSeconds += trial.gameSeconds;
    if (!trial.trouble.empty()) record.trouble = fmt::format("seed {}: {}", seed, trial.trouble);
  }
  // The trouble comes last because it may contain spaces; Decode reads the rest of the line into
  // it.
  return fmt::format("{} {} {} {} {}", record.tries, record.wins, record.bestStars, record.gameSeconds,
                     record.trouble);
}

Record Decode(const std::optional<std::string>& result) {
  // A job without a result keeps 0 tries and 0 wins, so it counts both as not won and as troubled.
  if (!result) return {.trouble = "the game crashed"};
  Record record;
  std::istringstream words(*result);
  words >> record.tries >> record.wins >> record.bestStars >> record.gameSeconds >> std::ws;
  std::getline(words, record.trouble);
  return record;
}

}  // namespace

bool Prove(const std::vector<Plan>& plans, const ProofOptions& options) {
  const auto began = std::chrono::steady_clock::now();
  std::vector<Record> records(plans.size());
  RunInWorkers(
      "proving", static_cast<int>(plans.size()), [&](int job) { return TryLevel(plans[job], options); },
      [&](int job, const std::optional<std::string>& result) { records[job] = Decode(result); });
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;

  Record total;
  int won = 0, troubled = 0;
  std::string table = "# level\ttarget\ttries\twins\tbest stars\n";
  for (std::size_t i = 0; i < plans.size(); ++i) {
    const Record& record = records[i];
    if (record.wins == 0) fmt::print("{}: not won in {} tries\n", plans[i].id, record.tries);
    if (!record.trouble.empty()) fmt::print("{}: {}\n", plans[i].id, record.trouble);
    won += record.wins > 0;
    troubled += !record.trouble.empty();
    total.tries += record.tries;
    total.wins += record.wins;
    total.gameSeconds += record.gameSeconds;
    table += fmt::format("{}\t{:.2f}\t{}\t{}\t{}\n", plans[i].id, plans[i].winRate, record.tries, record.wins,
                         record.bestStars);
  }
  if (!options.table.empty()) WriteText(options.table, table);
  fmt::print(
      "{} of {} levels won; {} wins in {} tries; {} with a fault or a stall; {:.1f} hours of play in {:.0f} "
      "s\n",
      won, plans.size(), total.wins, total.tries, troubled, total.gameSeconds / 3600, took.count());
  // A level that was won but also met trouble still makes the proof fail.
  return won == std::ssize(plans) && troubled == 0;
}

}  // namespace glimtor::levels
