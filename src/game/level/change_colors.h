#pragma once

#include <vector>

#include "engine/ui/text.h"
#include "game/common/common.h"

namespace glimtor {

/// The combo text, and the colours that it may take.
class changeColors final : public Component {
 public:
  Ref<Text> comboText;
  std::vector<Color> newColor;
};

}  // namespace glimtor
