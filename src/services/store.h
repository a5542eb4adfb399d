#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/date_time.h"

namespace services {

enum class ProductType { kConsumable, kNonConsumable, kSubscription };

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::kConsumable;
};

/// A product as the store sells it to this player.
struct Product {
  std::string id;
  ProductType type = ProductType::kConsumable;
  bool available = false;
  double price = 0;
  std::string price_text;  ///< "$1.99"
  std::string currency;    ///< "USD"
};

/// A paid purchase. It is delivered again at every launch until it is finished.
struct Transaction {
  std::string id;
  std::string product_id;
  std::string receipt;
};

struct Subscription {
  std::string product_id;
  engine::DateTime purchase_date;  ///< The start of the current period.
  engine::DateTime expiry_date;
};

/// The store outlives scenes, so these should too.
struct StoreListener {
  /// Products and the subscription are known from here on; unfinished transactions follow.
  engine::Callback<void()> initialized;
  engine::Callback<void(const std::string& reason)> initialize_failed;
  engine::Callback<void(const Transaction&)> purchased;
  /// The reason is "UserCancelled", "PurchasingUnavailable", "ProductUnavailable",
  /// "ExistingPurchasePending" or "DuplicateTransaction".
  engine::Callback<void(const std::string& product_id, const std::string& reason)> purchase_failed;
  /// The payment is still being cleared: nothing more is heard of it until a later launch.
  engine::Callback<void(const std::string& product_id)> purchase_deferred;
  /// Once for each paid period: after the first transaction was finished, and at each renewal.
  /// A renewal is no transaction.
  engine::Callback<void(const Subscription&)> period_started;
  /// While the app runs. One that ended between runs is simply absent at `initialized`.
  engine::Callback<void()> subscription_ended;
};

/// In-app purchases.
class StoreService {
 public:
  virtual ~StoreService() = default;

  /// May be called again after a failure; the last listener given is the one that is told.
  virtual void Initialize(std::vector<ProductDefinition> catalogue, StoreListener listener) = 0;
  virtual bool IsInitialized() const = 0;
  /// Null before initialisation and for an id outside the catalogue.
  virtual const Product* FindProduct(std::string_view id) const = 0;
  /// Empty also while the store is not initialised, which says nothing about the player.
  virtual std::optional<Subscription> ActiveSubscription() const = 0;

  /// Answered by `purchased`, `purchase_failed` or `purchase_deferred`.
  virtual void Purchase(const std::string& product_id) = 0;
  /// Call only once the grant is safely on disk.
  virtual void Finish(const std::string& transaction_id) = 0;
  /// Delivers every unfinished transaction again.
  virtual void RestorePurchases(engine::Callback<void(bool succeeded)> done) = 0;
};

}  // namespace services
