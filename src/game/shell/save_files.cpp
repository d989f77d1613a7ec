/*
 * Writes JSON tables as enciphered Base64 text and reads them back by undoing the same steps in
 * reverse, with one key for both directions.
 */
#include "game/shell/save_files.hpp"

#include <nlohmann/json.hpp>

#include "platform/storage/crypto.hpp"
#include "platform/storage/encoding.hpp"

namespace game {

using namespace platform;

// The 16 bytes of an HMAC-MD5 make 32 hex digits, as many as an AES-256 key has bytes.
SaveFiles::SaveFiles(std::filesystem::path documents, const Console& console)
    : files_(std::move(documents), console),
      key_(toHex(hmacMd5(SKARNEL_SAVE_HMAC_MESSAGE, SKARNEL_SAVE_HMAC_KEY))) {}

bool SaveFiles::saveTable(const nlohmann::json& table, std::string_view fileName) {
  return files_.save(fileName, toBase64(encryptAes256Cbc(toJsonText(table), key_)));
}

std::optional<nlohmann::json> SaveFiles::loadTable(std::string_view fileName, const TableCheck& fits) {
  std::optional<nlohmann::json> table;
  const auto understand = [&](const std::string& text) {
    const auto ciphertext = fromBase64(text);
    const auto plaintext = ciphertext ? decryptAes256Cbc(*ciphertext, key_) : std::nullopt;
    if (plaintext) table = parseJson(*plaintext);
    return table && fits(*table);
  };
  // The load can fail after a table was parsed, when `fits` turns it down; the reset keeps that
  // table from the caller.
  if (!files_.load(fileName, understand)) table.reset();
  return table;
}

}  // namespace game
