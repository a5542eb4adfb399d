#pragma once

#include <set>
#include <string>

#include "levels/design/plan.h"
#include "levels/design/tuning.h"

namespace glimtor::levels {

/// Turns plans into level files. The same plans in the same order give the same texts, and it never
/// draws one pattern twice, whatever the colours and specials.
class Designer {
 public:
  /// Draws until a level passes `Check` and rehearses at a fitting length.
  std::string Design(const Plan& plan, const Tuning& tuning);

 private:
  std::set<std::string> patterns_;
};

/// The terms for a level that was made by hand.
Terms HandMadeTerms(const Plan& plan, const LevelFile& level, const Tuning& tuning);

}  // namespace glimtor::levels
