#pragma once

#include <string>

#include "engine/scene/object.h"

namespace gallery {

/// A picture under construction: labelled cells that flow from left to right, a unit to a pixel.
/// It needs a running engine, and there is one at a time.
class Page {
 public:
  Page();
  ~Page();

  /// An object at the centre of the next free cell.
  engine::Node AddCell(engine::Vec2 size, const std::string& label);
  void EndRow();
  void Write(const std::string& path);

 private:
  engine::Node root_;
  engine::Vec2 cursor_;
  float rowHeight_ = 0;
};

/// Every sprite of one art sheet.
void DrawContactSheet(Page& page, const std::string& sheet);

}  // namespace gallery
