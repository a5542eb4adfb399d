/*
 * Drives the local store through purchases, redelivery, subscriptions and prices. `Launch`
 * restarts the app and registers callbacks that all write to one list, so a test checks with
 * `Heard` both what was reported and in which order, and empties the list by doing so. A purchase
 * goes from `Buy` through its sheet to a callback, and stays open until `Finish` is called with
 * its id. What must outlive the app is tested by launching again, and the passing of time by
 * `Away`.
 */
#include <fmt/format.h>

#include <fstream>

#include "services/local/prices.h"
#include "services/phone.h"

namespace services::local {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kCoins[] = "101_small";
constexpr char kClub[] = "glimtor_subscription1";
// In seconds, as `Away` takes them.
constexpr double kDay = 24 * 3600;

class LocalStoreTest : public ServicesTest {
 protected:
  // Also serves as a restart in the middle of a test: frames run after the callbacks are in place,
  // so whatever the store still owes is delivered before this returns. "unlisted" is registered
  // here, yet buying it fails as unavailable.
  void Launch() {
    phone.Relaunch();
    phone->store.Initialize(
        {{kClub, ProductType::kSubscription},
         {kCoins},
         {"unlisted"},
         {"nonconsumable", ProductType::kNonConsumable}},
        {.initialize_failed = [this](const std::string& reason) { heard.push_back("no store: " + reason); },
         .purchased =
             [this](const Transaction& transaction) {
               heard.push_back(transaction.product_id);
               last_id = transaction.id;
             },
         .purchase_failed = [this](const std::string&,
                                   const std::string& reason) { heard.push_back(reason); },
         .purchase_deferred = [this](const std::string&) { heard.push_back("deferred"); },
         .period_started =
             [this](const Subscription& period) {
               heard.push_back(period.purchase_date.ToIso().substr(0, 10));
             },
         .subscription_ended = [this] { heard.push_back("ended"); }});
    RunFrames();
  }

  void Buy(const std::string& product, bool confirm = true) {
    phone->store.Purchase(product);
    RunFrames();
    // The answer is taken out before it is called, so it isn't left behind for the next purchase.
    // The frames before it bring up the sheet, and those after it deliver the outcome.
    std::exchange(phone.sheets.confirm, {})(confirm);
    RunFrames();
  }

  void Finish() {
    phone->store.Finish(last_id);
    RunFrames();
  }

  std::vector<std::string> Heard() { return std::exchange(heard, {}); }

