// The image viewer, the pop-up menu and the search field: the viewer's
// centred picture, the menu's rows, tags and choice events, and the search
// field's text events and recent searches.

#include "UiTestHelpers.h"

#include "framework/core/Exceptions.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopImageViewer.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopSearchField.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>

using namespace fw;
using uitest::WindowTest;

namespace {

// Each test creates one control in a new window, drives it through its own properties or through
// the Qt widget found inside it, and checks that both sides agree. Where events matter, a handler
// records them so that their number, order and content can be compared after several steps. Steps
// within a test build on one another: rows, selection and recent searches carry over, so moving a
// step changes the results expected later.
const QColor kRed(255, 0, 0);

// Colours the whole picture, edges included, so a sampled pixel tells whether the picture or the
// window lies there.
Ref<Picture> Filled(int width, int height, Color color) {
  auto p = New<Picture>(width, height);
  p->Graphics().DrawingColor(color);
  p->Graphics().FillRectangle(0, 0, width, height);
  return p;
}

}  // namespace

// ---- Image viewer -------------------------------------------------------------------------

using ImageViewer = WindowTest;

TEST_F(ImageViewer, ShowsThePictureAtItsOwnSizeCentredAndNothingWithout) {
  DesktopWindow* w = NewWindow(200, 120);
  auto* viewer = w->AddNew<DesktopImageViewer>();
  viewer->Left(10);
  viewer->Top(10);
  viewer->Width(100);
  viewer->Height(80);
  EXPECT_EQ(viewer->Image(), nullptr);
  // Without a picture the bounds are empty, not those of the viewer.
  EXPECT_EQ(viewer->ImageBounds().Width, 0);

  viewer->Image(Filled(20, 10, Color::RGB(255, 0, 0)));
  const Rect bounds = viewer->ImageBounds();
  // The bounds are relative to the viewer: (100 - 20) / 2 = 40 across and (80 - 10) / 2 = 35 down.
  // Adding the viewer's own offset of 10 gives the window position sampled below.
  EXPECT_EQ(bounds.Left, 40);
  EXPECT_EQ(bounds.Top, 35);
  QImage image = w->grab().toImage();
  // The picture covers window (50,45)-(70,55): its corners are red, the
  // pixels just outside show the window.
  EXPECT_EQ(image.pixelColor(50, 45), kRed);
  EXPECT_EQ(image.pixelColor(69, 54), kRed);
  EXPECT_NE(image.pixelColor(49, 45), kRed);
  EXPECT_NE(image.pixelColor(70, 54), kRed);
  EXPECT_EQ(image.pixelColor(12, 12), w->palette().color(QPalette::Window)) << "no background of its own";

  // Null takes the picture away. The point (60,50), in the middle of where it was, must then no
  // longer be red.
  viewer->Image(nullptr);
  image = w->grab().toImage();
  EXPECT_NE(image.pixelColor(60, 50), kRed);
}

TEST_F(ImageViewer, APictureLargerThanTheViewerIsCutAtItsEdges) {
  DesktopWindow* w = NewWindow(200, 120);
  auto* viewer = w->AddNew<DesktopImageViewer>();
  viewer->Left(50);
  viewer->Top(20);
  viewer->Width(40);
  viewer->Height(40);
  // Centred, this picture would start at (40 - 100) / 2 = -30 in the viewer and spill over the
  // window on all sides. Cut to the viewer, it may cover only columns 50 to 89 and rows 20 to 59.
  viewer->Image(Filled(100, 100, Color::RGB(255, 0, 0)));
  const QImage image = w->grab().toImage();
  EXPECT_EQ(image.pixelColor(50, 20), kRed);
  EXPECT_EQ(image.pixelColor(89, 59), kRed);
  EXPECT_NE(image.pixelColor(49, 20), kRed);
  EXPECT_NE(image.pixelColor(90, 59), kRed);
  EXPECT_NE(image.pixelColor(60, 60), kRed);
}

