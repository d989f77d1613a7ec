#include "zelvan/social/oauth.hpp"

#include <gmock/gmock.h>

namespace zelvan::oauth {
namespace {

using namespace std::chrono_literals;
using namespace testing;

/// The client of the example in section 1.2 of RFC 5849.
std::string signAsPrinter(std::string_view address, Method method, Parameters parameters,
                          Placement placement = Placement::queryOrBody) {
  parameters.insert({{"oauth_consumer_key", "dpf43f3p2l4k3l03"}, {"oauth_signature_method", "HMAC-SHA1"}});
  return oAuthSign(address, method, parameters, "kd94hf93k423kf44", placement);
}

TEST(OAuth, SignsTheThreeRequestsOfRfc5849) {
  EXPECT_EQ(signAsPrinter("https://photos.example.net/initiate", Method::post,
                          {{"oauth_timestamp", "137131200"},
                           {"oauth_nonce", "wIjqoS"},
                           {"oauth_callback", "http://printer.example.com/ready"}}),
            "oauth_callback=http%3A%2F%2Fprinter.example.com%2Fready&oauth_consumer_key=dpf43f3p2l4k3l03"
            "&oauth_nonce=wIjqoS&oauth_signature_method=HMAC-SHA1&oauth_timestamp=137131200"
            "&oauth_signature=74KNZJeDHnMBp0EMJ9ZHt%2FXKycU%3D");

  EXPECT_EQ(signAsPrinter("https://photos.example.net/token", Method::post,
                          {{"oauth_token", "hh5s93j4hdidpola"},
                           {"oauth_token_secret", "hdhd0244k9j7ao03"},
                           {"oauth_timestamp", "137131201"},
                           {"oauth_nonce", "walatlh"},
                           {"oauth_verifier", "hfdp7dh39dks9884"}},
                          Placement::header),
            R"(OAuth oauth_consumer_key="dpf43f3p2l4k3l03", oauth_nonce="walatlh", )"
            R"(oauth_signature_method="HMAC-SHA1", oauth_timestamp="137131201", )"
            R"(oauth_token="hh5s93j4hdidpola", oauth_verifier="hfdp7dh39dks9884", )"
            R"(oauth_signature="gKgrFCywp7rO0OXSjdot%2FIHF7IU%3D")");

  EXPECT_EQ(signAsPrinter("http://photos.example.net/photos", Method::get,
                          {{"oauth_token", "nnch734d00sl2jdk"},
                           {"oauth_token_secret", "pfkkdhi9sl3r4s00"},
                           {"oauth_timestamp", "137131202"},
                           {"oauth_nonce", "chapoH"},
                           {"file", "vacation.jpg"},
                           {"size", "original"}}),
            "http://photos.example.net/photos?file=vacation.jpg&oauth_consumer_key=dpf43f3p2l4k3l03"
            "&oauth_nonce=chapoH&oauth_signature_method=HMAC-SHA1&oauth_timestamp=137131202"
            "&oauth_token=nnch734d00sl2jdk&size=original&oauth_signature=MdpQcU8iPSUjWoN%2FUDMsK2sui9I%3D");
}

TEST(OAuth, EncodesByteByByteAndSortsAfterEncoding) {
  EXPECT_THAT(oAuthSign("http://example.com/", Method::post, {{"a", "-._~ +*"}, {"ż", "&"}}, ""),
              StartsWith("%C5%BC=%26&a=-._~%20%2B%2A&oauth_signature="));
}

TEST(OAuth, GivesOneSecondOneTimestampAndManyNonces) {
  const std::chrono::system_clock::time_point now{1'700'000'000'900ms};
  EXPECT_EQ(get_timestamp(now), "1700000001");
  const std::string nonce = get_nonce(now, "abcdef");
  EXPECT_THAT(nonce, MatchesRegex("[A-Za-z0-9+/]{54}=="));
  EXPECT_NE(get_nonce(now, "abcdef"), nonce);
}

TEST(OAuth, ReadsPairsWithoutDecodingThem) {
  EXPECT_EQ(responseToTable("a=1&b=x%20y==&c=&a=2&rest"),
            (Parameters{{"a", "2"}, {"b", "x%20y=="}, {"c", ""}}));
  EXPECT_THAT(responseToTable("<html>"), IsEmpty());
}

}  // namespace
}  // namespace zelvan::oauth
