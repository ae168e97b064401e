// The Bootstrap Icons and Lineicons browser windows: the designed window
// after the header, the sorted names with their icons, the preview of a
// selection, the search (a match selects, scrolls and previews; no match
// and an empty text select nothing) and the Lineicons category menu.

#include "IconDemoTestSupport.h"

#include "demos/icons/IconDemos.h"
#include "demos/icons/wndBootstrapIcons.h"
#include "demos/icons/wndLineicons.h"
#include "foundation/icons/KestovaBootstrapIcons.h"
#include "foundation/icons/KestovaLineicons.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopImageViewer.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopSearchField.h"

#include <memory>

using namespace icondemotest;

namespace {

// Each test opens a window through the fixture, drives it by setting a row index or a text in
// code, and reads list, viewer and menu back at once, so the windows have to react within the
// setter call. Expected names come from the icon stores and expected matches from the list's own
// rows, so a changed icon set needs no new literals here. The fixture deletes the windows it
// opened; the last test owns its windows itself. The constant is the height added above the
// designed layout: a designed top of 54 is expected at 128, and a height of 440 at 514.
constexpr int kHeader = 74;

// Every row's second cell holds a square picture of the side given.
void ExpectIconsRendered(const fw::DesktopListBox& list, int side) {
  // An ASSERT here leaves only this helper, so the calling test carries on after the first bad
  // row. A list without rows passes, which is why callers compare the names first.
  for (int64_t r = 0; r < list.RowCount(); ++r) {
    const fw::Ref<fw::Picture> icon = list.CellTagAt(r, 1).As<fw::Picture>();
    ASSERT_NE(icon, nullptr) << "row " << r;
    ASSERT_EQ(icon->Width(), side) << "row " << r;
    ASSERT_EQ(icon->Height(), side) << "row " << r;
    // The picture travels in the cell's tag, so the text of the same cell has to stay empty.
    ASSERT_EQ(list.CellTextAt(r, 1), "") << "row " << r;
  }
}

}  // namespace

using ListBrowsers = IconWindowTest;

// ---- Bootstrap Icons ----------------------------------------------------------------------

TEST_F(ListBrowsers, BootstrapOpensWithEverySortedNameAndItsIcon) {
  auto* w = Open<wndBootstrapIcons>(QStringLiteral("BootstrapIcons"));
  EXPECT_EQ(w->Title(), "BootstrapIcons");
  EXPECT_EQ(w->Width(), 699);
  EXPECT_EQ(w->Height(), 440 + kHeader);
  EXPECT_EQ(w->listIcons()->Top(), 54 + kHeader);
  EXPECT_EQ(w->listIcons()->Height(), 366);
  EXPECT_EQ(w->SearchField1()->Top(), 20 + kHeader);
  EXPECT_EQ(w->viewer()->Top(), 20 + kHeader);
  EXPECT_TRUE(w->listIcons()->HasHeader());
  EXPECT_EQ(w->listIcons()->HeaderAt(0), "Name");

  const QStringList names = Sorted(KestovaBootstrapIcons::Names());
  ASSERT_FALSE(names.isEmpty());
  // Order counts as well as content: the window has to sort as QStringList::sort does by default,
  // which is case-sensitive.
  EXPECT_EQ(Column0(*w->listIcons()), names);
  // The designed DefaultRowHeight is automatic (-1), so icons are 16 pixels.
  ExpectIconsRendered(*w->listIcons(), 16);
  EXPECT_EQ(w->listIcons()->SelectedRowIndex(), -1);
  EXPECT_EQ(w->viewer()->Image(), nullptr);
}

TEST_F(ListBrowsers, BootstrapPreviewsTheSelectionAtHalfTheViewerAndKeepsItOnDeselect) {
  auto* w = Open<wndBootstrapIcons>(QStringLiteral("BootstrapIcons"));
  w->listIcons()->SelectedRowIndex(3);
  const fw::Ref<fw::Picture> preview = w->viewer()->Image();
  ASSERT_NE(preview, nullptr);
  // Half of the 408 x 400 viewer, in each direction.
  EXPECT_EQ(preview->Width(), 204);
  EXPECT_EQ(preview->Height(), 200);
  // Deselecting must not be taken as a request to clear the viewer.
  w->listIcons()->SelectedRowIndex(-1);
  EXPECT_EQ(w->viewer()->Image(), preview);
}

TEST_F(ListBrowsers, BootstrapSearchSelectsScrollsToAndPreviewsTheFirstMatch) {
  auto* w = Open<wndBootstrapIcons>(QStringLiteral("BootstrapIcons"));
  fw::DesktopListBox* list = w->listIcons();
  const QStringList names = Column0(*list);
  // Taken from the rows as listed, so the expected index follows the sorted order and not the
  // store's.
  const int fill = FirstHolding(names, QStringLiteral("fill"));
  ASSERT_GE(fill, 0);

  // Capitals on purpose: the index was looked up with the lower-case text, and both must lead to
  // the same row.
  w->SearchField1()->Text(QStringLiteral("FILL"));
  EXPECT_EQ(list->SelectedRowIndex(), fill);
  // The match reaches the top only if enough rows follow it. With 100 rows and 15 visible, row 95
  // would give a scroll position of 85.
  EXPECT_EQ(list->ScrollPosition(), ExpectedScroll(*list, fill));
  const fw::Ref<fw::Picture> preview = w->viewer()->Image();
  ASSERT_NE(preview, nullptr);

  // No name holds the text: nothing changes.
  list->ScrollPosition(fill + 10);
  // Read back rather than assumed, since the list may limit the position near its end. Moving away
  // from the match first makes a failed search that scrolls back to the selection show up.
  const int64_t scrolled = list->ScrollPosition();
  w->SearchField1()->Text(QStringLiteral("no-such-icon-anywhere"));
  EXPECT_EQ(list->SelectedRowIndex(), fill);
  EXPECT_EQ(list->ScrollPosition(), scrolled);
  EXPECT_EQ(w->viewer()->Image(), preview);

  // An empty text only scrolls back to the top.
  w->SearchField1()->Text(QString());
  EXPECT_EQ(list->ScrollPosition(), 0);
  // Clearing the search is not a deselection: the earlier match stays selected and previewed.
  EXPECT_EQ(list->SelectedRowIndex(), fill);
  EXPECT_EQ(w->viewer()->Image(), preview);
}

