/*
 * Flattens a particle-configuration file into a table of numbers and a texture name. load() reads
 * the text, readTags() cuts it into tags, and readElement() stores each attribute under a key made
 * by keyOf(). The scanning works by moving the front of string views forward, so they must not
 * outlive the text. Nesting is ignored: two elements of the same name share their keys.
 */
#include "game/lib/pex.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "platform/core/system.hpp"
#include "platform/storage/files.hpp"

namespace game::pex {

using platform::EmitterParams;

namespace {

bool isNameCharacter(unsigned char c) { return std::isalnum(c) || c == ':'; }
bool isTokenCharacter(unsigned char c) { return std::isalnum(c) || c == '.' || c == '-'; }

/// Takes the characters that pass the test off the front of `text`.
template <class Test>
std::string_view take(std::string_view& text, Test test) {
  const std::string_view taken(text.begin(), std::ranges::find_if_not(text, test));
  text.remove_prefix(taken.size());
  return taken;
}

/// Empty when there is none left.
std::string_view takeToken(std::string_view& text) {
  // Skips separators such as spaces, equals signs and quotes, so that names and values come out in
  // turn.
  take(text, [](char c) { return !isTokenCharacter(c); });
  return take(text, isTokenCharacter);
}

std::optional<double> toNumber(std::string_view token) {
  double number = 0;
  const auto [end, error] = std::from_chars(token.begin(), token.end(), number);
  // The whole token has to be a finite number: "12px" is refused, and so are "inf" and "nan",
  // which from_chars accepts.
  if (error != std::errc() || end != token.end() || !std::isfinite(number)) return std::nullopt;
  return number;
}

// Joins both names: `speed` with `value` stays "speed", `startColor` with `red` gives
// "startColorRed", and `sourcePosition` with `x` gives "sourcePositionx". The attribute must not
// be empty, which the loop in readElement() ensures.
std::string keyOf(std::string_view element, std::string_view attribute) {
  std::string key(element);
  if (attribute == "value") return key;
  key += attribute;
  if (attribute != "x" && attribute != "y") {
    key[element.size()] = static_cast<char>(std::toupper(static_cast<unsigned char>(attribute.front())));
  }
  return key;
}

void readElement(std::string_view element, std::string_view attributes, EmitterParams& params) {
  for (auto attribute = takeToken(attributes); !attribute.empty(); attribute = takeToken(attributes)) {
    const std::string_view value = takeToken(attributes);
    if (element == "texture") {
      if (attribute == "name" && !value.empty()) params.textureName = value;
    } else if (attribute != "data") {
      const std::string key = keyOf(element, attribute);
      // The last occurrence counts, even an unreadable one: it leaves no entry instead of the
      // earlier number.
      params.numbers.erase(key);
      if (const auto number = toNumber(value)) params.numbers[key] = *number;
    }
  }
}

void readTags(std::string_view text, EmitterParams& params) {
  for (std::size_t open = text.find('<'); open != std::string_view::npos; open = text.find('<')) {
    text.remove_prefix(open + 1);
    const bool closing = text.starts_with('/');
    if (closing) text.remove_prefix(1);
    const std::string_view element = take(text, isNameCharacter);
    // Declarations and comments have no name after the bracket; the scan goes on at the next one.
    if (element.empty()) continue;

    const std::size_t close = text.find('>');
    // An unfinished tag ends the reading, but what came before it is kept.
    if (close == std::string_view::npos) return;
    if (!closing && element != "particleEmitterConfig") readElement(element, text.substr(0, close), params);
    text.remove_prefix(close + 1);
  }
}

}  // namespace

EmitterParams load(const std::filesystem::path& resources, std::string_view file,
                   std::optional<std::string> texturefile) {
  const auto text = platform::readFile(resources / file);
  if (!text) throw platform::ResourceError(std::string(file) + " not found");

  EmitterParams params;
  readTags(*text, params);

  // Files and the emitter spell the life span differently.
  params.numbers.erase("particleLifespan");
  // A life span of 0 becomes 1 under both spellings. If the file gives none, neither key remains.
  if (const auto life = params.numbers.find("particleLifeSpan"); life != params.numbers.end()) {
    if (life->second == 0) life->second = 1;
    params.numbers["particleLifespan"] = life->second;
  }
  params.textureFileName = texturefile ? std::move(texturefile) : params.textureName;
  return params;
}

}  // namespace game::pex
