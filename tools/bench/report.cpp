/*
 * Turns measured figures into rows that set a value beside a base and the highest ratio allowed
 * between them, and writes them as a text table or as JSON. Both forms get their rows from `Rows`,
 * so they agree on which targets appear and which are met. Figures are looked up by name, and a
 * target whose value or base was not measured is dropped, not reported as missed.
 */
#include "bench/report.h"

#include "bench/people.h"

#include <fmt/core.h>

#include <cmath>
#include <nlohmann/json.hpp>

namespace glimtor::bench {
namespace {

// `Rows` fills this by position, so a field that is moved or inserted must be matched in every
// list there.
struct Row {
  // A ratio that was handed in wins over the quotient. Without one, 1 ms against a floor of 5 ms
  // gives 0.2, which meets a limit of 0.25.
  double Ratio() const { return ratio.value_or(value / base); }
  bool Met() const { return Ratio() <= mostRatio; }

  std::string what;
  std::string unit;
  double value;
  std::string against;
  double base;
  double mostRatio;
  /// The median of the rounds' own ratios, where the value and the base are measured side by side.
  std::optional<double> ratio = std::nullopt;
  /// For a frame that runs sixty times a second.
  bool shareOfCore = false;
};

constexpr double kFramesPerSecond = 60;

// The base of 100 with a ratio of 1 caps the slowest change at 100 ms. With no scene figure at all
// `what` stays empty, and `Rows` takes that as the sign to drop the row.
Row SlowestSceneChange(const Figures& figures) {
  constexpr std::string_view kPrefix = "scene.";
  Row row{"", "ms", 0, "limit", 100, 1};
  for (const auto& [name, value] : figures) {
    if (!name.starts_with(kPrefix) || value < row.value) continue;
    row.what = fmt::format("slowest change of scene ({})", name.substr(kPrefix.size()));
    row.value = value;
  }
  return row;
}

std::vector<Row> Rows(const Report& report) {
  // A part that was not measured leaves its rows out.
  const auto of = [&](const char* name) {
    // NaN survives arithmetic, so a base such as the floor's memory plus 120 is still recognised
    // as unmeasured below.
    const auto found = report.figures.find(name);
    return found == report.figures.end() ? std::nan("") : found->second;
  };
  // The number after the base is the largest share of it that the value may reach: 0.01 of a frame
  // of 1000 / 60 ms leaves play without drawing about 0.17 ms.
  std::vector<Row> rows{
      {"CPU of a frame, idle map, level popup open", "ms", of("idle.map"), "floor", of("floor.frame"), 0.25,
       std::nullopt, true},
      {"CPU of a frame, idle level", "ms", of("idle.level"), "floor", of("floor.frame"), 0.2, std::nullopt,
       true},
      {"frame of a full level while aiming", "ms", of("level.frame"), "floor", of("floor.frame"), 0.4,
       std::nullopt, true},
      {"slowest frame in 100, chain of blasts", "ms", of("blasts.slowest"), "floor", of("floor.frame"), 2.5},
      {"launch to the first frame, on the clock", "ms", of("game.launch"), "floor", of("floor.launch"), 1.3},
      SlowestSceneChange(report.figures),
      {"frame on the map at level 2000", "ms", of("map.2000"), "level 10", of("map.10"), 1.1,
       of("map.ratio")},
      {"frame of play without drawing", "ms", of("play.frame"), "real time", 1000. / 60, 0.01},
      {"peak memory", "MB", of("memory.peak"), "floor + 120", of("floor.memory") + 120, 1},
      {fmt::format("memory late in {} levels", report.levels), "MB", of("memory.late"), "early",
       of("memory.early"), 1.05},
      {"CPU while minimised", "%", of("game.minimised"), "a core", 100, 0.01},
  };
  for (const int count : kCrowds) {
    const std::string crowd = fmt::format("people.{}", count);
    rows.push_back({fmt::format("to the map on the clock, {} people", count), "ms",
                    of((crowd + ".first").c_str()), "floor", of("floor.launch"), 1.3});
    rows.push_back({fmt::format("slowest map frame, {} people", count), "ms",
                    of((crowd + ".slowest").c_str()), "limit", 50, 1});
  }
  // Memory is judged for the last crowd only, against the crowd of 0, so `kCrowds` has to keep its
  // 0 for this row to appear.
  rows.push_back({fmt::format("peak memory, {} people", kCrowds.back()), "MB",
                  of(fmt::format("people.{}.memory", kCrowds.back()).c_str()), "0 people",
                  of("people.0.memory"), 1.25});
  std::erase_if(
      rows, [](const Row& row) { return row.what.empty() || std::isnan(row.value) || std::isnan(row.base); });
  return rows;
}

// A fraction, not a percentage: 2 ms a frame gives 0.12, which the table prints as 12.0 % and the
// JSON keeps as 0.12.
double ShareOfCore(const Row& row) { return row.value * kFramesPerSecond / 1000; }

std::string GamePath(const Report& report) {
  if (report.gameRenderer == "software") return "the engine's own rasteriser, in the window's own surface";
  return fmt::format("SDL's {} renderer", report.gameRenderer);
}

}  // namespace

std::string AsTable(const Report& report) {
  std::string text = fmt::format(
      "The game draws with {}.\nThe floor draws with SDL's {} renderer.\n"
      "Times are CPU time unless said otherwise, and medians of {} rounds.\n\n",
      GamePath(report), report.floorRenderer, report.rounds);
  // These widths mirror those of the rows below; the five blanks stand over the space and the four
  // columns of the unit.
  text +=
      fmt::format("{:<42}{:>9}     {:<12}{:>8}{:>8}{:>9}\n", "", "game", "against", "", "ratio", "at most");
  for (const Row& row : Rows(report)) {
    const std::string share =
        row.shareOfCore ? fmt::format("  ({:.1f} % of a core)", ShareOfCore(row) * 100) : "";
    // The verdict uses the unrounded ratio: 0.2504 against 0.25 prints as 0.250 and is still
    // MISSED.
    text +=
        fmt::format("{:<42}{:>9.2f} {:<4}{:<12}{:>8.2f}{:>8.3f}{:>9}  {}{}\n", row.what, row.value, row.unit,
                    row.against, row.base, row.Ratio(), row.mostRatio, row.Met() ? "met" : "MISSED", share);
  }
  return text;
}

std::string AsJson(const Report& report) {
  nlohmann::ordered_json json{{"gameRenderer", GamePath(report)},
                              {"floorRenderer", report.floorRenderer},
                              {"rounds", report.rounds},
                              {"figures", report.figures}};
  for (const Row& row : Rows(report)) {
    // The first push makes the array, so the key "rows" is absent when no row is left.
    json["rows"].push_back({{"what", row.what},
                            {"unit", row.unit},
                            {"value", row.value},
                            {"against", row.against},
                            {"base", row.base},
                            {"ratio", row.Ratio()},
                            {"atMost", row.mostRatio},
                            {"met", row.Met()}});
    if (row.shareOfCore) json["rows"].back()["shareOfCore"] = ShareOfCore(row);
  }
  return json.dump(2) + "\n";
}

}  // namespace glimtor::bench
