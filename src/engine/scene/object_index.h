#pragma once

#include <array>
#include <vector>

#include "engine/core/string_map.h"
#include "engine/scene/object.h"

namespace engine {

inline constexpr int kLayerCount = 32;

/// The shown objects by name, tag and layer, each list in the order in which its objects joined it.
/// The default tag and layer 0 are not listed: nobody searches for them, and nearly everything has them.
class ObjectIndex {
 public:
  using List = std::vector<Object*>;

  void Add(Object& object);
  void Remove(Object& object);

  // Called before the object takes the new value.
  void Rename(Object& object, std::string_view name);
  void Retag(Object& object, std::string_view tag);
  void Relayer(Object& object, int layer);

  const List& Named(std::string_view name) const { return Lookup(names_, name); }
  const List& Tagged(std::string_view tag) const { return Lookup(tags_, tag); }
  const List& OnLayer(int layer) const { return layers_.at(layer); }

 private:
  static const List& Lookup(const StringMap<List>& lists, std::string_view key);

  StringMap<List> names_;
  StringMap<List> tags_;
  std::array<List, kLayerCount> layers_;
};

}  // namespace engine
