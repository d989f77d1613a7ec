/*
 * Wraps OpenSSL's digests and its AES-256-CBC cipher, with byte strings going in and out.
 * Encryption draws a salt, derives the key from it and the passphrase, and puts mark, salt and
 * ciphertext together; decryption takes these apart and derives the same key again. A library call
 * that refuses to work throws through `require`, while data that cannot be decrypted gives
 * nothing.
 */
#include "platform/storage/crypto.hpp"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <sys/random.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace platform {
namespace {

constexpr std::string_view saltMark = "Salted__";
constexpr std::size_t saltSize = 8;
constexpr int derivationRounds = 1000;
constexpr std::size_t keySize = 32;
constexpr std::size_t blockSize = 16;

enum class Direction { decrypt = 0, encrypt = 1 };

const unsigned char* bytesOf(std::string_view text) {
  // An empty view may hold a null pointer, which OpenSSL can take for an argument that was left
  // out.
  return reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data());
}

unsigned char* room(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

int lengthOf(std::string_view text) { return static_cast<int>(text.size()); }

void require(bool worked, const char* operation) {
  if (!worked) throw std::runtime_error(std::string(operation) + " is not available on this system");
}

std::string hmac(const EVP_MD* hash, std::string_view data, std::string_view key) {
  std::string digest(EVP_MD_get_size(hash), '\0');
  require(HMAC(hash, bytesOf(key), lengthOf(key), bytesOf(data), data.size(), room(digest), nullptr), "HMAC");
  return digest;
}

std::optional<std::string> aes256Cbc(Direction direction, std::string_view input, std::string_view passphrase,
                                     std::string_view salt) {
  // One derivation gives 48 bytes: the first 32 are the key, the other 16 the initialisation
  // vector. Both follow from passphrase and salt, so the vector need not be stored.
  std::array<unsigned char, keySize + blockSize> keyAndVector{};
  require(PKCS5_PBKDF2_HMAC(passphrase.data(), lengthOf(passphrase), bytesOf(salt), lengthOf(salt),
                            derivationRounds, EVP_sha256(), keyAndVector.size(), keyAndVector.data()),
          "PBKDF2");

  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                               EVP_CIPHER_CTX_free);
  require(cipher && EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, keyAndVector.data(),
                                      &keyAndVector[keySize], static_cast<int>(direction)),
          "AES-256-CBC");

  // Padding adds 1 to 16 bytes, so 5 bytes become 16 and 16 become 32. One spare block is
  // therefore enough, and `resize` cuts off what was not used.
  std::string output(input.size() + blockSize, '\0');
  int body = 0;
  int tail = 0;
  // The final call writes behind what the update wrote. When decrypting it also checks the
  // padding, which is where a wrong passphrase or a shortened ciphertext usually shows.
  if (!EVP_CipherUpdate(cipher.get(), room(output), &body, bytesOf(input), lengthOf(input)) ||
      !EVP_CipherFinal_ex(cipher.get(), room(output) + body, &tail)) {
    return std::nullopt;
  }
  output.resize(body + tail);
  return output;
}

}  // namespace

std::string sha1(std::string_view data) {
  std::string digest(EVP_MD_get_size(EVP_sha1()), '\0');
  require(EVP_Digest(data.data(), data.size(), room(digest), nullptr, EVP_sha1(), nullptr), "SHA-1");
  return digest;
}

std::string hmacSha1(std::string_view data, std::string_view key) { return hmac(EVP_sha1(), data, key); }

std::string hmacMd5(std::string_view data, std::string_view key) { return hmac(EVP_md5(), data, key); }

std::string encryptAes256Cbc(std::string_view plaintext, std::string_view passphrase) {
  std::string salt(saltSize, '\0');
  // A new salt each time makes equal plaintexts give different ciphertexts.
  require(getentropy(salt.data(), salt.size()) == 0, "randomness");
  const auto ciphertext = aes256Cbc(Direction::encrypt, plaintext, passphrase, salt);
  // Encryption has no padding to find wrong, so here a missing result means that the library
  // failed.
  require(ciphertext.has_value(), "AES-256-CBC");
  return std::string(saltMark) + salt + *ciphertext;
}

std::optional<std::string> decryptAes256Cbc(std::string_view data, std::string_view passphrase) {
  // The size check keeps both `substr` calls within the data. A mark and salt with nothing after
  // them pass it, but then fail in the cipher, which expects at least one block.
  if (!data.starts_with(saltMark) || data.size() < saltMark.size() + saltSize) return std::nullopt;
  data.remove_prefix(saltMark.size());
  return aes256Cbc(Direction::decrypt, data.substr(saltSize), passphrase, data.substr(0, saltSize));
}

}  // namespace platform
