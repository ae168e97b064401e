// SQLite over the platform layer: in memory and on file, bound values, blobs,
// row sets and errors.

#include "framework/core/Exceptions.h"
#include "framework/io/FolderItem.h"
#include "framework/io/SQLiteDatabase.h"

#include <QSqlDatabase>
#include <QStringList>
#include <QtGlobal>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace fw;

namespace {

// Drives SQLite databases through their public calls: statements go in through ExecuteSQL and
// AddRow, and SelectSQL answers a row set whose columns convert to the type the caller asks for.
// Tests on the fixture start from a new, empty items table in a database opened without a file, so
// row counts and ids can be written as plain numbers. Tests about files, locks or driver loading
// open their own databases. Some of these compare Qt's process-wide list of connection names
// before and after, so a connection left open shows up as a difference.
class SQLiteDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db_ = New<SQLiteDatabase>();
    db_->Connect();
    // An INTEGER PRIMARY KEY left out of an insert is numbered by SQLite, from 1 in an empty
    // table; later tests count on those ids.
    db_->ExecuteSQL("CREATE TABLE items (id INTEGER PRIMARY KEY, name TEXT, price REAL, data BLOB, flag INTEGER)");
  }
  Ref<SQLiteDatabase> db_;
};

TEST_F(SQLiteDatabaseTest, BoundValuesComeBackWithTheirTypes) {
  // The length 3 is needed because the blob starts with a zero byte: taken as a C string it would
  // end there and be empty.
  db_->ExecuteSQL("INSERT INTO items (name, price, data, flag) VALUES (?, ?, ?, ?)", "widget", 2.5,
                  QByteArray("\x00\x01\x02", 3), true);
  // The same four placeholders, filled from one vector instead of separate arguments. The integer
  // 7 goes into a REAL column, so SQLite stores 7.0, and IntegerValue must still give 7.
  db_->ExecuteSQL("INSERT INTO items (name, price, data, flag) VALUES (?, ?, ?, ?)",
                  std::vector<SQLValue>{nullptr, int64_t(7), QByteArray(), 0});
  auto rs = db_->SelectSQL("SELECT name, price, data, flag FROM items ORDER BY id");
  ASSERT_EQ(rs->RowCount(), 2);
  EXPECT_EQ(rs->Column("name")->StringValue(), QStringLiteral("widget"));
  EXPECT_DOUBLE_EQ(rs->Column("price")->DoubleValue(), 2.5);
  EXPECT_EQ(rs->Column("data")->BlobValue(), QByteArray("\x00\x01\x02", 3));
  EXPECT_TRUE(rs->Column("flag")->BooleanValue());
  rs->MoveToNextRow();
  EXPECT_TRUE(rs->Column("name")->IsNull());
  // A NULL reads as an empty string, so IsNull is what tells the two apart. The blob below needs
  // both checks for the same reason.
  EXPECT_EQ(rs->Column("name")->StringValue(), QString());
  EXPECT_EQ(rs->Column("price")->IntegerValue(), 7);
  EXPECT_FALSE(rs->Column("data")->IsNull()) << "an empty blob is not NULL";
  EXPECT_EQ(rs->Column("data")->BlobValue(), QByteArray());
  EXPECT_FALSE(rs->Column("flag")->BooleanValue());
  rs->MoveToNextRow();
  EXPECT_TRUE(rs->AfterLastRow());
}

// A query text run again with other values, after a change of the table's
// shape, or after a run that failed reads what a fresh statement would.
TEST_F(SQLiteDatabaseTest, AQueryRunAgainReadsItsNewValuesAndTheCurrentTable) {
  db_->ExecuteSQL("INSERT INTO items (name) VALUES ('a'), ('b')");
  const QString byName = QStringLiteral("SELECT id FROM items WHERE name = ?");
  EXPECT_EQ(db_->SelectSQL(byName, "a")->Column("id")->IntegerValue(), 1);
  EXPECT_EQ(db_->SelectSQL(byName, "b")->Column("id")->IntegerValue(), 2);
  EXPECT_TRUE(db_->SelectSQL(byName, "c")->AfterLastRow());
  // The text has one placeholder, so no value and two values are both refused. The run with "a"
  // after them shows that a failed run does not spoil the next one.
  EXPECT_THROW(db_->SelectSQL(byName), DatabaseException) << "a missing value is not taken from the last run";
  EXPECT_THROW(db_->SelectSQL(byName, "a", "b"), DatabaseException);
  EXPECT_EQ(db_->SelectSQL(byName, "a")->Column("id")->IntegerValue(), 1);

  // The same text runs before and after the table is replaced. A statement still holding the old
  // column list would answer 5 columns instead of 1.
  const QString all = QStringLiteral("SELECT * FROM items");
  EXPECT_EQ(db_->SelectSQL(all)->ColumnCount(), 5);
  db_->ExecuteSQL("DROP TABLE items");
  db_->ExecuteSQL("CREATE TABLE items (label TEXT)");
  db_->ExecuteSQL("INSERT INTO items (label) VALUES ('new')");
  const Ref<RowSet> rs = db_->SelectSQL(all);
  ASSERT_EQ(rs->ColumnCount(), 1);
  EXPECT_EQ(rs->Column("label")->StringValue(), QStringLiteral("new"));
}

