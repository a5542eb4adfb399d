/*
 * Plays one pastime on a save that outlives the process, and checks that save against what was
 * last witnessed. WriteFirstSave lays down the save and the first witnessed state, and Live then
 * records the progress after each frame. Audit compares the save with that record and makes what
 * it found the new record, so each launch is judged from where the last one ended. Settle lets
 * everything outstanding arrive and applies the strictest checks.
 */
#include "soak/victim.h"

#include <fmt/ranges.h>

#include <atomic>
#include <filesystem>

#include "drive/bot/bot.h"
#include "drive/level.h"
#include "drive/screen.h"
#include "engine/core/fault.h"
#include "engine/storage/database.h"
#include "game/common/keys.h"
#include "game/common/saved_game.h"
#include "game/flyin/owed_rewards.h"
#include "game/rewards/chest_gift.h"
#include "game/rewards/star_box_manager.h"
#include "game/store/packs.h"

namespace glimtor::soak {
namespace {

constexpr int kFirstLevels = 12;
constexpr int kChestsInBank = 10'000;

/// Of the buttons that can be pressed, the first in its list is.
const std::vector<std::string_view> kButtons[] = {
    {"MenuComplete/Image/Next", "MenuPlay/Image/Next"},
    {"System/Store/Confirm", "tiny/Buy", "Small/Buy", "standard/Buy", "Medium/Buy", "Canvas/Gems/AddGems"},
    {"Button_claim", "Claimscreen/Button", "StarBank"}};
constexpr std::string_view kDecisiveButtons[] = {"System/Store/Confirm", "StarBank", "Button_claim",
                                                 "MenuComplete/Image/Next"};

template <class... Args>
void Expect(bool holds, fmt::format_string<Args...> complaint, Args&&... args) {
  if (!holds) throw std::runtime_error(fmt::format(complaint, std::forward<Args>(args)...));
}

void ExpectNoFault() {
  if (!Faults().empty()) throw std::runtime_error("fault: " + Faults().front());
}

void Add(Wealth& wealth, const auto& goods) {
  // The order is coins, colour balls, fire balls, the same as in Stored.
  wealth = {wealth[0] + goods.coins, wealth[1] + goods.colorBalls, wealth[2] + goods.fireBalls};
}

/// All but `claimed`, which no save holds.
Progress Stored(Pastime pastime) {
  const auto stored = [](std::string_view name) { return Prefs().GetInt(name); };
  Progress progress{.wealth = {stored(key::kGems), stored(key::kColorBallBoost), stored(key::kFireBallBoost)},
                    .levelsWon = HighestLevelWon(),
                    .bankedStars = stored(key::kStarBoxCount)};
  // Goods still owed count as wealth, so a kill between the promise and the landing shows no loss.
  Add(progress.wealth, Owed());
  // Goes one past the highest level won, so stars already stored for the next level count too.
  // With 14 levels won it adds up 13, 14 and 15.
  for (int level = kFirstLevels + 1; level <= progress.levelsWon + 1; ++level)
    progress.stars += stored(MainStarsKey(level));
  if (pastime == Pastime::kClaims)
    progress.claims = kChestsInBank - progress.bankedStars / StarBoxManager::kCapacity;
  return progress;
}

struct Sales {
  int charged = 0;
  int granted = 0;
  Wealth worthGranted{};
};

/// The store's own books, against the marks in the save.
Sales ReadSales(const std::string& folder) {
  Sales sales;
  Database books(folder + "/device.db");
  if (!books.Query("SELECT 1 FROM sqlite_schema WHERE name = 'transactions'").Next()) return sales;
  for (auto row = books.Query("SELECT id, product, finished FROM transactions"); row.Next();
       ++sales.charged) {
    const bool granted = Prefs().HasKey(std::string(key::kGrantedTransaction) + row.Text(0));
    // Charged but neither granted nor finished is a legal state between two steps. Finished
    // without the mark means that the goods are lost.
    Expect(granted || row.Int(2) == 0, "{} is finished but was never granted", row.Text(0));
    if (!granted) continue;
    ++sales.granted;
    Add(sales.worthGranted, FindPack(row.Text(1))->contents);
  }
  return sales;
}

/// One frame may have been committed without being witnessed.
void AuditPlay(const Progress& seen, const Progress& found) {
  // With 14 levels witnessed, 14 and 15 pass, while 13 is a loss and 16 is more than one frame can
  // add.
  Expect(found.levelsWon == seen.levelsWon || found.levelsWon == seen.levelsWon + 1,
         "{} levels were won, and the save has {}", seen.levelsWon, found.levelsWon);
  Expect(found.stars >= seen.stars && found.stars <= seen.stars + kMostStars,
         "{} stars were won, and the save has {}", seen.stars, found.stars);
  Expect(found.bankedStars >= seen.bankedStars && found.bankedStars <= found.stars,
         "{} of {} stars were banked, and the bank has {}", seen.bankedStars, found.stars, found.bankedStars);
}

void AuditClaims(const Progress& seen, Progress& found) {
  const bool unseenClaim = found.claims == seen.claims + 1;
  Expect(unseenClaim || found.claims == seen.claims, "{} chests were opened, and the bank gave {}",
         seen.claims, found.claims);
  // Nobody saw what an unwitnessed chest held, so the wealth in the save becomes the account from
  // here on. Otherwise it must match the witnessed contents exactly.
  found.claimed = unseenClaim ? found.wealth : seen.claimed;
  Expect(found.wealth == found.claimed, "the chests held {}, and the save has {}", seen.claimed,
         found.wealth);
}

Progress Audited(const Victim& victim) {
  const Progress& seen = victim.witness.Last();
  Progress found = Stored(victim.pastime);
  for (std::size_t i = 0; i < seen.wealth.size(); ++i)
    Expect(found.wealth[i] >= seen.wealth[i], "{} was committed, and the save has {}", seen.wealth,
           found.wealth);
  if (victim.pastime == Pastime::kPlay) AuditPlay(seen, found);
  if (victim.pastime == Pastime::kClaims) AuditClaims(seen, found);
  if (victim.pastime == Pastime::kPurchases) {
    // Only granted packs are added up, so this holds only if the first save starts without coins
    // or balls.
    const Wealth bought = ReadSales(victim.folder).worthGranted;
    Expect(found.wealth == bought, "{} was bought, and the save has {}", bought, found.wealth);
  }
  return found;
}

// Returns the pastime's first pressable button, or else one that closes a popup in its way. An
// empty result tells Live to wait and ask again.
std::string NextButton(Pastime pastime, Generator& chance) {
  for (const std::string_view button : kButtons[static_cast<int>(pastime)]) {
    // Each pack is passed over with a chance of 0.6, so later ones get their turn: the first is
    // taken in 40% of cases, the second in 0.6 * 0.4 = 24%.
    if (!CanPress(button) || (button.ends_with("/Buy") && chance.Chance(0.6f))) continue;
    if (button != "StarBank" || !IsAnyPopupOpen()) return std::string(button);
  }
  // These screens are left open, since their own buttons may only be passed over or not ready yet.
  if (IsShownInCanvas("GemsShop") || IsShownInCanvas("Claimscreen")) return {};
  for (const std::string& button : PressablePaths()) {
    const bool leadsToPlay =
        button.starts_with("Canvas/MenuPlay/") || button.starts_with("Canvas/MenuComplete/");
    if (button.ends_with("/Close") && !(leadsToPlay && pastime == Pastime::kPlay)) return button;
  }
  return {};
}

}  // namespace

void Witness::Record(const Progress& progress) {
  // Fills the page that Last does not show and then flips the index, so a kill in between leaves
  // the old page in force. The fence keeps the compiler from moving the flip ahead of the copy.
  pages_[1 - front_] = progress;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  front_ = 1 - front_;
}

void Victim::WriteFirstSave() const {
  const Driver driver({.data = folder});
  for (int level = 1; level <= kFirstLevels; ++level) Prefs().SetInt(MainStarsKey(level), kMostStars);
  Prefs().SetInt(key::kLastOpenedLevel, kFirstLevels);
  Prefs().SetInt(key::kOpenLevel, kFirstLevels + 1);
  for (const auto flag : {key::kFirstPlay, key::kGdpr, key::kRemoveAds}) Prefs().SetInt(flag, key::kYes);
  for (const auto flag : {key::kLaunched, key::kLevelBoxTutorial, key::kLuckTuto, key::kDailyRewardFirstUse})
    Prefs().SetInt(flag, 1);
  Prefs().SetInt(key::kStarBoxTutorial, 2);
  Prefs().SetString(key::kLastRewardTime, WallClock().ToIso());
  if (pastime == Pastime::kClaims)
    Prefs().SetInt(key::kStarBoxCount, kChestsInBank * StarBoxManager::kCapacity);
  // Comes last, because it reads back the values set above as the state that the first audit
  // starts from.
  witness.Record(Stored(pastime));
}

void Victim::Live(std::uint64_t seed, const std::function<void(bool)>& onFrame) const {
  Generator chance(seed);
  Driver driver({.data = folder, .seed = seed});
  // Refilled at each launch, so that a lack of lives does not stop the player.
  Prefs().SetInt(key::kLifes, 5);
  // Set before the start, so that the launch's own frames are witnessed too.
  driver.Watch([&] {
    Progress now = Stored(pastime);
    // Stored can't know the contents of chests, so the sum is carried over from frame to frame,
    // and a new claim adds the gift on show.
    now.claimed = witness.Last().claimed;
    if (now.claims > witness.Last().claims) Add(now.claimed, InCanvas("Claimscreen")->Get<ChestGift>()->gift);
    witness.Record(now);
    ExpectNoFault();
    onFrame(false);
  });
  driver.Start(scene::kMap);
  while (true) {
    driver.Wait(0.25);
    if (IsLevelReady() && ShownPopups().empty()) bot::PlayLevel(driver);
    const std::string button = NextButton(pastime, chance);
    if (button.empty()) continue;
    const Vec2 pixel = PixelToPress(button);
    driver.Touch(TouchPhase::kDown, pixel);
    // Reported between press and release, so the caller knows that the next step is the one that
    // counts.
    onFrame(std::ranges::count(kDecisiveButtons, button) > 0);
    driver.Touch(TouchPhase::kUp, pixel);
  }
}

void Victim::Audit() const {
  const Driver driver({.data = folder});
  // Looked at with the driver already open, so a file that gets such a name during opening is
  // found as well.
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    const std::string name = file.path().filename();
    Expect(name.find("damaged") == std::string::npos, "a file was damaged: {}", name);
  }
  // Without this, a level won unseen would use up the one-level allowance again at the next audit.
  witness.Record(Audited(*this));
}

int Victim::Settle() const {
  Driver driver({.data = folder});
  driver.Start(scene::kMap);
  // Gives pending purchases and owed rewards time to arrive, which the checks below then insist
  // on.
  driver.Wait(20);
  ExpectNoFault();
  const Progress found = Audited(*this);
  const Sales sales = ReadSales(folder);
  Expect(sales.granted == sales.charged, "of {} purchases only {} arrived", sales.charged, sales.granted);
  Expect(Owed() == Goods{}, "something is still owed");
  // Each pastime moves its own term: a player who has won 27 levels, with no purchases or claims,
  // returns 27 - 12 = 15.
  return found.levelsWon - kFirstLevels + sales.charged + found.claims;
}

}  // namespace glimtor::soak
