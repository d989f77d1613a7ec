#pragma once

#include <gmock/gmock.h>

#include "platform/services/web/text_web_popup.hpp"
#include "support/overlay_texts.hpp"
#include "zelvan/social/network_server.hpp"
#include "zelvan/social/tw.hpp"

namespace test {

/// An application with the SDK's client, the desktop's web popup and a social network to talk to.
class SocialFixture : public testing::Test {
 protected:
  using Arguments = zelvan::TwitterFacade::Arguments;

  void TearDown() override {
    using testing::HasSubstr;
    EXPECT_THAT(app.out.str() + app.errors.str(),
                testing::Not(testing::AnyOf(HasSubstr("token-of-"), HasSubstr("request-"), HasSubstr("hush"),
                                            HasSubstr(consumer.consumer_secret))));
  }

  /// With callbacks that note their names.
  Arguments noting(Arguments arguments = {}) {
    arguments.onSuccess = [this] { callbacks_ += "success "; };
    arguments.onFail = [this] { callbacks_ += "fail "; };
    arguments.onBusy = [this] { callbacks_ += "busy "; };
    arguments.onUserCancel = [this] { callbacks_ += "cancel "; };
    return arguments;
  }

  /// Lets pages load and timers fire, and gives the callbacks that ran since the last call.
  std::string outcome() {
    for (int round = 0; round < 2; ++round) {
      app.runFor(100ms);
      settle(http);
    }
    if (!callbacks_.empty()) callbacks_.pop_back();
    return std::exchange(callbacks_, {});
  }

  /// Taps a text of the authorisation page, once that has loaded.
  void choose(const std::string& text) {
    app.run(2);
    settle(http);
    tapOverlayText(app, text);
  }

  /// As if the in-app user had been authorised as `account` in an earlier run.
  void remember(const std::string& account, const std::string& inAppUser = "defaultUser") {
    zelvan::TokenStore earlier(app.platform);
    earlier.createTablesIfNotExist();
    earlier.setAccessToken(inAppUser, NetworkServer::credentialsOf(account));
  }

  std::optional<zelvan::Credentials> stored(const std::string& inAppUser = "defaultUser") {
    return zelvan::TokenStore(app.platform).loadAccessTokenAndUserId(inAppUser);
  }

  /// Since the last call.
  std::string printed() {
    const std::string all = app.out.str();
    return all.substr(std::exchange(printedBefore_, all.size()));
  }

  const zelvan::Consumer consumer = zelvan::tw::makersConsumer();
  NetworkServer network{consumer};
  platform::TemporaryDirectory home;
  const std::filesystem::path documents = home.path() / "documents";
  TestPlatform app{{.documents = documents}};
  platform::HttpClient http{app.platform.overlay, {.silence = 60s}};
  platform::TextWebPopup popup{app.platform, http};
  zelvan::TwitterFacade twitter{app.platform, http, popup, network.addresses()};

 private:
  std::string callbacks_;
  std::size_t printedBefore_ = 0;
};

}  // namespace test
