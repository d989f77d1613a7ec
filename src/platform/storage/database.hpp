#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace platform {

class DatabaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// An SQLite file whose values are all texts. Whatever fails throws a DatabaseError.
class Database {
 public:
  using Row = std::vector<std::string>;

  /// Opens the file, or creates it.
  explicit Database(const std::filesystem::path& file);

  /// Runs one statement to its end, with `values` bound to its question marks, and gives its rows.
  /// NULL reads as the empty text.
  std::vector<Row> run(const char* statement, std::initializer_list<std::string_view> values = {});

 private:
  void check(int status) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace platform
