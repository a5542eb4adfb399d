#pragma once

#include <atomic>
#include <optional>
#include <string>

#include "engine/media/web.h"

namespace engine {

struct HttpRequest {
  std::string url;
  /// Makes it a post.
  std::optional<Web::Form> form;
  WebLimits limits;
};

/// Carries out one request on the calling thread. Gives up within a second of `abandoned` being set.
WebResponse Fetch(const HttpRequest& request, const std::atomic<bool>& abandoned);

}  // namespace engine
