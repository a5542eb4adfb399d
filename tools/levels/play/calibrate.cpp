/*
 * Finds out how many shots each level should allow and which scores earn its stars. Calibrate
 * works in rounds: it drafts all levels, has workers measure those whose text has changed, enters
 * the results in the table, and drafts again. Measure plays with ample shots to choose the limit,
 * and WithStars replays some of the same seeds under that limit for the scores. Results travel
 * back from the workers as text, through Encode and Decode.
 */
#include "levels/play/calibrate.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <utility>

#include "drive/workers.h"
#include "levels/design/designer.h"
#include "levels/play/trial.h"
#include "levels/rules/check.h"

namespace glimtor::levels {
namespace {

constexpr int kMostRounds = 6;
/// Far from the seeds of `prove`, so that the proof is an independent sample.
constexpr int kFirstSeed = 100'000;
// After this many tries a level far too short or too long is given up, which saves the remaining
// tries.
constexpr int kFirstLook = 5;
constexpr int kSamples = 20;
/// A hard level is measured more closely, as an error could make it hopeless.
constexpr int kSamplesWhenHard = 36;
constexpr float kHardBelow = 0.5f;
constexpr int kScoredWins = 3;

constexpr int kFewestShots = 9;
constexpr int kMostShots = 60;
/// Lessons are generous: a beginner should seldom meet the warning of the last six shots.
constexpr int kLessonSpare = 6;
constexpr int kLeastLessonShots = 15;

/// Every win scores more: a goal alone pays 1000, and a cleared field at least ten pops.
constexpr int kFirstStar = 500;
constexpr float kSecondStarShare = 0.65f;

// The order of the fields matters: the defaulted comparison sorts by shots first and uses the seed
// only for ties.
struct Sample {
  int shotsNeeded;
  std::uint64_t seed;
  auto operator<=>(const Sample&) const = default;
};

int Hundreds(float score) { return static_cast<int>(score / 100) * 100; }

// Takes the samples by value, since sorting must not disturb the caller's order, and needs at
// least one. With 20 samples and a rate of 0.5 the rank is 10, the eleventh smallest, so 11 of the
// 20 tries would fit the limit. The std::min catches a rate of 1, whose rank lies past the end.
int ShotsFor(float winRate, std::vector<Sample> samples) {
  std::ranges::sort(samples);
  const auto rank = static_cast<std::size_t>(winRate * static_cast<float>(samples.size()));
  return samples[std::min(rank, samples.size() - 1)].shotsNeeded;
}

/// The thresholds come from wins with the real limit, the third from one that was really reached.
Terms WithStars(const Plan& plan, const std::string& text, int shots, const std::vector<Sample>& samples) {
  std::vector<int> scores;
  for (const Sample& sample : samples) {
    // A try that needed more shots than the limit is not replayed.
    if (sample.shotsNeeded > shots || scores.size() == kScoredWins) continue;
    const Trial trial = Play(plan, {sample.seed, WithTerms(text, {shots, kAmpleTerms.stars})});
    if (!trial.trouble.empty())
      throw std::runtime_error(fmt::format("{}, seed {}: {}", plan.id, sample.seed, trial.trouble));
    if (trial.won) scores.push_back(trial.score);
  }
  if (scores.empty()) throw std::runtime_error(plan.id + " is not won with its limit");
  std::ranges::sort(scores);
  const auto typical = static_cast<float>(scores[(scores.size() - 1) / 2]);
  // Rounds down, so that the typical score itself still earns the third star: 4730 gives 3000 for
  // the second star and 4700 for the third.
  return {shots, {kFirstStar, Hundreds(typical * kSecondStarShare), Hundreds(typical)}};
}

/// Nothing when the level should be drawn again.
std::optional<Terms> Measure(const Plan& plan, const std::string& text, bool mayRefuse) {
  const std::string ample = WithTerms(text, kAmpleTerms);
  std::vector<Sample> samples;
  int shots = 0;
  for (int i = 1; i <= (plan.winRate < kHardBelow ? kSamplesWhenHard : kSamples); ++i) {
    const std::uint64_t seed = kFirstSeed + i;
    const Trial trial = Play(plan, {seed, ample, false});
    if (!trial.trouble.empty())
      throw std::runtime_error(fmt::format("{}, seed {}: {}", plan.id, seed, trial.trouble));
    // A lost try counts as the full ample number of shots.
    samples.push_back({trial.won ? trial.shotsNeeded : kAmpleTerms.shots, seed});
    shots = ShotsFor(plan.winRate, samples);
    if (mayRefuse && i == kFirstLook && (shots < kFewestShots || shots > kMostShots)) return {};
  }
  if (mayRefuse && shots > kMostShots) return {};
  // A generated level that needs 7 shots gets 9; a hand-made one gets 7 + 6 = 13, raised to 15.
  shots = plan.family ? std::max(shots, kFewestShots) : std::max(shots + kLessonSpare, kLeastLessonShots);
  while (shots < kAmpleTerms.shots && !Check(WithTerms(text, {shots, kAmpleTerms.stars})).empty()) ++shots;
  return WithStars(plan, text, shots, samples);
}

/// The levels as they would be written now, each with the same terms.
std::vector<std::string> Drafts(const std::vector<Plan>& plans, const std::filesystem::path& folder,
                                TuningTable& table) {
  Designer designer;
  std::vector<std::string> texts;
  for (const Plan& plan : plans) {
    // Leaves the terms out, so that new terms alone never make a draft look changed.
    const Tuning unmeasured{.variant = table[plan.id].variant};
    texts.push_back(
        WithTerms(plan.family ? designer.Design(plan, unmeasured) : ReadText(folder / (plan.id + ".txt")),
                  kAmpleTerms));
  }
  return texts;
}

std::string Encode(const std::optional<Terms>& terms) {
  return terms ? fmt::format("{} {} {} {}", terms->shots, terms->stars[0], terms->stars[1], terms->stars[2])
               : "";
}

Terms Decode(const std::string& text) {
  Terms terms;
  std::istringstream(text) >> terms.shots >> terms.stars[0] >> terms.stars[1] >> terms.stars[2];
  return terms;
}

}  // namespace

bool Calibrate(const std::vector<Plan>& chosen, const std::filesystem::path& handMadeFolder,
               TuningTable& table) {
  const std::vector<Plan> plans = AllPlans();
  std::vector<std::string> measured = Drafts(plans, handMadeFolder, table);
  std::vector<std::string> texts = measured;
  for (const Plan& plan : chosen)
    measured[std::ranges::find(plans, plan.id, &Plan::id) - plans.begin()].clear();

  bool sound = true;
  for (int round = 1; round <= kMostRounds; ++round) {
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < plans.size(); ++i) {
      // Compares the text last measured with the current draft, and records the draft in the same
      // step.
      if (std::exchange(measured[i], texts[i]) != texts[i]) due.push_back(i);
    }
    if (due.empty()) break;
    const auto work = [&](int job) {
      const Plan& plan = plans[due[job]];
      // Nothing may be refused in the last round, so no variant changes after the last
      // measurement.
      return Encode(Measure(plan, texts[due[job]], plan.family && round < kMostRounds));
    };
    RunInWorkers(fmt::format("round {}", round), static_cast<int>(due.size()), work,
                 [&](int job, std::optional<std::string> result) {
                   Tuning& tuning = table[plans[due[job]].id];
                   // An empty result means refused: the level gets the next variant and is due
                   // again. No result at all clears the terms and makes the return value false,
                   // but does not by itself bring another try.
                   tuning.terms = result && !result->empty() ? std::optional(Decode(*result)) : std::nullopt;
                   if (result && result->empty()) {
                     ++tuning.variant;
                     measured[due[job]].clear();
                   }
                   sound &= result.has_value();
                 });
    texts = Drafts(plans, handMadeFolder, table);
  }
  return sound;
}

}  // namespace glimtor::levels
