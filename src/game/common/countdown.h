#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/core/per_launch.h"

namespace glimtor {

/// Seconds that run down with the wall clock, also while the app is closed. It is idle, running or run out,
/// and stays run out, across launches too, until its owner stops or restarts it:
///
///     if (isOpen) timer.StartIfIdle(kLength);
///     if (timer.HasRunOut()) Close(), timer.Stop();
///
/// `InitScript` alone makes the time pass; a label only shows it. The two stored keys always say how much was
/// left at which moment, so a kill costs nothing. Time is read from `CountedNow`, so a clock that is set back
/// and forward again counts nothing twice.
class Countdown {
 public:
  /// `longest` is the most it can run: whatever is stored or added beyond it stops there.
  Countdown(std::string_view secondsKey, std::string_view exitDateKey, double longest = kLongest)
      : secondsKey_(secondsKey), exitDateKey_(exitDateKey), longest_(std::min(longest, kLongest)) {}

  double Left() const { return left_; }
  /// Rounded down, as a label shows it.
  int WholeSeconds() const { return static_cast<int>(Left()); }
  bool IsIdle() const { return Left() <= 0; }
  bool IsRunning() const { return Left() > kEnd; }
  bool HasRunOut() const { return !IsIdle() && !IsRunning(); }

  // Each of these is stored at once.
  void Start(double seconds);
  void StartIfIdle(double seconds);
  void Add(double seconds);
  void Stop() { Start(0); }

  /// Reads the stored pair; `idleSeconds` stands in for a countdown that is stored as idle.
  void Load(double idleSeconds = 0);
  void Store() const;
  /// Takes off the time since it last looked at `CountedNow`, and returns that time. An exit date that cannot
  /// be read counts as none.
  double Follow(const engine::DateTime& now);
  /// Sets the seconds without storing them.
  void Hold(double seconds);

 private:
  static constexpr double kEnd = 1;
  /// Keeps the whole seconds within an `int`.
  static constexpr double kLongest = 2e9;

  std::string_view secondsKey_;
  std::string_view exitDateKey_;
  double longest_;
  engine::PerLaunch<double> left_;
  engine::PerLaunch<engine::DateTime> seen_;
};

/// A latest moment further ahead of the clock than this holds nothing back: it is longer than any countdown
/// runs from its start, and than any "once a day", so a clock set back further and forward again can give no
/// more than a clock set forward gives anyway. Such a moment comes of damage, or of a clock that once read a
/// later year.
inline constexpr double kLongestHeldBack = 7 * 24 * 3600.0;

/// The wall clock as the game counts time passing: never earlier than the latest moment that it has counted
/// in this run or, as far as was stored, in an earlier one, and moving on from there with the time that the
/// game runs. A clock set back so stands still for nothing while the game runs, and time that ran backwards
/// gives nothing on its return. Every countdown and every "once a day" reads the time here.
engine::DateTime CountedNow();
/// Keeps the latest moment for the next launch. Each countdown that is stored stores it too.
void StoreCountedNow();
/// A moment that an earlier `CountedNow` gave, stored under `key`; empty when it can't be read. One ahead of
/// `CountedNow` has been counted already, so `CountedNow` moves on from it; one further ahead than
/// `kLongestHeldBack` is taken as now and stored so, since time beyond it would never come.
std::optional<engine::DateTime> ReadCountedMoment(std::string_view key);

/// "14:05".
std::string MinutesAndSeconds(int seconds);
/// "71:59:05".
std::string HoursMinutesAndSeconds(int seconds);

}  // namespace glimtor
