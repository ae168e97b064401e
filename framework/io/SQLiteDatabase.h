#pragma once
// An SQLite database: a file, or memory when no file is given. Statements take
// their values as BOUND parameters ("?" in the text), so a value never changes
// what the statement does, whatever quotes or SQL it holds. Each statement
// text holds one statement. Every failure raises DatabaseException with the
// driver's message and SQLite's result code as ErrorNumber.
//
//   auto db = New<SQLiteDatabase>(SpecialFolder::Resources()->Child("products.sqlite"));
//   db->Connect();
//   auto rs = db->SelectSQL("SELECT * FROM icons WHERE identifier = ?", id);
//   for (const Ref<DatabaseRow>& row : *rs) ...

#include "framework/core/Ref.h"
#include "framework/io/DatabaseRow.h"
#include "framework/io/FolderItem.h"

#include <QString>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace fw {

class SQLiteDatabase : public Object {
 public:
  SQLiteDatabase();  // in memory
  explicit SQLiteDatabase(const Ref<FolderItem>& file);
  ~SQLiteDatabase() override;
  SQLiteDatabase(const SQLiteDatabase&) = delete;
  SQLiteDatabase& operator=(const SQLiteDatabase&) = delete;

  // Nil for a database in memory. Changing it closes the connection.
  Ref<FolderItem> DatabaseFile() const { return file_; }
  void DatabaseFile(const Ref<FolderItem>& file);

  // Loads the database driver (a plugin, with the SQLite library) ahead of
  // the first connection, so a program can do it beside other start-up work.
  // Safe from any thread; the first connection does it otherwise.
  static void LoadDriver();
  // Loads the driver on a thread of its own, then runs `then` there (further
  // start-up loading that should not race the driver's). A connection opened
  // meanwhile waits for that load rather than loading the driver itself, so
  // the caller's thread never pays for it. An exception from `then` is
  // dropped: it is warm-up work, which the program does again when needed.
  static void LoadDriverAhead(std::function<void()> then = {});

  // Opens the database. A file must exist (CreateDatabase makes one).
  void Connect();
  // Creates the file when it is missing, then connects.
  void CreateDatabase();
  bool IsConnected() const;
  void Close();

  // A query; the whole result is read at once (known cost: it is held in
  // memory), so the row set lives on after the database closes. The last few
  // query texts stay prepared, so running one again with new values skips
  // SQLite's parsing of it.
  Ref<RowSet> SelectSQL(const QString& sql, const std::vector<SQLValue>& parameters = {});
  template <typename First, typename... Rest,
            typename = std::enable_if_t<!std::is_same_v<std::decay_t<First>, std::vector<SQLValue>>>>
  Ref<RowSet> SelectSQL(const QString& sql, First&& first, Rest&&... rest) {
    return SelectSQL(sql, values(std::forward<First>(first), std::forward<Rest>(rest)...));
  }

  void ExecuteSQL(const QString& sql, const std::vector<SQLValue>& parameters = {});
  template <typename First, typename... Rest,
            typename = std::enable_if_t<!std::is_same_v<std::decay_t<First>, std::vector<SQLValue>>>>
  void ExecuteSQL(const QString& sql, First&& first, Rest&&... rest) {
    ExecuteSQL(sql, values(std::forward<First>(first), std::forward<Rest>(rest)...));
  }

  // Inserts the row's columns into the table. Table and column names are
  // quoted as identifiers and the values bound.
  void AddRow(const QString& table, const Ref<DatabaseRow>& row);
  // The rowid of the last insert on this connection.
  int64_t LastRowID();

  void BeginTransaction();
  void CommitTransaction();
  void RollbackTransaction();

 private:
  // The parameters, each made in place (a braced list would copy them).
  template <typename... Args>
  static std::vector<SQLValue> values(Args&&... args) {
    std::vector<SQLValue> out;
    out.reserve(sizeof...(Args));
    (out.emplace_back(std::forward<Args>(args)), ...);
    return out;
  }
  void open(bool create);

  struct Statements;
  Ref<FolderItem> file_;
  QString connectionName_;  // unique per instance
  std::unique_ptr<Statements> statements_;  // prepared queries, newest first
};

}  // namespace fw