// A statement kept for the next run holds the file for nobody: another
// connection may change the table at once, and closing leaves no connection
// in use behind.
TEST(SQLiteKeptStatements, HoldNoLockAndCloseCleanly) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const Ref<FolderItem> file = New<FolderItem>(dir.filePath("kept.sqlite"));
  auto reader = New<SQLiteDatabase>(file);
  reader->CreateDatabase();
  reader->ExecuteSQL("CREATE TABLE t (n INTEGER)");
  reader->ExecuteSQL("INSERT INTO t VALUES (1), (2), (3)");
  EXPECT_EQ(reader->SelectSQL("SELECT n FROM t WHERE n > ?", 0)->RowCount(), 3);
  auto writer = New<SQLiteDatabase>(file);
  writer->Connect();
  // Dropping a table needs the file to itself. If the reader's finished select still held its read
  // lock, this would fail as locked.
  EXPECT_NO_THROW(writer->ExecuteSQL("DROP TABLE t"));
  writer->Close();

  // Static because a message handler is a plain function pointer, so its lambda can capture
  // nothing. It is cleared since a repeated run in the same process would find the old entries.
  static QStringList warnings;
  warnings.clear();
  const QtMessageHandler previous = qInstallMessageHandler(
      [](QtMsgType, const QMessageLogContext&, const QString& text) { warnings << text; });
  // Taken with the writer already closed and the reader still open, so the reader's Close must
  // remove exactly one name. Qt warns when a connection is removed while a query still uses it,
  // which the handler would catch.
  const QStringList before = QSqlDatabase::connectionNames();
  reader->Close();
  qInstallMessageHandler(previous);
  EXPECT_EQ(warnings, QStringList());
  EXPECT_EQ(QSqlDatabase::connectionNames().size(), before.size() - 1);
}

// Values that look like SQL stay data: the table is intact and the text
// comes back exactly.
class SQLiteBoundText : public SQLiteDatabaseTest, public ::testing::WithParamInterface<const char*> {};

// Each text is bound twice, once to store it and once to find it, in a fresh table. Pasted into
// the statement, "' OR '1'='1" would change the condition and the DROP TABLE text could remove the
// table; the final count of 1 rules out both.
TEST_P(SQLiteBoundText, StaysData) {
  const QString text = QString::fromUtf8(GetParam());
  db_->ExecuteSQL("INSERT INTO items (name) VALUES (?)", text);
  auto rs = db_->SelectSQL("SELECT name FROM items WHERE name = ?", text);
  ASSERT_EQ(rs->RowCount(), 1);
  EXPECT_EQ(rs->Column("name")->StringValue(), text);
  EXPECT_EQ(db_->SelectSQL("SELECT count(*) AS n FROM items")->Column("n")->IntegerValue(), 1);
}

INSTANTIATE_TEST_SUITE_P(Texts, SQLiteBoundText,
                         ::testing::Values("O'Brien", "\"double\"", "x'); DROP TABLE items; --",
                                           "' OR '1'='1", "?", "line\nbreak", "ünïcødé ☃", ""));

TEST_F(SQLiteDatabaseTest, RowSetIteratesEveryRowAndRowsOutliveTheDatabase) {
  for (int i = 1; i <= 3; ++i) db_->ExecuteSQL("INSERT INTO items (name) VALUES (?)", QStringLiteral("n%1").arg(i));
  auto rs = db_->SelectSQL("SELECT id, name FROM items ORDER BY id DESC");
  // Closing before the first row is read proves that the row set holds its rows itself. The lookup
  // by "NAME" below also shows that letter case is ignored.
  db_->Close();
  QStringList names;
  for (const Ref<DatabaseRow>& row : *rs) names << row->Column("NAME")->StringValue();
  EXPECT_EQ(names, (QStringList{"n3", "n2", "n1"}));
  EXPECT_EQ(rs->ColumnCount(), 2);
  EXPECT_EQ(rs->ColumnAt(1)->Name(), QStringLiteral("name"));
  EXPECT_THROW(rs->ColumnAt(2), OutOfBoundsException);
  EXPECT_THROW(rs->Column("missing"), DatabaseException);
  // A row set throws for an unknown column, but a row taken from it gives an empty reference, and
  // the failure comes when that is used.
  const Ref<DatabaseRow> row = rs->Row();
  EXPECT_FALSE(row->Column("missing")) << "a detached row answers Nil for a missing column";
  EXPECT_THROW(row->Column("missing")->StringValue(), NilObjectException);
}

