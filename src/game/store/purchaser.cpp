/*
 * Connects the game to the platform's store and carries a purchase from the buy button to the
 * grant. A buy call looks the product up and hands it to the store; the outcome arrives later
 * through the handlers registered in `InitializePurchasing`, of which `ProcessPurchase` is the one
 * that grants a product. Until the store is initialized each buy is refused.
 */
#include "game/store/purchaser.h"

#include "engine/ui/phrase.h"
#include "game/common/keys.h"
#include "game/store/packs.h"
#include "game/store/purchase_status.h"
#include "game/store/subscription_info_holder.h"
#include "game/ui/toast_message.h"
#include "services/services.h"

namespace glimtor {
namespace {

using services::ProductType;
using services::Store;

std::vector<services::ProductDefinition> Catalogue() {
  std::vector<services::ProductDefinition> products{{kSubscriptionId, ProductType::kSubscription}};
  for (const Pack& pack : AllPacks()) products.push_back({pack.id, ProductType::kConsumable});
  products.push_back({kProductIDNonConsumable, ProductType::kNonConsumable});
  return products;
}

// Nothing is granted here: the panel would otherwise stay at "under way", which has no button to
// leave it by.
void OnPurchaseDeferred(const std::string& productId) {
  Log("Purchase deferred. Product: '{}'", productId);
  PurchaseStatus::Dismiss();
  ShowToast(Phrase("Your purchase will arrive soon.").Translated());
}

void OnPeriodStarted(const services::Subscription& period) {
  // The date has to be set first, because the upload reports `purchaseDate` as the start of the
  // period.
  SubscriptionInfoHolder::Instance->purchaseDate = period.purchase_date;
  SubscriptionInfoHolder::Instance->StartSubscriptionEventUpload();
}

}  // namespace

bool Purchaser::IsInitialized() { return Store().IsInitialized(); }

void Purchaser::Start() {
  if (!THIS) THIS = this;
  if (!IsInitialized()) InitializePurchasing();
}

void Purchaser::InitializePurchasing() {
  Store().Initialize(Catalogue(),
                     {.initialized = OnInitialized,
                      .initialize_failed = OnInitializeFailed,
                      .purchased = ProcessPurchase,
                      .purchase_failed = OnPurchaseFailed,
                      .purchase_deferred = OnPurchaseDeferred,
                      .period_started = OnPeriodStarted,
                      .subscription_ended = [] { SubscriptionInfoHolder::Instance->EndSubscription(); }});
}

void Purchaser::OnInitialized() {
  Log("OnInitialized: PASS");
  SubscriptionInfoHolder::Instance->OnStoreInitialized();
}

// The game goes on without a store: `BuyProductID` refuses while `IsInitialized` is false, and the
// `Start` of a later scene's `Purchaser` tries again.
void Purchaser::OnInitializeFailed(const std::string& reason) {
  Log("OnInitializeFailed InitializationFailureReason:{}", reason);
}

void Purchaser::BuyConsumable(const std::string& productId) {
  if (!services::Device().IsOnline()) return PurchaseStatus::Show(PurchaseStatus::kOffline);
  PurchaseStatus::Show(BuyProductID(productId) ? PurchaseStatus::kUnderWay : PurchaseStatus::kFailed);
}

// Unlike `BuyConsumable` this shows no panel while the purchase is under way, only one when it
// could not start.
void Purchaser::BuySubscription(const std::string& productId) {
  Log("Got in to BuySubscription");
  if (!BuyProductID(productId)) PurchaseStatus::Show(PurchaseStatus::kFailed);
}

// True means only that the store was asked, not that anything was paid.
bool Purchaser::BuyProductID(const std::string& productId) {
  if (!IsInitialized()) {
    Log("BuyProductID FAIL. Not initialized.");
    return false;
  }
  const services::Product* product = Store().FindProduct(productId);
  if (!product || !product->available) {
    Log("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    return false;
  }
  Log("Purchasing product asychronously: '{}'", productId);
  Store().Purchase(productId);
  return true;
}

// Other stores hand back what a player owns without being asked.
void Purchaser::RestorePurchases() {
#ifdef __APPLE__
  Log("RestorePurchases started ...");
  Store().RestorePurchases([](bool succeeded) {
    Log("RestorePurchases continuing: {}. If no further messages, no purchases available to restore.",
        succeeded ? "True" : "False");
  });
#else
  Log("RestorePurchases FAIL. Not supported on this platform. Current = Linux");
#endif
}

// The mark and the grant are stored by one commit, so a transaction that comes again finds both or neither.
void Purchaser::ProcessPurchase(const services::Transaction& transaction) {
  // The mark is per transaction, not per product, so buying the same pack twice grants it twice.
  const std::string mark = std::string(key::kGrantedTransaction) + transaction.id;
  if (!Prefs().HasKey(mark)) {
    Log("ProcessPurchase: PASS. Product: '{}'", transaction.product_id);
    Prefs().SetInt(mark, 1);
    PurchaseSuccededInit(transaction.product_id, transaction.receipt);
  }
  // Outside the check, so that a transaction granted earlier but never finished gets finished when
  // it comes again. The id is copied, since `transaction` is a reference that may be gone when the
  // callback runs.
  Prefs().WhenOnDisk([id = transaction.id] { Store().Finish(id); });
}

void Purchaser::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
  Log("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", productId, reason);
  // For a subscription, whose purchase opened no panel, this is the first that the player sees of
  // it.
  PurchaseStatus::Show(PurchaseStatus::kFailed);
}

}  // namespace glimtor
