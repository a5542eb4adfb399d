#include "support/description_check.h"

#include <fmt/core.h>

#include <cstring>

#include "engine/core/fault.h"

namespace glimtor {

const engine::DrawList& DescriptionCheck::Describe() {
  const engine::DrawList& kept = kept_.Describe();
  const std::string difference = DifferenceOf(kept, afresh_.Describe());
  if (!difference.empty())
    engine::RecordFault("the kept description differs from the fresh one: " + difference);
  return kept;
}

std::string DifferenceOf(const engine::DrawList& a, const engine::DrawList& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height() || a.Background() != b.Background())
    return "in the screen";
  if (a.Batches().size() != b.Batches().size())
    return fmt::format("in the number of batches, {} against {}", a.Batches().size(), b.Batches().size());
  for (std::size_t i = 0; i < a.Batches().size(); ++i) {
    const engine::DrawList::Batch &one = a.Batches()[i], &other = b.Batches()[i];
    if (one.texture != other.texture || one.paint != other.paint || one.clip != other.clip ||
        one.first != other.first || one.count != other.count)
      return fmt::format("in batch {}", i);
    const auto vertices = a.Vertices(one);
    if (std::memcmp(vertices.data(), b.Vertices(other).data(), vertices.size_bytes()) != 0)
      return fmt::format("in the vertices of batch {}", i);
  }
  return {};
}

}  // namespace glimtor