// ---- Pop-up menu ----------------------------------------------------------------------------

using PopupMenu = WindowTest;

TEST_F(PopupMenu, RowsKeepTheirTextsAndTags) {
  auto* menu = NewWindow()->AddNew<DesktopPopupMenu>();
  // -1 means that no row has been added, and RemoveAllRows brings it back to that.
  EXPECT_EQ(menu->LastAddedRowIndex(), -1);
  menu->AddRow(QStringLiteral("Alpha"), Variant(7));
  menu->AddAllRows({QStringLiteral("Beta"), QStringLiteral("Gamma")});
  EXPECT_EQ(menu->RowCount(), 3);
  EXPECT_EQ(menu->LastAddedRowIndex(), 2);
  EXPECT_EQ(menu->RowTextAt(1), "Beta");
  EXPECT_EQ(menu->RowTagAt(0).IntegerValue(), 7);
  EXPECT_TRUE(menu->RowTagAt(1).IsNil());
  // With a second argument RowTagAt sets the tag, here on a row that was added without one.
  menu->RowTagAt(2, Variant(QStringLiteral("g")));
  EXPECT_EQ(menu->RowAt(2)->Tag().StringValue(), "g");
  // Valid rows are 0 to 2, so 3 is the first index past the end. Reading a missing row throws,
  // whereas selecting one through SelectedRowIndex is ignored.
  EXPECT_THROW(menu->RowTagAt(3), OutOfBoundsException);
  EXPECT_THROW(menu->RowTextAt(-1), OutOfBoundsException);

  auto* combo = menu->findChild<QComboBox*>();
  ASSERT_NE(combo, nullptr);
  // The inner combo box must hold the same rows in the same order, since it is what the user
  // chooses from.
  EXPECT_EQ(combo->count(), 3);
  EXPECT_EQ(combo->itemText(2), "Gamma");
}

TEST_F(PopupMenu, ChoosingInCodeOrByTheUserRaisesSelectionChangedWithTheRow) {
  auto* menu = NewWindow()->AddNew<DesktopPopupMenu>();
  // Both \r\n and \n end a row, and no \r is left in the text. Filling the menu selects nothing.
  menu->InitialValue(QStringLiteral("Regular\r\nSolid\nBrands"));
  EXPECT_EQ(menu->RowCount(), 3);
  EXPECT_EQ(menu->SelectedRowIndex(), -1);
  std::vector<QString> seen;
  menu->SelectionChanged = [&](const Ref<DesktopMenuItem>& item) {
    // The item is null when the selection is cleared, so it has to be tested before its text is
    // read.
    seen.push_back(item ? item->Text() : QStringLiteral("(none)"));
  };

  menu->SelectedRowIndex(1);
  EXPECT_EQ(menu->SelectedRowText(), "Solid");
  EXPECT_EQ(menu->SelectedRowValue(), "Solid");
  menu->SelectedRowIndex(1);  // already chosen: nothing
  auto* combo = menu->findChild<QComboBox*>();
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->currentIndex(), 1) << "the button shows the choice";
  // This goes the other way, from the Qt widget to the menu, and must raise the same event as a
  // choice in code.
  combo->setCurrentIndex(2);  // as the user's choice arrives
  EXPECT_EQ(menu->SelectedRowIndex(), 2);
  // -1 is the one index without a row that is acted on: it clears the selection and raises the
  // event with a null item. The -2 tried below leaves the selection alone.
  menu->SelectedRowIndex(-1);
  EXPECT_EQ(menu->SelectedRow(), nullptr);
  EXPECT_EQ(seen, (std::vector<QString>{"Solid", "Brands", "(none)"}));

  menu->SelectedRowIndex(1);
  for (int missing : {3, -2}) {
    menu->SelectedRowIndex(missing);  // a row that does not exist: nothing
    EXPECT_EQ(menu->SelectedRowIndex(), 1) << missing;
  }
  EXPECT_EQ(seen, (std::vector<QString>{"Solid", "Brands", "(none)", "Solid"}));
}

