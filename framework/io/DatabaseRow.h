#pragma once
// Values, columns and rows of a database. SQLValue is one cell: Nil, a
// Boolean, an Integer, a Double, text, or a blob of bytes. A DatabaseColumn
// is a named cell with the framework's conversions; a DatabaseRow is an
// ordered list of columns (detached: it outlives its query and can be built
// by hand for AddRow); a RowSet is the result of a query, with a cursor.

#include "framework/core/Ref.h"
#include "framework/core/Variant.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace fw {

class SQLValue {
 public:
  SQLValue() = default;
  SQLValue(const QByteArray& blob) : blob_(blob), isBlob_(true) {}
  // Anything a Variant holds (not Objects: binding one raises TypeMismatch).
  template <typename T,
            typename = std::enable_if_t<std::is_constructible_v<Variant, T&&> &&
                                        !std::is_same_v<std::decay_t<T>, QByteArray> &&
                                        !std::is_same_v<std::decay_t<T>, SQLValue>>>
  SQLValue(T&& value) : value_(std::forward<T>(value)) {}

  bool IsNull() const { return !isBlob_ && value_.IsNil(); }
  bool IsBlob() const { return isBlob_; }
  // The scalar value; a blob gives its bytes as UTF-8 text.
  Variant Value() const;
  // The bytes of a blob; text gives its UTF-8 bytes, numbers their text.
  QByteArray Blob() const;

 private:
  Variant value_;
  QByteArray blob_;
  bool isBlob_ = false;
};

class DatabaseColumn : public Object {
 public:
  DatabaseColumn(QString name, SQLValue value) : name_(std::move(name)), value_(std::move(value)) {}

  QString Name() const { return name_; }
  bool IsNull() const { return value_.IsNull(); }
  Variant Value() const { return value_.Value(); }
  const SQLValue& RawValue() const { return value_; }
  // Conversions as the framework's Variant makes them (Nil gives "", 0, False).
  QString StringValue() const { return Value().ToString(); }
  int64_t IntegerValue() const { return Value().IntegerValue(); }
  double DoubleValue() const { return Value().DoubleValue(); }
  bool BooleanValue() const { return Value().BooleanValue(); }
  QByteArray BlobValue() const { return value_.Blob(); }

 private:
  QString name_;
  SQLValue value_;
};

class DatabaseRow : public Object {
 public:
  DatabaseRow() = default;

  int ColumnCount() const { return int(columns_.size()); }
  // The column of that name (letter case ignored), or Nil when there is none.
  Ref<DatabaseColumn> Column(const QString& name) const;
  // Sets the column, replacing one of the same name or appending a new one.
  void Column(const QString& name, const SQLValue& value);
  // 0-based; OutOfBoundsException outside 0 .. ColumnCount-1.
  Ref<DatabaseColumn> ColumnAt(int index) const;

 private:
  std::vector<Ref<DatabaseColumn>> columns_;
};

class RowSet : public Object {
 public:
  explicit RowSet(std::vector<Ref<DatabaseRow>> rows) : rows_(std::move(rows)) {}

  int RowCount() const { return int(rows_.size()); }
  // True once the cursor has passed the last row (at once for no rows).
  bool AfterLastRow() const { return current_ >= rows_.size(); }
  void MoveToNextRow();
  void MoveToFirstRow() { current_ = 0; }

  // Of the current row. Raise DatabaseException after the last row, and for
  // a column the query does not have.
  int ColumnCount() const;
  Ref<DatabaseColumn> Column(const QString& name) const;
  Ref<DatabaseColumn> ColumnAt(int index) const;
  // The current row itself (detached, shared).
  Ref<DatabaseRow> Row() const;

  void Close() { rows_.clear(); current_ = 0; }

  // Iteration over every row, whatever the cursor: for (auto& row : *rs).
  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }

 private:
  const DatabaseRow& currentRow() const;

  std::vector<Ref<DatabaseRow>> rows_;
  size_t current_ = 0;
};

}  // namespace fw
