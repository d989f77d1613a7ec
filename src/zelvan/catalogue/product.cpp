#include "zelvan/catalogue/product.hpp"

#include <fmt/format.h>
#include <strings.h>

#include <algorithm>
#include <array>
#include <filesystem>

#include "zelvan/catalogue/split.hpp"

namespace zelvan {
namespace {

using nlohmann::json;

/// No store's file ends in one of these, so a picture can never take the place of one.
constexpr std::array pictureExtensions{".png", ".jpg", ".jpeg", ".gif", ".bmp", ".webp"};
constexpr std::size_t longestFileName = 200;

bool isPlainPictureName(const std::string& name) {
  const auto isOdd = [](unsigned char c) {
    return c < ' ' || c == 0x7F || c == '/' || c == '\\' || c == ':';
  };
  if (name.size() > longestFileName || name.starts_with('.') || std::ranges::any_of(name, isOdd))
    return false;
  const std::string extension = std::filesystem::path(name).extension();
  return std::ranges::any_of(pictureExtensions,
                             [&](const char* known) { return strcasecmp(extension.c_str(), known) == 0; });
}

std::string textOf(const json& fields, const char* name) {
  const auto value = fields.find(name);
  if (value == fields.end() || !value->is_string()) throw BadProduct(fmt::format("it has no \"{}\"", name));
  return *value;
}

std::string withSpacesEncoded(std::string_view path) {
  std::string encoded;
  for (const char c : path) encoded += c == ' ' ? "%20" : std::string(1, c);
  return encoded;
}

/// In the id "shield_level.2_time.30" the pieces after the first set the fields "level" and "time".
void addFieldsOfId(json& record, const std::string& id) {
  const std::vector<std::string> pieces = split(id, "_");
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    const std::vector<std::string> parts = split(pieces[i], ".");
    if (parts.size() == 1) record.erase(parts[0]);
    if (parts.size() > 1) record[parts[0]] = parts[1];
  }
}

}  // namespace

Product readProduct(const json& entry) {
  if (!entry.contains("fields")) throw BadProduct("it has no \"fields\"");
  const json& fields = entry["fields"];
  const std::string id = textOf(fields, "product_id");
  const std::string image = textOf(fields, "product_image");

  const std::vector<std::string> pieces = split(image, "/");
  if (pieces.size() < 4 || !isPlainPictureName(pieces[3])) {
    throw BadProduct(fmt::format("{:?} gives no plain picture file name", image));
  }
  const std::string& file = pieces[3];

  json record{{"id", id}, {"image", file}, {"level", 0}};
  for (const auto& [from, to] : {std::pair{"name", "name"}, {"description", "text"}, {"effect", "effect"}}) {
    if (fields.contains(from)) record[to] = fields[from];
  }
  addFieldsOfId(record, id);
  // The host opens whatever file the record names.
  if (record.value("image", file) != file)
    throw BadProduct(fmt::format("the id {:?} names another picture", id));
  return {id, withSpacesEncoded(image), file, std::move(record)};
}

}  // namespace zelvan
