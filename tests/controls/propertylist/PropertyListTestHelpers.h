#pragma once
// A property list on a shown window, with the protected services opened up,
// the locale fixed to English (United States) and small builders of rows.

#include "tests/support/ControlTest.h"

#include "controls/propertylist/KestovaPropertyList.h"
#include "framework/core/Color.h"
#include "framework/values/DateTime.h"
#include "framework/values/Pair.h"

#include <QImage>
#include <QLocale>

namespace propertylisttest {

using Types = PropertyListChild::Types;

// The list with the members its tests reach into.
class TestList : public KestovaPropertyList {
 public:
  using KestovaPropertyList::childOfRow;
  using KestovaPropertyList::Darken;
  using KestovaPropertyList::disclosureMark;
  using KestovaPropertyList::editRow_;
  using KestovaPropertyList::GetColorPicture;
  using KestovaPropertyList::iconDraw;
  using KestovaPropertyList::initButtons;
  using KestovaPropertyList::isEditing_;
  using KestovaPropertyList::isHeaderRow;
  using KestovaPropertyList::editColumn_;
  using KestovaPropertyList::lastEdit_;
  using KestovaPropertyList::lastTextChange_;
  using KestovaPropertyList::onCellKeyDown;
  using KestovaPropertyList::lastRow_;
  using KestovaPropertyList::Lighten;
  using KestovaPropertyList::swatchShape;
  using KestovaPropertyList::SwatchShape;
};

inline fw::Ref<PropertyListChild> Row(const QString& name, const QString& value, Types type, bool visible = true) {
  return fw::New<PropertyListChild>(name, value, type, visible);
}

inline std::vector<fw::Ref<fw::Pair>> Items(std::initializer_list<std::pair<QString, QString>> pairs) {
  std::vector<fw::Ref<fw::Pair>> out;
  for (const auto& [left, right] : pairs) out.push_back(fw::New<fw::Pair>(left, right));
  return out;
}

class PropertyListTest : public kestova::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  }
  void TearDown() override {
    QLocale::setDefault(previousLocale_);
    ControlTest::TearDown();
  }

  // A list of 400 x 400 points at (10, 10) of the shown window; it has
  // opened. The ExpandHeader events are counted.
  TestList* NewList() {
    list = Add<TestList>(10, 10, 400, 400);
    list->ExpandHeader = [this](const fw::Ref<PropertyListHeader>& h) { expanded.push_back(h); };
    Open();
    return list;
  }
  static fw::Color Pixel(const QImage& image, double x, double y) {
    return fw::Color::FromQColor(image.pixelColor(int(x), int(y)));
  }
  // The body as drawn at the current scale factor.
  QImage Grab() { return list->lbBody()->grab().toImage(); }
  // A point of cell (row, column), dx and dy points from its top-left corner.
  QPointF CellPoint(int64_t row, int column, double dx, double dy) {
    const auto r = list->CellBounds(row, column);
    return {r->Left + dx, r->Top + dy};
  }

  TestList* list = nullptr;
  std::vector<fw::Ref<PropertyListHeader>> expanded;

 private:
  QLocale previousLocale_;
};

}  // namespace propertylisttest
