/*
 * Builds the life and coin displays and the object that carries the player state. For lives it
 * makes two counters at the same place, one for refilling lives and one for unlimited lives, and
 * hands both to a `LifeCounterSwitch` on the parent. The coin counter is a single object. The same
 * options drive both builders, and an empty `onPlus` leaves out the plus button and its handler.
 */
#include "scenes/progress/counters.h"

#include "game/level/counter.h"
#include "game/progress/init_script.h"
#include "game/progress/life_counters.h"
#include "game/ui/small_behaviours.h"
#include "scenes/kit/basics.h"
#include "scenes/kit/gauges.h"

namespace glimtor {
namespace {

// Sets the position even without an edge; with one, `Pin` gets the same offset again, measured
// from that edge.
void Place(Node counter, const PlayerCounterOptions& options) {
  counter->SetLocalPosition(options.at);
  if (options.pin) Anchor::Pin(counter, *options.pin, options.at);
}

Node AddRefillCounter(Node parent, const PlayerCounterOptions& options) {
  const auto counter = kit::Counter(parent, "Lifes",
                                    {.width = options.width,
                                     .icon = "icons/heart",
                                     .plus = static_cast<bool>(options.onPlus),
                                     .textName = "Timer",
                                     .plusName = "AddLife"});
  counter.text->Self()->Add<LIFESAddCounter>();
  kit::Label(counter.icon, "Lifes", {},
             {.at = {0, 4}, .size = {52, 48}, .style = kit::Outlined(kit::kRed), .font = 34})
      .Add<Counter>();
  if (!options.onPlus) return counter;
  // Exactly one of the two components receives the plus: `PlusBtnClose` if `keepsPlus` is set,
  // `LifeButton` otherwise. Without an `onPlus`, neither is added.
  const Node plus = counter.plus.OnPress(options.onPlus);
  (options.keepsPlus ? counter.Add<PlusBtnClose>()->plusBtn : counter.Add<LifeButton>()->AddLife) = plus;
  return counter;
}

Node AddUnlimitedCounter(Node parent, const PlayerCounterOptions& options) {
  // Starts hidden, so the refill counter is the one on view until the switch decides.
  const Node root = kit::Group(parent, "LifesUnlimited").Hidden();
  const auto counter =
      kit::Counter(root, "Image",
                   {.width = options.width,
                    .icon = "icons/heart-infinite",
                    .textName = options.textName.empty() ? "LifesTimerUnlimited" : options.textName});
  counter.text->Self()->Add<LIFESAddUnlimited>();
  kit::Pulse(counter.icon);
  return root;
}

}  // namespace

void AddLivesCounter(Node parent, const PlayerCounterOptions& options) {
  const Node refill = AddRefillCounter(parent, options);
  const Node unlimited = AddUnlimitedCounter(parent, options);
  Place(refill, options);
  Place(unlimited, options);
  // Comes last because the switch needs both finished counters.
  parent->Add<LifeCounterSwitch>(refill, unlimited);
}

Node AddCoinsCounter(Node parent, const PlayerCounterOptions& options) {
  const auto counter = kit::Counter(parent, "Gems",
                                    {.width = options.width,
                                     .plus = static_cast<bool>(options.onPlus),
                                     .textName = options.textName.empty() ? "Gems" : options.textName,
                                     .plusName = "AddGems"});
  // A caller's own `textName` leaves the label without a `Counter`, so nothing here writes its
  // number.
  if (options.textName.empty()) counter.text->Self()->Add<Counter>();
  if (options.onPlus) counter.plus.OnPress(options.onPlus);
  Place(counter, options);
  return counter;
}

void AddPlayerState() { CreateObject("InitScript")->Add<InitScript>(); }

}  // namespace glimtor
