/*
 * Fills the services database with numbered people, accounts and levels, all within one
 * transaction.
 */
#include "drive/crowd.h"

#include <fmt/core.h>

#include "engine/storage/database.h"
#include "engine/storage/settings.h"

namespace glimtor {

void AddPeople(const std::string& servicesFolder, int count) {
  engine::Database shared(servicesFolder + "/services.db");
  const std::string title = engine::Config().GetString("backend.title_id");
  engine::Transaction write(shared);
  auto person = shared.Prepare("INSERT INTO people(name) VALUES(?)");
  auto account = shared.Prepare("INSERT INTO accounts(id, title, person, display_name) VALUES(?, ?, ?, ?)");
  auto level = shared.Prepare("INSERT INTO statistics(account, name, value) VALUES(?, 'Level', ?)");
  for (int i = 0; i < count; ++i) {
    const std::string name = fmt::format("Crowd {}", i);
    person.Bind(name).Run();
    // Pads the number to eleven digits: 7 gives CROWD00000000007. Each call counts from zero
    // again, so it makes the same ids.
    const std::string id = fmt::format("CROWD{:011}", i);
    // `LastInsertId` must be read before another insert, while it still means the person.
    account.Bind(id, title, shared.LastInsertId(), name).Run();
    // Levels run from 1 to 100 and then start over.
    level.Bind(id, 1 + i % 100).Run();
  }
  write.Commit();
}

}  // namespace glimtor