TEST_F(SQLiteDatabaseTest, EmptyResultIsAfterLastRowAtOnce) {
  auto rs = db_->SelectSQL("SELECT * FROM items");
  EXPECT_EQ(rs->RowCount(), 0);
  EXPECT_TRUE(rs->AfterLastRow());
  // The table does have an id column; the lookup fails because there is no current row.
  EXPECT_THROW(rs->Column("id"), DatabaseException);
}

TEST_F(SQLiteDatabaseTest, AddRowQuotesNamesAndBindsValues) {
  // Inside a quoted SQL name a doubled quote stands for one, so this table is called odd "name".
  // AddRow gets that plain name and must do the doubling itself.
  db_->ExecuteSQL("CREATE TABLE \"odd \"\"name\"\"\" (\"my col\" TEXT, v INTEGER)");
  auto row = New<DatabaseRow>();
  row->Column("my col", "it's");
  row->Column("v", 1);
  row->Column("V", 42);  // same column, letter case ignored: replaced
  EXPECT_EQ(row->ColumnCount(), 2);
  db_->AddRow("odd \"name\"", row);
  EXPECT_EQ(db_->LastRowID(), 1);
  auto rs = db_->SelectSQL("SELECT * FROM \"odd \"\"name\"\"\"");
  EXPECT_EQ(rs->Column("my col")->StringValue(), QStringLiteral("it's"));
  EXPECT_EQ(rs->Column("v")->IntegerValue(), 42);
}

TEST_F(SQLiteDatabaseTest, ErrorsCarryTheDriverMessageAndCode) {
  try {
    db_->SelectSQL("SELECT * FROM no_such_table");
    FAIL() << "expected DatabaseException";
  } catch (const DatabaseException& e) {
    EXPECT_TRUE(e.Message().contains(QStringLiteral("no_such_table"))) << e.Message().toStdString();
    EXPECT_NE(e.ErrorNumber(), 0);
  }
  db_->ExecuteSQL("CREATE TABLE u (k TEXT UNIQUE)");
  db_->ExecuteSQL("INSERT INTO u VALUES (?)", "a");
  try {
    db_->ExecuteSQL("INSERT INTO u VALUES (?)", "a");
    FAIL() << "expected a constraint failure";
  } catch (const DatabaseException& e) {
    // The low byte is the basic SQLite code, with any extended detail above it. A unique violation
    // may come as 19 or as 2067, which is 8 * 256 + 19, and both pass.
    EXPECT_EQ(e.ErrorNumber() & 0xFF, 19) << "SQLITE_CONSTRAINT";
  }
  EXPECT_THROW(db_->ExecuteSQL("INSERT INTO u VALUES (?)"), DatabaseException) << "a missing value";
  // A database row is no SQL value, so it is refused by type, with a different exception from the
  // one for a missing value.
  EXPECT_THROW(db_->ExecuteSQL("INSERT INTO u VALUES (?)", New<DatabaseRow>()), TypeMismatchException);
}

// Two outcomes are accepted: the call throws and neither row is in, or it returns and both are. A
// count of 1 fails either way.
TEST_F(SQLiteDatabaseTest, SecondStatementIsNeverDroppedSilently) {
  try {
    db_->ExecuteSQL("INSERT INTO items (name) VALUES ('a'); INSERT INTO items (name) VALUES ('b')");
  } catch (const DatabaseException&) {
    EXPECT_EQ(db_->SelectSQL("SELECT count(*) AS n FROM items")->Column("n")->IntegerValue(), 0);
    return;
  }
  EXPECT_EQ(db_->SelectSQL("SELECT count(*) AS n FROM items")->Column("n")->IntegerValue(), 2);
}

TEST_F(SQLiteDatabaseTest, TransactionRollsBack) {
  db_->BeginTransaction();
  db_->ExecuteSQL("INSERT INTO items (name) VALUES (?)", "gone");
  db_->RollbackTransaction();
  EXPECT_EQ(db_->SelectSQL("SELECT count(*) AS n FROM items")->Column("n")->IntegerValue(), 0);
}

