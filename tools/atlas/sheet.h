#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/atlas_format.h"

typedef struct _RsvgHandle RsvgHandle;

namespace atlas {

struct Symbol {
  engine::atlas::Entry entry;  ///< With the name, size, pivot and slices filled in.
  float texelsPerPixel = 2;
};

/// One SVG file, each of whose `<symbol>`s is a sprite. Throws when the file is malformed.
class Sheet {
 public:
  explicit Sheet(const std::string& path);

  const std::vector<Symbol>& Symbols() const { return symbols_; }
  /// The symbol's view box, stretched to exactly that many texels.
  engine::Bitmap Draw(const Symbol& symbol, int width, int height) const;

 private:
  std::vector<Symbol> symbols_;
  std::shared_ptr<RsvgHandle> document_;
};

}  // namespace atlas
