#include "framework/io/SQLiteDatabase.h"

#include "framework/core/Exceptions.h"

#include <QAtomicInteger>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace fw {

namespace {

QString nextConnectionName() {
  static QAtomicInteger<quint64> counter;
  return QStringLiteral("kestova-sqlite-%1").arg(counter.fetchAndAddRelaxed(1) + 1);
}

[[noreturn]] void fail(const QString& what, const QSqlError& error) {
  QString message = what;
  const QString detail = error.text().trimmed();
  if (!detail.isEmpty()) message += QStringLiteral(": ") + detail;
  throw DatabaseException(message, error.nativeErrorCode().toInt());
}

QString quoteIdentifier(const QString& name) {
  QString quoted = name;
  quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
  return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QVariant toBound(const SQLValue& value) {
  if (value.IsBlob()) {
    const QByteArray blob = value.Blob();
    // A null QByteArray binds as NULL; an empty blob must stay a blob.
    return blob.isEmpty() ? QVariant(QByteArray("", 0)) : QVariant(blob);
  }
  const Variant v = value.Value();
  switch (v.Type()) {
    case Variant::Types::Nil: return QVariant();
    case Variant::Types::Boolean: return QVariant(qlonglong(v.BooleanValue() ? 1 : 0));
    case Variant::Types::Integer: return QVariant(qlonglong(v.IntegerValue()));
    case Variant::Types::Double: return QVariant(v.DoubleValue());
    case Variant::Types::String: return QVariant(v.StringValue());
    case Variant::Types::Color: return QVariant(qlonglong(v.ColorValue().ToWord()));
    case Variant::Types::Object: break;
  }
  throw TypeMismatchException(QStringLiteral("An object cannot be a database value"));
}

SQLValue fromResult(const QSqlQuery& query, int column) {
  if (query.isNull(column)) return {};
  const QVariant v = query.value(column);
  switch (v.typeId()) {
    case QMetaType::QByteArray: return SQLValue(v.toByteArray());
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong: return SQLValue(v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float: return SQLValue(v.toDouble());
    case QMetaType::Bool: return SQLValue(v.toBool());
    default: return SQLValue(v.toString());
  }
}

}  // namespace

// A query text prepared once, run again with new values. A statement is kept
// only after it ran: its number of values then matches the text's marks, so a
// later run with as many values binds every one of them afresh.
struct SQLiteDatabase::Statements {
  static constexpr size_t kCapacity = 8;
  struct Entry {
    QString sql;
    size_t parameterCount;
    std::unique_ptr<QSqlQuery> query;
  };
  std::vector<Entry> entries;  // newest first

  std::unique_ptr<QSqlQuery> take(const QString& sql, size_t parameterCount) {
    for (auto it = entries.begin(); it != entries.end(); ++it)
      if (it->parameterCount == parameterCount && it->sql == sql) {
        std::unique_ptr<QSqlQuery> query = std::move(it->query);
        entries.erase(it);
        return query;
      }
    return nullptr;
  }

  void keep(const QString& sql, size_t parameterCount, std::unique_ptr<QSqlQuery> query) {
    entries.insert(entries.begin(), Entry{sql, parameterCount, std::move(query)});
    if (entries.size() > kCapacity) entries.pop_back();
  }
};

SQLiteDatabase::SQLiteDatabase()
    : connectionName_(nextConnectionName()), statements_(std::make_unique<Statements>()) {}

SQLiteDatabase::SQLiteDatabase(const Ref<FolderItem>& file)
    : file_(file), connectionName_(nextConnectionName()), statements_(std::make_unique<Statements>()) {}

SQLiteDatabase::~SQLiteDatabase() { Close(); }

void SQLiteDatabase::DatabaseFile(const Ref<FolderItem>& file) {
  Close();
  file_ = file;
}

bool SQLiteDatabase::IsConnected() const {
  return QSqlDatabase::contains(connectionName_) && QSqlDatabase::database(connectionName_, false).isOpen();
}

void SQLiteDatabase::Connect() { open(false); }
void SQLiteDatabase::CreateDatabase() { open(true); }

void SQLiteDatabase::LoadDriver() {
  // A connection of this thread's own, added and removed: that makes Qt load
  // the driver, which stays loaded for every later connection.
  const QString name = QStringLiteral("kestova-driver-load-%1").arg(quintptr(QThread::currentThreadId()));
  {
    const QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
  }
  QSqlDatabase::removeDatabase(name);
}

namespace {

// The driver loads started ahead and not yet done. Their threads are joined
// when the program ends, so none outlives the libraries it uses.
struct AheadLoads {
  std::mutex mutex;
  std::condition_variable done;
  int pending = 0;
  std::vector<std::thread> threads;
  ~AheadLoads() {
    for (std::thread& t : threads)
      if (t.joinable()) t.join();
  }
};

AheadLoads& aheadLoads() {
  static AheadLoads loads;
  return loads;
}

void awaitAheadLoads() {
  AheadLoads& loads = aheadLoads();
  std::unique_lock lock(loads.mutex);
  loads.done.wait(lock, [&] { return loads.pending == 0; });
}

}  // namespace

void SQLiteDatabase::LoadDriverAhead(std::function<void()> then) {
  AheadLoads& loads = aheadLoads();
  std::lock_guard lock(loads.mutex);
  ++loads.pending;
  loads.threads.emplace_back([then = std::move(then)] {
    LoadDriver();
    {
      AheadLoads& own = aheadLoads();
      std::lock_guard ownLock(own.mutex);
      --own.pending;
    }
    aheadLoads().done.notify_all();
    if (!then) return;
    try {
      then();
    } catch (...) {
    }
  });
}

void SQLiteDatabase::open(bool create) {
  if (IsConnected()) return;
  awaitAheadLoads();
  QString target = QStringLiteral(":memory:");
  if (file_) {
    target = file_->NativePath();
    const QFileInfo info(target);
    if (info.isDir()) throw DatabaseException(QStringLiteral("The database file '%1' is a folder").arg(target));
    // The driver would quietly create a missing file; only CreateDatabase may.
    if (!create && !info.exists())
      throw DatabaseException(QStringLiteral("The database file '%1' does not exist").arg(target));
  }
  QString error;
  QSqlError sqlError;
  {
    QSqlDatabase db = QSqlDatabase::contains(connectionName_)
                          ? QSqlDatabase::database(connectionName_, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    if (!db.isValid()) {
      error = QStringLiteral("The SQLite driver is not available");
    } else {
      db.setDatabaseName(target);
      if (!db.open()) {
        error = QStringLiteral("Cannot open the database '%1'").arg(target);
        sqlError = db.lastError();
      }
    }
  }
  if (!error.isEmpty()) {
    QSqlDatabase::removeDatabase(connectionName_);
    fail(error, sqlError);
  }
}

void SQLiteDatabase::Close() {
  // Prepared statements go first: a query still alive keeps the connection in use.
  statements_->entries.clear();
  if (!QSqlDatabase::contains(connectionName_)) return;
  {
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    db.close();
  }
  QSqlDatabase::removeDatabase(connectionName_);
}

namespace {
// Prepares, binds and runs one statement on the connection.
void runStatement(QSqlQuery& query, const QString& sql, const std::vector<SQLValue>& parameters) {
  query.setForwardOnly(true);
  if (!query.prepare(sql)) fail(QStringLiteral("Cannot prepare the statement"), query.lastError());
  for (const SQLValue& p : parameters) query.addBindValue(toBound(p));
  if (!query.exec()) fail(QStringLiteral("The statement failed"), query.lastError());
}
}  // namespace

Ref<RowSet> SQLiteDatabase::SelectSQL(const QString& sql, const std::vector<SQLValue>& parameters) {
  if (!IsConnected()) throw DatabaseException(QStringLiteral("The database is not connected"));
  std::unique_ptr<QSqlQuery> query = statements_->take(sql, parameters.size());
  if (!query) {
    query = std::make_unique<QSqlQuery>(QSqlDatabase::database(connectionName_, false));
    query->setForwardOnly(true);
    if (!query->prepare(sql)) fail(QStringLiteral("Cannot prepare the statement"), query->lastError());
  }
  for (size_t i = 0; i < parameters.size(); ++i) query->bindValue(int(i), toBound(parameters[i]));
  if (!query->exec()) fail(QStringLiteral("The statement failed"), query->lastError());
  std::vector<Ref<DatabaseRow>> rows;
  const QSqlRecord record = query->record();
  while (query->next()) {
    auto row = New<DatabaseRow>();
    for (int i = 0; i < record.count(); ++i) row->Column(record.fieldName(i), fromResult(*query, i));
    rows.push_back(row);
  }
  if (query->lastError().isValid()) fail(QStringLiteral("Cannot read the result"), query->lastError());
  // Reset, so the kept statement holds no read lock on the file.
  query->finish();
  statements_->keep(sql, parameters.size(), std::move(query));
  return New<RowSet>(std::move(rows));
}

void SQLiteDatabase::ExecuteSQL(const QString& sql, const std::vector<SQLValue>& parameters) {
  if (!IsConnected()) throw DatabaseException(QStringLiteral("The database is not connected"));
  QSqlQuery query(QSqlDatabase::database(connectionName_, false));
  runStatement(query, sql, parameters);
}

void SQLiteDatabase::AddRow(const QString& table, const Ref<DatabaseRow>& row) {
  const int count = row->ColumnCount();
  if (count == 0) {
    ExecuteSQL(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoteIdentifier(table)));
    return;
  }
  QStringList names;
  QStringList marks;
  std::vector<SQLValue> values;
  for (int i = 0; i < count; ++i) {
    const Ref<DatabaseColumn> column = row->ColumnAt(i);
    names << quoteIdentifier(column->Name());
    marks << QStringLiteral("?");
    values.push_back(column->RawValue());
  }
  ExecuteSQL(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                 .arg(quoteIdentifier(table), names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
             values);
}

int64_t SQLiteDatabase::LastRowID() {
  return SelectSQL(QStringLiteral("SELECT last_insert_rowid()"))->ColumnAt(0)->IntegerValue();
}

void SQLiteDatabase::BeginTransaction() { ExecuteSQL(QStringLiteral("BEGIN TRANSACTION")); }
void SQLiteDatabase::CommitTransaction() { ExecuteSQL(QStringLiteral("COMMIT")); }
void SQLiteDatabase::RollbackTransaction() { ExecuteSQL(QStringLiteral("ROLLBACK")); }

}  // namespace fw
