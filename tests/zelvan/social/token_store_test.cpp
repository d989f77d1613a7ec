#include "zelvan/social/token_store.hpp"

#include <gmock/gmock.h>

#include "platform/storage/files.hpp"
#include "support/test_platform.hpp"

namespace zelvan {
namespace {

using namespace testing;

struct Tokens : Test {
  void SetUp() override { store.createTablesIfNotExist(); }

  const Credentials ann{"first-token", "first-secret", "1", "ann"};
  platform::TemporaryDirectory home;
  const std::filesystem::path file = home.path() / "documents/twitterFacade.sqlite";
  test::TestPlatform app{{.documents = file.parent_path()}};
  TokenStore store{app.platform};
};

TEST_F(Tokens, AreSealedInTheFileAndFoundByTheExactName) {
  const std::string name = "o'brien'); DROP TABLE auth; --";
  store.setAccessToken(name, ann);

  EXPECT_EQ(TokenStore(app.platform).loadAccessTokenAndUserId(name), ann);
  for (const char* other : {"O'BRIEN'); DROP TABLE auth; --", "' OR ''='", "%", ""}) {
    EXPECT_FALSE(store.isAuthorized(other)) << other;
  }
  EXPECT_THAT(
      platform::Database(file).run("SELECT * FROM auth"),
      ElementsAre(ElementsAre(name, StartsWith("aes-256-gcm:"), StartsWith("aes-256-gcm:"), "1", "ann")));
  EXPECT_THAT(platform::readFile(file), Optional(Not(HasSubstr("first-"))));
  EXPECT_EQ(app.out.str(), "");
}

TEST_F(Tokens, MayBePlainTextAndTheLastRowHolds) {
  store.setAccessToken("player", ann);
  platform::Database(file).run("INSERT INTO auth VALUES ('player', 'plain', 'text', 2, NULL)");
  EXPECT_EQ(store.loadAccessTokenAndUserId("player"), (Credentials{"plain", "text", "2", ""}));
}

TEST_F(Tokens, CountAsMissingWhenTheyOrTheFileAreDamaged) {
  store.setAccessToken("player", ann);
  platform::Database(file).run("UPDATE auth SET access_token_secret = 'aes-256-gcm:not Base64'");
  EXPECT_FALSE(store.isAuthorized("player"));

  ASSERT_TRUE(platform::replaceFile(file, std::string(4096, 'x')));
  EXPECT_FALSE(TokenStore(app.platform).isAuthorized("player"));
  EXPECT_EQ(app.out.str(),
            "ERROR: cannot read a token from twitterFacade.sqlite: it cannot be deciphered\n"
            "ERROR: cannot read a token from twitterFacade.sqlite: file is not a database\n");
}

TEST_F(Tokens, CloseTheirDatabaseWhenTheApplicationExits) {
  store.setAccessToken("player", ann);
  app.platform.systemListeners.notify(platform::SystemEvent::applicationSuspend);
  EXPECT_TRUE(store.isAuthorized("player"));
  app.platform.systemListeners.notify(platform::SystemEvent::applicationExit);
  EXPECT_FALSE(store.isAuthorized("player"));
}

}  // namespace
}  // namespace zelvan
