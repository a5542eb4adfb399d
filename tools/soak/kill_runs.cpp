/*
 * Kills the game at chance moments and checks after each kill that the player's save still holds.
 * RunPlayer takes one player through a series of LaunchAndKill and Audit on the same folder, and a
 * last Settle counts what got done. The game runs in a forked child that rings through a pipe when
 * its moment has come, and the parent then kills it. RunKills spreads the players over workers and
 * sums up by pastime.
 */
#include "soak/kill_runs.h"

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <system_error>

#include "drive/workers.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "soak/victim.h"

namespace glimtor::soak {
namespace {

constexpr int kKillsPerPlayer = 10;
constexpr int kPastimes = 3;
constexpr int kLongestLife = 5000;  // In frames.

/// The victim says when the moment has come and runs on, so the kill lands anywhere in the code.
struct Moment {
  // A counter that AnyMoment leaves alone stays at the longest life, so a player who never comes
  // to a decisive tap is still killed in the end.
  int frames = kLongestLife;
  int decisiveTaps = kLongestLife;
  int microsecondsLater = 0;
};

/// The frames in which goods change hands are few, so they get a share of their own, and so does the launch.
Moment AnyMoment(engine::Generator& chance) {
  // Of ten rolls, one goes to the launch, four to any frame and five to the decisive taps.
  const int roll = chance.Below(10);
  if (roll == 0) return {.frames = 0, .microsecondsLater = chance.Below(40'000)};
  if (roll < 5) return {.frames = 1 + chance.Below(kLongestLife), .microsecondsLater = chance.Below(2000)};
  return {.decisiveTaps = 1 + chance.Below(3), .microsecondsLater = chance.Below(2000)};
}

void Require(bool succeeded, const char* what) {
  if (!succeeded) throw std::system_error(errno, std::generic_category(), what);
}

[[noreturn]] void LiveUntil(Moment moment, const Victim& victim, std::uint64_t seed, int bell) {
  const auto ring = [bell] { Require(write(bell, "!", 1) == 1, "ringing"); };
  try {
    if (moment.frames == 0) ring();
    victim.Live(seed, [&](bool decisive) {
      // Each call counts down one of the two: a moment of 3 decisive taps rings at the third,
      // however many frames pass in between.
      if (--(decisive ? moment.decisiveTaps : moment.frames) == 0) ring();
    });
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
  }
  // Leaves without the cleanup that belongs to the parent, such as removing the temporary folder.
  _exit(EXIT_FAILURE);
}

void LaunchAndKill(const Victim& victim, engine::Generator& chance) {
  const Moment moment = AnyMoment(chance);
  // Drawn before the fork, so the parent's generator moves on and the next launch gets another
  // seed.
  const std::uint64_t seed = chance.Next();
  int bell[2];
  Require(pipe(bell) == 0, "making a pipe");
  const pid_t child = fork();
  Require(child >= 0, "launching the game");
  if (child == 0) LiveUntil(moment, victim, seed, bell[1]);

  // While the parent held this end open, a child that died without ringing would leave the read
  // below waiting for ever.
  close(bell[1]);
  if (char ring = 0; read(bell[0], &ring, 1) == 1) {
    usleep(moment.microsecondsLater);
    kill(child, SIGKILL);
  }
  int status = 0;
  waitpid(child, &status, 0);
  close(bell[0]);
  // Any end but the kill counts as a failure, even an orderly one.
  if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
    throw std::runtime_error("the game ended by itself");
}

/// The number of things that the player got done, or a complaint.
std::string RunPlayer(int seed, int kills) try {
  // Shared with the child, so what it notes there outlives the kill and can be held against the
  // save.
  void* const shared =
      mmap(nullptr, sizeof(Witness), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  Require(shared != MAP_FAILED, "sharing memory");
  const TemporaryFolder folder;
  const Victim victim{static_cast<Pastime>(seed % kPastimes), folder.Path(), *new (shared) Witness};
  engine::Generator chance(seed);
  victim.WriteFirstSave();
  for (int i = 0; i < kills; ++i) {
    LaunchAndKill(victim, chance);
    victim.Audit();
  }
  // A bare number means success; RunKills takes any other text for a complaint.
  return std::to_string(victim.Settle());
} catch (const std::exception& error) {
  return error.what();
}

}  // namespace

bool RunKills(const KillOptions& options) {
  // Rounds up, with at least one player for each pastime: 41 kills make 5 players and so 50 kills.
  const int players = std::max(kPastimes, (options.kills + kKillsPerPlayer - 1) / kKillsPerPlayer);
  std::array<int, kPastimes> done{};
  int failures = 0;
  RunInWorkers(
      "kills", players, [&](int player) { return RunPlayer(options.firstSeed + player, kKillsPerPlayer); },
      [&](int player, const std::optional<std::string>& result) {
        const int seed = options.firstSeed + player;
        if (const auto count = engine::ParseInt(result.value_or(""))) {
          done[seed % kPastimes] += *count;
        } else {
          ++failures;
          fmt::print("seed {}: {}\n", seed, result.value_or("a crash"));
        }
      });
  fmt::print("{} kills of {} players, amid {} won levels, {} purchases and {} claims; {} failed\n",
             players * kKillsPerPlayer, players, done[0], done[1], done[2], failures);
  // Players who get nothing done prove nothing.
  return failures == 0 && std::ranges::count(done, 0) == 0;
}

}  // namespace glimtor::soak
