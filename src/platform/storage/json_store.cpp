/*
 * Converts between text and JSON values and keeps tables in files, with a limit on nesting both
 * ways. `loadTable` gives StoredFiles a callback that parses and judges a file's text, and
 * `saveTable` checks the depth before it writes.
 */
#include "platform/storage/json_store.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace platform {
namespace {

using nlohmann::json;

/// Far beyond `parseJson`'s default, so that a stored table can hold whatever that let through.
constexpr int deepestTable = 256;

// `depth` is the number of levels still allowed: [[1]] passes with 2 and fails with 1. The search
// stops at the limit, so its own recursion is bounded too.
bool nestedWithin(const json& value, int depth) {
  if (!value.is_structured()) return true;
  return depth > 0 && std::all_of(value.begin(), value.end(),
                                  [depth](const json& member) { return nestedWithin(member, depth - 1); });
}

}  // namespace

std::optional<json> parseJson(std::string_view text, int maxDepth) {
  json value = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded() || !nestedWithin(value, maxDepth)) return std::nullopt;
  return std::make_optional(std::move(value));
}

std::optional<json> parseTable(std::string_view text) {
  std::optional<json> table = parseJson(text, deepestTable);
  // A bare value such as 5 is valid JSON but no table.
  if (table && !table->is_structured()) table.reset();
  return table;
}

std::string toJsonText(const json& value) {
  return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::optional<json> JsonStore::loadTable(std::string_view fileName, const TableCheck& fits) {
  std::optional<json> table;
  const auto understand = [&](const std::string& text) {
    table = parseTable(text);
    return table && fits(*table);
  };
  // The callback leaves its parsed table behind even when `fits` refuses it, so a failed load has
  // to clear it.
  if (!files_.load(fileName, understand)) table.reset();
  return table;
}

bool JsonStore::saveTable(const json& table, std::string_view fileName) {
  // A deeper table could be written, but `parseTable` would refuse to read it back.
  return nestedWithin(table, deepestTable) ? files_.save(fileName, toJsonText(table))
                                           : files_.refuse(fileName);
}

}  // namespace platform
