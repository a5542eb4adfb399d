/*
 * Plays the social network on the shared records: login, friends, requests between players, link
 * sharing and pictures. Calls are noted as events first and mostly do their work in later frames
 * through `Serve` or `ServeParts`. Two pieces of state tie them together: `token_`, which `Me`
 * checks again for each call that needs a login, and `covering_`, which lets one sheet be open at
 * a time. A request runs through `SendRequest`, `GatherRecipients`, `OfferRequest` and `Post`, and
 * its answer is handed along to whichever step ends it.
 */
#include "services/local/local_social.h"

#include <algorithm>
#include <memory>
#include <unordered_set>

#include "engine/core/text.h"
#include "services/local/portrait.h"

namespace services::local {
namespace {

constexpr int kMostDrawnPerPart = 8;

}  // namespace

// Takes up the login of an earlier launch. The token is not checked here; that is left to `Me`
// when a call needs it.
LocalSocial::LocalSocial(const Context& context) : LocalService(context, "social") {
  Attempt([this] {
    if (auto row = Own().Query("SELECT person, token FROM login"); row.Next())
      token_ = {row.Text(0), row.Text(1)};
  });
}

void LocalSocial::Initialize(engine::Callback<void()> done, engine::Callback<void(bool)> shown) {
  // A repeated call returns here, and its callbacks are dropped.
  if (std::exchange(initializing_, true)) return;
  shown_ = std::move(shown);
  Later([this, done = std::move(done)] {
    initialized_ = true;
    done();
  });
}

void LocalSocial::ActivateApp() { Report("activate_app", {}); }

void LocalSocial::LogAppEvent(const std::string& name, double value_to_sum, Parameters parameters) {
  parameters.push_back({"value_to_sum", value_to_sum});
  Report(name, std::move(parameters));
}

// Throws, so it has to run inside an `Attempt`. Each `Cover` that succeeds needs one `Uncover`
// when its sheet closes, or later sheets are refused.
void LocalSocial::Cover() {
  if (covering_) throw Refusal("Another sheet is open");
  covering_ = true;
  shown_(false);
}

void LocalSocial::Uncover() {
  covering_ = false;
  // The flag is read when the work runs: if another sheet has opened by then, the game is told
  // that it is still covered. Callers post their answers after `Uncover`, so the game hears that
  // it is shown before it hears the result.
  Later([this] { shown_(!covering_); });
}

void LocalSocial::LogIn(std::vector<std::string> permissions,
                        engine::Callback<void(const SocialLogin&)> answer) {
  Note("login", {{"permissions", engine::Join(permissions, ",")}});
  // No name means that the player cancelled. An empty name is an attempt to log in, which `SignIn`
  // refuses.
  auto answered = [this, answer](std::optional<std::string> name) {
    Uncover();
    Later([=, this] {
      if (!name) return answer({.cancelled = true, .raw = R"({"cancelled":true})"});
      Status status = Attempt([&] { SignIn(CleanName(*name)); });
      answer({.error = status.error, .raw = status ? R"({"user_id":")" + token_.user_id + "\"}" : ""});
    });
  };
  Later([=, this] {
    // `Cover` comes last, so when this fails there is no covering to undo and the answer can go
    // out directly.
    Status opened = Attempt([this] {
      RequireNetwork();
      Cover();
    });
    if (!opened) return answer({.error = opened.error});
    context_.sheets.AskName({this, answered});
  });
}

void LocalSocial::SignIn(const std::string& name) {
  // Both checks come before `LogOut`, so a login refused by them leaves the current one in place.
  RequireNetwork();
  if (name.empty()) throw Refusal("A name is needed");
  LogOut();
  Person person = Enrol(Shared(), name);
  AccessToken token{std::to_string(person.id), IssueToken(Shared(), person)};
  Own().Run("INSERT INTO login(person, token) VALUES(?, ?)", token.user_id, token.text);
  // Set only once the row is stored; if an earlier step throws, the player stays logged out.
  token_ = std::move(token);
}

