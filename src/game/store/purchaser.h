#pragma once

#include <string>

#include "game/common/common.h"

namespace services {
struct Transaction;
}

namespace glimtor {

/// The store front. Every scene has one, which connects to the store unless that has been done. The rest is
/// static, since the store's answers may come in any later scene.
///
/// A transaction is granted once, by the product that the store names, and is finished only when the grant is
/// on disk.
class Purchaser final : public Behaviour {
 public:
  static inline Ref<Purchaser> THIS;

  static bool IsInitialized();

  // The buy buttons.
  static void BuyConsumable(const std::string& productId);
  static void BuySubscription(const std::string& productId);
  static void RestorePurchases();

  /// Gives the player the product and reports the sale (purchaser_grant.cpp).
  static void PurchaseSuccededInit(const std::string& productId, const std::string& receipt = {});

 private:
  void Start() override;

  static void InitializePurchasing();
  /// False when the purchase could not start.
  static bool BuyProductID(const std::string& productId);

  static void OnInitialized();
  static void OnInitializeFailed(const std::string& reason);
  static void ProcessPurchase(const services::Transaction& transaction);
  static void OnPurchaseFailed(const std::string& productId, const std::string& reason);
};

}  // namespace glimtor
