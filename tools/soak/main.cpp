/*
 * Turns the command line into one soak run of the chosen kind, and its outcome into the exit code.
 * CLI11 fills the option structs while it parses, so they are read only after that.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "soak/file_runs.h"
#include "soak/kill_runs.h"
#include "soak/monkey_runs.h"

int main(int argc, char** argv) try {
  using namespace glimtor::soak;
  CLI::App app("Tries to break Bubble Glimtor.");
  app.require_subcommand(1)->option_defaults()->always_capture_default();

  MonkeyOptions monkeys;
  auto* monkey = app.add_subcommand("monkey", "Tap, drag, shoot, leave and upset the services at random");
  monkey->add_option("--actions", monkeys.actions, "How many in all")->check(CLI::PositiveNumber);
  monkey->add_option("--seed", monkeys.firstSeed, "The seed of the first run")->check(CLI::NonNegativeNumber);
  monkey->add_option("--scripts", monkeys.scripts, "The folder for the scripts of failed runs");

  KillOptions kills;
  auto* kill =
      app.add_subcommand("kill", "Send SIGKILL during play, purchases and claims, and audit the save");
  kill->add_option("--kills", kills.kills, "How many in all")->check(CLI::PositiveNumber);
  kill->add_option("--seed", kills.firstSeed, "The seed of the first player")->check(CLI::NonNegativeNumber);

  app.add_subcommand("traps",
                     "Put pipes, folders, huge files and stored values out of range where the game reads");

  // Help and bad arguments make this macro return from main right here, before any run starts.
  CLI11_PARSE(app, argc, argv);
  // A subcommand tests true when it was given. Exactly one is required, so if it was neither
  // monkey nor kill, it was traps.
  const bool held = *monkey ? RunMonkeys(monkeys) : *kill ? RunKills(kills) : RunFileTraps();
  return held ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return EXIT_FAILURE;
}
