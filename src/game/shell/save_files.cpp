#include "game/shell/save_files.hpp"

#include <nlohmann/json.hpp>

#include "platform/storage/crypto.hpp"
#include "platform/storage/encoding.hpp"
#include "platform/storage/files.hpp"
#include "platform/storage/json_store.hpp"

namespace game {

using namespace platform;

SaveFiles::SaveFiles(std::filesystem::path documents)
    : documents_(std::move(documents)),
      key_(toHex(hmacMd5(SKARNEL_SAVE_HMAC_MESSAGE, SKARNEL_SAVE_HMAC_KEY))) {}

bool SaveFiles::saveTable(const nlohmann::json& table, std::string_view fileName) const {
  return replaceFile(pathOf(fileName), toBase64(encryptAes256Cbc(toJsonText(table), key_)));
}

std::optional<nlohmann::json> SaveFiles::loadTable(std::string_view fileName) const {
  const auto text = readFile(pathOf(fileName));
  const auto ciphertext = text ? fromBase64(*text) : std::nullopt;
  const auto plaintext = ciphertext ? decryptAes256Cbc(*ciphertext, key_) : std::nullopt;
  return plaintext ? parseJson(*plaintext) : std::nullopt;
}

}  // namespace game
