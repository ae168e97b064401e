#include "framework/io/DatabaseRow.h"

#include "framework/core/Exceptions.h"

namespace fw {

// ---- SQLValue ---------------------------------------------------------------

Variant SQLValue::Value() const {
  if (isBlob_) return QString::fromUtf8(blob_);
  return value_;
}

QByteArray SQLValue::Blob() const {
  if (isBlob_) return blob_;
  return value_.ToString().toUtf8();
}

// ---- DatabaseRow ------------------------------------------------------------

Ref<DatabaseColumn> DatabaseRow::Column(const QString& name) const {
  for (const Ref<DatabaseColumn>& c : columns_)
    if (c->Name().compare(name, Qt::CaseInsensitive) == 0) return c;
  return nullptr;
}

void DatabaseRow::Column(const QString& name, const SQLValue& value) {
  auto column = New<DatabaseColumn>(name, value);
  for (Ref<DatabaseColumn>& c : columns_) {
    if (c->Name().compare(name, Qt::CaseInsensitive) == 0) {
      c = column;
      return;
    }
  }
  columns_.push_back(column);
}

Ref<DatabaseColumn> DatabaseRow::ColumnAt(int index) const {
  if (index < 0 || index >= ColumnCount())
    throw OutOfBoundsException(
        QStringLiteral("Column %1 of a row of %2 columns").arg(QString::number(index), QString::number(ColumnCount())));
  return columns_[size_t(index)];
}

// ---- RowSet -----------------------------------------------------------------

void RowSet::MoveToNextRow() {
  if (current_ < rows_.size()) ++current_;
}

const DatabaseRow& RowSet::currentRow() const {
  if (AfterLastRow()) throw DatabaseException(QStringLiteral("The row set has no current row"));
  return *rows_[current_];
}

int RowSet::ColumnCount() const { return currentRow().ColumnCount(); }

Ref<DatabaseColumn> RowSet::Column(const QString& name) const {
  Ref<DatabaseColumn> column = currentRow().Column(name);
  if (!column) throw DatabaseException(QStringLiteral("The query has no column named '%1'").arg(name));
  return column;
}

Ref<DatabaseColumn> RowSet::ColumnAt(int index) const { return currentRow().ColumnAt(index); }

Ref<DatabaseRow> RowSet::Row() const {
  currentRow();
  return rows_[current_];
}

}  // namespace fw
