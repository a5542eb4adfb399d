/*
 * Plays out logins, requests, pictures and shared links between phones that each have a folder of
 * their own and meet in one shared folder. The calls answer later: a test starts one, runs frames
 * so that its sheet comes up, answers the sheet and then reads the result, and the fixture's
 * helpers wrap that order. Users are told apart by the id in their token, so equal ids on two
 * phones mean one account. Three tests also search the raw bytes of the shared folder for what
 * must not be stored there.
 */
#include <utility>

#include "services/phone.h"

namespace services::local {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class LocalSocialTest : public ServicesTest {
 protected:
  static Result<SentRequest> Send(Phone& from, std::vector<std::string> to, bool confirm = true) {
    Awaited<Result<SentRequest>> sent;
    // The callback is handed over first, then frames bring up the sheet, and only the sheet's
    // answer completes the request. Reading the result before `confirm` would find none.
    from->social.SendRequest({.message = "A life?", .recipients = std::move(to)}, sent.Catch());
    RunFrames();
    from.sheets.confirm(confirm);
    return sent.Get();
  }

  // Dereferences the result without asking whether there is one, so it is for phones whose request
  // for their inbox is expected to succeed.
  static std::vector<PendingRequest> Inbox(Phone& of) {
    return *Await<Result<std::vector<PendingRequest>>>(
        [&](auto answer) { of->social.GetRequests(std::move(answer)); });
  }

  static Status Delete(Phone& of, const std::string& id) {
    return Await<Status>([&](auto done) { of->social.DeleteRequest(id, std::move(done)); });
  }

  static std::string Id(Phone& of) { return of->social.Token().user_id; }

