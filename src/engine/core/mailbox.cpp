/*
 * Holds posted work in one list, each piece with the time it is due on the unscaled clock, and
 * runs what is due when the mail is delivered.
 */
#include "engine/core/mailbox.h"

#include <utility>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/fault.h"
#include "engine/core/per_launch.h"

namespace engine {
namespace {

struct Letter {
  double due;
  std::function<void()> work;
};

PerLaunch<std::vector<Letter>> mailbox;

}  // namespace

void Post(std::function<void()> work) { PostAfter(0, std::move(work)); }

void PostAfter(float seconds, std::function<void()> work) {
  mailbox->push_back({Clock().UnscaledNow() + seconds, std::move(work)});
}

void DeliverMail() {
  // The list is emptied first, so work that posts more adds to a fresh list and not to the one
  // being walked.
  for (Letter& letter : std::exchange(*mailbox, {})) {
    if (letter.due <= Clock().UnscaledNow()) {
      Guarded(letter.work);
    } else {
      mailbox->push_back(std::move(letter));
    }
  }
}

}  // namespace engine
