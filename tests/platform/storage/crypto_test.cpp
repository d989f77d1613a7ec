/*
 * Checks encodings, digests and encryption against published test values and by round trips.
 * Digests are compared as hex text; decoding and deciphering answer with nothing when the input is
 * unusable.
 */
#include "platform/storage/crypto.hpp"

#include <gtest/gtest.h>

#include "platform/storage/encoding.hpp"

namespace {

using namespace platform;

TEST(Base64, MatchesRfc4648AndRefusesAnythingElse) {
  // The last case needs its explicit length because of the null byte, and gives both + and /, the
  // characters in which the URL alphabet differs.
  const std::pair<std::string, std::string> cases[]{
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {{"\xfb\xff\0", 3}, "+/8A"}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(toBase64(bytes), text);
    EXPECT_EQ(fromBase64(text), bytes);
  }
  // A line break at the end is accepted, unlike the space inside a text below.
  EXPECT_EQ(fromBase64("Zg==\n"), "f");
  for (const char* broken : {"Zg=", "Z===", "Zg==Zg==", "Zm 8", "Zm-_"}) {
    EXPECT_EQ(fromBase64(broken), std::nullopt) << broken;
  }
}

TEST(Digests, MatchRfc3174AndRfc2202) {
  EXPECT_EQ(toHex(sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(toHex(hmacSha1("what do ya want for nothing?", "Jefe")),
            "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
  EXPECT_EQ(toHex(hmacMd5("what do ya want for nothing?", "Jefe")), "750c783e6ab0b503eaa86e310a5db738");
  EXPECT_EQ(toHex(hmacMd5({}, {})), "74e6f7298a9c2d168935f58c001bad88");
}

TEST(Aes256Cbc, DeciphersItsOwnAndNothingThatIsCutOff) {
  // The lengths lie around the block size of 16; a full block still needs padding after it.
  for (const std::size_t length : {0, 15, 16, 17}) {
    const std::string text(length, 'x');
    const std::string data = encryptAes256Cbc(text, "key");
    EXPECT_EQ(decryptAes256Cbc(data, "key"), text);
    // Compared with the text, not with nothing, because a wrong key can by chance leave valid
    // padding and give garbage.
    EXPECT_NE(decryptAes256Cbc(data, "other key"), text);
    EXPECT_NE(encryptAes256Cbc(text, "key"), data) << "the salt is fresh";
    for (std::size_t kept = 0; kept < data.size(); kept += 3) {
      EXPECT_EQ(decryptAes256Cbc(data.substr(0, kept), "key"), std::nullopt) << kept;
    }
  }
}

}  // namespace
