/*
 * The command line for making, checking, measuring and drawing levels. main binds every option to
 * a local variable, parses, and runs the one subcommand that was named. Generate and Recalibrate
 * both end in CheckFiles, so the exit status tells whether the files just written are sound. Any
 * exception thrown on the way ends up in the handler of main, as a message and a failure status.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "levels/contact_sheet.h"
#include "levels/design/designer.h"
#include "levels/design/families.h"
#include "levels/play/calibrate.h"
#include "levels/play/prove.h"
#include "levels/rules/check.h"

namespace {

using namespace glimtor::levels;
using Path = std::filesystem::path;

const Path kSources = GLIMTOR_SOURCE_DIR;

/// Prints the problems of one level and returns how many they are.
int Report(const Path& file, std::string_view text) {
  const auto problems = Check(text);
  for (const auto& [line, reason] : problems) fmt::print("{}:{}: {}\n", file.string(), line, reason);
  return static_cast<int>(problems.size());
}

// Goes through all files before it decides, so one run names every problem; a single one makes the
// status a failure.
int CheckFiles(const std::vector<Path>& files) {
  int problems = 0;
  for (const Path& file : files) problems += Report(file, ReadText(file));
  fmt::print("{} levels, {} problems\n", files.size(), problems);
  return problems == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Generate(const Path& folder, const Path& tuningFile) {
  TuningTable tuning =
      std::filesystem::exists(tuningFile) ? ParseTuning(ReadText(tuningFile)) : TuningTable{};
  Designer designer;
  std::vector<Path> files;
  for (const Plan& plan : AllPlans()) {
    const Path& file = files.emplace_back(folder / (plan.id + ".txt"));
    // A plan with a family is drawn afresh. A hand-made level keeps its text and only gets new
    // terms; it is first checked with ample terms, so that its old terms cannot count against it.
    // One that fails is left as it is, and CheckFiles reports it below.
    if (plan.family) {
      WriteText(file, designer.Design(plan, tuning[plan.id]));
    } else if (const std::string text = ReadText(file); Check(WithTerms(text, kAmpleTerms)).empty()) {
      WriteText(file, WithTerms(text, HandMadeTerms(plan, ReadLevel(file), tuning[plan.id])));
    }
  }
  return CheckFiles(files);
}

/// The levels named; or else the hand-made ones and every `stride`th of the rest.
std::vector<Plan> Chosen(const std::vector<std::string>& ids, int stride) {
  std::vector<Plan> plans = AllPlans();
  int number = 0;
  std::erase_if(plans, [&](const Plan& plan) {
    // Only generated levels are counted, as the && stops early at a hand-made one. With stride 3
    // the 3rd, 6th and 9th generated levels stay. Named ids make the stride irrelevant.
    return ids.empty() ? plan.family && ++number % stride != 0 : std::ranges::count(ids, plan.id) == 0;
  });
  // Each plan can match only once, so fewer plans than ids means that an id is unknown or was
  // given twice.
  if (plans.size() < ids.size())
    throw std::runtime_error("a level is named like Levels/7 or RewardLevels_2/10, and once");
  return plans;
}

int Recalibrate(const std::vector<Plan>& chosen, const Path& folder, const Path& tuningFile) {
  TuningTable tuning = ParseTuning(ReadText(tuningFile));
  const bool sound = Calibrate(chosen, folder, tuning);
  // The table is saved even when some level could not be measured, so the other results are kept.
  // Generate then reads it back from the file.
  WriteText(tuningFile, FormatTuning(tuning));
  // Generate stands first because && would skip it when sound is false.
  return Generate(folder, tuningFile) == EXIT_SUCCESS && sound ? EXIT_SUCCESS : EXIT_FAILURE;
}

int ListPlans() {
  for (const Plan& plan : AllPlans())
    fmt::print("{}\t{:.2f}\t{}\n", plan.id, plan.winRate, plan.family ? plan.family->name : "by hand");
  return EXIT_SUCCESS;
}

}  // namespace

// The try covers the whole body, including the setting up of the options.
int main(int argc, char** argv) try {
  CLI::App app("Makes, checks and shows the levels of Bubble Glimtor.");
  app.require_subcommand(1);
  std::vector<Path> files;

  Path folder = kSources / "assets/levels", tuning = kSources / "tools/levels/tuning.tsv";
  auto* generate =
      app.add_subcommand("generate", "Write the generated levels, and the terms of the hand-made ones");
  // The check applies to a path given on the command line, not to the default.
  generate->add_option("--levels", folder, "The folder that holds the hand-made levels")
      ->check(CLI::ExistingDirectory);
  generate->add_option("--tuning", tuning, "The table of variants and measured terms")
      ->check(CLI::ExistingFile);

  auto* check = app.add_subcommand("check", "Name whatever would break these levels");
  check->add_option("files", files)->required();

  Path png = "levels.png";
  SheetLayout layout;
  auto* sheet = app.add_subcommand("sheet", "Draw these levels on a contact sheet");
  sheet->add_option("files", files)->required();
  sheet->add_option("-o,--output", png, "The PNG file")->capture_default_str();
  sheet->add_option("--columns", layout.columns, "Levels side by side")->check(CLI::Range(1, 50));
  sheet->add_option("--ball", layout.ballSize, "A ball's width in pixels")->check(CLI::Range(4, 128));

  std::vector<std::string> ids;
  int stride = 1;
  ProofOptions proof;
  auto* prove = app.add_subcommand("prove", "Have the bot play each level until it is won");
  prove->add_option("--tries", proof.leastTries, "Play each at least this often")->check(CLI::PositiveNumber);
  prove->add_option("--seed", proof.firstSeed, "The seed of the first try")->check(CLI::NonNegativeNumber);
  prove->add_option("--table", proof.table, "Write each level's figures to this file");

  auto* calibrate =
      app.add_subcommand("calibrate", "Set shots and stars by the bot's results, then generate");
  // Both commands write to the same ids and stride, which is harmless because only one subcommand
  // can run.
  for (CLI::App* command : {prove, calibrate}) {
    command->add_option("levels", ids, "Such as Levels/7; all when none is named");
    command->add_option("--every", stride, "Of the generated levels, only every Nth")
        ->check(CLI::PositiveNumber);
  }

  auto* plans = app.add_subcommand("plans", "List each level's target win rate and family of pattern");

  // Returns from main by itself after a usage error or a request for help. The variables bound
  // above hold their final values only from here on.
  CLI11_PARSE(app, argc, argv);
  if (*generate) return Generate(folder, tuning);
  if (*check) return CheckFiles(files);
  if (*prove) return Prove(Chosen(ids, stride), proof) ? EXIT_SUCCESS : EXIT_FAILURE;
  if (*calibrate) return Recalibrate(Chosen(ids, stride), folder, tuning);
  if (*plans) return ListPlans();
  // Exactly one subcommand is required, so when none of the others was named it must be the sheet.
  WriteContactSheet(files, kSources / "assets/art/balls.svg", layout, png);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return EXIT_FAILURE;
}
