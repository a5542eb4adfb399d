/*
 * Sends the account's keys in blocks, one request at a time, and lets each answer choose the next
 * step: another block, the same block again, or the end. SaveState tells whether a request is out,
 * and BeginSave relies on it to avoid running two saves at once.
 */
#include "game/online/save_attempt.h"

#include "game/online/account_data.h"
#include "game/online/account_manager.h"
#include "services/services.h"

namespace glimtor {

using enum AccountSaveState;

bool SaveAttempt::CanSave() const {
  return SaveState == None || SaveState == Success || SaveState == Failure;
}

void SaveAttempt::BeginSave() {
  // A call that starts a save also clears the flag, so the repeat made from OnBlockSaved doesn't
  // ask for yet another.
  _immediatelyTriggerAnotherSave = !CanSave();
  if (_immediatelyTriggerAnotherSave) return;
  GenerateKeysToUpdate();
  GenerateNextDataUpdate();
  SendUpdateRequest(UpdateRequest_FirstBlock);
}

void SaveAttempt::GenerateKeysToUpdate() {
  starsWonNoted_ = StarsWonUnsaved();
  const std::vector<std::string> keys = AccountKeys();
  _keysForDataLeftToSave.assign(keys.begin(), keys.end());
}

void SaveAttempt::GenerateNextDataUpdate() {
  _currentDataToSave.clear();
  _currentRequestAttemptNumber = 0;
  for (int i = 0; i < MAXIMUM_KEYS_PER_SAVE_REQUEST && !_keysForDataLeftToSave.empty(); ++i) {
    const std::string& name = _keysForDataLeftToSave.front();
    // Read when the block is built, so later blocks carry newer values, while a retry sends the
    // same ones again.
    _currentDataToSave[name] = std::to_string(Prefs().GetInt(name));
    // The name refers into the list's front, so it must not be used after this.
    _keysForDataLeftToSave.pop_front();
  }
}

void SaveAttempt::SendUpdateRequest(AccountSaveState state) {
  // Set before the request leaves, so that an answer given at once isn't overwritten.
  SaveState = state;
  const auto answered = [this](const services::Status& status) {
    status ? OnBlockSaved() : OnBlockFailed(status.error);
  };
  services::Backend().UpdateUserData(_currentDataToSave, {this, answered});
}

void SaveAttempt::OnBlockSaved() {
  if (!_keysForDataLeftToSave.empty()) {
    GenerateNextDataUpdate();
    return SendUpdateRequest(UpdateRequest_NextBlock);
  }
  // Must come before BeginSave below, which would otherwise see a save under way and only raise
  // the flag.
  SaveState = Success;
  AccountManager::SetIsDataMigrated(true);
  // With a repeat due, the wins stay noted for it to count again.
  if (!_immediatelyTriggerAnotherSave) ForgetStarsWon(starsWonNoted_);
  _immediatelyTriggerAnotherSave ? BeginSave() : _successCallback();
}

void SaveAttempt::OnBlockFailed(const std::string& error) {
  // The count starts at 0 for each block, so a block goes out three times at most: once, then
  // again at counts 0 and 1.
  if (_currentRequestAttemptNumber < MAXIMUM_SAVE_REQUEST_ATTEMPTS) {
    LogWarning("<color=#FFFF00>SaveAttempt, attempt {} failed: {}</color>", _currentRequestAttemptNumber++,
               error);
    return SendUpdateRequest(UpdateRequest_RetryLastBlock);
  }
  LogWarning("<color=#FF0000>SaveAttempt, giving up: {}</color>", error);
  SaveState = Failure;
  _immediatelyTriggerAnotherSave = false;
  _failureCallback();
}

}  // namespace glimtor
