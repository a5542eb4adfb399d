/*
 * Drives Web against one-shot local servers and looks at the answers it hands to its listeners.
 * Requests run in the background, and a listener is called only from Poll, so each test starts a
 * request with Keep as listener and collects the result through Answer. Failures must arrive as
 * answers too, not as exceptions or silence.
 */
#include "engine/media/web.h"

#include <gmock/gmock.h>

#include "engine/media/loopback_server.h"
#include "engine/storage/app_files.h"
#include "engine/support/scratch_folder.h"

namespace engine {
namespace {

using testing::EndsWith;
using testing::StartsWith;

constexpr const char* kMovie = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nmovie";

class WebTest : public testing::Test {
 protected:
  Web::Listener Keep() {
    return [this](const WebResponse& response) { answers_.push_back(response); };
  }

  // Waits until the request is done, checks that nothing was delivered meanwhile, then polls twice
  // to show that the answer comes exactly once. Emptying answers_ readies it for the next request.
  WebResponse Answer(Web& web) {
    web.Wait();
    EXPECT_TRUE(answers_.empty()) << "answered outside a poll";
    web.Poll();
    web.Poll();
    EXPECT_EQ(answers_.size(), 1u);
    return std::exchange(answers_, {}).at(0);
  }

  ScratchFolder folder_;
  AppFiles files_{folder_ / "files"};
  // The limit of 100 bytes is small enough for a test answer of 101 to break it.
  Web web_{files_, {.most_bytes = 100}};
  std::vector<WebResponse> answers_;
};

TEST_F(WebTest, DownloadsToMemoryAndThroughARedirectToAFile) {
  const LoopbackServer first(kMovie);
  web_.Get(first.Url(), Keep());
  EXPECT_EQ(Answer(web_).body, "movie");

  const LoopbackServer second(kMovie);
  // The address of the target must be known first, so the signpost is made after it.
  const LoopbackServer signpost("HTTP/1.1 302 Found\r\nLocation: " + second.Url() + "\r\n\r\n");
  web_.Download(signpost.Url(), "movie0.mp4", Keep());
  EXPECT_EQ(ReadFile(Answer(web_).path, kAnyTestFile), "movie");
}

TEST_F(WebTest, FormFieldsAreEscaped) {
  LoopbackServer server(kMovie);
  web_.PostForm(server.Url(), {{"name", "a&b=c"}, {"note", ""}, {"to do", "ç"}}, Keep());
  EXPECT_TRUE(Answer(web_).Ok());
  // Blanks become %20 rather than "+", the empty value keeps its "=", and "ç" is escaped as its
  // two UTF-8 bytes.
  EXPECT_THAT(server.Request(),
              AllOf(StartsWith("POST / "), EndsWith("name=a%26b%3Dc&note=&to%20do=%C3%A7")));
}

TEST_F(WebTest, AFailedDownloadSaysSoAndLeavesTheOldFile) {
  files_.Write("movie0.mp4", "old");
  // In turn: an error status, 9 bytes where 50 were promised, one byte over the limit with no
  // length announced, and a redirect to a local file.
  const std::string answers[] = {
      "HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\nnope",
      "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\ncut short",
      "HTTP/1.1 200 OK\r\n\r\n" + std::string(101, 'x'),
      "HTTP/1.1 302 Found\r\nLocation: file://" + folder_.Put("secret", "secret") + "\r\n\r\n",
  };
  for (const std::string& answer : answers) {
    const LoopbackServer server(answer);
    web_.Download(server.Url(), "movie0.mp4", Keep());
    EXPECT_FALSE(Answer(web_).Ok()) << answer;
    EXPECT_EQ(files_.Read("movie0.mp4", kAnyTestFile), "old") << answer;
  }
}

TEST_F(WebTest, RefusesLocalFilesEscapingPathsAndEverythingWhileOffline) {
  web_.Get("file://" + folder_.Put("secret", "secret"), Keep());
  EXPECT_FALSE(Answer(web_).Ok());

  const LoopbackServer server(kMovie);
  web_.SetOnline(false);
  web_.Get(server.Url(), Keep());
  EXPECT_FALSE(Answer(web_).Ok());

  // Back online, so that only the path leading out of the folder can be the reason for the
  // refusal.
  web_.SetOnline(true);
  web_.Download(server.Url(), "../secret", Keep());
  EXPECT_FALSE(Answer(web_).Ok());
  EXPECT_EQ(ReadFile(folder_ / "secret", kAnyTestFile), "secret");
}

TEST_F(WebTest, AServerThatNeverAnswersHoldsUpNeitherTheGameNorItsExit) {
  // With no bytes to send, the server accepts and reads but stays silent until the client gives
  // up.
  const LoopbackServer first("");
  Web impatient(files_, {.most_seconds = 0.1});
  impatient.Get(first.Url(), Keep());
  EXPECT_FALSE(Answer(impatient).Ok());

  const LoopbackServer second("");
  const auto start = std::chrono::steady_clock::now();
  {
    Web patient(files_);
    patient.Get(second.Url(), Keep());
    patient.Poll();
  }
  // The time includes the destructor of patient, which must drop its open request rather than wait
  // for it, and without calling the listener.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
  EXPECT_TRUE(answers_.empty());
}

}  // namespace
}  // namespace engine
