/*
 * Holds two separate generators that go back to their first state with each launch, and seeds both
 * from one number.
 */
#include "engine/core/random.h"

#include "engine/core/per_launch.h"

namespace engine {
namespace {

PerLaunch<Generator> rules;
PerLaunch<Generator> looks;

}  // namespace

Generator& Random() { return *rules; }
Generator& LookRandom() { return *looks; }

void SeedRandomness(std::uint64_t seed) {
  // The order of the draws matters: swapped, the same seed would give other games.
  Generator seeds(seed);
  rules = Generator(seeds.Next());
  looks = Generator(seeds.Next());
}

}  // namespace engine
