/*
 * Appends nodes to a vector only when a linear search finds them absent, so first-arrival order is
 * kept and long lists cost more per add.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "game/common/common.h"

namespace glimtor {

inline bool findInArray(const std::vector<Node>& list, Node object) {
  return std::ranges::find(list, object) != list.end();
}

inline void AddOnce(std::vector<Node>& list, Node object) {
  if (!findInArray(list, object)) list.push_back(object);
}

inline void addFromList(const std::vector<Node>& source, std::vector<Node>& target) {
  for (const Node object : source) AddOnce(target, object);
}

}  // namespace glimtor