void LocalSocial::LogOut() {
  if (!IsLoggedIn()) return;
  Note("logout");
  AccessToken old = std::exchange(token_, {});
  // Two separate attempts, so that a failure to delete the stored login does not keep the token
  // from being revoked, or the other way round. The token in memory is gone already, whatever
  // happens here.
  Attempt([&] { Own().Run("DELETE FROM login"); });
  Attempt([&] { RevokeToken(Shared(), old.text); });
}

Person LocalSocial::Me() const {
  RequireNetwork();
  if (!IsLoggedIn()) throw Refusal("Not logged in");
  return Authenticate(Shared(), token_.text);
}

void LocalSocial::SendRequest(AppRequest request, Answer<SentRequest> answer) {
  Note("app_request", {{"message", request.message},
                       {"action", request.action == RequestAction::kSend ? "send" : "ask_for"},
                       {"object_id", request.object_id},
                       {"to", engine::Join(request.recipients, ",")},
                       {"title", request.title}});
  GatherRecipients(std::move(request), std::move(answer));
}

void LocalSocial::GatherRecipients(AppRequest request, Answer<SentRequest> answer) {
  // The friends are read a part a frame, and those asked for are picked out of each part.
  auto recipients = std::make_shared<std::vector<Person>>();
  // An empty set means every friend. An id that matches no friend is left out without an error,
  // and `OfferRequest` refuses if nobody remains.
  auto wanted = std::make_shared<const std::unordered_set<std::string>>(request.recipients.begin(),
                                                                        request.recipients.end());
  Parts<Person> gathered = [=, this](const Result<std::vector<Person>>& part, bool last) {
    if (!part) return answer({{part.error}, {}});
    recipients->insert(recipients->end(), part->begin(), part->end());
    if (!last) return;
    // This callback runs outside the `Attempt` of `ServeParts`, so what `OfferRequest` throws has
    // to be caught here.
    Status offered = Attempt([&] { OfferRequest(request, std::move(*recipients), answer); });
    if (!offered) answer({offered});
  };
  ServeParts(std::move(gathered), [this, wanted](std::vector<Person>& part, std::int64_t& after) {
    return ReadFriends(after, [&](Person person) {
      if (wanted->empty() || wanted->contains(std::to_string(person.id))) part.push_back(std::move(person));
      return true;
    });
  });
}

// Everyone in the people table except the player counts as a friend. Returns whether another part
// should be asked for; `take` ends a part early by returning false.
bool LocalSocial::ReadFriends(std::int64_t& after, const std::function<bool(Person)>& take) const {
  const std::int64_t me = Me().id;
  const auto read = [&] {
    int rows = 0;
    auto row = Shared().Query("SELECT id, name FROM people WHERE id != ? AND id > ? ORDER BY id LIMIT ?", me,
                              after, kPeoplePerPart);
    for (; row.Next(); ++rows) {
      // Moved on before `take` is called, so a part that ends early resumes with the next person
      // and repeats nobody.
      after = row.Int64(0);
      std::optional<Person> person = PersonIn(row);
      if (person && !take(std::move(*person))) return true;
    }
    // A full page may have more behind it. With exactly 500 friends the first part says so, and a
    // second, empty one ends the list.
    return rows == kPeoplePerPart;
  };
  return SkippingTooBig(after, read, [&](std::int64_t last) {
    return FirstKey("SELECT id FROM people WHERE id != ? AND id > ? ORDER BY id LIMIT 1", me, last);
  });
}

void LocalSocial::OfferRequest(const AppRequest& request, std::vector<Person> recipients,
                               const Answer<SentRequest>& answer) {
  if (recipients.empty()) throw Refusal("There is nobody to send the request to");
  RequestSheet sheet{.title = request.title, .message = request.message};
  for (const Person& person : recipients) sheet.names.push_back(person.name);

  auto decided = [=, this, recipients = std::move(recipients)](bool confirmed) {
    Uncover();
    if (confirmed) return Post(request, recipients, answer);
    // The return type must be spelled out: a lambda that only throws would return void, which
    // `Serve` could not assign to the result's value.
    Serve(answer, []() -> SentRequest { throw Refusal("Cancelled"); });
  };
  Cover();
  context_.sheets.ConfirmRequest(sheet, {this, decided});
}

