/*
 * Opens an SQLite file and runs single statements on it: prepare, bind the values by position,
 * then step through the rows and copy them out as texts. Statuses go through `check`, which throws
 * the connection's own message for anything but SQLITE_OK.
 */
#include "platform/storage/database.hpp"

#include <sqlite3.h>

namespace platform {
namespace {

/// How long a statement waits for another process that holds the file.
constexpr int lockPatienceMs = 1000;

Database::Row currentRow(sqlite3_stmt* statement) {
  Database::Row row(sqlite3_column_count(statement));
  for (int column = 0; column < std::ssize(row); ++column) {
    // The text is fetched before its size, because fetching may convert the value and so change
    // its length. NULL gives a null pointer and leaves the field empty.
    if (const unsigned char* text = sqlite3_column_text(statement, column)) {
      row[column].assign(text, text + sqlite3_column_bytes(statement, column));
    }
  }
  return row;
}

}  // namespace

Database::Database(const std::filesystem::path& file) : connection_(nullptr, sqlite3_close_v2) {
  sqlite3* opened = nullptr;
  const int status = sqlite3_open(file.c_str(), &opened);
  // SQLite usually gives a handle even when opening fails. It is stored before the check, which
  // reads the message from it, and is closed when the constructor throws.
  connection_.reset(opened);
  check(status);
  sqlite3_busy_timeout(opened, lockPatienceMs);
}

std::vector<Database::Row> Database::run(const char* statement,
                                         std::initializer_list<std::string_view> values) {
  sqlite3_stmt* prepared = nullptr;
  check(sqlite3_prepare_v2(connection_.get(), statement, -1, &prepared, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(prepared, sqlite3_finalize);

  // SQLite counts its parameters from 1.
  for (int position = 1; const std::string_view value : values) {
    // A null pointer, which an empty view may hold, would bind NULL.
    const char* text = value.empty() ? "" : value.data();
    // SQLITE_STATIC makes no copy, so the values must outlast the statement, which is finalized
    // before `run` returns.
    check(sqlite3_bind_text64(prepared, position++, text, value.size(), SQLITE_STATIC, SQLITE_UTF8));
  }

  std::vector<Row> rows;
  int status = SQLITE_OK;
  while ((status = sqlite3_step(prepared)) == SQLITE_ROW) rows.push_back(currentRow(prepared));
  if (status != SQLITE_DONE) check(status);
  return rows;
}

void Database::check(int status) const {
  if (status != SQLITE_OK) throw DatabaseError(sqlite3_errmsg(connection_.get()));
}

}  // namespace platform
