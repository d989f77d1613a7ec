#include "zelvan/social/multipart.hpp"

#include <fmt/format.h>

#include <ctime>

#include "platform/storage/crypto.hpp"
#include "platform/storage/encoding.hpp"
#include "platform/storage/files.hpp"

namespace zelvan {
namespace {

constexpr std::size_t base64LineLength = 76;

/// Percent-encodes whatever could end the quotes or the header's line.
std::string inQuotes(std::string_view text) {
  std::string result = "\"";
  for (const unsigned char byte : text) {
    if (byte < ' ' || byte == '"' || byte == '\\') {
      result += fmt::format("%{:02X}", byte);
    } else {
      result += static_cast<char>(byte);
    }
  }
  return result + '"';
}

std::string base64Lines(std::string_view bytes) {
  const std::string text = platform::toBase64(bytes);
  std::string lines;
  for (std::size_t start = 0; start < text.size(); start += base64LineLength) {
    lines.append(text, start, base64LineLength).append("\r\n");
  }
  return lines;
}

/// CR, LF, CR LF and LF CR are one line break each.
std::string withCrLfBreaks(std::string_view text) {
  std::string result;
  while (!text.empty()) {
    const bool pair = text.starts_with("\r\n") || text.starts_with("\n\r");
    result += text[0] == '\r' || text[0] == '\n' ? "\r\n" : text.substr(0, 1);
    text.remove_prefix(pair ? 2 : 1);
  }
  return result;
}

}  // namespace

void MultipartForm::addField(std::string name, std::string value) {
  elements_.emplace_back(Field{std::move(name), std::move(value)});
}

void MultipartForm::addFile(std::string name, std::filesystem::path path, std::string mimetype,
                            std::string filename) {
  elements_.emplace_back(File{std::move(name), std::move(path), std::move(mimetype), std::move(filename)});
}

std::optional<std::string> MultipartForm::getBody() {
  std::string body;
  for (const auto& element : elements_) {
    body += fmt::format("--{}\r\ncontent-disposition: form-data; name=", boundary_);
    if (const Field* field = std::get_if<Field>(&element)) {
      body += fmt::format("{}\r\n\r\n{}\r\n", inQuotes(field->name), withCrLfBreaks(field->value));
      continue;
    }
    const File& file = std::get<File>(element);
    const std::optional<std::string> bytes = platform::readFile(file.path);
    if (!bytes) return std::nullopt;
    body += fmt::format("{}; filename={}\r\nContent-Type: {}\r\n\r\n{}", inQuotes(file.name),
                        inQuotes(file.filename), file.mimetype, base64Lines(*bytes));
  }
  body += fmt::format("--{}--", boundary_);

  addHeader("Content-Type", "multipart/form-data; boundary=" + boundary_);
  addHeader("Content-Length", std::to_string(body.size()));
  return body;
}

MultipartForm createMultipartObject(std::chrono::system_clock::time_point now) {
  const std::string seed = fmt::format("MultipartFormData{}{}", std::chrono::system_clock::to_time_t(now),
                                       static_cast<double>(std::clock()) / CLOCKS_PER_SEC);
  return MultipartForm("MPFD-" + platform::toHex(platform::sha1(seed)));
}

}  // namespace zelvan
