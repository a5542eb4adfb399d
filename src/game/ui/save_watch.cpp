/*
 * Polls the store each frame and shows a toast when saving turns from working to failing or back.
 * `told_` holds the state last announced.
 */
#include "game/ui/save_watch.h"

#include "engine/ui/phrase.h"
#include "services/services.h"

namespace glimtor {
namespace {

Phrase NoticeOf(SaveTrouble trouble) {
  switch (trouble) {
    case SaveTrouble::kDiskFull:
      return Phrase("Your progress can't be saved: the disk is full. We'll keep trying.");
    case SaveTrouble::kReadOnly:
      return Phrase("Your progress can't be saved: its folder can't be written to. We'll keep trying.");
    case SaveTrouble::kDiskError:
      return Phrase("Your progress can't be saved: the disk reports an error. We'll keep trying.");
    case SaveTrouble::kNone:
      break;
  }
  return Phrase("Your progress is being saved again.");
}

}  // namespace

void SaveWatch::Update() {
  const SaveTrouble trouble = Prefs().Trouble();
  // A new reason while saving still fails is not told again.
  if ((trouble == SaveTrouble::kNone) == (told_ == SaveTrouble::kNone)) return;
  // For the sequence none, disk full, read only, none, the second and fourth states are announced;
  // `told_` stays at disk full in between.
  told_ = trouble;
  services::Device().ShowToast(NoticeOf(trouble).Translated());
}

}  // namespace glimtor
