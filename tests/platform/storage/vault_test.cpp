/*
 * Checks two layers of encrypted storage: strings sealed under a 32-byte key, and a store that
 * keeps such keys in files in a directory next to the documents. The seal tests work in memory.
 * The key store test takes one key file through creation, reuse and damage, so its steps depend on
 * their order.
 */
#include <gmock/gmock.h>

#include <climits>
#include <sstream>

#include "platform/core/temporary_directory.hpp"
#include "platform/storage/files.hpp"
#include "platform/storage/key_store.hpp"
#include "platform/storage/seal.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;

TEST(Seal, IsAes256Gcm) {
  // The published vector in which the key, the nonce and one block of text are all zeros.
  const std::string cipherAndTag =
      "\xce\xa7\x40\x3d\x4d\x60\x6b\x6e\x07\x4e\xc5\xd3\xba\xf3\x9d\x18"
      "\xd0\xd1\xc8\xa7\x99\x99\x6b\xf0\x26\x5b\x98\xb5\xd4\x8a\xb9\x19";
  // Fixes the layout too: 12 bytes of nonce, then the ciphertext, then the 16-byte tag. A change
  // made to `seal` and `unseal` alike would pass the round trips below but fail here.
  EXPECT_EQ(unseal(std::string(12, '\0') + cipherAndTag, std::string(32, '\0')), std::string(16, '\0'));
}

TEST(Seal, NeverRepeatsAndNoticesEveryChange) {
  const std::string key = randomBytes(sealKeySize);
  const std::string sealed = seal("a secret", key);
  EXPECT_EQ(unseal(sealed, key), "a secret");
  EXPECT_EQ(unseal(seal("", key), key), "");
  EXPECT_NE(seal("a secret", key), sealed);

  EXPECT_EQ(unseal(sealed, randomBytes(sealKeySize)), std::nullopt);
  // The flipped bit visits every byte of the sealed string, and the prefixes run from the empty
  // string to one byte short.
  for (std::size_t i = 0; i < sealed.size(); ++i) {
    std::string changed = sealed;
    changed[i] ^= 1;
    EXPECT_EQ(unseal(changed, key), std::nullopt) << i;
    EXPECT_EQ(unseal(sealed.substr(0, i), key), std::nullopt) << i;
  }
}

TEST(KeyStore, KeepsAKeyForItsOwnerAloneBesideTheDocuments) {
  const TemporaryDirectory home;
  std::ostringstream out;
  const Console console(out, out);
  const fs::path file = home.path() / "game.keys/tokens";
  const KeyStore keys({.documents = home.path() / "game"}, console);
  EXPECT_EQ(keys.find("tokens"), std::nullopt);

  const std::string key = keys.findOrCreate("tokens");
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fs::status(file.parent_path()).permissions(), fs::perms::owner_all);
  // All four name one directory. Merely appending ".keys" to "game/" would give "game/.keys",
  // another place with another key.
  for (const char* spelling : {"game", "game/", "game/.", "game/img/.."}) {
    EXPECT_EQ(KeyStore({.documents = home.path() / spelling}, console).findOrCreate("tokens"), key)
        << spelling;
  }

  ASSERT_TRUE(replaceFile(file, "cut off"));
  EXPECT_THAT(keys.findOrCreate("tokens"), testing::AllOf(testing::SizeIs(32), testing::Ne(key)));
  EXPECT_EQ(readFile(home.path() / "game.keys/tokens.damaged"), "cut off");

  // The longest name a file can have leaves no room for ".damaged", so the bad file cannot be set
  // aside. The store must then throw rather than overwrite it.
  const std::string noRoomForASuffix(NAME_MAX, 'n');
  ASSERT_TRUE(replaceFile(file.parent_path() / noRoomForASuffix, "cut off"));
  EXPECT_THROW(keys.findOrCreate(noRoomForASuffix), std::runtime_error);
  EXPECT_EQ(readFile(file.parent_path() / noRoomForASuffix), "cut off");
}

}  // namespace
}  // namespace platform
