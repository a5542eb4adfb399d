#pragma once

#include <cstdint>

namespace engine {

/// A seeded generator (SplitMix64) that gives the same numbers on every platform.
class Generator {
 public:
  explicit Generator(std::uint64_t seed = 1) : state_(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
  }

  /// From 0 up to, but without, `count`; 0 when there is nothing to choose from.
  int Below(int count) { return count > 0 ? static_cast<int>(Next() % static_cast<unsigned>(count)) : 0; }
  /// Both ends can be drawn.
  int Between(int lowest, int highest) { return lowest + Below(highest - lowest + 1); }
  float Between(float lowest, float highest) { return lowest + (highest - lowest) * Fraction(); }
  float Fraction() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }
  bool Chance(float probability) { return Fraction() < probability; }

  /// `items` must not be empty.
  template <class Items>
  auto Pick(const Items& items) {
    return items.at(Below(static_cast<int>(items.size())));
  }

 private:
  std::uint64_t state_;
};

/// For whatever decides the game: colours, gifts, bounces.
Generator& Random();

/// For whatever is only seen or heard, so that a new sparkle changes no outcome.
Generator& LookRandom();

void SeedRandomness(std::uint64_t seed);

}  // namespace engine