// An empty table gives 1 and a highest id of 7 gives 8. If the highest is 9223372036854775807 and
// the lowest is 5, the next id is 4. With both ends taken the CASE yields NULL, no row is
// inserted, and the loop below takes over.
std::int64_t LocalSocial::NewRequestId() {
  // Past the end of the range, below the least, and with both ends taken any free id: SQLite would count on
  // from the highest id it ever gave and fail, so a row stored there stops no request.
  const bool both_ends_taken =
      Shared().Run(
          "INSERT INTO requests(id) SELECT next FROM (SELECT CASE WHEN max(id) IS NULL THEN 1 "
          "WHEN max(id) < 9223372036854775807 THEN max(id) + 1 WHEN min(id) > "
          "-9223372036854775808 THEN min(id) - 1 END AS next FROM requests) WHERE next IS NOT NULL") == 0;
  // A random id that is already in use is ignored and counts as 0 rows, so another is tried.
  while (both_ends_taken && Shared().Run("INSERT OR IGNORE INTO requests(id) VALUES(random())") == 0) {
  }
  return Shared().LastInsertId();
}

// For 1200 recipients the parts write 500, 500 and 200 messages, all under the id made in the
// first part. The key that `ServeParts` carries is here an index into `people`, which is why it
// starts at 0.
void LocalSocial::Post(const AppRequest& request, const std::vector<Person>& recipients,
                       const Answer<SentRequest>& answer) {
  // Written a part a frame, each part at once; a request that fails on the way is taken back whole.
  auto sent = std::make_shared<SentRequest>();
  auto people = std::make_shared<const std::vector<Person>>(recipients);
  Parts<std::string> written = [=, this](const Result<std::vector<std::string>>& part, bool last) {
    if (!part) {
      // Earlier parts are committed already, so they are deleted by the request's id. An empty id
      // means that no part was committed.
      if (!sent->id.empty()) Attempt([&] { Shared().Run("DELETE FROM inbox WHERE request = ?", sent->id); });
      return answer({{part.error}, {}});
    }
    sent->recipients.insert(sent->recipients.end(), part->begin(), part->end());
    if (last) answer({{}, *sent});
  };
  ServeParts(
      std::move(written),
      [=, this](std::vector<std::string>& part, std::int64_t& next) {
        // Asked again in each part, so a logout between two frames fails the rest of the request.
        Person me = Me();
        engine::Transaction write(Shared());
        const std::int64_t id = sent->id.empty() ? NewRequestId() : std::stoll(sent->id);
        const auto end = std::min<std::int64_t>(std::ssize(*people), next + kPeoplePerPart);
        auto insert = Shared().Prepare(
            "INSERT OR REPLACE INTO inbox(recipient, sender, message, request) VALUES(?, ?, ?, ?)");
        for (; next < end; ++next) {
          // Saying the same thing twice leaves one message.
          const Person& person = (*people)[static_cast<std::size_t>(next)];
          insert.Bind(person.id, me.id, request.message, id).Run();
          part.push_back(std::to_string(person.id));
        }
        write.Commit();
        // Set only after the commit, because the error path takes an id as the sign that rows were
        // written.
        sent->id = std::to_string(id);
        return next < std::ssize(*people);
      },
      0);
}

void LocalSocial::ShareLink(LinkShare link, Done done) {
  Keep({"social",
        "share_link",
        {{"address", link.address},
         {"title", link.title},
         {"description", link.description},
         {"picture", link.picture_address}}});
  // The sheet reports only that it was closed, so `done` gets a success whether or not the link
  // was shared.
  auto closed = [this, done] {
    Uncover();
    Later([done] { done({}); });
  };
  Later([=, this] {
    Status opened = Attempt([this] {
      // Called for its checks alone: sharing needs the network and a valid login.
      Me();
      Cover();
    });
    if (!opened) return done(opened);
    context_.sheets.ShowShare({link.title, link.description, link.address}, {this, closed});
  });
}

void LocalSocial::NoteGraph(const std::string& method, const std::string& path) {
  Note("graph", {{"method", method}, {"path", path}});
}

