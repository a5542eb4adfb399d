#include "engine/render/backend/damage.h"

#include <gmock/gmock.h>

#include <vector>

#include "engine/core/random.h"

namespace engine {
namespace {

/// Each of `frame`, a shape's number, as one quad of its own place; equal numbers are twins.
DrawList ListOf(const std::vector<int>& frame) {
  DrawList list;
  list.Begin(64, 64, Color{0, 0, 0});
  list.SetPaint(nullptr);
  for (const int shape : frame) {
    const Vec2 at{static_cast<float>(shape % 50), static_cast<float>(shape / 50)};
    list.AddBox({}, {at, at + Vec2{3, 2}}, {}, {});
  }
  return list;
}

std::vector<Damage::Item> ItemsOf(const DrawList& list) {
  std::vector<Damage::Item> items;
  for (const DrawList::Batch& batch : list.Batches()) {
    for (int first = batch.first; first + 6 <= batch.first + batch.count; first += 6)
      items.push_back({&batch, first, 6, {}});
  }
  return items;
}

/// The rule, the long way: each takes the first earlier twin after the last taken.
std::vector<int> MatchedByRule(const std::vector<int>& earlier, const std::vector<int>& now) {
  std::vector<int> matches;
  int last = -1;
  for (const int shape : now) {
    int found = -1;
    for (int j = last + 1; j < static_cast<int>(earlier.size()) && found < 0; ++j) {
      if (earlier[j] == shape) found = j;
    }
    if (found >= 0) last = found;
    matches.push_back(found);
  }
  return matches;
}

TEST(Damage, MatchesEachItemWithTheFirstEarlierTwinAfterTheLastTakenWhateverChanged) {
  // Frames of many shapes and of a few with many twins, each changed from the one before by moves, swaps,
  // insertions, removals and twins: the matches are those of the rule followed the long way.
  for (const int kinds : {400, 6, 1}) {
    Generator chance(kinds);
    std::vector<int> frame;
    for (int i = 0; i < 300; ++i) frame.push_back(chance.Below(kinds));
    Damage damage;
    std::vector<int> earlier;
    for (int step = 0; step < 400; ++step) {
      const int changes = chance.Below(4);
      for (int change = 0; change < changes; ++change) {
        const int at = chance.Below(static_cast<int>(frame.size()));
        switch (chance.Below(5)) {
          case 0:
            frame[at] = chance.Below(kinds);
            break;
          case 1:
            std::swap(frame[at], frame[chance.Below(static_cast<int>(frame.size()))]);
            break;
          case 2:
            frame.insert(frame.begin() + at, chance.Below(kinds));
            break;
          case 3:
            if (frame.size() > 1) frame.erase(frame.begin() + at);
            break;
          default:
            frame.insert(frame.begin() + chance.Below(static_cast<int>(frame.size())), frame[at]);
            break;
        }
      }
      const DrawList list = ListOf(frame);
      const std::vector<Damage::Item> items = ItemsOf(list);
      ASSERT_EQ(items.size(), frame.size());
      const std::span<const int> matches = damage.Match(list, items);
      const std::vector<int> expected =
          step == 0 ? std::vector<int>(frame.size(), -1) : MatchedByRule(earlier, frame);
      ASSERT_EQ(std::vector<int>(matches.begin(), matches.end()), expected)
          << kinds << " kinds, step " << step;
      earlier = frame;
    }
  }
}

}  // namespace
}  // namespace engine