  Phone second{root / "second"};
  Phone third{root / "third"};
};

TEST_F(LocalSocialTest, ALoginBelongsToItsDeviceAndLastsUntilTheLogout) {
  EXPECT_EQ(phone.LogIn("Ada Byron").error, "");
  phone.Relaunch();
  second.Relaunch();
  EXPECT_FALSE(second->social.IsLoggedIn());
  EXPECT_EQ(*Await<Result<std::string>>([&](auto answer) { phone->social.GetFirstName(std::move(answer)); }),
            "Ada");

  // Case and outer blanks make no other person: this spelling leads to the id of "Ada Byron".
  second.LogIn("  ada byron\n");
  EXPECT_EQ(Id(second), Id(phone));
  // Both phones now hold a login of the same user. Ending the one must leave the other valid,
  // which the login to the backend at the end shows.
  phone->social.LogOut();
  phone.Relaunch();
  EXPECT_FALSE(phone->social.IsLoggedIn());
  EXPECT_TRUE(second.LogInToBackend());
}

TEST_F(LocalSocialTest, ALoginCanBeCancelledOrFailAndAlwaysUncoversTheGame) {
  std::vector<bool> shown;
  phone->social.Initialize({}, [&](bool is_shown) { shown.push_back(is_shown); });
  EXPECT_TRUE(phone.LogIn(std::nullopt).cancelled);
  EXPECT_NE(phone.LogIn(" \t").error, "");
  phone.local.Configure({"network", "off"});
  EXPECT_NE(Await<SocialLogin>([&](auto answer) { phone->social.LogIn({}, std::move(answer)); }).error, "");
  EXPECT_FALSE(phone->social.IsLoggedIn());
  // Two pairs for three attempts: the cancelled login and the one with a blank name each cover the
  // game and uncover it, while the one without a network fails without covering it.
  EXPECT_THAT(shown, ElementsAre(false, true, false, true));
}

TEST_F(LocalSocialTest, ControlsAndLineBreaksOfAnyRangeAreLeftOutOfAName) {
  ASSERT_EQ(phone.LogIn("Ada Byron").error, "");
  // Each of these has to come down to "Ada Byron": the last one, for example, loses a control in
  // front, a paragraph separator in the middle and a control at the end. The equal ids below prove
  // it.
  const std::string broken[] = {"Ada\u0085 Byron", "Ada \u2028Byron", "\u009BAda\u2029 Byron\u0080"};
  for (const std::string& name : broken) {
    second->social.LogOut();
    ASSERT_EQ(second.LogIn(name).error, "") << testing::PrintToString(name);
    EXPECT_EQ(Id(second), Id(phone)) << testing::PrintToString(name);
  }
  // A lone control's two bytes may well stand somewhere in a database's pages, so it is looked for beside
  // the letters of the name.
  const std::string shared = BytesBelow(root / "shared");
  for (const std::string character : {"\u0085", "\u2028", "\u2029", "\u009B", "\u0080"}) {
    // These are the neighbours that the characters had in the names above, such as "a" before
    // U+0085 in the first and "n" before U+0080 in the last.
    for (const std::string& near : {character + "Ada", "a" + character, character + " ", " " + character,
                                    character + "Byron", "n" + character})
      EXPECT_EQ(shared.find(near), std::string::npos) << testing::PrintToString(near);
  }
}

TEST_F(LocalSocialTest, ANameThatIsNoTextIsRefusedLikeANameOfBlanks) {
  // The first literal is split because a hex escape takes in every hex digit that follows, and "e"
  // is one. The byte 0xFF never occurs in UTF-8. The second name has only characters that show
  // nothing, and the third leaves marks of text direction open behind its letters.
  const std::string refused[] = {std::string("Zo\xFF") + "e", "\u200B\u2060\u3164", "Ada\u202E\u2066"};
  for (const std::string& name : refused) {
    EXPECT_NE(phone.LogIn(name).error, "") << testing::PrintToString(name);
    EXPECT_FALSE(phone->social.IsLoggedIn());
  }
  ASSERT_EQ(phone.LogIn("Ada").error, "");
  ASSERT_TRUE(phone.LogInToBackend());
  // A name can also come in by renaming an account that was opened with a good one, so that way
  // must refuse it too.
  const std::string turned = "\u202EAda";
  EXPECT_NE(Await<Status>([&](auto done) { phone->backend.SetDisplayName(turned, std::move(done)); }).error,
            "");
  const std::string shared = BytesBelow(root / "shared");
  for (const std::string& name : {refused[0], refused[1], refused[2], turned})
    EXPECT_EQ(shared.find(name), std::string::npos) << testing::PrintToString(name);
}

TEST_F(LocalSocialTest, TheTokenIsNeitherReportedNorKeptInTheSharedFolder) {
  SocialLogin login = phone.LogIn("Ada");
  ASSERT_TRUE(phone.LogInToBackend());
  std::string token = phone->social.Token().text;
  EXPECT_THAT(login.raw, Not(HasSubstr(token)));
  for (const Event& event : phone.local.TakeEvents())
    EXPECT_THAT(event.ParametersJson(), Not(HasSubstr(token)));
  std::string shared = BytesBelow(root / "shared");
  // The name must be found, or the search for the token below would also pass on an empty or wrong
  // folder.
  EXPECT_NE(shared.find("Ada"), std::string::npos);
  EXPECT_EQ(shared.find(token), std::string::npos);
}

TEST_F(LocalSocialTest, EachRecipientGetsAndDeletesACopyOfARequest) {
  phone.LogIn("Ada");
  second.LogIn("Bo'); DROP TABLE people;--");
  third.LogIn("سارة");
  // Of the four ids only two are kept: the sender's own and "7", which belongs to nobody here, are
  // dropped from both the sheet and the answer.
  Result<SentRequest> sent = Send(phone, {Id(second), Id(third), Id(phone), "7"});
  EXPECT_THAT(phone.sheets.request.names, ElementsAre("Bo'); DROP TABLE people;--", "سارة"));
  EXPECT_THAT(sent->recipients, ElementsAre(Id(second), Id(third)));
  EXPECT_THAT(Inbox(second), ElementsAre(testing::FieldsAre(sent->id, "A life?", Id(phone), Id(second))));

  // The sender holds no copy and so can't delete one. Bo's deletion then takes away his own copy
  // and leaves the third phone's.
  EXPECT_FALSE(Delete(phone, sent->id));
  EXPECT_TRUE(Delete(second, sent->id));
  EXPECT_THAT(Inbox(second), IsEmpty());
  EXPECT_EQ(Inbox(third).size(), 1u);
}

TEST_F(LocalSocialTest, ACancelledRequestIsNotSentAndARepeatedOneArrivesOnce) {
  phone.LogIn("Ada");
  second.LogIn("Bo");
  EXPECT_THAT(Send(phone, {Id(second)}, false)->recipients, IsEmpty());
  EXPECT_THAT(Inbox(second), IsEmpty());

  Send(phone, {Id(second)});
  // With no recipients given, the request goes to Bo, the only other user. It repeats the one
  // before it, so his inbox still holds one.
  EXPECT_THAT(Send(phone, {})->recipients, ElementsAre(Id(second)));
  EXPECT_EQ(Inbox(second).size(), 1u);
}

TEST_F(LocalSocialTest, EverybodyHasAPictureOfTheirOwn) {
  phone.LogIn("Ada");
  second.LogIn("Bo");
  auto picture = [&](const std::string& id) {
    return Await<Result<std::string>>([&](auto answer) { phone->social.GetPicture(id, std::move(answer)); });
  };
  auto friends =
      AwaitParts<FriendPicture>([&](auto parts) { phone->social.GetFriendPictures(std::move(parts)); });
  ASSERT_EQ(friends->size(), 1u);
  EXPECT_EQ(friends->front().id, Id(second));
  EXPECT_TRUE(friends->front().png.starts_with("\x89PNG"));
  // Compared inside EXPECT_TRUE, so that a failure doesn't print the bytes of two images.
  EXPECT_TRUE(friends->front().png == *picture(Id(second)));
  EXPECT_FALSE(friends->front().png == *picture(Id(phone)));
  EXPECT_FALSE(picture("nobody"));
}

TEST_F(LocalSocialTest, ASharedLinkIsAnsweredWhenItsSheetCloses) {
  // Without a login and without an address the call fails by itself, with no sheet to close.
  EXPECT_FALSE(Await<Status>([&](auto done) { phone->social.ShareLink({}, std::move(done)); }));
  phone.LogIn("Ada");
  Awaited<Status> shared;
  phone->social.ShareLink({.address = "https://example.com"}, shared.Catch());
  RunFrames();
  phone.sheets.close_share();
  EXPECT_TRUE(shared.Get());
}

}  // namespace
}  // namespace services::local
