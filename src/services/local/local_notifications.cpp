/*
 * Stores notifications with the wall-clock time at which they fall due, so that they outlast a
 * restart. Each change of the table is followed by `FindNextDue`, which caches the earliest time;
 * `Tick` compares the clock with that cache and reads the table only once the time has come.
 */
#include "services/local/local_notifications.h"

#include <utility>

#include "engine/core/clock.h"

namespace services::local {

LocalNotifications::LocalNotifications(const Context& context) : LocalService(context, "notifications") {
  FindNextDue();
}

void LocalNotifications::Schedule(int id, const Notification& notification, std::chrono::milliseconds delay) {
  // A delay of a month does not fit an `int`.
  Parameter delay_ms{"delay_ms", static_cast<double>(delay.count())};
  // Thirty days are 2,592,000,000 ms, above the `int` limit of 2,147,483,647, and stay a double;
  // seven days, 604,800,000 ms, are noted as an `int`.
  if (std::in_range<int>(delay.count())) delay_ms.value = static_cast<int>(delay.count());
  Note("schedule", {{"id", id},
                    {"title", notification.title},
                    {"text", notification.text},
                    {"small_icon", notification.small_icon},
                    {"sound", static_cast<int>(notification.sound)},
                    delay_ms});
  engine::DateTime due = engine::WallClock().AddSeconds(std::chrono::duration<double>(delay).count());
  Attempt([&] {
    // The values go in by position, so they must follow the order of the table's columns.
    Own().Run("INSERT OR REPLACE INTO notifications VALUES(?, ?, ?, ?, ?, ?, ?, ?)", id,
              due.UnixMilliseconds(), notification.small_icon, notification.title, notification.text,
              notification.large_icon, notification.sound, notification.sticky);
  });
  FindNextDue();
}

void LocalNotifications::Cancel(int id) {
  Note("cancel", {{"id", id}});
  Attempt([&] { Own().Run("DELETE FROM notifications WHERE id = ?", id); });
  FindNextDue();
}

void LocalNotifications::FindNextDue() {
  // Cleared first, so that an empty table or a failed query leaves no time and `Tick` returns at
  // once.
  next_due_.reset();
  Attempt([this] {
    if (auto row = Own().Query("SELECT due FROM notifications ORDER BY due"); row.Next())
      next_due_ = row.Int64(0);
  });
}

void LocalNotifications::Tick() {
  if (!next_due_) return;
  // Read once for both statements: with a second reading, a row falling due in between would be
  // deleted without being shown.
  std::int64_t now = engine::WallClock().UnixMilliseconds();
  if (now < *next_due_) return;
  Attempt([&] {
    auto row = Own().Query(
        "SELECT small_icon, title, body, large_icon, sound, sticky FROM notifications "
        "WHERE due <= ? ORDER BY due, id",
        now);
    while (row.Next()) {
      Notification due{row.Text(0), row.Text(1), row.Text(2), row.Text(3), row.Int(4) != 0, row.Int(5) != 0};
      Later([this, due] { context_.sheets.ShowNotification(due); });
    }
    Own().Run("DELETE FROM notifications WHERE due <= ?", now);
  });
  FindNextDue();
}

}  // namespace services::local
