// The grid's ShowMenu and the row's value operations may be overridden, and
// the grid's painter reaches the row's: it reads a cell's value through
// HasKey and Value and stores the row-state flags through the Value
// assignment. The subclasses override every such operation, so they
// compile only while each is virtual.

#include "tests/controls/grid/GridTestSupport.h"

#include "framework/ui/DesktopMenuItem.h"

#include <QStringList>

namespace gridoverride {

using namespace gridtest;

class OverridingRow : public KestovaGridRow {
 public:
  using Base = KestovaGridRow;
  using Base::Base;
  mutable QStringList asked;  // "HasKey v", "Value v", ...
  QStringList written;        // the keys written through Value

  bool HasKey(const QString& key) const override { return asked << "HasKey " + key, Base::HasKey(key); }
  fw::Variant Lookup(const QString& key, const fw::Variant& defaultValue) const override {
    return asked << "Lookup " + key, Base::Lookup(key, defaultValue);
  }
  fw::Variant Value(const QString& key) const override { return asked << "Value " + key, Base::Value(key); }
  void Value(const QString& key, const fw::Variant& value) override {
    written << key;
    Base::Value(key, value);
  }
  const fw::Ref<fw::Dictionary>& Values() const override { return asked << "Values", Base::Values(); }
};

class OverridingGrid : public GridProbe {
 public:
  int menus = 0;
  fw::Ref<fw::DesktopMenuItem> ShowMenu(const fw::Ref<fw::DesktopMenuItem>& menu, const RowRef& row,
                                        const ColumnRef& column) override {
    return ++menus, GridProbe::ShowMenu(menu, row, column);
  }
};

class GridOverride : public GridTest {};

TEST_F(GridOverride, ThePainterReadsAndMarksTheRowThroughItsOperations) {
  auto* grid = Add<OverridingGrid>(10, 10, 400, 300);
  grid->AddColumn(Col(QStringLiteral("v")));
  auto row = fw::New<OverridingRow>(nullptr, -1);
  row->Base::Value(QStringLiteral("v"), fw::Variant(QStringLiteral("text")));
  grid->AddRow(row);
  Open();
  grid->PaintNow();
  EXPECT_TRUE(row->asked.contains(QStringLiteral("HasKey v"))) << row->asked.join(", ").toStdString();
  EXPECT_TRUE(row->asked.contains(QStringLiteral("Value v"))) << row->asked.join(", ").toStdString();
  EXPECT_TRUE(row->written.contains(QStringLiteral("_isOdd")));
  EXPECT_TRUE(row->written.contains(QStringLiteral("_isSelected")));
  // The grid itself never pops a menu up; a handler of the owner does.
  EXPECT_EQ(grid->menus, 0);
  EXPECT_THROW(static_cast<KestovaGrid*>(grid)->ShowMenu(nullptr, row, nullptr), fw::NilObjectException);
  EXPECT_EQ(grid->menus, 1);
}

}  // namespace gridoverride
