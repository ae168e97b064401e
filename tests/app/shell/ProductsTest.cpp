// The shipped product database: one row per product of the suite, icons of
// the pinned Font Awesome set that the icon store renders, releases that give
// the main window's "New" and "Updated" filters cards, and web documentation
// addresses.

#include "AppTestSupport.h"

#include "app/shell/DemoWindowHeader.h"
#include "foundation/icons/KestovaFontAwesome.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Picture.h"
#include "framework/io/SQLiteDatabase.h"

#include <QDir>
#include <QImage>
#include <QSet>
#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// The products the main window dispatches to their demonstration windows.
const QStringList kProductNames = {
    "TabBar", "Settings", "TOTPField", "TOTPProvider", "Updater", "UUID", "HTMLtoPDF", "PDF", "PDFViewer",
    "Accordion", "Animator", "ActionBar", "Avatar", "AvatarGroup", "Badge", "Card", "BootstrapIcons",
    "BootstrapIconsButton", "FontAwesome", "FontAwesomeButton", "Lineicons", "LineiconsButton",
    "MaterialIcons", "MaterialIconsButton", "Button", "Calendar", "Chart", "ColorPicker", "Colors", "Editor",
    "FadeLabel", "FadePanel", "GradientSelector", "FieldLabel", "OptionBox", "Pagination", "Rating", "Grid",
    "TaskList", "TreeView", "Layout", "PagePanel", "PanelSelector", "Responsive", "Listbox", "NSImages",
    "CommandBar", "DrillMenu", "Link", "MenuWindow", "Ribbon", "Dropzone", "HTMLLabel", "Modal", "Note",
    "PropertyList", "DateTimePicker", "FontPicker", "ImageWell", "PopupMenu", "Progress", "RadialProgress",
    "DiffViewer", "Kanban", "MapViewer", "OrgChart", "ProDiffViewer", "SegButton", "SelectGroup", "Switch",
    "Ruler", "ScrollableArea", "Separator", "Splitter", "SplitView", "Wall", "Tooltip", "Tour",
    "WindowNotifier", "Slideshow", "SVG", "ThumbList", "SearchCanvas", "SearchField", "Signature", "Slider",
    "Spinner", "TagField", "SimpleEditor", "StatusBar", "StepBar", "SyntaxEditor", "TextField", "VuvOzodorav",
    "Timeline"};

// The database as the build made it, in a copy of the test's own.
class ProductDatabase : public ::testing::Test {
 protected:
  // Opens the copy through the resources folder, the way a program would find it, and reads the
  // product rows once for the tests to walk. A fatal failure here keeps the test body from
  // running.
  void SetUp() override {
    ASSERT_TRUE(copy_.CopyBuilt(QStringLiteral("products.sqlite")));
    db_ = fw::New<fw::SQLiteDatabase>(fw::SpecialFolder::Resources()->Child(QStringLiteral("products.sqlite")));
    db_->Connect();
    rows_ = db_->SelectSQL(QStringLiteral("SELECT * FROM desktop_products ORDER BY name ASC;"));
  }
  // Reads a column of the row as text. Column names are plain Latin-1 literals.
  QString text(const fw::Ref<fw::DatabaseRow>& row, const char* column) {
    return row->Column(QString::fromLatin1(column))->StringValue();
  }
  double number(const fw::Ref<fw::DatabaseRow>& row, const char* column) {
    return row->Column(QString::fromLatin1(column))->DoubleValue();
  }

  // Declared first, so destroyed last: the rows and the connection are released before the folder
  // that holds their file goes away. It is also in place before SetUp runs. Writes of a test land
  // in this copy and not in the built database.
  apptest::ResourcesScope copy_;
  fw::Ref<fw::SQLiteDatabase> db_;
  fw::Ref<fw::RowSet> rows_;
};

}  // namespace

TEST_F(ProductDatabase, HoldsOneRowForEveryProductOfTheSuite) {
  // Checks the list above first, so that a slip in it is not taken for a fault of the database.
  ASSERT_EQ(kProductNames.size(), 95);
  QSet<QString> expected(kProductNames.begin(), kProductNames.end());
  QSet<QString> seen;
  for (const auto& row : *rows_) seen.insert(text(row, "name"));
  // The count and the set are both needed. With 96 rows, one name twice, the set would still match
  // and only the count would fail; with 95 rows, one name twice and one absent, only the set
  // would.
  EXPECT_EQ(rows_->RowCount(), 95);
  EXPECT_EQ(seen, expected);
}

TEST_F(ProductDatabase, EveryIconIsASolidIconOfThePinnedSet) {
  const QDir solid(apptest::FontAwesomeSolidFolder());
  // Fatal, because without the folder each icon would be reported as missing and hide the real
  // cause.
  ASSERT_TRUE(solid.exists()) << solid.path().toStdString();
  for (const auto& row : *rows_) {
    const QString icon = text(row, "icon");
    SCOPED_TRACE(icon.toStdString());
    const DemoWindowHeader::IconText parsed = DemoWindowHeader::ParseIconText(icon);
    EXPECT_EQ(parsed.type, KestovaFontAwesome::IconTypes::Solid);
    // Fatal, because the next line cuts three characters whatever they are. A name such as
    // "fa-gear" is looked up as "gear.svg".
    ASSERT_TRUE(parsed.name.startsWith(QLatin1String("fa-")));
    EXPECT_TRUE(solid.exists(parsed.name.mid(3) + QStringLiteral(".svg")));
  }
}

