/*
 * Runs web requests on threads of their own and hands the answers to listeners on the thread that
 * calls `Poll`. `Start` wraps a request in a `std::async` task and adds its future to `pending`;
 * `Poll` takes off those that have ended and calls their listeners. The tasks reach the `State`
 * through a plain pointer, so it must outlive them.
 */
#include "engine/media/web.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <list>

#include "engine/core/fault.h"
#include "engine/media/http.h"
#include "engine/storage/app_files.h"

namespace engine {
namespace {

WebResponse MoveToFile(WebResponse response, const AppFiles& files, const std::string& path) {
  // The body is emptied in either case, so a failed download does not hand it on.
  const std::string body = std::exchange(response.body, {});
  if (!response.Ok()) return response;
  if (files.Write(path, body)) {
    response.path = files.FullPath(path).value_or("");
  } else {
    response.error = "Cannot write " + path;
  }
  return response;
}

}  // namespace

struct Web::State {
  /// Each request has a thread of its own, since a game makes only a handful.
  struct Pending {
    std::future<WebResponse> response;
    Listener done;

    bool Ended() const { return response.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
  };

  State(const AppFiles& files, WebLimits limits) : files(files), limits(limits) {}

  void Start(std::string_view url, std::optional<Form> form, std::optional<std::string> path, Listener done) {
    // `online` is copied here, so the thread never reads the flag that `SetOnline` may change
    // meanwhile.
    auto work = [this, request = HttpRequest{std::string(url), std::move(form), limits},
                 path = std::move(path), reachable = online] {
      if (!reachable) return WebResponse{.error = "No network"};
      WebResponse response = Fetch(request, abandoned);
      return path ? MoveToFile(std::move(response), files, *path) : std::move(response);
    };
    pending.push_back({std::async(std::launch::async, std::move(work)), std::move(done)});
  }

  const AppFiles files;
  const WebLimits limits;
  bool online = true;
  std::atomic<bool> abandoned = false;
  /// Last, since its destruction waits for the threads that use the members above.
  std::list<Pending> pending;
};

Web::Web(const AppFiles& files, WebLimits limits) : state_(std::make_unique<State>(files, limits)) {}

// Set before the state goes, so that the futures' destructors, which block until their threads
// end, need not wait out whole transfers.
Web::~Web() { state_->abandoned = true; }

void Web::Get(std::string_view url, Listener done) {
  state_->Start(url, std::nullopt, std::nullopt, std::move(done));
}

void Web::Download(std::string_view url, std::string_view path, Listener done) {
  state_->Start(url, std::nullopt, std::string(path), std::move(done));
}

void Web::PostForm(std::string_view url, const Form& fields, Listener done) {
  state_->Start(url, fields, std::nullopt, std::move(done));
}

void Web::SetOnline(bool online) { state_->online = online; }

void Web::Poll() {
  // Requests that the callbacks make join the end of the list, beyond this count, and wait for the next poll.
  std::list<State::Pending>& pending = state_->pending;
  auto next = pending.begin();
  for (std::size_t left = pending.size(); left > 0; --left) {
    if (!next->Ended()) {
      ++next;
      continue;
    }
    // Taken off the list before the call: `get` leaves the future invalid, and a listener that
    // calls `Wait` must not meet it there.
    State::Pending request = std::move(*next);
    next = pending.erase(next);
    // `get` rethrows what the thread threw, so it belongs inside the guard.
    Guarded([&request] { request.done(request.response.get()); });
  }
}

void Web::Wait() {
  for (const State::Pending& request : state_->pending) request.response.wait();
}

}  // namespace engine
