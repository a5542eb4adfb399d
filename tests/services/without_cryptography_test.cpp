#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "services/phone.h"

namespace services::local {
namespace {

bool IsCryptographyLoaded() {
  void* crypto = dlopen("libcrypto.so.3", RTLD_LAZY | RTLD_NOLOAD);
  if (crypto) dlclose(crypto);
  return crypto != nullptr;
}

// Ada logged in at an earlier launch. At this one the system's cryptography library cannot be used, which a
// library of its name without its functions, loaded first, stands in for. Every call that needs a digest
// then fails as a call, and no frame throws.
TEST_F(ServicesTest, WithoutTheCryptographyLibraryEveryCallThatDigestsFailsAsACall) {
  // ctest runs each test in a process of its own; the library, once loaded, stays.
  if (IsCryptographyLoaded()) GTEST_SKIP() << "the cryptography library is loaded already";
  phone.local.Stop();
  if (pid_t child = fork(); child == 0) {
    phone.Relaunch();
    const bool joined = phone.LogIn("Ada").error.empty() && phone.LogInToBackend();
    phone.local.Stop();
    _exit(joined ? 0 : 1);
  } else {
    int status = -1;
    waitpid(child, &status, 0);
    ASSERT_EQ(status, 0) << "Ada could not log in at the earlier launch";
  }
  ASSERT_TRUE(dlopen(NO_CRYPTO_LIBRARY, RTLD_NOW | RTLD_LOCAL)) << dlerror();
  phone.Relaunch();
  const AccessToken token = phone->social.Token();
  ASSERT_FALSE(token.text.empty());

  EXPECT_FALSE(phone.LogInToBackend());
  EXPECT_FALSE(Await<Result<std::string>>(
      [&](auto answer) { phone->social.GetPicture(token.user_id, std::move(answer)); }));
  EXPECT_EQ(phone->attribution.AdvertisingId(), "");
  EXPECT_FALSE(phone.LogIn("Bo").error.empty());
}

}  // namespace
}  // namespace services::local