TEST_F(PopupMenu, RemovingOrReplacingEveryRowRaisesNothing) {
  auto* menu = NewWindow()->AddNew<DesktopPopupMenu>();
  menu->AddAllRows({QStringLiteral("a"), QStringLiteral("b")});
  menu->SelectedRowIndex(1);
  int events = 0;
  // Attached after row 1 was chosen, so that choice is not counted.
  menu->SelectionChanged = [&](const Ref<DesktopMenuItem>&) { ++events; };
  menu->RemoveAllRows();
  EXPECT_EQ(menu->RowCount(), 0);
  EXPECT_EQ(menu->SelectedRowIndex(), -1);
  EXPECT_EQ(menu->SelectedRowText(), "");
  EXPECT_EQ(menu->LastAddedRowIndex(), -1);
  menu->AddRow(QStringLiteral("x"));
  menu->SelectedRowIndex(0);
  // Row 0 is selected at this point. The new list has a row 0 too, but the selection does not pass
  // to it: it falls back to -1 without an event.
  menu->InitialValue(QStringLiteral("p\nq"));
  EXPECT_EQ(menu->SelectedRowIndex(), -1);
  EXPECT_EQ(menu->InitialValue(), "p\nq");
  // An empty value gives no rows at all, not one blank row.
  menu->InitialValue(QString());
  EXPECT_EQ(menu->RowCount(), 0);
  EXPECT_EQ(events, 1) << "only the choice of row 0 in code";
  auto* combo = menu->findChild<QComboBox*>();
  EXPECT_EQ(combo->count(), 0);
}

// ---- Search field ---------------------------------------------------------------------------

using SearchField = WindowTest;

TEST_F(SearchField, TextChangedFollowsTypingAndCode) {
  auto* field = NewWindow()->AddNew<DesktopSearchField>();
  std::vector<QString> seen;
  // The handler reads the text back from the field, so the field must already hold the new text
  // when the event is raised.
  field->TextChanged = [&] { seen.push_back(field->Text()); };
  field->Text(QStringLiteral("fill"));
  auto* edit = field->findChild<QLineEdit*>();
  ASSERT_NE(edit, nullptr);
  // The key goes to the inner editor, as typing does, and its letter lands after the text set in
  // code: "fill" becomes "fills".
  uitest::Key(edit, Qt::Key_S, QStringLiteral("s"));
  field->Text(QString());
  EXPECT_EQ(seen, (std::vector<QString>{"fill", "fills", ""}));
  field->Hint(QStringLiteral("Search"));
  EXPECT_EQ(edit->placeholderText(), "Search");
}

TEST_F(SearchField, ReturnRaisesPressedOnceAfterRecordingEmptyTextIncluded) {
  auto* field = NewWindow()->AddNew<DesktopSearchField>();
  auto* edit = field->findChild<QLineEdit*>();
  ASSERT_NE(edit, nullptr);
  field->AllowRecentItems(true);
  QStringList pressed;
  // Records the text and the newest recent search as one string, which shows whether the search
  // was already stored when Pressed was raised. value(0) gives an empty string for an empty list,
  // where indexing would fail.
  field->Pressed = [&] { pressed << field->Text() + QLatin1Char('/') + field->RecentItems().value(0); };
  field->Text(QStringLiteral("abc"));
  EXPECT_TRUE(pressed.isEmpty()) << "typing submits nothing";
  uitest::Key(edit, Qt::Key_Return, QStringLiteral("\r"));
  field->Text(QString());
  uitest::Key(edit, Qt::Key_Return, QStringLiteral("\r"));
  // The second Return submits an empty text: Pressed is still raised, but "abc" stays the newest
  // search because the empty text is not stored.
  EXPECT_EQ(pressed, (QStringList{"abc/abc", "/abc"}));
}

