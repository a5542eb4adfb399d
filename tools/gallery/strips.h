#pragma once

#include <functional>
#include <string>
#include <vector>

#include "page.h"

namespace gallery {

struct Character {
  std::function<engine::Node(engine::Node parent)> build;
  engine::Vec2 cell;
  /// From the centre of the cell to the character's origin.
  float originY = 0;
};

/// The characters that share a picture.
struct Troupe {
  std::string name;
  std::vector<Character> characters;
  int framesPerClip = 8;
};

std::vector<Troupe> Troupes();

/// Evenly spaced frames of every clip.
void DrawStrips(Page& page, const Troupe& troupe);

}  // namespace gallery
