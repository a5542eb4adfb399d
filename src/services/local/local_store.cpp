/*
 * Runs a pretend shop on a local database, where a purchase is a row in "transactions" and a
 * running subscription is also a row in "subscriptions". A purchase passes from Purchase through
 * Offer, the confirmation sheet, Conclude and Charge to Deliver, and stays unfinished until the
 * game calls Finish. Initialize must have succeeded before anything can be bought. The listener
 * hears of results through steps queued with Later, and contract_ mirrors the subscription row
 * that has not ended, which Tick uses to announce weekly periods.
 */
#include "services/local/local_store.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/storage/settings.h"
#include "services/local/prices.h"

namespace services::local {
namespace {

constexpr double kPeriodSeconds = 7 * 24 * 3600;
/// A clock set centuries ahead must not bring a flood of renewals.
constexpr int kMostMissedPeriods = 52;
constexpr char kUnavailable[] = "PurchasingUnavailable";
/// The dearest and the cheapest tier that stores offer; a listing outside them is a mistake, and its product
/// is not on sale. Below a cent, the price would read "$0.00".
constexpr double kDearestDollars = 999.99;
constexpr double kCheapestDollars = 0.01;

// The settings key of one field of a product: "gems" and "dollars" give
// "store.products.gems.dollars".
std::string Listing(const std::string& product_id, std::string_view field) {
  return fmt::format("store.products.{}.{}", product_id, field);
}

}  // namespace

void LocalStore::Initialize(std::vector<ProductDefinition> catalogue, StoreListener listener) {
  listener_ = std::move(listener);
  Later([this, catalogue = std::move(catalogue)] {
    if (initialized_) return;
    if (!Attempt([&] { Connect(catalogue); })) return listener_.initialize_failed(kUnavailable);
    engine::Guarded(listener_.initialized);
    // Purchases that were charged but not finished in an earlier run are offered to the game again
    // here.
    DeliverUnfinished();
    Tick();
  });
}

// Needs no network, so that a subscriber keeps the perks while offline.
void LocalStore::Connect(const std::vector<ProductDefinition>& catalogue) {
  if (context_.conditions.store == StoreCondition::kDown) throw Refusal(kUnavailable);
  // Comes before products_ is filled, so that when the read throws, a later attempt does not add
  // the catalogue twice.
  LoadContract();
  for (const auto& [id, type] : catalogue) products_.push_back({.id = id, .type = type});
  PriceProducts();
  initialized_ = true;
}

// Runs at the start and again from Refresh, so it overwrites the price fields of products_ in
// place and adds nothing. A price of 1200 or 0.004 dollars is logged and becomes 0, which takes
// the product off sale; a price of 0 is off sale without a log entry.
void LocalStore::PriceProducts() {
  std::string currency = context_.conditions.currency;
  if (currency.empty()) currency = context_.settings.GetString("store.currency", "USD");
  // Checked as the conditions' currency is, since it ends up in every price label.
  if (!IsCurrencyCode(currency)) {
    engine::LogError("The store's currency {:?} is no currency code, so prices are in dollars", currency);
    currency = "USD";
  }
  for (Product& product : products_) {
    double dollars = context_.settings.GetNumber(Listing(product.id, "dollars"));
    if (dollars > kDearestDollars || (dollars > 0 && dollars < kCheapestDollars)) {
      engine::LogError("The price of {} is {} dollars, beyond any store's", product.id, dollars);
      dollars = 0;
    }
    Price price = LocalPrice(dollars, currency);
    product.available = dollars > 0;
    product.price = price.amount;
    product.price_text = price.text;
    product.currency = currency;
  }
}

// The pointer leads into products_, so it holds as long as that vector does not grow, which
// happens in Connect alone. Null means that the id is not in the catalogue.
const Product* LocalStore::FindProduct(std::string_view id) const {
  auto found = std::ranges::find(products_, id, &Product::id);
  return found == products_.end() ? nullptr : &*found;
}

// A store in the kLate condition counts as open: it takes the purchase and holds back the
// delivery.
bool LocalStore::IsOpen() const {
  return initialized_ && context_.conditions.online && context_.conditions.store != StoreCondition::kDown;
}

void LocalStore::Purchase(const std::string& product_id) {
  Note("purchase", {{"product", product_id}});
  Later([this, product_id] { Offer(product_id); });
}

void LocalStore::CheckPurchasable(const std::string& product_id) const {
  if (!IsOpen()) throw Refusal(kUnavailable);
  if (offering_) throw Refusal("ExistingPurchasePending");
  const Product* product = FindProduct(product_id);
  if (!product || !product->available) throw Refusal("ProductUnavailable");
  // Consumables may be bought again even while an earlier one is unfinished.
  if (product->type == ProductType::kConsumable) return;

  // For a subscription the query finds unfinished rows alone, so one that was finished and has
  // since lapsed can be bought again. For other products here `renewable` is false, the bracket is
  // false too, and one past transaction is enough to refuse. A running contract blocks every
  // subscription, not just its own product.
  bool renewable = product->type == ProductType::kSubscription;
  if ((renewable && contract_) ||
      Own()
          .Query("SELECT 1 FROM transactions WHERE product = ? AND NOT (finished AND ?)", product_id,
                 renewable)
          .Next()) {
    throw Refusal("DuplicateTransaction");
  }
}

void LocalStore::Offer(const std::string& product_id) {
  Status allowed = Attempt([&] { CheckPurchasable(product_id); });
  if (!allowed) return listener_.purchase_failed(product_id, allowed.error);

  // Blocks a second sheet until Conclude clears it.
  offering_ = true;
  context_.sheets.ConfirmPurchase(
      {context_.settings.GetString(Listing(product_id, "title"), product_id),
       FindProduct(product_id)->price_text},
      {this, [this, product_id](bool confirmed) { Conclude(product_id, confirmed); }});
}

void LocalStore::Conclude(const std::string& product_id, bool confirmed) {
  offering_ = false;
  Transaction transaction;
  Status paid = Attempt([&] {
    if (!confirmed) throw Refusal("UserCancelled");
    // Asked again because the network or the store may have gone while the sheet was up.
    if (!IsOpen()) throw Refusal(kUnavailable);
    transaction = Charge(*FindProduct(product_id));
  });
  if (!paid) {
    Later([=, this] { listener_.purchase_failed(product_id, paid.error); });
  } else if (context_.conditions.store == StoreCondition::kLate) {
    // The row is already stored, but the id is remembered in memory alone. DeliverUnfinished
    // passes it over for the rest of this run and delivers it after the next start.
    withheld_.insert(transaction.id);
    Later([=, this] { listener_.purchase_deferred(product_id); });
  } else {
    Later([=, this] { Deliver(transaction); });
  }
}

// Builds the id from the time and the highest row number plus one, as in "local-1700000000000-5"
// after row 4. The receipt is the JSON of the same event that is noted below, so the two agree.
Transaction LocalStore::Charge(const Product& product) {
  std::int64_t number = 0;
  if (auto last = Own().Query("SELECT max(number) FROM transactions"); last.Next()) number = last.Int64(0);
  // The time keeps ids apart even if the file is lost and the numbers start again.
  std::string id = fmt::format("local-{}-{}", engine::WallClock().UnixMilliseconds(), number + 1);
  Event sale{"store",
             "charged",
             {{"transaction", id},
              {"product", product.id},
              {"price", product.price},
              {"currency", product.currency}}};
  Transaction transaction{id, product.id, sale.ParametersJson()};

  Own().SetSyncedCommits(true);
  Own().Run("INSERT INTO transactions(id, product, receipt) VALUES(?, ?, ?)", id, product.id,
            transaction.receipt);
  Own().SetSyncedCommits(false);
  // Noted after the insert, so a charge that could not be stored is not recorded as a sale.
  Note(sale.name, sale.parameters);
  return transaction;
}

// May run more than once for a transaction, since unfinished ones are delivered again. A product
// that has left the catalogue is still handed over, without a contract.
void LocalStore::Deliver(const Transaction& transaction) {
  const Product* product = FindProduct(transaction.product_id);
  if (product && product->type == ProductType::kSubscription) {
    Status begun = Attempt([&] {
      // IGNORE keeps the first start time when the same transaction comes again, so a repeat does
      // not move the weeks.
      Own().Run("INSERT OR IGNORE INTO subscriptions(transaction_id, product, started) VALUES(?, ?, ?)",
                transaction.id, product->id, engine::WallClock().UnixMilliseconds());
      LoadContract();
    });
    // The transaction stays unfinished, so a restore or the next start tries again.
    if (!begun) return listener_.purchase_deferred(product->id);
  }
  listener_.purchased(transaction);
}

void LocalStore::DeliverUnfinished() {
  Attempt([this] {
    auto row =
        Own().Query("SELECT id, product, receipt FROM transactions WHERE NOT finished ORDER BY number");
    while (row.Next()) {
      Transaction transaction{row.Text(0), row.Text(1), row.Text(2)};
      if (!withheld_.contains(transaction.id)) Later([=, this] { Deliver(transaction); });
    }
  });
}

void LocalStore::Finish(const std::string& transaction_id) {
  Attempt([&] {
    // No row changes when the id is unknown or already finished. This leaves the lambda alone, and
    // Tick below still runs.
    if (Own().Run("UPDATE transactions SET finished = 1 WHERE id = ? AND NOT finished", transaction_id) == 0)
      return;
    Note("finished", {{"transaction", transaction_id}});
    // Tick waits for this flag, so the first period is reported once the game has finished the
    // purchase.
    if (contract_ && contract_->transaction_id == transaction_id) contract_->finished = true;
  });
  Tick();
}

void LocalStore::RestorePurchases(engine::Callback<void(bool)> done) {
  Note("restore");
  Later([this, done = std::move(done)] {
    if (IsOpen()) DeliverUnfinished();
    // Tells whether the store was open, not whether there was anything to deliver.
    done(IsOpen());
  });
}

int LocalStore::Contract::CurrentPeriod() const {
  // A clock set back does not take a period back.
  int by_clock = static_cast<int>(engine::WallClock().SecondsSince(started) / kPeriodSeconds);
  return std::max({0, by_clock, periods_reported - 1});
}

Subscription LocalStore::Contract::Period(int number) const {
  engine::DateTime start = started.AddSeconds(number * kPeriodSeconds);
  return {product_id, start, start.AddSeconds(kPeriodSeconds)};
}

// Does not ask whether the store is open or the transaction finished.
std::optional<Subscription> LocalStore::ActiveSubscription() const {
  if (!initialized_ || !contract_) return std::nullopt;
  return contract_->Period(contract_->CurrentPeriod());
}

void LocalStore::LoadContract() {
  auto row = Own().Query(
      "SELECT id, s.product, started, periods_reported, finished FROM subscriptions s "
      "JOIN transactions ON id = transaction_id WHERE NOT ended");
  // No running subscription empties contract_, while a query that throws leaves it as it was.
  if (!row.Next()) return contract_.reset();
  auto started = engine::DateTime::FromUnixMilliseconds(row.Int64(2), engine::WallClock().UtcOffsetSeconds());
  contract_ = {row.Text(0), row.Text(1), started, row.Int(3), row.Int(4) != 0};
}

// With 1 period reported and period 3 current, this reports 1, 2 and 3, and stops when the count
// reaches 4.
void LocalStore::Tick() {
  while (IsOpen() && contract_ && contract_->finished &&
         contract_->periods_reported <= contract_->CurrentPeriod()) {
    // Without this return a failing write would repeat forever, as the count would not advance.
    if (!Attempt([this] { ReportNextPeriod(); })) return;
  }
}

void LocalStore::ReportNextPeriod() {
  // Skips the oldest when too many were missed: with 5 reported and period 100 current, it goes on
  // from 48.
  int number = std::max(contract_->periods_reported, contract_->CurrentPeriod() - kMostMissedPeriods);
  // Written before the count in memory changes and the game is told, so a failed write announces
  // nothing and the next Tick tries the same period.
  Own().Run("UPDATE subscriptions SET periods_reported = ? WHERE transaction_id = ?", number + 1,
            contract_->transaction_id);
  contract_->periods_reported = number + 1;
  Later([this, period = contract_->Period(number)] { listener_.period_started(period); });
}

void LocalStore::Refresh() {
  if (!initialized_) return;
  PriceProducts();
  bool was_subscribed = contract_.has_value();
  // A failed read keeps the old contract, so it is not mistaken for an ending.
  Attempt([this] { LoadContract(); });
  if (was_subscribed && !contract_) Later([this] { listener_.subscription_ended(); });
}

// Changes the rows alone; a running store notices at its next Refresh, which tells the listener.
void LocalStore::LapseSubscription(Records& records) {
  records.Own().Run("UPDATE subscriptions SET ended = 1");
}

}  // namespace services::local