TEST(SQLiteDatabaseConnections, EachMemoryDatabaseIsItsOwn) {
  SQLiteDatabase a;
  SQLiteDatabase b;
  a.Connect();
  b.Connect();
  a.ExecuteSQL("CREATE TABLE only_a (x)");
  EXPECT_THROW(b.SelectSQL("SELECT * FROM only_a"), DatabaseException);
  a.Close();
  EXPECT_FALSE(a.IsConnected());
  EXPECT_THROW(a.SelectSQL("SELECT 1"), DatabaseException);
}

TEST(SQLiteDatabaseFile, ConnectNeedsTheFileAndCreateDatabaseMakesIt) {
  QTemporaryDir dir;
  const auto file = New<FolderItem>(dir.filePath(QStringLiteral("p.sqlite")));
  {
    SQLiteDatabase db(file);
    // SQLite by default makes a missing file when it opens one, so Connect has to refuse before
    // that happens.
    EXPECT_THROW(db.Connect(), DatabaseException);
    EXPECT_FALSE(file->Exists()) << "a failed Connect creates nothing";
    db.CreateDatabase();
    db.ExecuteSQL("CREATE TABLE t (v TEXT)");
    db.ExecuteSQL("INSERT INTO t VALUES (?)", "kept");
  }
  // The first database went out of scope without a Close call, so the row must already be in the
  // file for this second one to find.
  SQLiteDatabase again(file);
  again.Connect();
  EXPECT_EQ(again.SelectSQL("SELECT v FROM t")->Column("v")->StringValue(), QStringLiteral("kept"));

  const auto notADatabase = New<FolderItem>(dir.filePath(QStringLiteral("text.sqlite")));
  QFile f(notADatabase->NativePath());
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QByteArray(2048, 'x'));
  f.close();
  SQLiteDatabase broken(notADatabase);
  // SQLite may not look at a file's header until the first query, so opening can succeed on these
  // 2048 bytes. Connect and the query share one check because either may be the one to throw.
  EXPECT_THROW(
      {
        broken.Connect();
        broken.SelectSQL("SELECT * FROM sqlite_master");
      },
      DatabaseException);
}

}  // namespace

namespace {

// Loading the driver ahead, from worker threads at once, leaves no
// connection of its own behind and every later connection works.
TEST(SQLiteDriverLoad, FromWorkerThreadsLeavesNoConnection) {
  const QStringList before = QSqlDatabase::connectionNames();
  std::vector<std::thread> workers;
  for (int i = 0; i < 3; ++i) workers.emplace_back([] { SQLiteDatabase::LoadDriver(); });
  // All three loads must be over before the names are compared, or a connection still in use by
  // one of them could be listed.
  for (std::thread& worker : workers) worker.join();
  EXPECT_EQ(QSqlDatabase::connectionNames(), before);
  auto db = New<SQLiteDatabase>();
  db->Connect();
  EXPECT_EQ(db->SelectSQL("SELECT 6 * 7 AS answer")->Column("answer")->IntegerValue(), 42);
}

// A connection opened while the driver loads ahead works as soon as the load
// is done; the follow-up work runs on the load's own thread, after it, and
// one that throws ends nothing.
TEST(SQLiteDriverLoad, AheadOnAThreadOfItsOwn) {
  const QStringList before = QSqlDatabase::connectionNames();
  std::promise<std::thread::id> followUp;
  SQLiteDatabase::LoadDriverAhead([&followUp] { followUp.set_value(std::this_thread::get_id()); });
  // An exception that leaves a thread's function ends the whole process, so the loader has to
  // catch this one for the test to go on.
  SQLiteDatabase::LoadDriverAhead([] { throw std::runtime_error("warm-up failed"); });
  auto db = New<SQLiteDatabase>();
  db->Connect();
  EXPECT_EQ(db->SelectSQL("SELECT 6 * 7 AS answer")->Column("answer")->IntegerValue(), 42);
  std::future<std::thread::id> ran = followUp.get_future();
  // The limit turns a follow-up that never runs into a failure instead of a hang. The differing
  // thread id then shows that it did not run inside the call.
  ASSERT_EQ(ran.wait_for(std::chrono::seconds(30)), std::future_status::ready);
  EXPECT_NE(ran.get(), std::this_thread::get_id());
  db->Close();
  // With this test's own database closed, a remaining extra name could come from a load that kept
  // its connection.
  EXPECT_EQ(QSqlDatabase::connectionNames(), before);
}

}  // namespace
