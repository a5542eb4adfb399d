/*
 * Keeps a ledger in Prefs of goods that are still owed and turns them into the player's state. Owe
 * adds to the ledger, while PayOwed takes a share off and hands Credit just what was really there.
 * One table ties the fields of Goods to their keys, so that adding, reading and taking off cover
 * the same goods.
 */
#include "game/flyin/owed_rewards.h"

#include <algorithm>
#include <array>

#include "game/common/save_repair.h"
#include "game/progress/init_script.h"
#include "game/progress/unlimited_lives.h"

namespace glimtor {
namespace {

struct Entry {
  std::string_view key;
  int Goods::* amount;
};

constexpr std::array kRecord{Entry{key::kOwedGems, &Goods::coins}, Entry{key::kOwedLifes, &Goods::lives},
                             Entry{key::kOwedUnlimitedSeconds, &Goods::unlimitedSeconds},
                             Entry{key::kOwedColorBalls, &Goods::colorBalls},
                             Entry{key::kOwedFireBalls, &Goods::fireBalls}};

/// Returns as much of the share as was on the record.
Goods TakeOff(const Goods& share) {
  Goods taken;
  for (const auto& [key, amount] : kRecord) {
    // The smaller of share and record, never below zero: a share of 5 against a record of 3 takes
    // 3. Paying the same share twice therefore can't pay out more than was recorded.
    taken.*amount = std::max(0, std::min(share.*amount, Prefs().GetInt(key)));
    if (taken.*amount > 0) Prefs().AddInt(key, -(taken.*amount));
  }
  return taken;
}

/// Stops short of an overflow.
void AddBoosters(std::string_view key, int count) {
  if (count > 0) Prefs().SetInt(key, std::min(Prefs().GetInt(key) + count, kLargestCount));
}

}  // namespace

void Credit(const Goods& goods) {
  // Without a player, PayOwed takes the share off and this puts it back, so the record ends as it
  // began.
  if (!InitScript::Instance) return Owe(goods);
  InitScript& player = *InitScript::Instance;
  if (goods.coins > 0) player.AddGems(goods.coins);
  if (goods.lives > 0) player.AddLife(goods.lives);
  GrantUnlimitedSeconds(goods.unlimitedSeconds);
  AddBoosters(key::kColorBallBoost, goods.colorBalls);
  AddBoosters(key::kFireBallBoost, goods.fireBalls);
  // Comes after both stocks are written, so that the reload finds the new counts.
  if (goods.colorBalls > 0 || goods.fireBalls > 0) player.ReloadBoosts();
}

void Owe(const Goods& goods) {
  for (const auto& [key, amount] : kRecord) {
    if (goods.*amount > 0) Prefs().AddInt(key, goods.*amount);
  }
}

Goods Owed() {
  Goods owed;
  for (const auto& [key, amount] : kRecord) owed.*amount = Prefs().GetInt(key);
  return owed;
}

void PayOwed(const Goods& share) { Credit(TakeOff(share)); }

void ForgetOwedLives(int count) { TakeOff({.lives = count}); }

}  // namespace glimtor
