#pragma once

// What shows a product in a shop. Each part reads the store anew whenever it is shown, and keeps the text
// that it was built with while the store is not initialised.

#include <array>
#include <string>

#include "game/common/common.h"

namespace engine {
class Text;
}

namespace glimtor {

/// A product on sale, at `percent` per cent of its crossed-out price.
struct Sale {
  const char* product;
  int percent;
  /// Its boosters are named to a player who has won this level, and so knows them.
  int boostersFromLevel = 13;
};

inline constexpr std::array<Sale, 5> ShopPricesBanners{{{"201_tiny", 50, 14},
                                                        {"202_standard", 60, 14},
                                                        {"203_big", 70, 14},
                                                        {"204_huge", 75, 14},
                                                        {"205_mega", 40, 14}}};
inline constexpr Sale StarterPrice{"301_starter", 50};
inline constexpr Sale SpecialPrice{"302_special", 70};
inline constexpr Sale BestPrice{"303_best", 60};
inline constexpr Sale ExclusivePrice{"304_exclusive", 50};
inline constexpr Sale Campaign_1price{"601_campaign", 50};
inline constexpr Sale Campaign_2price{"602_campaign", 50};
inline constexpr Sale Campaign_3price{"603_campaign", 50};
inline constexpr Sale Campaign_4price{"604_campaign", 50};

/// The coin packs of each spend tier's shop. Every shop also sells the removal of ads.
using CoinPacks = std::array<const char*, 5>;
inline constexpr CoinPacks ShopPrices1{"101_small", "102_medium", "103_large", "104_xl", "105_xxl"};
inline constexpr CoinPacks ShopPrices2 = ShopPrices1;
inline constexpr CoinPacks ShopPrices3{"101_small", "103_large", "104_xl", "105_xxl", "106_extra"};
inline constexpr CoinPacks ShopPrices4{"101_small", "103_large", "105_xxl", "106_extra", "107_super"};
inline constexpr CoinPacks ShopPrices5{"101_small", "102_medium", "103_large", "105_xxl", "107_super"};

/// Writes a product's price into the text of its own object.
class PriceText final : public Behaviour {
 public:
  explicit PriceText(std::string product) : product_(std::move(product)) {}

 private:
  void OnEnable() override;
  void Fill();

  std::string product_;
};

/// A bundle, offer or campaign pack.
class SalePanel final : public Behaviour {
 public:
  explicit SalePanel(Sale sale) : sale_(sale) {}

  /// Hidden until there is a price to cross out.
  Ref<Text> DiscountPriceText;
  std::vector<Node> Boosters;

 private:
  void OnEnable() override;
  void Fill();

  Sale sale_;
};

/// A shop's coin packs: what promises no ads is left out for a player who sees none.
class CoinPackPanel final : public Behaviour {
 public:
  std::vector<Node> removeAds;
  Node removeAdsButton;

 private:
  void OnEnable() override;
};

}  // namespace glimtor
