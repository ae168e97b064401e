// The list boxes' Left and Right against their clicks, with a folder row
// kept while the hierarchy switch (AllowExpandableRows, the styled list
// box's Hierarchical) is off and on: the keys expand and collapse, raise
// the events and bring the children exactly where the triangle is drawn
// and a click on it expands; with the switch off none of them does.

#include "tests/controls/keyuse/KeyUseTable.h"

#include "controls/listbox/KestovaListbox.h"
#include "framework/listbox/DesktopListBox.h"

#include <QColor>
#include <QRect>

namespace keyuse {
namespace {

// A folder row "Folder" over a plain row, on a framework list box or on
// the styled list box's body; the owner adds a child row as a folder opens.
// The folder's text starts with blanks, so that nothing but a triangle is
// drawn at the row's left end.
const QString kFolder = QStringLiteral("        Folder");

struct Lists {
  fw::DesktopListBox* body = nullptr;
  KestovaListbox* styled = nullptr;

  void Place(KeyUse& t, bool useStyled, bool hierarchy) {
    if (useStyled) {
      styled = t.Place<KestovaListbox>(10, 10, 300, 200);
      styled->Hierarchical(hierarchy);
      styled->AddFolder(kFolder);
      styled->AddRow(QStringLiteral("Plain"));
      styled->ExpandRow = [this, &t](int64_t row) {
        t.heard += "expanded " + std::to_string(row) + "; ";
        styled->AddRow(QStringLiteral("Child"));
      };
      styled->CollapseRow = [&t](int64_t row) { t.heard += "collapsed " + std::to_string(row) + "; "; };
      body = styled->lbBody();
    } else {
      body = t.Place<fw::DesktopListBox>(10, 10, 300, 200);
      body->AllowExpandableRows(hierarchy);
      body->AddExpandableRow(kFolder);
      body->AddRow(QStringLiteral("Plain"));
      body->RowExpanded = [this, &t](int64_t row) {
        t.heard += "expanded " + std::to_string(row) + "; ";
        body->AddRow(QStringLiteral("Child"));
      };
      body->RowCollapsed = [&t](int64_t row) { t.heard += "collapsed " + std::to_string(row) + "; "; };
    }
  }
  std::string Rows() const {
    std::string out;
    for (int64_t i = 0; i < body->RowCount(); ++i) out += body->CellTextAt(i, 0).trimmed().toStdString() + " ";
    return out;
  }
};

// Whether anything is drawn where row 0's triangle goes, left of its text.
bool TriangleDrawn(fw::DesktopListBox* body) {
  const fw::Rect cell = body->CellBoundsAt(0, 0);
  const QImage shot = body->grab().toImage();
  const double s = shot.devicePixelRatio();
  const QColor background = shot.pixelColor(int((cell.Left + 1) * s), int((cell.Top + 1) * s));
  for (int y = int(cell.Top * s); y < int((cell.Top + cell.Height) * s); ++y)
    for (int x = int((cell.Left + 2) * s); x < int((cell.Left + 14) * s); ++x)
      if (shot.pixelColor(x, y) != background) return true;
  return false;
}

void ArrowsAsClicks(KeyUse& t, bool styled, bool hierarchy) {
  Lists l;
  l.Place(t, styled, hierarchy);
  t.Show();
  EXPECT_EQ(TriangleDrawn(l.body), hierarchy);

  // The keys, from the folder selected by a click on its text.
  const fw::Rect cell = l.body->CellBoundsAt(0, 0);
  const QPointF text(cell.Left + cell.Width / 2, cell.Top + cell.Height / 2);
  realinput::Click(l.body, text);
  Settle();
  ASSERT_EQ(l.body->SelectedRowIndex(), 0);
  ASSERT_TRUE(Focused(l.body));
  Tap(t.Window(), Qt::Key_Right);
  Settle();
  EXPECT_EQ(t.heard, hierarchy ? "expanded 0; " : "");
  EXPECT_EQ(l.Rows(), hierarchy ? "Folder Child Plain " : "Folder Plain ");
  Tap(t.Window(), Qt::Key_Left);
  Settle();
  EXPECT_EQ(t.heard, hierarchy ? "expanded 0; collapsed 0; " : "");
  EXPECT_EQ(l.Rows(), "Folder Plain ");

  // The click where the triangle is drawn (or would be).
  t.heard.clear();
  const QPointF triangle(cell.Left + 8, cell.Top + cell.Height / 2);
  realinput::Click(l.body, triangle);
  Settle();
  EXPECT_EQ(t.heard, hierarchy ? "expanded 0; " : "");
  EXPECT_EQ(l.Rows(), hierarchy ? "Folder Child Plain " : "Folder Plain ");
}

}  // namespace

std::vector<Row> ListArrowRows() {
  std::vector<Row> rows;
  for (bool styled : {false, true})
    for (bool hierarchy : {false, true})
      rows.push_back({std::string("ListArrows_") + (styled ? "StyledListBox" : "FrameworkListBox") +
                          (hierarchy ? "WithHierarchy" : "WithoutHierarchy"),
                      [styled, hierarchy](KeyUse& t) { ArrowsAsClicks(t, styled, hierarchy); }});
  return rows;
}

}  // namespace keyuse
