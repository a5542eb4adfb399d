#pragma once

#include <cstdint>
#include <deque>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/ref.h"
#include "services/local/conditions.h"
#include "services/local/event.h"
#include "services/local/records.h"
#include "services/local/sheets.h"
#include "services/result.h"

namespace engine {
class Settings;
class Web;
}  // namespace engine

namespace services::local {

/// What the services of one launch work with. All of it outlives them.
struct Context {
  const Conditions& conditions;
  Records& records;
  std::deque<Event>& events;
  const engine::Settings& settings;
  engine::Web& web;
  Sheets& sheets;
};

/// Thrown by the work of a call to fail it; the text becomes the caller's error.
struct Refusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// What the local services do alike: answering later, and keeping what they were handed.
class LocalService : public engine::Tracked {
 public:
  static constexpr int kMostKeptEvents = 2000;
  /// Of a long list, so that one frame is not held by all of it.
  static constexpr int kPeoplePerPart = 500;

 protected:
  LocalService(const Context& context, std::string name) : context_(context), name_(std::move(name)) {}

  /// Runs in the next frame, in the order of asking, unless the service is gone by then.
  void Later(std::function<void()> work);

  /// Does `work` in the next frame and answers with its value, or with the reason why it failed.
  template <class T, class Work>
  void Serve(Answer<T> answer, Work work) {
    Later([answer = std::move(answer), work = std::move(work)] {
      Result<T> result;
      result.error = Attempt([&] { result.value = work(); }).error;
      answer(result);
    });
  }
  void Serve(Done done, std::function<void()> work);

  /// Answers a part in each frame, until `page(part, after)` returns false or fails. It fills the part with
  /// what follows the key `after`, and moves `after` on, which is the least key at first.
  template <class T, class Page>
  void ServeParts(Parts<T> parts, Page page, std::int64_t after = std::numeric_limits<std::int64_t>::min()) {
    Later([this, parts = std::move(parts), page = std::move(page), after]() mutable {
      Result<std::vector<T>> part;
      bool more = false;
      part.error = Attempt([&] { more = page(part.value, after); }).error;
      parts(part, !more);
      if (more) ServeParts(std::move(parts), std::move(page), after);
    });
  }

  /// Runs `read`, which reads a part of a list in the order of its keys, moves `after` past each row that it
  /// reads and says whether there is more. A row holding a value too big to read, which somebody else must
  /// have written there, ends the part: `next_key(after)` finds its key, and it is told and skipped.
  static bool SkippingTooBig(std::int64_t& after, const std::function<bool()>& read,
                             const std::function<std::optional<std::int64_t>(std::int64_t)>& next_key);

  /// The integer in the first column of the query's first row, if it has any.
  template <class... Values>
  std::optional<std::int64_t> FirstKey(std::string_view sql, const Values&... values) const {
    auto row = Shared().Query(sql, values...);
    return row.Next() ? std::optional(row.Int64(0)) : std::nullopt;
  }

  /// Turns a refusal or a failure of the disk into a status.
  static Status Attempt(const std::function<void()>& work);
  void RequireNetwork() const;

  /// Adds to the list that `LocalServices::TakeEvents` hands out.
  void Note(const std::string& name, Parameters parameters = {});
  /// Notes the event and stores it in the events table.
  void Keep(const Event& event);
  /// Keeps the event, and posts it where the settings name an endpoint for this service.
  void Report(const std::string& name, Parameters parameters);
  std::string Endpoint() const;

  engine::Database& Own() const { return context_.records.Own(); }
  engine::Database& Shared() const { return context_.records.Shared(); }

  const Context context_;

 private:
  void List(Event event);

  std::string name_;
};

}  // namespace services::local
