/*
 * Runs a login as a chain of two backend calls: BeginLogin hands over the Facebook token,
 * OnLoginComplete stores the player id and asks for the user data, and OnUserData reports success.
 * A failure at any step ends the chain in HandleLoginFailure.
 */
#include "game/online/login_attempt.h"

#include "game/common/keys.h"
#include "services/services.h"

namespace glimtor {

void LoginAttempt::BeginLogin() {
  LoginState = AccountLoginState::Step1_UserLogin;
  if (!services::Social().IsLoggedIn())
    return HandleLoginFailure("BeginLogin", "nobody is logged in to Facebook");
  const services::AccessToken& token = services::Social().Token();
  Log("LoginAttempt.BeginLogin(), user id = {}", token.user_id);
  services::Backend().LogIn(token.text, {this, &LoginAttempt::OnLoginComplete});
}

void LoginAttempt::OnLoginComplete(const services::Result<services::BackendLogin>& login) {
  if (!login) return HandleLoginFailure("OnLoginError", login.error);
  UserLoginResult = *login;
  Log("LoginAttempt.OnLoginComplete(), player id = {}", login->player_id);
  // NetworkManager::UserID reads this key. It is written before the second step, so it stays even
  // if the user data fails.
  Prefs().SetString(key::kBackendPlayerId, login->player_id);
  LoginState = AccountLoginState::Step2_RetriveUserData;
  services::Backend().GetUserData({this, &LoginAttempt::OnUserData});
}

void LoginAttempt::OnUserData(const services::Result<services::UserData>& data) {
  if (!data) return HandleLoginFailure("OnUserDataFailure", data.error);
  UserDataResult = *data;
  // LoginState stays at Step2_RetriveUserData after a success.
  _loginSuccess();
}

void LoginAttempt::HandleLoginFailure(std::string_view step, std::string_view error) {
  Log("LoginAttempt.{}(), {}", step, error);
  // Set before the callback, which can thus already read the failed state.
  LoginState = AccountLoginState::LoginFailed;
  _loginFailure();
}

}  // namespace glimtor
