/*
 * Keeps the lists by which shown objects are found under their name, tag or layer. `Rename`,
 * `Retag` and `Relayer` find the old list through the value the object still reports, so they must
 * run before it takes the new one. The object then joins the end of the new list, if that value is
 * listed at all.
 */
#include "engine/scene/object_index.h"

namespace engine {
namespace {

void Unlist(StringMap<ObjectIndex::List>& lists, std::string_view key, Object& object) {
  const auto entry = lists.find(key);
  if (entry == lists.end()) return;
  std::erase(entry->second, &object);
  // An emptied entry goes too, so names no longer in use do not pile up.
  if (entry->second.empty()) lists.erase(entry);
}

}  // namespace

void ObjectIndex::Add(Object& object) {
  names_[object.Name()].push_back(&object);
  if (object.Tag() != kUntagged) tags_[object.Tag()].push_back(&object);
  if (object.Layer() != 0) layers_[object.Layer()].push_back(&object);
}

void ObjectIndex::Remove(Object& object) {
  Unlist(names_, object.Name(), object);
  Unlist(tags_, object.Tag(), object);
  // The list of layer 0 is empty, so erasing from it changes nothing.
  std::erase(layers_[object.Layer()], &object);
}

void ObjectIndex::Rename(Object& object, std::string_view name) {
  Unlist(names_, object.Name(), object);
  names_[std::string(name)].push_back(&object);
}

void ObjectIndex::Retag(Object& object, std::string_view tag) {
  Unlist(tags_, object.Tag(), object);
  if (tag != kUntagged) tags_[std::string(tag)].push_back(&object);
}

void ObjectIndex::Relayer(Object& object, int layer) {
  std::erase(layers_[object.Layer()], &object);
  if (layer != 0) layers_[layer].push_back(&object);
}

const ObjectIndex::List& ObjectIndex::Lookup(const StringMap<List>& lists, std::string_view key) {
  static const List kNone;
  const auto entry = lists.find(key);
  return entry == lists.end() ? kNone : entry->second;
}

}  // namespace engine
