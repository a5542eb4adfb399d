#pragma once

// The two booster shops. They only make the offer; the `AnimationManager` beside each does the selling.

#include <array>

#include "game/common/boost_type.h"
#include "game/common/common.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace glimtor {

/// "Canvas/BoostShopSingle": one booster, for the level about to be played.
class BoostShopMap final : public Behaviour {
 public:
  void SetBoost(BoostType type);
  void BuyBoost();
  /// In this scene.
  int PriceOf(BoostType type) const;

  // For the aim and the colour ball, then for the third ball and the fire ball.
  std::array<std::string_view, 2> icons;
  std::array<int, 2> pricesmap{};
  std::array<int, 2> pricesgame{};

  Ref<Image> icon;
  Ref<Text> header;
  Ref<Text> description;
  Ref<Text> price;

 private:
  BoostType boostType = BoostType::AimBoost;
};

/// "Canvas/BoostShop": packs of a counted booster that has run out. The level is paused while it shows.
class BoostShop final : public Behaviour {
 public:
  static constexpr int kFiveBallsPrice = 25;
  static constexpr std::array kPackSizes{1, 6, 12};

  struct Pack {
    Ref<Image> smallicon;
    Ref<Text> counttext;
    Ref<Text> price;
  };

  void SetBoost(BoostType type);
  void BuyBoost(Node button);

  std::array<std::string_view, 3> icons;  ///< By `BoostType`.
  std::array<int, 3> prices2{};           ///< The colour ball's packs.
  std::array<int, 3> prices3{};           ///< The fire ball's.

  /// Raised at each opening: true for the short layout of the five balls.
  Event<bool> onLayout;
  Ref<Image> icon;
  Ref<Text> head;
  Ref<Text> description;
  std::array<Pack, 3> packs;

 private:
  void Update() override;
  const std::array<int, 3>& Prices() const;

  BoostType boostType = BoostType::FiveBallsBoost;
};

}  // namespace glimtor
