// The editor window's event log as designed: every setting its design gives
// the log, read back from the window opened by its card, and a log longer
// than its view showing no vertical bar.

#include "tests/demos/editor/EditorWindowSupport.h"
#include "tests/support/SettingRows.h"

#include <QApplication>

namespace {

using editorwindowtest::EditorWindow;
using LogRow = settingrows::Row<KestovaListbox>;

#define LOG(name, expr, expected) SETTING_ROW(KestovaListbox, &w, name, expr, expected)

// The drop indicator is left out: the log starts no drag.
const std::vector<LogRow> kLogRows = settingrows::Joined<KestovaListbox>({
    LOG("ColumnCount", ColumnCount(), "2"),
    LOG("HasHeading", HasHeading(), "true"),
    LOG("HeaderHeight", HeaderHeight(), "28"),
    LOG("TextFontHeader", TextFontHeader(), "\"Calibri\""),
    LOG("TextSizeHeader", TextSizeHeader(), "12"),
    LOG("TextUnitHeader", TextUnitHeader(), "0"),
    LOG("BoldHeader", BoldHeader(), "false"),
    LOG("ItalicHeader", ItalicHeader(), "false"),
    LOG("UnderlineHeader", UnderlineHeader(), "false"),
    LOG("TextFont", TextFont(), "\"System\""),  // no name: the system font
    LOG("TextSize", TextSize(), "0"),
    LOG("TextUnit", TextUnit(), "0"),
    LOG("Bold", Bold(), "false"),
    LOG("Italic", Italic(), "false"),
    LOG("Underline", Underline(), "false"),
    LOG("DefaultRowHeight", DefaultRowHeight(), "18"),
    LOG("AlternateRowColors", AlternateRowColors(), "true"),
    LOG("ColumnsResizable", ColumnsResizable(), "false"),
    LOG("Border", Border(), "true"),
    LOG("GridLines", GridLines(), "0"),
    LOG("SelectionType", SelectionType(), "0"),
    LOG("RequiresSelection", RequiresSelection(), "false"),
    LOG("HeadingIndex", HeadingIndex(), "-1"),
    LOG("SortedColumn", SortedColumn(), "-1"),
    LOG("Hierarchical", Hierarchical(), "false"),
    LOG("EnableDrag", EnableDrag(), "false"),
    LOG("EnableDragReorder", EnableDragReorder(), "false"),
    LOG("AutoHideScrollBars", AutoHideScrollBars(), "true"),
    LOG("ScrollbarHorizontal", ScrollbarHorizontal(), "false"),
    LOG("ScrollbarVertical", ScrollbarVertical(), "false"),
    LOG("IsHorizontalScrollVisible", IsHorizontalScrollVisible(), "false"),
    LOG("IsVerticalScrollVisible", IsVerticalScrollVisible(), "false"),
    LOG("ScrollPosition", ScrollPosition(), "0"),
    LOG("ScrollPositionX", ScrollPositionX(), "0"),
    LOG("HeaderChange", HeaderChange, "false"),
    LOG("AllowFocus", AllowFocus(), "false"),
    LOG("AllowFocusRing", AllowFocusRing(), "false"),
    LOG("AllowTabs", AllowTabs(), "true"),
    LOG("TabIndex", TabIndex(), "4"),
    LOG("Visible", Visible(), "true"),
}, settingrows::PlainControlRows<KestovaListbox>([](KestovaListbox& log) { return &log; }));

#undef LOG

// The window opens a web editor, so its rows are read from one window.
TEST_F(EditorWindow, TheLogIsAsDesigned) {
  KestovaListbox& log = *w->events();
  for (const LogRow& row : kLogRows)
    EXPECT_EQ(row.read(log).toStdString(), row.expected.toStdString()) << row.name;
}

// Rows past the log's height scroll with the wheel; no bar narrows the two
// columns.
TEST_F(EditorWindow, ALongLogShowsNoVerticalBar) {
  KestovaListbox& log = *w->events();
  QApplication::processEvents();
  for (int i = 0; i < 12; ++i) w->logMessage(QStringLiteral("Changed"), QString::number(i));
  QApplication::processEvents();
  ASSERT_EQ(log.ListCount(), 12);
  EXPECT_FALSE(log.IsVerticalScrollVisible());
}

}  // namespace