TEST_F(SearchField, ReturnRecordsRecentSearchesNewestFirstWithinTheLimit) {
  auto* field = NewWindow()->AddNew<DesktopSearchField>();
  auto* edit = field->findChild<QLineEdit*>();
  ASSERT_NE(edit, nullptr);
  auto search = [&](const QString& text) {
    field->Text(text);
    uitest::Key(edit, Qt::Key_Return, QStringLiteral("\r"));
  };
  search(QStringLiteral("off"));
  EXPECT_TRUE(field->RecentItems().isEmpty()) << "recent items are off by default";

  field->AllowRecentItems(true);
  field->MaximumRecentItems(3);
  // With a limit of 3 the list goes a; b a; unchanged for the empty text; a b; c a b; and last d c
  // a, where b drops out.
  for (const char* text : {"a", "b", "", "a", "c", "d"}) search(QString::fromLatin1(text));
  EXPECT_EQ(field->RecentItems(), (QStringList{"d", "c", "a"}))
      << "an empty text is not recorded, a repeat moves to the top, the oldest goes";
  // Lowering the limit trims the stored list at once, without waiting for the next search.
  field->MaximumRecentItems(1);
  EXPECT_EQ(field->RecentItems(), (QStringList{"d"}));
  // A limit of -1 selects the default one. The twelve texts are all different, so no repeat keeps
  // the list short.
  field->MaximumRecentItems(-1);
  for (int i = 0; i < 12; ++i) search(QString::number(i));
  EXPECT_EQ(field->RecentItems().size(), DesktopSearchField::kDefaultRecentItems);
  // A limit of 0 keeps nothing, so even a search made afterwards leaves the list empty.
  field->MaximumRecentItems(0);
  search(QStringLiteral("z"));
  EXPECT_TRUE(field->RecentItems().isEmpty());
}

TEST_F(SearchField, TheRecentMenuChoosesAndClearsSearches) {
  auto* field = NewWindow()->AddNew<DesktopSearchField>();
  field->AllowRecentItems(true);
  field->RecentItemsValue(QStringLiteral("Recent Searches"));
  field->ClearMenuItemValue(QStringLiteral("Clear"));
  Ref<DesktopMenuItem> empty = field->RecentItemsMenu();
  // With no searches the menu still has its heading, the separator and the clear entry, which is
  // therefore at index 2.
  ASSERT_EQ(empty->Count(), 3);
  EXPECT_FALSE(empty->MenuAt(2)->Enabled()) << "nothing to clear";

  auto* edit = field->findChild<QLineEdit*>();
  for (const char* text : {"arrow", "bell"}) {
    field->Text(QString::fromLatin1(text));
    uitest::Key(edit, Qt::Key_Return, QStringLiteral("\r"));
  }
  // Emptied so that choosing an entry below is a real change of text and raises TextChanged.
  field->Text(QString());
  Ref<DesktopMenuItem> menu = field->RecentItemsMenu();
  QStringList texts;
  for (int i = 0; i < menu->Count(); ++i) texts << menu->MenuAt(i)->Text();
  // The newest search comes first. This order fixes the indexes used below: 2 is "arrow" and 4 is
  // "Clear".
  EXPECT_EQ(texts, (QStringList{"Recent Searches", "bell", "arrow", "-", "Clear"}));
  // The heading is only a label and cannot be chosen.
  EXPECT_FALSE(menu->MenuAt(0)->Enabled());

  int changes = 0;
  field->TextChanged = [&] { ++changes; };
  // Select runs the entry as a user's choice would. It puts the search text in the field, which
  // raises TextChanged exactly once.
  EXPECT_TRUE(menu->MenuAt(2)->Select());
  EXPECT_EQ(field->Text(), "arrow");
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(menu->MenuAt(4)->Select());
  EXPECT_TRUE(field->RecentItems().isEmpty());
  EXPECT_EQ(field->Text(), "arrow") << "clearing the searches keeps the text";
}
