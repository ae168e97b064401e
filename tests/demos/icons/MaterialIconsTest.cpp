// The Material icons browser window: the collapsed, sorted names of a
// category, the five style rows an expansion adds (with their pictures, or
// the crossed circle where a picture is missing), collapsing, the preview of
// a style row, the search over rows of any depth, and the category menu.

#include "IconDemoTestSupport.h"

#include "demos/icons/wndMaterialIcons.h"
#include "foundation/icons/KestovaMaterialIcons.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopImageViewer.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopSearchField.h"

#include <QImage>

using namespace icondemotest;
using Category = KestovaMaterialIcons::IconCategories;
using StyleType = KestovaMaterialIcons::IconTypes;

namespace {

const QStringList kStyles{"Default", "Outlined", "Round", "Sharp", "TwoTone"};

// The pixel of the window image at a point of the list.
QColor ListPixel(const QImage& image, fw::DesktopListBox* list, fw::DesktopWindow* w, double x, double y) {
  const QPoint p = list->mapTo(w, QPoint(int(x), int(y)));
  const double scale = image.devicePixelRatio();
  return image.pixelColor(int(p.x() * scale), int(p.y() * scale));
}

}  // namespace

using MaterialBrowser = IconWindowTest;

TEST_F(MaterialBrowser, OpensOnActionWithEveryNameCollapsedAndSorted) {
  auto* w = Open<wndMaterialIcons>(QStringLiteral("MaterialIcons"));
  EXPECT_EQ(w->Title(), "MaterialIcons");
  EXPECT_EQ(w->Width(), 699);
  EXPECT_EQ(w->Height(), 440 + 74);
  EXPECT_EQ(w->labelIconType()->Text(), "Icon Category:");
  ASSERT_EQ(w->menuType()->RowCount(), 17);
  EXPECT_EQ(w->menuType()->SelectedRowText(), "Action");
  EXPECT_TRUE(w->listIcons()->AllowExpandableRows());

  fw::DesktopListBox* list = w->listIcons();
  EXPECT_EQ(Column0(*list), Sorted(KestovaMaterialIcons::Names(Category::Action)));
  for (int64_t r = 0; r < list->RowCount(); ++r) {
    ASSERT_TRUE(list->RowExpandableAt(r));
    ASSERT_FALSE(list->RowExpandedAt(r));
    ASSERT_TRUE(list->CellTagAt(r, 1).IsNil()) << "nothing is rendered before an expansion";
  }
  EXPECT_EQ(list->SelectedRowIndex(), -1);
  EXPECT_EQ(w->viewer()->Image(), nullptr);
}

TEST_F(MaterialBrowser, ACategoryChangeRebuildsTheListCollapsed) {
  auto* w = Open<wndMaterialIcons>(QStringLiteral("MaterialIcons"));
  for (Category category : {Category::Home, Category::Alert, Category::Toggle}) {
    w->menuType()->SelectedRowIndex(int(category));
    EXPECT_EQ(Column0(*w->listIcons()), Sorted(KestovaMaterialIcons::Names(category)));
  }
  EXPECT_EQ(w->menuType()->SelectedRowText(), "Toggle");
}

TEST_F(MaterialBrowser, ExpandingAddsFiveStyleRowsWithTheirPicturesAndCollapsingRemovesThem) {
  auto* w = Open<wndMaterialIcons>(QStringLiteral("MaterialIcons"));
  fw::DesktopListBox* list = w->listIcons();
  const int64_t names = list->RowCount();
  const QString name = list->CellTextAt(1, 0);
  list->RowExpandedAt(1, true);
  ASSERT_EQ(list->RowCount(), names + 5);
  for (int v = 0; v < 5; ++v) {
    const int64_t row = 2 + v;
    SCOPED_TRACE(kStyles[v].toStdString());
    EXPECT_EQ(list->CellTextAt(row, 0), kStyles[v]);
    EXPECT_EQ(list->RowDepthAt(row), 1);
    EXPECT_EQ(list->CellTagAt(row, 0).StringValue(), name);
    EXPECT_EQ(list->RowTagAt(row).IntegerValue(), v);
    const fw::Ref<fw::Picture> icon = list->CellTagAt(row, 1).As<fw::Picture>();
    if (KestovaMaterialIcons::HasRepresentation(Category::Action, StyleType(v), name)) {
      ASSERT_NE(icon, nullptr);
      EXPECT_EQ(icon->Width(), 16);
    } else {
      EXPECT_EQ(icon, nullptr);
    }
  }
  EXPECT_EQ(list->RowDepthAt(7), 0) << "the next name follows the children";
  list->RowExpandedAt(1, false);
  EXPECT_EQ(list->RowCount(), names);
}

