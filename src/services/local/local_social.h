#pragma once

#include "services/local/local_service.h"
#include "services/local/people.h"
#include "services/social.h"

namespace services::local {

/// A social network of those who share the services folder: a name is an account, and all are friends.
class LocalSocial final : public SocialService, public LocalService {
 public:
  explicit LocalSocial(const Context& context);

  void Initialize(engine::Callback<void()> done, engine::Callback<void(bool)> shown = {}) override;
  bool IsInitialized() const override { return initialized_; }
  void ActivateApp() override;
  void LogAppEvent(const std::string& name, double value_to_sum, Parameters parameters) override;
  void LogIn(std::vector<std::string> permissions,
             engine::Callback<void(const SocialLogin&)> answer) override;
  void LogOut() override;
  bool IsLoggedIn() const override { return !token_.text.empty(); }
  const AccessToken& Token() const override { return token_; }
  void SendRequest(AppRequest request, Answer<SentRequest> answer) override;
  void ShareLink(LinkShare link, Done done = {}) override;
  void GetFirstName(Answer<std::string> answer) override;
  void GetPicture(const std::string& user_id, Answer<std::string> answer) override;
  void GetFriendPictures(Parts<FriendPicture> parts) override;
  void GetRequests(Answer<std::vector<PendingRequest>> answer) override;
  void DeleteRequest(const std::string& request_id, Done done = {}) override;

 private:
  /// The logged-in player; throws `Refusal` when there is none or the device is offline.
  Person Me() const;
  void SignIn(const std::string& name);
  /// The friends that the request names, or all of them when it names none; read in parts.
  void GatherRecipients(AppRequest request, Answer<SentRequest> answer);
  void OfferRequest(const AppRequest& request, std::vector<Person> recipients,
                    const Answer<SentRequest>& answer);
  std::int64_t NewRequestId();
  /// Hands the friends after `after` to `take`, in the order of their ids and a part at most, until it
  /// returns false; moves `after` on, and says whether more may follow.
  bool ReadFriends(std::int64_t& after, const std::function<bool(Person)>& take) const;
  void Post(const AppRequest& request, const std::vector<Person>& recipients,
            const Answer<SentRequest>& answer);
  void NoteGraph(const std::string& method, const std::string& path);

  /// Brackets a sheet. `Cover` throws `Refusal` while another is up.
  void Cover();
  void Uncover();

  AccessToken token_;
  engine::Callback<void(bool)> shown_;
  bool initializing_ = false;
  bool initialized_ = false;
  bool covering_ = false;
};

}  // namespace services::local
