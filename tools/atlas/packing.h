#pragma once

#include <vector>

#include "engine/render/atlas_format.h"

namespace atlas {

struct Box {
  int width = 0;
  int height = 0;
  int page = 0;
  int x = 0;
  int y = 0;
};

/// Gives every box a page and a place, wasting little. A box too big for a page gets one of its own.
std::vector<engine::atlas::Page> Pack(std::vector<Box>& boxes);

}  // namespace atlas
