/*
 * Runs a single HTTP request through a libcurl loaded on first use, blocking the calling thread.
 * `Fetch` first turns away addresses it will not ask for, then a `Transfer` sets its options,
 * performs the request and gathers the body through callbacks. Setup failures travel as
 * `std::runtime_error` up to `Fetch`, which makes a response of them, while failures of the
 * transfer itself are written into the response by `Run`.
 */
#include "engine/media/http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/text.h"
#include "engine/media/shared_library.h"

namespace engine {
namespace {

constexpr long kConnectSeconds = 15;
constexpr long kMostRedirects = 5;

struct Curl {
  // The body runs after the members below are initialised, so this calls the pointer just looked
  // up.
  Curl() { curl_global_init(CURL_GLOBAL_DEFAULT); }

  SharedLibrary library{"libcurl.so.4"};
  ENGINE_IMPORT(library, curl_global_init);
  ENGINE_IMPORT(library, curl_free);
  ENGINE_IMPORT(library, curl_easy_init);
  ENGINE_IMPORT(library, curl_easy_cleanup);
  ENGINE_IMPORT(library, curl_easy_escape);
  ENGINE_IMPORT(library, curl_easy_setopt);
  ENGINE_IMPORT(library, curl_easy_perform);
  ENGINE_IMPORT(library, curl_easy_getinfo);
  ENGINE_IMPORT(library, curl_easy_strerror);
};

const Curl& LoadCurl() {
  // One thread makes the static while others wait, so the global setup is done before any handle
  // exists.
  static const Curl curl;
  return curl;
}

class Transfer {
 public:
  Transfer(const HttpRequest& request, const std::atomic<bool>& abandoned)
      : request_(request), abandoned_(abandoned) {}

  WebResponse Run() {
    Configure();
    const CURLcode code = curl_.curl_easy_perform(handle_.get());
    long status = 0;
    curl_.curl_easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &status);
    WebResponse response{.status = static_cast<int>(status)};
    // This code comes about when `Receive` takes fewer bytes than it was offered.
    if (code == CURLE_WRITE_ERROR) {
      response.error = "The answer is too large";
    } else if (code != CURLE_OK) {
      response.error = curl_.curl_easy_strerror(code);
    } else {
      // A status of 404 gives 404 / 100 = 4 and so an error, yet the body that came with it is
      // kept.
      if (status / 100 != 2) response.error = fmt::format("HTTP status {}", status);
      response.body = std::move(body_);
    }
    return response;
  }

 private:
  void Configure() {
    Set(CURLOPT_URL, request_.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    // A secure request must stay secure wherever it is sent on to.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, ToLower(request_.url).starts_with("https:") ? "https" : "http,https");
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    // Requests may run on several threads at once, where libcurl must not use signals for its
    // timeouts.
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    // The value is read as a variadic argument, so a number must be exactly a `long`; 120 seconds
    // become 120000.
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request_.limits.most_seconds * 1000));
    Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_XFERINFOFUNCTION, &Transfer::ShouldStop);
    Set(CURLOPT_XFERINFODATA, this);
    // Without this libcurl never calls `ShouldStop`.
    Set(CURLOPT_NOPROGRESS, 0L);
    // The copying option is needed, as the encoded string is gone once this statement ends.
    if (request_.form) Set(CURLOPT_COPYPOSTFIELDS, Encode(*request_.form).c_str());
  }

  template <class Value>
  void Set(CURLoption option, Value value) {
    const CURLcode code = curl_.curl_easy_setopt(handle_.get(), option, value);
    if (code != CURLE_OK) throw std::runtime_error(curl_.curl_easy_strerror(code));
  }

  std::string Encode(const Web::Form& form) const {
    std::vector<std::string> fields;
    for (const auto& [name, value] : form) fields.push_back(Escape(name) + '=' + Escape(value));
    return Join(fields, "&");
  }

  std::string Escape(const std::string& text) const {
    const std::unique_ptr<char, void (*)(void*)> escaped(
        curl_.curl_easy_escape(handle_.get(), text.c_str(), static_cast<int>(text.size())), curl_.curl_free);
    if (!escaped) throw std::runtime_error("A form field is too large");
    return escaped.get();
  }

  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
    Transfer& self = *static_cast<Transfer*>(transfer);
    // An answer of exactly the limit passes; a piece that would go beyond it is refused before it
    // is stored.
    if (self.body_.size() + count > self.request_.limits.most_bytes) return 0;
    self.body_.append(bytes, count);
    return count;
  }

  static int ShouldStop(void* transfer, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(transfer)->abandoned_ ? 1 : 0;
  }

  const HttpRequest& request_;
  const std::atomic<bool>& abandoned_;
  // Must stay above `handle_`, whose initialiser uses it.
  const Curl& curl_ = LoadCurl();
  std::unique_ptr<CURL, void (*)(CURL*)> handle_{curl_.curl_easy_init(), curl_.curl_easy_cleanup};
  std::string body_;
};

bool IsWebAddress(const std::string& url) {
  const std::string lower = ToLower(url);
  // `c_str()` ends at the first NUL, so libcurl would otherwise ask for another address than the
  // one checked here.
  return (lower.starts_with("http://") || lower.starts_with("https://")) &&
         url.find('\0') == std::string::npos;
}

/// The names kept for examples lead nowhere, so there is no point in asking the network about them.
bool IsExampleHost(const std::string& url) {
  // The dot in front lets `example.com` match as `.example.com`, while `myexample.com` does not.
  // Counts on `IsWebAddress` having accepted the address, so that `//` is found.
  const std::string host = '.' + ToLower(Split(url.substr(url.find("//") + 2), "/?#:").front());
  for (const char* ending : {".example", ".invalid", ".example.com", ".example.net", ".example.org"}) {
    if (host.ends_with(ending)) return true;
  }
  return false;
}

}  // namespace

WebResponse Fetch(const HttpRequest& request, const std::atomic<bool>& abandoned) {
  if (!IsWebAddress(request.url)) return {.error = "Not an http or https address"};
  if (IsExampleHost(request.url)) return {.error = "The address is only an example"};
  try {
    return Transfer(request, abandoned).Run();
  } catch (const std::runtime_error& error) {
    return {.error = error.what()};
  }
}

}  // namespace engine
