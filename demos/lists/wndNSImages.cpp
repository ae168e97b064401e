#include "demos/lists/wndNSImages.h"

#include "controls/listbox/KestovaListbox.h"
#include "controls/nsimages/KestovaNSImages.h"
#include "demos/lists/ListDemoDesign.h"
#include "demos/shared/DemoWindowDesign.h"
#include "framework/core/Dictionary.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/Place.h"

using fw::Color;
using fw::Locks;
using ListDemoDesign::kWhite;

wndNSImages::wndNSImages(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(fw::New<fw::ColorGroup>(kWhite));  // kept, not painted
  ApplyWindowDesign(
      *this, {.width = kDesignWidth, .height = kDesignHeight, .location = fw::DesktopWindow::Locations::Default});
  HasBackgroundColor(false);

  lstImages_ = fw::Place(new KestovaListbox, QStringLiteral("lstImages"), 20, 20, 560, 360, Locks::Left | Locks::Top);
  KestovaListbox& list = *lstImages_;
  list.BackgroundColor(fw::New<fw::ColorGroup>(kWhite));  // not drawn: no background colour of its own
  list.ColumnCount(2);
  list.ColumnWidths(QStringLiteral("32,*"));
  list.InitialValue(QStringLiteral(" \tName"));  // captions only, no rows
  list.TextFontHeader(QStringLiteral("Calibri"));
  list.TextSizeHeader(12);
  list.DefaultRowHeight(34);
  list.TabIndex(2);
  list.EmbedWithin(this, 20, 20, 560, 360);

  list.CellBackgroundPaint = [this, &list](fw::Graphics& g, int64_t row, int column) {
    return lstImagesCellBackgroundPaint(list, g, row, column);
  };
}

wndNSImages::~wndNSImages() = default;

void wndNSImages::onDemoOpening() {
  Fill(*lstImages_, KestovaNSImages::toDictionary());
  windowProductDemo::onDemoOpening();
}

void wndNSImages::Fill(KestovaListbox& list, const fw::Ref<fw::Dictionary>& catalogue) {
  const int count = catalogue ? catalogue->KeyCount() : 0;
  for (int i = 0; i < count; ++i) {
    const fw::Variant key = catalogue->Key(i);
    list.AddRow(QString());
    // The list is not sorted while rows come in: the last row is the new one.
    list.Cell(list.LastIndex(), 1, key.StringValue());
    list.CellTag(list.LastIndex(), 0, catalogue->Value(key));
  }
  list.SortedColumn(1);
  list.Sort();
}

// ---- Painting ------------------------------------------------------------------------

bool wndNSImages::lstImagesCellBackgroundPaint(KestovaListbox& sender, fw::Graphics& g, int64_t row, int64_t column) {
  if (row < 0 || row >= sender.ListCount() || column != 0) return false;
  g.DrawingColor(kWhite);
  g.FillRectangle(0, 0, g.Width(), g.Height());
  const fw::Ref<fw::Picture> picture = sender.CellTag(row, int(column)).As<fw::Picture>();
  // White is left as the drawing colour, so the list's own fill stays white.
  if (!picture) return false;
  // A square as wide as the cell, from its top-left corner, whatever the
  // picture's proportions.
  g.DrawPicture(picture, 0, 0, g.Width(), g.Width(), 0, 0, picture->Width(), picture->Height());
  return true;
}
