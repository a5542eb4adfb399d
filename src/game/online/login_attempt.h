#pragma once

#include "game/common/common.h"
#include "services/backend.h"

namespace glimtor {

enum class AccountLoginState { None, Step1_UserLogin, Step2_RetriveUserData, LoginFailed };

/// One login: the backend's own, then the reading of the account's data. Exactly one callback is called.
class LoginAttempt final : public Tracked {
 public:
  LoginAttempt(Action success, Action failure)
      : _loginSuccess(std::move(success)), _loginFailure(std::move(failure)) {}

  void BeginLogin();

  AccountLoginState LoginState = AccountLoginState::None;
  services::BackendLogin UserLoginResult;
  services::UserData UserDataResult;

 private:
  void OnLoginComplete(const services::Result<services::BackendLogin>& login);
  void OnUserData(const services::Result<services::UserData>& data);
  void HandleLoginFailure(std::string_view step, std::string_view error);

  Action _loginSuccess;
  Action _loginFailure;
};

}  // namespace glimtor
