/*
 * Fills the two booster shops for a given type and passes the purchase on. SetBoost remembers the
 * type and dresses the window, and BuyBoost later sells that remembered type, so it has to be
 * called after SetBoost. Both shops buy through the AnimationManager on their own node, giving it
 * a price and the new total. The single shop's price depends on the scene, the pack shop's on the
 * type and the button pressed.
 */
#include "game/level/boost_shop.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/common/keys.h"
#include "game/level/game_play.h"
#include "game/ui/animation_manager.h"

namespace glimtor {
namespace {

struct Wording {
  Phrase heading;
  Phrase description;
};

constexpr std::array kSingleWordings{
    Wording{Phrase("LUMO'S BINOCULARS"), Phrase("It helps you to aim the higher bubbles")},
    Wording{Phrase("LUMO'S TRILOGY"), Phrase("Swap three bubbles")}};

/// By `BoostType`.
constexpr std::array kPackWordings{
    Wording{Phrase("+3 BUBBLES"), Phrase("Use this booster to add extra moves!")},
    Wording{Phrase("Bomb"), Phrase("Use this bomb to clear the group of near bubbles!")},
    Wording{Phrase("Lava Ball"), Phrase("Aim the Lava Bubble, you see everything gets easier")}};

constexpr std::array<std::string_view, 3> kPackButtons{"BuyBoost", "BuyBoost2", "BuyBoost3"};

// One index serves the wordings, the icons and both price lists of the single shop, so all of
// these must keep the same order.
std::size_t PairOf(BoostType type) {
  return type == BoostType::ColorBallBoost || type == BoostType::AimBoost ? 0 : 1;
}

// The at() throws for a type beyond the pack table, such as one without packs.
Caption HeadingOf(BoostType type) { return kPackWordings.at(static_cast<std::size_t>(type)).heading; }

/// The purchase takes the new total, which must keep whatever came into the stock meanwhile.
void Buy(Node shop, BoostType type, int price, int amount) {
  // A stock of 4 and a pack of 6 give 10. A negative stock counts as 0, so that the buyer gets the
  // full pack.
  shop->Get<AnimationManager>()->BuyBoost(type, price, std::max(Prefs().GetInt(NameOf(type)), 0) + amount);
}

}  // namespace

int BoostShopMap::PriceOf(BoostType type) const {
  return (InGameScene() ? pricesgame : pricesmap)[PairOf(type)];
}

void BoostShopMap::SetBoost(BoostType type) {
  boostType = type;
  header->SetText(kSingleWordings[PairOf(type)].heading);
  description->SetText(kSingleWordings[PairOf(type)].description);
  icon->SetSprite(icons[PairOf(type)]);
  price->SetText(PriceOf(type));
  Self()->Show();
}

void BoostShopMap::BuyBoost() {
  Buy(Self(), boostType, PriceOf(boostType), 1);
  Self()->Hide();
}

const std::array<int, 3>& BoostShop::Prices() const {
  // Whatever isn't the colour ball gets prices3. The five balls never pay by it, as BuyBoost
  // returns earlier for them.
  return boostType == BoostType::ColorBallBoost ? prices2 : prices3;
}

void BoostShop::SetBoost(BoostType type) {
  boostType = type;
  const auto index = static_cast<std::size_t>(type);
  head->SetText(HeadingOf(type));
  description->SetText(kPackWordings.at(index).description);
  if (type == BoostType::ColorBallBoost)
    LogError("Text: {}, boost type: {}", description->Value(), NameOf(type));
  icon->SetSprite(icons[index]);
  for (std::size_t i = 0; i < packs.size(); ++i) {
    packs[i].smallicon->SetSprite(icons[index]);
    packs[i].counttext->SetText(fmt::format("+ {} =", kPackSizes[i]));
    packs[i].price->SetText(Prices()[i]);
  }
  onLayout.Raise(type == BoostType::FiveBallsBoost);
  // Paused before the window is added, and Update sets the same state again on later frames.
  GamePlay::SetGameStatus(GameState::Pause);
  WindowsManager::Instance->AddWindow(Self(), DontWait);
}

void BoostShop::BuyBoost(Node button) {
  if (boostType == BoostType::FiveBallsBoost) return Buy(Self(), boostType, kFiveBallsPrice, 1);
  // The button's name gives its place in the list: "BuyBoost2" is 1, which means 6 pieces at the
  // second price. An unknown name gives 3, and at() below throws before anything is sold.
  const auto pack = std::ranges::find(kPackButtons, button->Name()) - kPackButtons.begin();
  if (pack == 0) Log("Boost Type{}", NameOf(boostType));
  Buy(Self(), boostType, Prices().at(pack), kPackSizes.at(pack));
}

// The coin shop may have come and gone in between, and closing that lets the level go on.
void BoostShop::Update() { GamePlay::SetGameStatus(GameState::Pause); }

}  // namespace glimtor
