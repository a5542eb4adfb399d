#pragma once

#include <string>
#include <vector>

#include "services/parameters.h"
#include "services/result.h"

namespace services {

struct AccessToken {
  std::string user_id;
  std::string text;  ///< A secret: never logged or shown.
};

/// Succeeded when there is no error and it was not cancelled.
struct SocialLogin {
  std::string error;
  bool cancelled = false;
  std::string raw;  ///< The service's own words, without the token.
};

enum class RequestAction { kSend, kAskFor };

struct AppRequest {
  std::string message;
  RequestAction action = RequestAction::kSend;
  std::string object_id;
  std::vector<std::string> recipients;  ///< When empty, the service's sheet offers all friends.
  std::string data;
  std::string title;
};

struct SentRequest {
  std::string id;
  std::vector<std::string> recipients;
};

struct PendingRequest {
  std::string id;
  std::string message;
  std::string from_id;
  std::string to_id;
};

struct FriendPicture {
  std::string id;
  std::string png;
};

struct LinkShare {
  std::string address;
  std::string title;
  std::string description;
  std::string picture_address;
};

/// The social network. A login lasts across launches. Names and pictures come from other people.
class SocialService {
 public:
  virtual ~SocialService() = default;

  /// Only the first call of a launch counts. `shown` is told false while a sheet of the service
  /// covers the game, and true when it has gone.
  virtual void Initialize(engine::Callback<void()> done, engine::Callback<void(bool)> shown = {}) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(const std::string& name, double value_to_sum, Parameters parameters) = 0;

  virtual void LogIn(std::vector<std::string> permissions,
                     engine::Callback<void(const SocialLogin&)> answer) = 0;
  virtual void LogOut() = 0;
  virtual bool IsLoggedIn() const = 0;
  /// Both texts are empty while logged out.
  virtual const AccessToken& Token() const = 0;

  /// A cancelled request is a failure, with no recipients.
  virtual void SendRequest(AppRequest request, Answer<SentRequest> answer) = 0;
  virtual void ShareLink(LinkShare link, Done done = {}) = 0;

  /// Graph GET "/me?fields=first_name".
  virtual void GetFirstName(Answer<std::string> answer) = 0;
  /// Graph GET "/<id>/picture": the bytes of a PNG file.
  virtual void GetPicture(const std::string& user_id, Answer<std::string> answer) = 0;
  /// Graph GET "me/friends?fields=picture.width(100).height(100)", with each picture fetched, page by page.
  virtual void GetFriendPictures(Parts<FriendPicture> parts) = 0;
  /// Graph GET "/me/apprequests", oldest first.
  virtual void GetRequests(Answer<std::vector<PendingRequest>> answer) = 0;
  /// Graph DELETE "/<id>": removes this player's copy only.
  virtual void DeleteRequest(const std::string& request_id, Done done = {}) = 0;
};

}  // namespace services
