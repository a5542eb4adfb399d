#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/callback.h"

namespace engine {

class AppFiles;

struct WebResponse {
  /// Empty on success. An HTTP status other than 2xx is an error too.
  std::string error;
  int status = 0;
  /// What arrived; empty for a download to a file.
  std::string body;
  /// The full path of a downloaded file.
  std::string path;

  bool Ok() const { return error.empty(); }
};

struct WebLimits {
  std::size_t most_bytes = std::size_t{32} << 20;
  double most_seconds = 120;
};

/// Downloads and form posts over http and https, run off the main thread. Every request is answered once,
/// in a later `Poll`, unless the app quits first.
class Web {
 public:
  using Listener = Callback<void(const WebResponse&)>;
  using Form = std::vector<std::pair<std::string, std::string>>;

  explicit Web(const AppFiles& files, WebLimits limits = {});
  /// Abandons the requests under way.
  ~Web();

  void Get(std::string_view url, Listener done);
  /// Stores the answer as the app file `path`, which a failure leaves as it was.
  void Download(std::string_view url, std::string_view path, Listener done);
  void PostForm(std::string_view url, const Form& fields, Listener done);

  /// While offline, every new request fails without touching the network.
  void SetOnline(bool online);

  /// The engine's call at the start of each frame: hands over the answers that are in, oldest request first.
  void Poll();
  /// Blocks until every request has ended, so that the next `Poll` answers them all.
  void Wait();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

Web& Net();

}  // namespace engine
