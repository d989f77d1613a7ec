#include "platform/storage/seal.hpp"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace platform {
namespace {

constexpr std::size_t nonceSize = 12;
constexpr std::size_t tagSize = 16;

const unsigned char* bytesOf(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* writable(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

void require(bool done) {
  if (!done) throw std::runtime_error("OpenSSL cannot run AES-256-GCM or draw random bytes");
}

/// One pass of the cipher over one text, in either direction.
class Pass {
 public:
  enum class Direction { decipher, encipher };

  Pass(Direction direction, std::string_view key, std::string_view nonce) {
    if (key.size() != sealKeySize) throw std::invalid_argument("A sealing key has 32 bytes");
    require(context_ && EVP_CipherInit_ex(context_.get(), EVP_aes_256_gcm(), nullptr, bytesOf(key),
                                          bytesOf(nonce), direction == Direction::encipher) == 1);
  }

  std::string transform(std::string_view input) {
    std::string output(input.size(), '\0');
    int written = 0;
    require(EVP_CipherUpdate(context_.get(), writable(output), &written, bytesOf(input),
                             static_cast<int>(input.size())) == 1);
    return output;
  }

  std::string makeTag() {
    std::string tag(tagSize, '\0');
    require(finish() && EVP_CIPHER_CTX_ctrl(context_.get(), EVP_CTRL_GCM_GET_TAG, tagSize, tag.data()) == 1);
    return tag;
  }

  bool matchesTag(std::string tag) {
    return EVP_CIPHER_CTX_ctrl(context_.get(), EVP_CTRL_GCM_SET_TAG, tagSize, tag.data()) == 1 && finish();
  }

 private:
  bool finish() {
    unsigned char nothing = 0;
    int written = 0;
    return EVP_CipherFinal_ex(context_.get(), &nothing, &written) == 1;
  }

  std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context_{EVP_CIPHER_CTX_new(),
                                                                      EVP_CIPHER_CTX_free};
};

}  // namespace

std::string randomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  require(RAND_bytes(writable(bytes), static_cast<int>(count)) == 1);
  return bytes;
}

std::string seal(std::string_view plain, std::string_view key) {
  std::string sealed = randomBytes(nonceSize);
  Pass pass(Pass::Direction::encipher, key, sealed);
  sealed += pass.transform(plain);
  sealed += pass.makeTag();
  return sealed;
}

std::optional<std::string> unseal(std::string_view sealed, std::string_view key) {
  if (sealed.size() < nonceSize + tagSize) return std::nullopt;
  const std::size_t tagStart = sealed.size() - tagSize;
  Pass pass(Pass::Direction::decipher, key, sealed.substr(0, nonceSize));
  std::string plain = pass.transform(sealed.substr(nonceSize, tagStart - nonceSize));
  if (!pass.matchesTag(std::string(sealed.substr(tagStart)))) return std::nullopt;
  return plain;
}

}  // namespace platform