TEST_F(ProductDatabase, EveryIconRendersThroughTheFontAwesomeStore) {
  auto blue = fw::New<fw::ColorGroup>(fw::Color::RGB(0x00, 0x7C, 0xFB));
  for (const auto& row : *rows_) {
    const DemoWindowHeader::IconText icon = DemoWindowHeader::ParseIconText(text(row, "icon"));
    SCOPED_TRACE(icon.name.toStdString());
    fw::Ref<fw::Picture> picture;
    // Rendering may raise for an icon it cannot draw. The trace above then names the icon, and the
    // test stops before using an empty picture.
    ASSERT_NO_THROW(picture = KestovaFontAwesome::Render(icon.type, icon.name, blue, 32, 32));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 32);
    const QImage image = picture->ToQImage();
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (qAlpha(image.pixel(x, y)) > 128) ++inked;
    // More than 32 of the 1024 pixels of a 32 by 32 picture, about 3 percent: low enough for thin
    // icons, high enough to catch a blank one.
    EXPECT_GT(inked, 32) << "the icon draws next to nothing";
  }
}

TEST_F(ProductDatabase, ReleasesGiveTheNewAndUpdatedFiltersCards) {
  // The main window's rule with the current release 73: updated within four
  // releases shows "Updated", else added within four shows "New".
  const int current = 73;
  // Counts by the first rule that fits, so a product recently both added and updated counts as
  // updated only.
  int updated = 0, added = 0;
  for (const auto& row : *rows_) {
    const double a = number(row, "release_added"), u = number(row, "release_updated");
    EXPECT_GT(a, 0) << text(row, "name").toStdString();
    EXPECT_LE(a, current);
    EXPECT_LE(u, current);
    // A product without a positive update release is spared this check; one with it cannot have
    // been updated before it was added.
    if (u > 0) {
      EXPECT_GE(u, a) << text(row, "name").toStdString();
    }
    // The fraction is dropped first, so the window opens at release 69: 69.4 becomes 69, and 69 +
    // 4 reaches 73, while 68.9 becomes 68 and stops at 72. An update release of 0 gives 4 and
    // falls through to the added rule.
    if (std::floor(u) + 4 >= current) ++updated;
    else if (std::floor(a) + 4 >= current) ++added;
  }
  EXPECT_GE(updated, 5);
  EXPECT_GE(added, 5);
}

TEST_F(ProductDatabase, DocumentationAddressesAreWebAddressesOnTheDocumentationBase) {
  // Taken from the first row that has an address; the later ones must share it.
  QString base;
  for (const auto& row : *rows_) {
    const QString url = text(row, "documentation_url");
    if (url.isEmpty()) continue;
    EXPECT_TRUE(DemoWindowHeader::IsWebAddress(url)) << url.toStdString();
    const QString page = text(row, "name").toLower();
    // Fatal, because the base is found by cutting the page name's length off the end. For "TabBar"
    // the address must end in "tabbar", and what stands before it is the base.
    ASSERT_TRUE(url.endsWith(page)) << url.toStdString();
    const QString prefix = url.left(url.size() - page.size());
    if (base.isEmpty()) base = prefix;
    EXPECT_EQ(prefix, base);
  }
  // With no address in any row the loop would check nothing and pass; this catches that case.
  EXPECT_FALSE(base.isEmpty());
}

TEST_F(ProductDatabase, TheIconCacheStartsEmptyAndKeepsOneRowPerIdentifier) {
  EXPECT_EQ(db_->SelectSQL(QStringLiteral("SELECT * FROM icons;"))->RowCount(), 0);
  // REPLACE only acts on a uniqueness conflict, so the test also shows that the identifier is
  // unique in the table. Otherwise the second insert would add a row.
  const QString insert = QStringLiteral("INSERT OR REPLACE INTO icons (identifier, idle, hover) VALUES (?,?,?);");
  db_->ExecuteSQL(insert, QStringLiteral("internal_documentation"), QByteArray("1"), QByteArray("1"));
  db_->ExecuteSQL(insert, QStringLiteral("internal_documentation"), QByteArray("2"), QByteArray("2"));
  fw::Ref<fw::RowSet> rows = db_->SelectSQL(QStringLiteral("SELECT * FROM icons WHERE identifier = ?;"),
                                            QStringLiteral("internal_documentation"));
  ASSERT_EQ(rows->RowCount(), 1);
  // The later write wins: the blob "1" is gone.
  EXPECT_EQ(rows->Column(QStringLiteral("idle"))->BlobValue(), QByteArray("2"));
}