  std::vector<std::string> heard;
  std::string last_id;
};

TEST_F(LocalStoreTest, RedeliversATransactionUntilItIsFinished) {
  Launch();
  Buy(kCoins);
  EXPECT_EQ(phone.sheets.purchase.price_text, "$1.99");
  EXPECT_THAT(Heard(), ElementsAre(kCoins));
  // Cleared, so that finding the same id after the launch proves a new delivery and not a
  // leftover.
  std::string first = std::exchange(last_id, {});

  Launch();
  EXPECT_THAT(Heard(), ElementsAre(kCoins));
  EXPECT_EQ(last_id, first);
  Finish();
  Launch();
  EXPECT_THAT(Heard(), IsEmpty());

  Buy(kCoins);
  EXPECT_NE(last_id, first);
}

TEST_F(LocalStoreTest, APaymentSurvivesAQuitBeforeItsDelivery) {
  Launch();
  phone->store.Purchase(kCoins);
  RunFrames();
  // No frame runs between the payment and the restart, so the purchase has been paid but no
  // callback has heard of it.
  phone.sheets.confirm(true);
  Launch();
  EXPECT_THAT(Heard(), ElementsAre(kCoins));
}

TEST_F(LocalStoreTest, FailedPurchasesSayWhyAndChargeNothing) {
  Launch();
  Buy(kCoins, false);
  Buy("unlisted");
  Buy("unknown");
  phone.local.Configure({"network", "off"});
  Buy(kCoins);
  phone.local.Configure({"network", "on"});
  // Started without running a frame, so it is still open when `Buy` asks for the same product. The
  // second is refused as pending, and the one sheet is then cancelled, which gives the last two
  // entries. The launch after that would deliver anything that had been charged after all.
  phone->store.Purchase(kCoins);
  Buy(kCoins, false);
  Launch();
  EXPECT_THAT(Heard(), ElementsAre("UserCancelled", "ProductUnavailable", "ProductUnavailable",
                                   "PurchasingUnavailable", "ExistingPurchasePending", "UserCancelled"));
}

TEST_F(LocalStoreTest, ANonConsumableIsSoldOnce) {
  Launch();
  Buy("nonconsumable");
  Finish();
  Buy("nonconsumable");
  EXPECT_THAT(Heard(), ElementsAre("nonconsumable", "DuplicateTransaction"));
}

TEST_F(LocalStoreTest, AStoreThatIsDownNeverInitialises) {
  phone.local.Configure({"store", "down"});
  Launch();
  Buy(kCoins);
  EXPECT_FALSE(phone->store.IsInitialized());
  EXPECT_EQ(phone->store.FindProduct(kCoins), nullptr);
  EXPECT_THAT(Heard(), ElementsAre("no store: PurchasingUnavailable", "PurchasingUnavailable"));
}

TEST_F(LocalStoreTest, ALateStoreDeliversOnlyAtTheNextLaunch) {
  phone.local.Configure({"store", "late"});
  Launch();
  Buy(kClub);
  // Restoring must not bring the deferred purchase forward: nothing is heard from it, and buying
  // again counts as a duplicate.
  phone->store.RestorePurchases({});
  Buy(kClub);
  EXPECT_THAT(Heard(), ElementsAre("deferred", "DuplicateTransaction"));
  EXPECT_FALSE(phone->store.ActiveSubscription());

  Launch();
  EXPECT_THAT(Heard(), ElementsAre(kClub));
  EXPECT_TRUE(phone->store.ActiveSubscription());
}

TEST_F(LocalStoreTest, ReportsEachPeriodOfASubscriptionOnce) {
  Launch();
  Buy(kClub);
  Finish();
  Away(6 * kDay);
  Buy(kClub);
  EXPECT_THAT(Heard(), ElementsAre(kClub, "2027-01-04", "DuplicateTransaction"));

  Away(kDay);
  EXPECT_THAT(Heard(), ElementsAre("2027-01-11"));
  // The clock goes back from the 11th to the 8th, but the period that began on the 11th stays the
  // active one.
  Away(-3 * kDay);
  EXPECT_EQ(phone->store.ActiveSubscription()->purchase_date.Day(), 11);

  phone.local.Stop();
  // From the 8th to the 26th with the app stopped, which passes the starts of two weekly periods,
  // the 18th and the 25th. Without a network the latest is already active but neither is reported;
  // both follow, in order, once the network is back.
  Away(18 * kDay);
  phone.local.Configure({"network", "off"});
  Launch();
  EXPECT_EQ(phone->store.ActiveSubscription()->purchase_date.Day(), 25);
  EXPECT_THAT(Heard(), IsEmpty());
  phone.local.Configure({"network", "on"});
  RunFrames();
  Launch();
  EXPECT_THAT(Heard(), ElementsAre("2027-01-18", "2027-01-25"));
}

TEST_F(LocalStoreTest, ASubscriptionLapsesInOrBetweenLaunchesAndCanBeBoughtAgain) {
  Launch();
  Buy(kClub);
  Finish();
  phone.local.Configure({"subscription", "lapse"});
  Away(8 * kDay);
  EXPECT_FALSE(phone->store.ActiveSubscription());
  Buy(kClub);
  Finish();
  EXPECT_THAT(Heard(), ElementsAre(kClub, "2027-01-04", "ended", kClub, "2027-01-12"));

  // This time the lapse comes while the app is stopped and no day passes, so the launch itself has
  // to find the subscription gone.
  phone.local.Stop();
  phone.local.Configure({"subscription", "lapse"});
  Launch();
  EXPECT_FALSE(phone->store.ActiveSubscription());
}

TEST_F(LocalStoreTest, FollowsTheCurrencyAtOnce) {
  Launch();
  phone.local.Configure({"currency", "EUR"});
  EXPECT_EQ(phone->store.FindProduct(kClub)->price_text, "€5.99");
  EXPECT_EQ(phone->store.FindProduct(kClub)->currency, "EUR");
}

TEST_F(LocalStoreTest, ADamagedFileIsSetAsideAndIdsDoNotRepeat) {
  Launch();
  Buy(kCoins);
  std::string first = last_id;
  phone.local.Stop();
  // Written only after the stop, while the app doesn't have the file in use. The temporary stream
  // closes at the end of the statement, so all the bytes are there before the launch.
  std::ofstream(root / "first/device.db") << std::string(8192, 'x');

  Launch();
  Buy(kCoins);
  // One entry for each purchase: the first was never finished, but its record went with the
  // damaged file, so it isn't delivered again. The new id must still differ from the lost one.
  EXPECT_THAT(Heard(), ElementsAre(kCoins, kCoins));
  EXPECT_NE(last_id, first);
  EXPECT_TRUE(exists(root / "first/device.db.damaged"));
}

TEST_F(LocalStoreTest, APriceAboveAnyStoresIsNotOnSale) {
  Phone dear(root / "dear", "en_US", R"({"store": {"products": {"101_small": {"dollars": 1e15}}}})");
  dear->store.Initialize({{kCoins}}, {});
  RunFrames();
  const Product* coins = dear->store.FindProduct(kCoins);
  // The product is still found, with a price of 0, and only `available` tells that it can't be
  // bought.
  ASSERT_NE(coins, nullptr);
  EXPECT_FALSE(coins->available);
  EXPECT_EQ(coins->price, 0);
}

TEST_F(LocalStoreTest, APriceBelowACentIsNotOnSale) {
  // 0.004 dollars are 0.4 cents, which would round to a price of nothing; 1e-300 is positive but
  // far smaller still.
  for (const char* dollars : {"1e-300", "0.004"}) {
    Phone cheap(root / "cheap" / dollars, "en_US",
                fmt::format(R"({{"store": {{"products": {{"101_small": {{"dollars": {}}}}}}}}})", dollars));
    cheap->store.Initialize({{kCoins}}, {});
    RunFrames();
    const Product* coins = cheap->store.FindProduct(kCoins);
    ASSERT_NE(coins, nullptr);
    EXPECT_FALSE(coins->available) << dollars << ": " << coins->price_text;
  }
}

TEST_F(LocalStoreTest, ACurrencyOfTheSettingsThatIsNoCodeIsTakenForDollars) {
  // Too long, too short and in small letters, three characters of which one is no letter, and
  // empty. Each phone has its own folder and hides the fixture's `phone`.
  for (const char* currency : {"ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", "eu", "E\u20ACR", ""}) {
    Phone phone(root / "phone" / currency, "en_US",
                fmt::format(R"({{"store": {{"currency": "{}"}}}})", currency));
    phone->store.Initialize({{kCoins}}, {});
    RunFrames();
    const Product* coins = phone->store.FindProduct(kCoins);
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->currency, "USD") << currency;
    EXPECT_EQ(coins->price_text, "$1.99") << currency;
  }
}

// The dollar price picks a tier and isn't converted at a rate: 1.99 is also 1.99 in pounds and
// francs, but 300 in yen. Lira and francs are written with their code behind the number.
TEST(LocalPrices, UseTheTiersOfEachCurrency) {
  for (auto [currency, text] :
       {std::pair{"GBP", "£1.99"}, {"TRY", "59.99 TRY"}, {"JPY", "¥300"}, {"CHF", "1.99 CHF"}}) {
    EXPECT_EQ(LocalPrice(1.99, currency).text, text);
  }
}

}  // namespace
}  // namespace services::local
