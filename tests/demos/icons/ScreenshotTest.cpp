// The Bootstrap Icons browser rendered offscreen: the icons drawn into the
// list's second column in the text colour, and the preview centred in the
// viewer at half its size in the text colour.

#include "IconDemoTestSupport.h"

#include "demos/icons/wndBootstrapIcons.h"
#include "framework/ui/DesktopImageViewer.h"

#include <QImage>

using namespace icondemotest;

namespace {

QColor PixelOf(const QImage& image, QWidget* control, QWidget* window, double x, double y) {
  const QPoint p = control->mapTo(window, QPoint(int(x), int(y)));
  const double scale = image.devicePixelRatio();
  return image.pixelColor(int(p.x() * scale), int(p.y() * scale));
}

}  // namespace

using BrowserScreenshot = IconWindowTest;

TEST_F(BrowserScreenshot, ListIconsAndPreviewAreDrawnInTheTextColour) {
  auto* w = Open<wndBootstrapIcons>(QStringLiteral("BootstrapIcons"));
  fw::DesktopListBox* list = w->listIcons();
  // "square-fill" is a filled square: its middle is icon wherever it is drawn.
  const int row = int(Column0(*list).indexOf(QStringLiteral("square-fill")));
  ASSERT_GE(row, 0);
  list->ScrollPosition(row);
  list->SelectedRowIndex(row);
  list->SelectedRowIndex(-1);  // the preview stays; the row paints unselected
  const QImage image = w->grab().toImage();
  const QColor text = TextColor();
  const QColor window = w->palette().color(QPalette::Window);
  ASSERT_FALSE(Near(text, window)) << "the text colour must stand out from the window";

  // The icon fills the square of the row's height at the cell's left edge;
  // the rest of the 50-point cell is empty.
  const int64_t top = list->ScrollPosition();
  const fw::Rect cell = list->CellBoundsAt(row, 1);
  const double side = std::min(cell.Width, cell.Height);
  EXPECT_LE(top, row);
  EXPECT_TRUE(Near(PixelOf(image, list, w, cell.Left + side / 2, cell.Top + side / 2), text));
  EXPECT_FALSE(Near(PixelOf(image, list, w, cell.Left + side + 8, cell.Top + side / 2), text));
  // The name column shows the name as text, not an icon: its far right is empty.
  const fw::Rect name = list->CellBoundsAt(row, 0);
  EXPECT_FALSE(Near(PixelOf(image, list, w, name.Right() - 3, name.Top + name.Height / 2), text));

  // The preview: 204 x 200 centred in the 408 x 400 viewer; the square's
  // middle is in the text colour and the viewer's corner shows the window.
  fw::DesktopImageViewer* viewer = w->viewer();
  EXPECT_TRUE(Near(PixelOf(image, viewer, w, 204, 200), text));
  EXPECT_TRUE(Near(PixelOf(image, viewer, w, 5, 5), window));
  EXPECT_TRUE(Near(PixelOf(image, viewer, w, 204, 95), window)) << "above the preview";
}
