/*
 * Converts between the index of a milestone and its level, on two lists that both run from 20 to
 * 4010.
 */
#include "game/rewards/level_box.h"

#include <algorithm>

#include "engine/ui/phrase.h"

namespace glimtor {
namespace {

using engine::Phrase;

constexpr int kFirstMilestone = 20;
constexpr int kLastMilestone = 4010;

constexpr int StepOf(bool subscriber) { return subscriber ? 15 : 30; }

}  // namespace

int MilestoneAt(int index, bool subscriber) {
  const int step = StepOf(subscriber);
  // The step divides the span evenly, so the end is exact: 20 + 30 * 133 = 4010, or 15 * 266 for a
  // subscriber.
  return kFirstMilestone + step * std::clamp(index, 0, (kLastMilestone - kFirstMilestone) / step);
}

int FirstMilestoneAfter(int level, bool subscriber) {
  // A level that is itself a milestone counts as passed: 49 gives index 1, level 50, while 50
  // gives index 2, level 80.
  return level < kFirstMilestone ? 0 : (level - kFirstMilestone) / StepOf(subscriber) + 1;
}

LevelBoxTexts LevelBoxTextsFor(int milestone) {
  return {Phrase("REACH LEVEL {0}.").With(milestone), Phrase("REACH\nLEVEL {0}.").With(milestone),
          Phrase("To take your gift, unlock level {0}.").With(milestone),
          Phrase("To take your gift, complete level {0}.").With(milestone)};
}

}  // namespace glimtor
