/*
 * Gives each `Tracked` object a slot in one table, and reuses freed slots through a list threaded
 * through `nextFree`, where 0 means that none is free. A `Ref` reads as empty once its slot's
 * generation has moved on.
 */
#include "engine/core/ref.h"

#include <vector>

#include "engine/core/fault.h"

namespace engine {

struct RefBase::Table {
  /// Never destroyed, so that statics may die in any order.
  static Table& Get() {
    static Table& table = *new Table;
    return table;
  }

  static constinit Slot beforeFirstUse;
  std::vector<Slot> slots{1};
  std::uint32_t firstFree = 0;
};

constinit RefBase::Slot RefBase::Table::beforeFirstUse;
constinit RefBase::Slot* RefBase::slots_ = &Table::beforeFirstUse;

void RefBase::FailEmpty() { Fail("an empty reference was used"); }

Tracked::Tracked() {
  auto& table = RefBase::Table::Get();
  if (table.firstFree == 0) {
    table.firstFree = static_cast<std::uint32_t>(table.slots.size());
    table.slots.emplace_back();
    // Growing may move the slots, so the pointer that references read through is renewed.
    RefBase::slots_ = table.slots.data();
  }
  slot_ = table.firstFree;
  table.firstFree = table.slots[slot_].nextFree;
  table.slots[slot_].target = this;
}

Tracked::~Tracked() {
  auto& table = RefBase::Table::Get();
  // The raised generation outdates the references to this object, even after another one takes the
  // slot.
  table.slots[slot_] = {.generation = table.slots[slot_].generation + 1, .nextFree = table.firstFree};
  table.firstFree = slot_;
}

}  // namespace engine
