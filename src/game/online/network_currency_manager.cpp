/*
 * Tops up the backend's currency in two calls, started by the login event: GetBalance reads the
 * balance, then SetBalance adds what is lacking. busy_ spans both, and a failure or a logout in
 * between releases it.
 */
#include "game/online/network_currency_manager.h"

#include <algorithm>

#include "game/online/network_manager.h"
#include "game/progress/init_script.h"
#include "services/services.h"

namespace glimtor {
namespace {

constexpr char kCurrency[] = "FGC";

}  // namespace

NetworkCurrencyManager::NetworkCurrencyManager() {
  NetworkManager::OnLoginEvent.Add({this, &GetBalance});
  NetworkManager::OnLogoutEvent.Add({this, &NetworkCurrencyManager::Logout});
}

void NetworkCurrencyManager::Logout() {
  NetworkManager::OnLoginEvent.Remove(this);
  NetworkManager::OnLogoutEvent.Remove(this);
}

void NetworkCurrencyManager::GetBalance() {
  if (std::exchange(*busy_, true)) return;
  const auto answered = [](const services::Result<int>& balance) {
    busy_ = NetworkManager::Succeeded(balance) && NetworkManager::IsLoggedIn();
    if (!busy_) return;
    currentBalance = *balance;
    SetBalance();
  };
  // Adding 0 changes nothing and answers with the balance.
  services::Backend().AddCurrency(kCurrency, 0, {NetworkManager::THIS, answered});
}

void NetworkCurrencyManager::SetBalance() {
  const auto answered = [](const services::Result<int>& balance) {
    busy_ = false;
    if (NetworkManager::Succeeded(balance)) currentBalance = *balance;
  };
  // With 120 gems and a balance of 100 this adds 20; with 80 gems the maximum is 100 and it adds
  // 0.
  services::Backend().AddCurrency(kCurrency,
                                  std::max<int>(*InitScript::Gems, currentBalance) - currentBalance,
                                  {NetworkManager::THIS, answered});
}

}  // namespace glimtor
