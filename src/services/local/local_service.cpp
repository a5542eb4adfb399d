/*
 * Gives the local services their common ways to answer in a later frame, to turn exceptions into a
 * `Status` and to record events. Work passes from `Later` into `Attempt`, whose status goes to the
 * caller. Events take one of three depths: `Note` lists them in memory, `Keep` also stores them,
 * and `Report` posts them as well.
 */
#include "services/local/local_service.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/mailbox.h"
#include "engine/media/web.h"
#include "engine/storage/settings.h"

namespace services::local {

void LocalService::Later(std::function<void()> work) { engine::Post(engine::Action(this, std::move(work))); }

void LocalService::Serve(Done done, std::function<void()> work) {
  // `done` is called outside `Attempt`, so an exception from the caller's own callback is not
  // mistaken for a failure of the work.
  Later([done = std::move(done), work = std::move(work)] { done(Attempt(work)); });
}

bool LocalService::SkippingTooBig(std::int64_t& after, const std::function<bool()>& read,
                                  const std::function<std::optional<std::int64_t>(std::int64_t)>& next_key) {
  try {
    return read();
  } catch (const engine::DatabaseError& error) {
    if (!error.IsTooBig()) throw;
    // `read` has moved `after` past the rows it managed, so the next key is that of the row that
    // failed. Without one there is nothing to skip, and the error goes on to the caller.
    const std::optional<std::int64_t> key = next_key(after);
    if (!key) throw;
    engine::LogWarning("Row {} of the shared file is skipped: {}", *key, error.what());
    after = *key;
    return true;
  }
}

// Other kinds of exception pass through. The details of a database error go to the log, and the
// caller gets a general text.
Status LocalService::Attempt(const std::function<void()>& work) {
  try {
    work();
    return {};
  } catch (const Refusal& refusal) {
    return {refusal.what()};
  } catch (const engine::DatabaseError& error) {
    engine::LogError("A local service cannot use its records: {}", error.what());
    return {"The service cannot use its records"};
  }
}

void LocalService::RequireNetwork() const {
  if (!context_.conditions.online) throw Refusal("The network is not reachable");
}

void LocalService::Note(const std::string& name, Parameters parameters) {
  List({name_, name, std::move(parameters)});
}

void LocalService::List(Event event) {
  if (context_.events.size() >= kMostKeptEvents) context_.events.pop_front();
  context_.events.push_back(std::move(event));
}

void LocalService::Keep(const Event& event) {
  List(event);
  Attempt([&] {
    engine::Transaction write(Own());
    Own().Run("INSERT INTO events(time, service, name, parameters) VALUES(?, ?, ?, ?)",
              engine::WallClock().UnixMilliseconds(), event.service, event.name, event.ParametersJson());
    // After number 2500, the rows up to 500 go and at most 2000 stay.
    Own().Run("DELETE FROM events WHERE number <= ?", Own().LastInsertId() - kMostKeptEvents);
    write.Commit();
  });
}

void LocalService::Report(const std::string& name, Parameters parameters) {
  Event event{name_, name, std::move(parameters)};
  Keep(event);
  if (Endpoint().empty()) return;
  context_.web.PostForm(Endpoint() + "/report", {{"name", name}, {"parameters", event.ParametersJson()}},
                        [name](const engine::WebResponse& response) {
                          if (!response.Ok()) engine::LogWarning("{} was not sent: {}", name, response.error);
                        });
}

std::string LocalService::Endpoint() const { return context_.settings.GetString(name_ + ".endpoint"); }

}  // namespace services::local
