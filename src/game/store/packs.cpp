/*
 * Keeps the consumables in one constant table and serves it whole or by id. The columns are
 * positional and follow the fields of Pack, so a new field there shifts the rows unless it goes
 * last. The window may be left out and is then empty, but a pack with a window and no name, such
 * as "601_campaign", needs the empty name before it. As an example, "203_big" gives 1500 coins, 2
 * balls of each kind and 6 hours, and has tier 3.
 */
#include "game/store/packs.h"

#include <algorithm>

namespace glimtor {
namespace {

using enum PackKind;

// clang-format off
constexpr Pack kPacks[] = {
    // Contents are coins, colour balls, fire balls and hours; then come no ads, tier and revenue.
    {"101_small",     kCoins,     {  40, 0, 0,  0}, false, 1,  1.99, "InappPackSmall",     "Small"},
    {"102_medium",    kCoins,     { 100, 0, 0,  2}, false, 1,  4.99, "InappPackMedium",    "Medium"},
    {"103_large",     kCoins,     { 250, 0, 0,  0}, true,  2,  9.99, "InappPackLarge",     "Large"},
    {"104_xl",        kCoins,     { 600, 0, 0,  2}, true,  2, 19.99, "InappPackXL",        "XL"},
    {"105_xxl",       kCoins,     {1500, 0, 0,  4}, true,  3, 39.99, "InappPackXXL",       "XXL"},
    {"106_extra",     kCoins,     {2500, 0, 0,  6}, true,  0, 59.99, "InappPackExtra",     "Extra"},
    {"107_super",     kCoins,     {3500, 0, 0,  8}, true,  4, 79.99, "InappPackSuper",     "Super"},
    {"201_tiny",      kBundle,    {  60, 1, 1,  0}, false, 1,  0.99, "InappPackTiny",      "tiny"},
    {"202_standard",  kBundle,    { 250, 1, 2,  4}, false, 2,  6.99, "InappPackStandard",  "standard"},
    {"203_big",       kBundle,    {1500, 2, 2,  6}, false, 3, 29.99, "InappPackBig",       "big"},
    {"204_huge",      kBundle,    {3500, 2, 3,  8}, false, 4, 69.99, "InappPackHuge",      "huge"},
    {"205_mega",      kBundle,    {7000, 4, 4, 12}, false, 0, 99.99, "InappPackMega",      "mega"},
    {"301_starter",   kOffer,     {  40, 1, 4,  0}, false, 1,  0.99, "InappPackStarter",   "starter",   "StarterPack"},
    {"302_special",   kOffer,     { 250, 1, 2,  4}, false, 2,  6.99, "InappPackSpecial",   "special",   "SpecialOffer"},
    {"303_best",      kOffer,     { 250, 0, 1,  2}, false, 2,  5.99, "InappPackBest",      "best",      "BestDeal"},
    {"304_exclusive", kOffer,     {3500, 2, 3,  8}, false, 0, 69.99, "InappPackExclusive", "exclusive", "ExclusiveOffer"},
    {kRemoveAdsId,    kRemoveAds, {   0, 0, 0,  0}, true,  0,  1.99, "InappPackRemoveAds", "RemoveAds", "RemoveAdsShop"},
    {"601_campaign",  kCampaign,  { 200, 3, 3,  4}, false, 2,  4.99, "InappPack601",       "",          "Campaign_1"},
    {"602_campaign",  kCampaign,  { 600, 5, 5,  6}, false, 2,  9.99, "InappPack602",       "",          "Campaign_2"},
    {"603_campaign",  kCampaign,  { 600, 5, 5,  6}, false, 2,  9.99, "InappPack603",       "",          "Campaign_3"},
    {"604_campaign",  kCampaign,  {1500, 6, 6, 12}, false, 2, 19.99, "InappPack604",       "",          "Campaign_4"},
};
// clang-format on

}  // namespace

// The span looks straight into the constant table, so it and pointers to its packs stay valid for
// the whole run.
std::span<const Pack> AllPacks() { return kPacks; }

const Pack* FindPack(std::string_view id) {
  // Comparing with a string_view compares the characters, not the addresses, so an id built at run
  // time is found too. The first match wins, so ids have to be unique.
  const Pack* found = std::ranges::find(kPacks, id, &Pack::id);
  // The end pointer is no pack and becomes null, as for kSubscriptionId, which has no row in the
  // table.
  return found == std::end(kPacks) ? nullptr : found;
}

}  // namespace glimtor