void LocalSocial::GetFirstName(Answer<std::string> answer) {
  NoteGraph("GET", "/me?fields=first_name");
  Serve(std::move(answer), [this] {
    std::string name = Me().name;
    // "Ada Lovelace" gives "Ada"; without a space, `find` returns `npos` and the whole name is
    // kept.
    return name.substr(0, name.find(' '));
  });
}

void LocalSocial::GetPicture(const std::string& user_id, Answer<std::string> answer) {
  NoteGraph("GET", "/" + user_id + "/picture");
  Serve(std::move(answer), [this, user_id] {
    Me();
    auto row = Shared().Query("SELECT id, name FROM people WHERE id = ?", user_id);
    std::optional<Person> person = row.Next() ? PersonIn(row) : std::nullopt;
    if (!person) throw Refusal("There is no such user");
    return DrawPortrait(person->name);
  });
}

void LocalSocial::GetFriendPictures(Parts<FriendPicture> parts) {
  NoteGraph("GET", "me/friends?fields=picture.width(100).height(100)");
  ServeParts(std::move(parts), [this](std::vector<FriendPicture>& pictures, std::int64_t& after) {
    int drawn = 0;
    // A part ends early rather than draw many pictures in one frame.
    return ReadFriends(after, [&](const Person& person) {
      // Only portraits not drawn before count. Twenty friends with different names and no portrait
      // yet come in parts of 8, 8 and 4, while those already drawn can fill a part up to the page
      // size.
      drawn += IsPortraitDrawn(person.name) ? 0 : 1;
      pictures.push_back({std::to_string(person.id), DrawPortrait(person.name)});
      return drawn < kMostDrawnPerPart;
    });
  });
}

void LocalSocial::GetRequests(Answer<std::vector<PendingRequest>> answer) {
  NoteGraph("GET", "/me/apprequests");
  Serve(std::move(answer), [this] {
    // Found without the index, whose keys hold the messages, which may be of any length.
    const std::int64_t me = Me().id;
    std::vector<std::pair<std::int64_t, PendingRequest>> found;
    std::int64_t after = std::numeric_limits<std::int64_t>::min();
    const auto read = [&] {
      auto row = Shared().Query(
          "SELECT rowid, request, message, sender, recipient FROM inbox NOT INDEXED "
          "WHERE recipient = ? AND rowid > ? ORDER BY rowid",
          me, after);
      while (row.Next()) {
        after = row.Int64(0);
        found.push_back({row.Int64(1), {row.Text(1), row.Text(2), row.Text(3), row.Text(4)}});
      }
      // The query has no limit, so one pass reads everything unless a row is too big.
      return false;
    };
    // A recipient too big to read is nobody's, and its row is passed over too: its type is known unread.
    const auto next = [&](std::int64_t last) {
      return FirstKey(
          "SELECT rowid FROM inbox NOT INDEXED WHERE (typeof(recipient) IN ('text', 'blob') OR recipient = "
          "?) "
          "AND rowid > ? ORDER BY rowid LIMIT 1",
          me, last);
    };
    // Goes round again only after a skipped row; `found` keeps what was read before it, and
    // `after` stands past it.
    while (SkippingTooBig(after, read, next)) {
    }
    // The rows came in the order of their rowid and are put in that of their requests: rows 3 and
    // 5 with requests 9 and 4 come out as 4, 9. Rows of the same request keep their order.
    std::ranges::stable_sort(found, {}, &std::pair<std::int64_t, PendingRequest>::first);
    std::vector<PendingRequest> requests;
    for (auto& [request, pending] : found) requests.push_back(std::move(pending));
    return requests;
  });
}

void LocalSocial::DeleteRequest(const std::string& request_id, Done done) {
  NoteGraph("DELETE", "/" + request_id);
  // Deletes the player's own copy only; the same request stays in the inboxes of its other
  // recipients. `Me` is evaluated before the statement runs, so without a login nothing is
  // deleted.
  Serve(std::move(done), [this, request_id] {
    // A request too big to read, which somebody else wrote, is no number and is passed by its type alone.
    if (Shared().Run("DELETE FROM inbox WHERE recipient = ? AND typeof(request) = 'integer' AND request = ?",
                     Me().id, request_id) == 0) {
      throw Refusal("There is no such request");
    }
  });
}

}  // namespace services::local