TEST_F(MaterialBrowser, AStyleRowIsPreviewedAndANameRowChangesNothing) {
  auto* w = Open<wndMaterialIcons>(QStringLiteral("MaterialIcons"));
  fw::DesktopListBox* list = w->listIcons();
  list->RowExpandedAt(0, true);
  list->SelectedRowIndex(0);
  EXPECT_EQ(w->viewer()->Image(), nullptr) << "a name row shows nothing";
  list->SelectedRowIndex(2);  // "Outlined"
  const fw::Ref<fw::Picture> preview = w->viewer()->Image();
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->Width(), 204);
  EXPECT_EQ(preview->Height(), 200);
  list->SelectedRowIndex(7);  // the next name row
  EXPECT_EQ(w->viewer()->Image(), preview);
  // A style the icon lacks empties the viewer.
  list->RowTagAt(3, fw::Variant(99));
  list->SelectedRowIndex(3);
  EXPECT_EQ(w->viewer()->Image(), nullptr);
}

TEST_F(MaterialBrowser, SearchReachesStyleRowsOfExpandedNames) {
  auto* w = Open<wndMaterialIcons>(QStringLiteral("MaterialIcons"));
  fw::DesktopListBox* list = w->listIcons();
  // With nothing expanded the first name holding "alarm" is found and only
  // selected: a name row shows no preview.
  const int alarm = FirstHolding(Column0(*list), QStringLiteral("alarm"));
  ASSERT_GE(alarm, 0);
  w->SearchField1()->Text(QStringLiteral("ALARM"));
  EXPECT_EQ(list->SelectedRowIndex(), alarm);
  EXPECT_EQ(list->ScrollPosition(), ExpectedScroll(*list, alarm));
  EXPECT_EQ(w->viewer()->Image(), nullptr);

  list->RowExpandedAt(0, true);
  const int outline = FirstHolding(Column0(*list), QStringLiteral("outline"));
  ASSERT_GE(outline, 0);
  w->SearchField1()->Text(QStringLiteral("OUTLINE"));
  EXPECT_EQ(list->SelectedRowIndex(), outline);
  if (list->RowDepthAt(outline) == 1) {
    EXPECT_NE(w->viewer()->Image(), nullptr);
  }

  w->SearchField1()->Text(QStringLiteral("zz-not-an-icon"));
  EXPECT_EQ(list->SelectedRowIndex(), outline);
  w->SearchField1()->Text(QString());
  EXPECT_EQ(list->ScrollPosition(), 0);
  EXPECT_EQ(list->SelectedRowIndex(), outline);
}

TEST_F(MaterialBrowser, RowsWithoutAPictureShowTheCrossedCircle) {
  auto* w = Open<wndMaterialIcons>(QStringLiteral("MaterialIcons"));
  fw::DesktopListBox* list = w->listIcons();
  list->RowExpandedAt(0, true);
  // Take the picture of "Round" away, as for an icon that lacks the style.
  list->CellTagAt(3, 1, fw::Variant());
  const QImage image = w->grab().toImage();
  const int side = list->RowHeight();
  for (int64_t row : {int64_t(0), int64_t(3)}) {
    SCOPED_TRACE(row);
    const fw::Rect cell = list->CellBoundsAt(row, 1);
    // The disc is white at its centre away from the slash, red on its ring
    // at the top, and the cell shows through outside the circle's corner.
    EXPECT_TRUE(Near(ListPixel(image, list, w, cell.Left + side * 0.3, cell.Top + side * 0.3),
                     QColor(255, 255, 255)));
    EXPECT_TRUE(Near(ListPixel(image, list, w, cell.Left + side / 2.0, cell.Top + 1.5), QColor(255, 0, 0), 90));
    EXPECT_FALSE(Near(ListPixel(image, list, w, cell.Left + 0.5, cell.Top + 0.5), QColor(255, 0, 0), 90));
  }
  // A style row with its picture shows the icon, not the mark.
  const fw::Rect drawn = list->CellBoundsAt(2, 1);
  EXPECT_FALSE(Near(ListPixel(image, list, w, drawn.Left + side / 2.0, drawn.Top + 1.5), QColor(255, 0, 0), 90));
}
