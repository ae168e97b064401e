#pragma once
// The catalogue row a demonstration window is made from, for a test that
// makes the window itself.

#include "framework/core/Ref.h"
#include "framework/io/DatabaseRow.h"

#include <QString>

namespace demotest {

inline fw::Ref<fw::DatabaseRow> ProductRow(const QString& name) {
  auto row = fw::New<fw::DatabaseRow>();
  row->Column(QStringLiteral("name"), name);
  row->Column(QStringLiteral("icon"), QStringLiteral("fa-solid fa-star"));
  row->Column(QStringLiteral("release_added"), 50.0);
  row->Column(QStringLiteral("release_updated"), 0.0);
  row->Column(QStringLiteral("documentation_url"), QString());
  return row;
}

}  // namespace demotest
