/*
 * Places boxes on pages, tallest first, keeping for each page how deep its columns are filled.
 * Pack tries several page widths, compares their costs and packs once more at the cheapest. That
 * last run matters, since PackAtWidth writes its result into the boxes themselves and every trial
 * overwrites the one before.
 */
#include "packing.h"

#include <algorithm>

namespace atlas {
namespace {

using engine::atlas::kGrid;
using engine::atlas::Page;

constexpr int kPageSide = 2048;
/// A box of this area is loaded only when it is itself drawn.
constexpr int kLoneArea = 900 * 900;

/// A page being filled from the top: how far down each column of the grid is taken.
class Skyline {
 public:
  explicit Skyline(int width) : depths_(width / kGrid) {}

  bool Place(Box& box) {
    const int span = box.width / kGrid;
    auto best = depths_.end();
    // One more than the deepest top at which the box still fits, so the strict comparison below
    // also guards the page's end. A box 48 high starts with 2001 and may sit at 2000 at most.
    int bestDepth = kPageSide - box.height + 1;
    for (auto first = depths_.begin(); depths_.end() - first >= span; ++first) {
      // Starting one column further left covers the same depth and is no deeper, so this start
      // cannot win.
      if (first != depths_.begin() && first[-1] == first[0]) continue;
      const int depth = *std::max_element(first, first + span);
      if (depth < bestDepth) best = first, bestDepth = depth;
    }
    if (best == depths_.end()) return false;
    box.x = static_cast<int>(best - depths_.begin()) * kGrid;
    box.y = bestDepth;
    // Any hollow beneath the box counts as taken from here on.
    std::fill_n(best, span, box.y + box.height);
    return true;
  }

 private:
  std::vector<int> depths_;
};

std::vector<Page> PackAtWidth(const std::vector<Box*>& tallestFirst, int width) {
  std::vector<Skyline> skylines;
  for (Box* box : tallestFirst) {
    const bool alone = box->width > width || box->height > kPageSide || box->width * box->height > kLoneArea;
    for (box->page = 0; box->page < std::ssize(skylines); ++box->page) {
      if (!alone && skylines[box->page].Place(*box)) break;
    }
    // The search ran past the last page when nothing had room, so `page` already holds the number
    // of the page added next.
    if (box->page < std::ssize(skylines)) continue;
    box->x = box->y = 0;
    // A lone box gets a skyline without columns: Place fails, the box stays at 0, 0, and no later
    // box fits beside it.
    skylines.emplace_back(alone ? 0 : width).Place(*box);
  }
  std::vector<Page> pages(skylines.size());
  for (const Box* box : tallestFirst) {
    Page& page = pages[box->page];
    page = {std::max(page.width, box->x + box->width), std::max(page.height, box->y + box->height)};
  }
  return pages;
}

/// Each further page counts as some waste, since it breaks batches.
long Cost(const std::vector<Page>& pages) {
  long cost = 0;
  for (const Page& page : pages) cost += static_cast<long>(page.width) * page.height + kLoneArea / 4;
  return cost;
}

}  // namespace

std::vector<Page> Pack(std::vector<Box>& boxes) {
  std::vector<Box*> order;
  for (Box& box : boxes) order.push_back(&box);
  std::ranges::stable_sort(order, std::greater{}, &Box::height);
  const int widths[] = {512, 768, 1024, 1280, 1536, 1792, kPageSide};
  return PackAtWidth(order, std::ranges::min(widths, {}, [&](int w) { return Cost(PackAtWidth(order, w)); }));
}

}  // namespace atlas
