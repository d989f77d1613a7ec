/*
 * Checks address handling on whole results: parseUrl gives scheme, host, port, path and query or
 * nothing, resolveUrl gives an absolute address, and percentEncode works byte by byte.
 */
#include "platform/net/url.hpp"

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::FieldsAre;
using testing::Optional;

TEST(Url, IsTakenApartAsTheClientWouldFetchIt) {
  // Scheme and host come out in lower case, /a/../b collapses to /b, %2F stays escaped so that it
  // adds no path step, and the fragment is dropped. Port 443 follows from https.
  EXPECT_THAT(parseUrl("HTTPS://Shop.Example/a/../b%2F?x=1&y#top"),
              Optional(FieldsAre("https", "shop.example", 443, "/b%2F", "x=1&y")));
  EXPECT_THAT(parseUrl("http://trusted.example@evil.example:8080"),
              Optional(FieldsAre("http", "evil.example", 8080, "/", "")));
  EXPECT_THAT(parseUrl("myapp://done?ok"), Optional(FieldsAre("myapp", "done", 0, "/", "ok")));
  for (const std::string address :
       {"", "shop.example/a", "about:blank", "http://", "http://a b/", "file:///x"}) {
    EXPECT_FALSE(parseUrl(address)) << address;
  }
  EXPECT_FALSE(parseUrl(std::string("http://a.example\0.evil.example/", 31)));
}

TEST(Url, LinksAreResolvedAgainstTheirPage) {
  for (const auto& [link, address] : {std::pair{"next", "http://a.example/ads/7/next"},
                                      {"../8/?x=1", "http://a.example/ads/8/?x=1"},
                                      {"/top", "http://a.example/top"},
                                      {"//b.example/", "http://b.example/"},
                                      {"/go?to=market://x", "http://a.example/go?to=market://x"},
                                      {"pelmit:close", "pelmit:close"}}) {
    EXPECT_EQ(resolveUrl("http://a.example/ads/7/", link), address);
  }
}

TEST(Url, PercentEncodingKeepsOnlyUnreservedBytes) {
  EXPECT_EQ(percentEncode("aZ9-._~ +/%ż"), "aZ9-._~%20%2B%2F%25%C5%BC");
}

}  // namespace
}  // namespace platform
