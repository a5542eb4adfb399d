/*
 * Describes a frame twice and returns the kept list even when the two differ, since a difference
 * is recorded and not thrown.
 */
#include "support/description_check.h"

#include "engine/core/fault.h"

namespace glimtor {

const engine::DrawList& DescriptionCheck::Describe() {
  const engine::DrawList& kept = kept_.Describe();
  const std::string difference = DifferenceOf(kept, afresh_.Describe());
  if (!difference.empty())
    engine::RecordFault("the kept description differs from the fresh one: " + difference);
  return kept;
}

}  // namespace glimtor
