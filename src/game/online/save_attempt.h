#pragma once

#include <list>

#include "game/common/common.h"
#include "services/backend.h"

namespace glimtor {

enum class AccountSaveState {
  None,
  Success,
  UpdateRequest_FirstBlock,
  UpdateRequest_NextBlock,
  UpdateRequest_RetryLastBlock,
  Failure,
};

/// Sends the phone's progress to the account, a block of keys at a time.
class SaveAttempt final : public Tracked {
 public:
  static constexpr int MAXIMUM_KEYS_PER_SAVE_REQUEST = services::BackendService::kMostKeysPerUpdate;
  /// How often a block is sent again.
  static constexpr int MAXIMUM_SAVE_REQUEST_ATTEMPTS = 2;

  explicit SaveAttempt(Action success = {}, Action failure = {})
      : _successCallback(std::move(success)), _failureCallback(std::move(failure)) {}

  /// False while a save is under way.
  bool CanSave() const;
  /// During a save, however often it is called, it asks for one more after that.
  void BeginSave();

  AccountSaveState SaveState = AccountSaveState::None;

 private:
  void GenerateKeysToUpdate();
  void GenerateNextDataUpdate();
  void SendUpdateRequest(AccountSaveState state);
  void OnBlockSaved();
  void OnBlockFailed(const std::string& error);

  bool _immediatelyTriggerAnotherSave = false;
  int _currentRequestAttemptNumber = 0;
  /// The wins with new stars noted when the key list was made.
  int starsWonNoted_ = 0;
  std::list<std::string> _keysForDataLeftToSave;
  services::UserData _currentDataToSave;
  Action _successCallback;
  Action _failureCallback;
};

}  // namespace glimtor
