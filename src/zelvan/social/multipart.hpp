#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace zelvan {

/// The body and the headers of a multipart/form-data request.
class MultipartForm {
 public:
  using Headers = std::map<std::string, std::string>;

  explicit MultipartForm(std::string boundary) : boundary_(std::move(boundary)) {}

  void addField(std::string name, std::string value);
  /// The file travels as Base64 text, without a header that says so.
  void addFile(std::string name, std::filesystem::path path, std::string mimetype, std::string filename);
  void addHeader(const std::string& name, std::string value) { headers_[name] = std::move(value); }
  void setBoundary(std::string boundary) { boundary_ = std::move(boundary); }

  /// Also fills in the headers that describe it. Nothing when a file cannot be read.
  std::optional<std::string> getBody();
  const Headers& getHeaders() const { return headers_; }

 private:
  struct Field {
    std::string name;
    std::string value;
  };
  struct File {
    std::string name;
    std::filesystem::path path;
    std::string mimetype;
    std::string filename;
  };

  std::string boundary_;
  Headers headers_{{"Content-Type", ""},        {"Content-Length", ""},       {"Accept", "*/*"},
                   {"Accept-Encoding", "gzip"}, {"Accept-Language", "en-us"}, {"connection", "keep-alive"}};
  std::vector<std::variant<Field, File>> elements_;
};

/// An empty form with a boundary made from the time.
MultipartForm createMultipartObject(std::chrono::system_clock::time_point now);

}  // namespace zelvan
