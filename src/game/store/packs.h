#pragma once

// What the store sells, and what each product gives.

#include <span>
#include <string_view>

namespace glimtor {

inline constexpr char kSubscriptionId[] = "glimtor_subscription1";
inline constexpr char kRemoveAdsId[] = "501_removeads";
inline constexpr char kProductIDNonConsumable[] = "nonconsumable";

/// The highest value of "buyer". Each tier has its own coin shop.
inline constexpr int kTopSpendTier = 4;

enum class PackKind { kCoins, kBundle, kOffer, kRemoveAds, kCampaign };

struct PackContents {
  int coins = 0;
  int colorBalls = 0;
  int fireBalls = 0;
  int unlimitedHours = 0;
};

/// What a new subscriber gets at once.
inline constexpr PackContents kSubscriptionGift{
    .coins = 50, .colorBalls = 3, .fireBalls = 3, .unlimitedHours = 1};

/// A consumable product.
struct Pack {
  const char* id;
  PackKind kind;
  PackContents contents;
  bool removesAds;
  int tier;  ///< What "buyer" is raised to; 0 leaves it alone.
  double dollars;
  const char* analyticsItem;
  const char* name = "";    ///< What the fly-in and the coin shop call it.
  const char* window = "";  ///< The popup that sells nothing else.
};

/// In the order in which they are registered with the store.
std::span<const Pack> AllPacks();
/// Null for an id that is no consumable's.
const Pack* FindPack(std::string_view id);

}  // namespace glimtor