// ---- Lineicons ------------------------------------------------------------------------------

TEST_F(ListBrowsers, LineiconsOpensOnTheFirstCategorySorted) {
  auto* w = Open<wndLineicons>(QStringLiteral("Lineicons"));
  EXPECT_EQ(w->Title(), "Lineicons");
  EXPECT_EQ(w->Width(), 699);
  EXPECT_EQ(w->Height(), 440 + kHeader);
  EXPECT_EQ(w->listIcons()->Top(), 86 + kHeader);
  EXPECT_EQ(w->labelIconType()->Text(), "Icon Type:");
  ASSERT_EQ(w->menuType()->RowCount(), 22);
  EXPECT_EQ(w->menuType()->RowTextAt(0), "Brand");
  EXPECT_EQ(w->menuType()->RowTextAt(21), "Web and Technology");
  // Row 0 is chosen without any action by the test, so the list below must already hold the Brand
  // names.
  EXPECT_EQ(w->menuType()->SelectedRowIndex(), 0);

  EXPECT_EQ(Column0(*w->listIcons()), Sorted(KestovaLineicons::Names(KestovaLineicons::IconTypes::Brand)));
  ExpectIconsRendered(*w->listIcons(), 16);
  EXPECT_EQ(w->listIcons()->SelectedRowIndex(), -1);
  EXPECT_EQ(w->viewer()->Image(), nullptr);
}

TEST_F(ListBrowsers, LineiconsCategoryChangeRefillsAndKeepsThePreview) {
  auto* w = Open<wndLineicons>(QStringLiteral("Lineicons"));
  // A preview has to exist before the category changes, or keeping it could not be told from never
  // having had one.
  w->listIcons()->SelectedRowIndex(0);
  const fw::Ref<fw::Picture> preview = w->viewer()->Image();
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->Width(), 204);

  // The enum value serves directly as the menu's row index, so the menu must list the categories
  // in enum order. The caption check after the choice catches a shift between the two.
  const int weather = int(KestovaLineicons::IconTypes::Weather);
  w->menuType()->SelectedRowIndex(weather);
  EXPECT_EQ(w->menuType()->SelectedRowText(), "Weather");
  EXPECT_EQ(Column0(*w->listIcons()),
            Sorted(KestovaLineicons::Names(KestovaLineicons::IconTypes::Weather)));
  ExpectIconsRendered(*w->listIcons(), 16);
  // The selected row 0 belonged to the old category; after the refill no row may be selected,
  // while the viewer is left alone.
  EXPECT_EQ(w->listIcons()->SelectedRowIndex(), -1);
  EXPECT_EQ(w->viewer()->Image(), preview);
}

TEST_F(ListBrowsers, LineiconsSearchFindsTextAnywhereInANameIgnoringCase) {
  auto* w = Open<wndLineicons>(QStringLiteral("Lineicons"));
  fw::DesktopListBox* list = w->listIcons();
  const QStringList names = Column0(*list);
  // A piece from the middle of a name further down, in capitals.
  const QString target = names[names.size() / 2];
  // Drops the first and last letter of names of five letters or more: "wechat" gives mid(1, 4),
  // "echa", searched as "ECHA". A four-letter name loses only its first letter, because at least
  // three are asked for.
  const QString piece = target.mid(1, std::max<qsizetype>(3, target.size() - 2)).toUpper();
  // An earlier name may hold the same piece, so the expected row can lie before the one the piece
  // was cut from.
  const int expected = FirstHolding(names, piece);
  ASSERT_GE(expected, 0);

  w->SearchField1()->Text(piece);
  EXPECT_EQ(list->SelectedRowIndex(), expected);
  EXPECT_EQ(list->ScrollPosition(), ExpectedScroll(*list, expected));
  EXPECT_NE(w->viewer()->Image(), nullptr);

  w->SearchField1()->Text(QStringLiteral("#none#"));
  EXPECT_EQ(list->SelectedRowIndex(), expected);
}

// ---- The window classes offered to the product dispatch ---------------------------------------

TEST_F(ListBrowsers, EveryWindowClassMakesItsWindowFromTheRow) {
  const auto classes = IconDemos::WindowClasses();
  const QStringList products{"BootstrapIcons",       "FontAwesome",       "Lineicons",       "MaterialIcons",
                             "BootstrapIconsButton", "FontAwesomeButton", "LineiconsButton", "MaterialIconsButton"};
  // Must stop the test on a mismatch, because the loop uses the same index for both lists. The
  // order of the classes is checked too, not just their presence.
  ASSERT_EQ(classes.size(), size_t(products.size()));
  for (size_t i = 0; i < classes.size(); ++i) {
    EXPECT_EQ(classes[i].first, QStringLiteral("wnd") + products[int(i)]);
    // The factory's window is never shown or handed to the fixture, so the unique_ptr deletes it
    // at the end of each round.
    std::unique_ptr<windowProductDemo> w(classes[i].second(ProductRow(products[int(i)])));
    ASSERT_NE(w, nullptr);
    // The title comes from the name in the product row, not from the class name with its "wnd"
    // prefix.
    EXPECT_EQ(w->Title(), products[int(i)]);
  }
}
