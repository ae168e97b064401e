// The font picker's model: defaults, the font list, Value and selection,
// favourites and recents, and the favourites file read and written.

#include "tests/controls/fontpicker/FontPickerSupport.h"

#include "foundation/colors/KestovaColors.h"

#include "framework/core/Exceptions.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopScrollbar.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/values/XML.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <vector>

using namespace fontpickertest;
using ItemRef = KestovaFontPicker::ItemRef;

namespace {

// Read through Count() and Item(), so the names come in the picker's own list order with
// duplicates kept; the overload below does the same for a recent list.
QStringList Names(const KestovaFontPicker& p) {
  QStringList names;
  for (int i = 0; i < p.Count(); ++i) names.push_back(p.Item(i)->Name());
  return names;
}

QStringList Names(const std::vector<ItemRef>& items) {
  QStringList names;
  for (const ItemRef& i : items) names.push_back(i->Name());
  return names;
}

// The file's font elements as "name favorite recent recentOrder".
QStringList Elements(const QByteArray& text) {
  // The attributes are read whatever an element is called. A child with name Arial, favorite True,
  // recent False and recentOrder -1 comes out as "Arial True False -1". Without a root the result
  // is an empty list.
  fw::XMLDocument doc(QString::fromUtf8(text));
  QStringList out;
  auto root = doc.DocumentElement();
  for (int i = 0; root && i < root->ChildCount(); ++i) {
    auto e = root->Child(i);
    out.push_back(QStringList{e->GetAttribute("name"), e->GetAttribute("favorite"), e->GetAttribute("recent"),
                              e->GetAttribute("recentOrder")}
                      .join(' '));
  }
  return out;
}

}  // namespace

TEST_F(FontPickerTest, DefaultsBeforeOpening) {
  // With open false the window is never opened, and the fonts load on opening, so Count() is 0
  // although SetUp has already injected five names.
  Probe* p = Picker(281, 360, false);
  EXPECT_EQ(p->Value(), "");
  EXPECT_EQ(p->Count(), 0);
  EXPECT_EQ(p->MaxRecents(), 4);
  EXPECT_EQ(p->RowHeight(), 24);
  EXPECT_EQ(p->ClearText(), "Clear");
  EXPECT_EQ(p->SearchPlaceholder(), "Search");
  EXPECT_EQ(p->SearchBackgroundColor(), fw::Color::RGB(0xFF, 0xFF, 0xFF));
  EXPECT_EQ(p->SearchPlaceholderColor(), fw::Color::RGB(0xF5, 0xF6, 0xF7));
  EXPECT_TRUE(p->ShowFavorites());
  EXPECT_TRUE(p->ShowRecents());
  EXPECT_TRUE(p->ShowSearch());
  EXPECT_FALSE(p->AlwaysShowScrollbars());
}

TEST_F(FontPickerTest, LoadSkipsVerticalFacesSortsIgnoringCaseKeepsDuplicates) {
  // The list must be injected before Picker(), which opens the window and so loads the fonts. The
  // mixed case tells the two sort orders apart: by character code "ARIAL BLACK" and "Bariol" would
  // come before "arial".
  Fonts({"courier New", "Bariol", "@Vertical", "arial", "ARIAL BLACK", "Bariol"});
  Probe* p = Picker();
  EXPECT_EQ(Names(*p), (QStringList{"arial", "ARIAL BLACK", "Bariol", "Bariol", "courier New"}));
  // An index just outside either end yields a null item, not an exception.
  EXPECT_FALSE(p->Item(-1));
  EXPECT_FALSE(p->Item(p->Count()));
  EXPECT_TRUE(p->Item(p->Count() - 1));
}

TEST_F(FontPickerTest, OpeningIsRaisedAfterTheFontsAreLoaded) {
  auto* p = Add<Probe>(10, 20, 281, 360);
  // Starts at -1, so an Opening that is never raised differs from one raised over an empty list.
  // The picker is added without Picker(), because the handler has to be in place before Open().
  // The 4 expected are the five injected names less "@Vertical".
  int countAtOpening = -1;
  p->Opening = [&] { countAtOpening = p->Count(); };
  Open();
  EXPECT_EQ(countAtOpening, 4);
}

TEST_F(FontPickerTest, ValueSelectsTheListedSpellingWithoutChange) {
  Probe* p = Picker();
  int changes = 0;
  p->Change = [&] { ++changes; };
  // The lookup ignores case and Value then returns the list's spelling. Assigning from code also
  // puts the font at the front of the recents and saves, which gives recentOrder 0 in the file,
  // but leaves Change unraised.
  p->Value("arial");
  EXPECT_EQ(p->Value(), "Arial");
  ASSERT_FALSE(p->allRecents().empty());
  EXPECT_EQ(p->allRecents().front()->Name(), "Arial");
  EXPECT_TRUE(p->allRecents().front()->Recent());
  EXPECT_EQ(Elements(FileText()), QStringList{"Arial False True 0"});
  EXPECT_EQ(changes, 0);
}

TEST_F(FontPickerTest, ValueOfAnUnknownNameAppendsIt) {
  Probe* p = Picker();
  p->Value("Zapfino");
  // Four fonts were loaded, so the appended one has index 4. The recent list holds that same item,
  // not a second one of the same name.
  ASSERT_EQ(p->Count(), 5);
  EXPECT_EQ(p->Item(4)->Name(), "Zapfino");
  EXPECT_EQ(p->Value(), "Zapfino");
  EXPECT_EQ(p->allRecents().front(), p->Item(4));
}

TEST_F(FontPickerTest, EmptyValueClearsWithoutSaving) {
  Probe* p = Picker();
  p->Value("Bariol");
  p->Value("Arial");
  // The two assignments above have saved the file. With it removed, a save made by the empty value
  // would show as a new file.
  QFile::remove(FilePath());
  p->Value("");
  EXPECT_EQ(p->Value(), "");
  EXPECT_FALSE(QFile::exists(FilePath()));
  EXPECT_EQ(Names(p->allRecents()), (QStringList{"Arial", "Bariol"}));
}

TEST_F(FontPickerTest, AddRecentKeepsPlaceSelectItemMovesToFront) {
  Probe* p = Picker();
  ItemRef arial = p->Named("Arial"), bariol = p->Named("Bariol");
  p->AddRecent(arial, false);
  p->AddRecent(bariol, false);
  // A new recent goes to the front, so the first two calls give Bariol, Arial. Adding Arial again
  // leaves it in second place, whereas SelectItem below moves it to the front. The false argument
  // leaves out the save.
  p->AddRecent(arial, false);
  EXPECT_EQ(Names(p->allRecents()), (QStringList{"Bariol", "Arial"}));
  p->SelectItem(arial);
  EXPECT_EQ(Names(p->allRecents()), (QStringList{"Arial", "Bariol"}));
  p->RemoveRecent(bariol, false);
  EXPECT_FALSE(bariol->Recent());
  EXPECT_EQ(Names(p->allRecents()), QStringList{"Arial"});
}

TEST_F(FontPickerTest, SelectItemFailures) {
  Probe* p = Picker();
  p->Value("Arial");
  EXPECT_THROW(p->SelectItem(nullptr), fw::NilObjectException);
  EXPECT_EQ(p->Value(), "Arial");  // the name stays; the selection is cleared
  // Flagged recent from outside, never added to the recent list.
  ItemRef bariol = p->Named("Bariol");
  // The flag and the list now disagree: Bariol says it is recent while allRecents() holds just
  // Arial. SelectItem raises OutOfBoundsException for an item in that state.
  bariol->Recent(true);
  EXPECT_THROW(p->SelectItem(bariol), fw::OutOfBoundsException);
}

// An item's notice carrying another kind of object is refused under every
// key, before the file is written or the recent list touched.
TEST_F(FontPickerTest, NoticeOfAnotherKindOfObjectIsATypeMismatch) {
  Probe* p = Picker();
  ItemRef arial = p->Named("Arial");
  // Gives the recent list one entry, so the loop can show that a refused notice leaves it as it
  // was.
  p->AddRecent(arial, true);
  // A Picture is a framework object but no font item, so the notice fails on the object's type and
  // not on a missing value.
  const fw::Variant foreign(fw::Ref<fw::Object>(fw::New<fw::Picture>(1, 1)));
  for (const char* key : {"favorite", "recent", "size"}) {
    SCOPED_TRACE(key);
    // Removed again for every key, so a file found after the throw could come only from that
    // notice.
    QFile::remove(FilePath());
    EXPECT_THROW(p->UpdateProperty(foreign, QString::fromLatin1(key)), fw::TypeMismatchException);
    EXPECT_FALSE(QFile::exists(FilePath()));
    EXPECT_EQ(Names(p->allRecents()), QStringList{"Arial"});
  }
  // Nil is no object of another kind: "favorite" saves, "recent" needs an item.
  p->UpdateProperty(fw::Variant(), QStringLiteral("favorite"));
  EXPECT_TRUE(QFile::exists(FilePath()));
  EXPECT_THROW(p->UpdateProperty(fw::Variant(), QStringLiteral("recent")), fw::NilObjectException);
}

// With the application-data folder under a plain file the missing
// favourites file cannot be made: every operation that saves raises
// IOException, keeping what it changed before the save; a picker that
// opens there restores nothing and raises nothing.
TEST_F(FontPickerTest, ASaveThatCannotMakeTheFileRaisesIOException) {
  // Opened while the data folder is still good; the folder is swapped further down, so the
  // failures come from the later saves and not from loading.
  Probe* p = Picker();
  ItemRef arial = p->Named("Arial"), bariol = p->Named("Bariol");
  p->AddRecent(bariol, false);
  WriteFile("<font><font name=\"Arial\" favorite=\"True\" recent=\"True\" recentOrder=\"0\"/></font>");
  const QString blocker = dataDir_.path() + QStringLiteral("/blocker");
  {
    // Opening for writing creates a plain, empty file. A path that goes on below it, such as
    // blocker/data, can then never be made as a folder.
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  // From here the picker saves under the blocked path, while FilePath() still points into
  // dataDir_. That is why the last check on the file can read the old text.
  fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::ApplicationData, blocker + QStringLiteral("/data"));
  // Each row's change made before its save, still there after the error.
  struct Row {
    const char* operation;
    std::function<void()> run;
    std::function<bool()> kept;
  };
  // The rows share one picker and must run in this order, since each starts from the state the one
  // before left. The recents go from Bariol to Arial, Bariol, then Arial, then Bariol, Arial, and
  // end empty; RemoveFavorite needs the flag that AddFavorite set.
  const std::vector<Row> rows{
      {"AddFavorite", [&] { p->AddFavorite(arial, true); }, [&] { return arial->Favorite(); }},
      {"RemoveFavorite", [&] { p->RemoveFavorite(arial, true); }, [&] { return !arial->Favorite(); }},
      {"AddRecent", [&] { p->AddRecent(arial, true); }, [&] { return p->allRecents().front() == arial; }},
      {"RemoveRecent", [&] { p->RemoveRecent(bariol, true); }, [&] { return !bariol->Recent(); }},
      {"SelectItem", [&] { p->SelectItem(bariol); }, [&] { return p->Value() == "Bariol"; }},
      {"RemoveAllRecents", [&] { p->RemoveAllRecents(); }, [&] { return p->allRecents().empty(); }},
      {"RemoveAllFavorites",
       [&] {
         // Added without a save, so the exception can come only from RemoveAllFavorites.
         p->AddFavorite(arial, false);
         p->RemoveAllFavorites();
       },
       [&] { return !arial->Favorite(); }},
      {"UpdateProperty", [&] { p->UpdateProperty(fw::Variant(fw::Ref<fw::Object>(arial)), "favorite"); },
       [] { return true; }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.operation);
    EXPECT_THROW(row.run(), fw::IOException);
    EXPECT_TRUE(row.kept());
  }
  EXPECT_EQ(Elements(FileText()), QStringList{"Arial True True 0"});  // the old file untouched

  // Opened with the blocked folder still in force. The old file marks Arial as favourite and
  // recent, so restoring either would mean it had been read from the wrong place.
  Probe* second = Picker();
  EXPECT_TRUE(second->allRecents().empty());
  EXPECT_FALSE(second->Named("Arial")->Favorite());
}

TEST_F(FontPickerTest, FavouritesNeedNoDuplicateWritesAndIgnoreForeignItems) {
  Probe* p = Picker();
  ItemRef arial = p->Named("Arial");
  p->AddFavorite(arial, true);
  EXPECT_EQ(Elements(FileText()), QStringList{"Arial True False -1"});
  // The first AddFavorite wrote the file; removing it makes any further write visible.
  QFile::remove(FilePath());
  p->AddFavorite(arial, true);  // already a favourite: nothing written
  p->AddFavorite(nullptr, true);
  EXPECT_FALSE(QFile::exists(FilePath()));
  // The stranger has a listed name but is a different object. RemoveFavorite goes by the object,
  // so its flag stays set and nothing is saved.
  auto stranger = fw::New<KestovaFontPickerItem>("Arial");
  stranger->Favorite(true);
  p->RemoveFavorite(stranger, true);  // not in the list
  EXPECT_TRUE(stranger->Favorite());
  EXPECT_FALSE(QFile::exists(FilePath()));
}

// ---- The favourites file ---------------------------------------------------

TEST_F(FontPickerTest, FirstRunWritesARootOnlyFile) {
  // The fixture has a fresh data folder for each test, so no file exists yet. Opening the picker
  // is enough to create one.
  ASSERT_FALSE(QFile::exists(FilePath()));
  Picker();
  fw::XMLDocument doc(QString::fromUtf8(FileText()));
  ASSERT_TRUE(doc.DocumentElement());
  EXPECT_EQ(doc.DocumentElement()->Name(), "font");
  EXPECT_EQ(doc.DocumentElement()->ChildCount(), 0);
}

TEST_F(FontPickerTest, SavedFileListsFavouritesAndRecentsInListOrder) {
  Probe* p = Picker();
  p->AddFavorite(p->Named("Arial"), true);
  p->Value("Arial");
  p->Value("Courier New");
  // Elements follow the font list, not the recent order: Arial comes first although Courier New,
  // picked last, has recentOrder 0 and pushed Arial to 1.
  EXPECT_EQ(Elements(FileText()), (QStringList{"Arial True True 1", "Courier New False True 0"}));
}

TEST_F(FontPickerTest, RoundTripRestoresFavouritesAndRecentOrder) {
  {
    Probe* p = Picker();
    p->AddFavorite(p->Named("Bariol"), true);
    p->Value("Arial");
    p->Value("Courier New");
    p->Value("ARIAL BLACK");
    // Destroyed before the second picker opens, so the flags and the order can reach that one only
    // through the file.
    delete p;
  }
  Probe* q = Picker();
  EXPECT_EQ(Names(q->allRecents()), (QStringList{"ARIAL BLACK", "Courier New", "Arial"}));
  EXPECT_TRUE(q->Named("Bariol")->Favorite());
  EXPECT_FALSE(q->Named("Arial")->Favorite());
}

struct ReadCase {
  const char* name;
  const char* element;  // one child of the root
  // The two flags expected on Arial after the picker has read the element.
  bool favorite;
  bool recent;
};

class FileReadTest : public FontPickerTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(FileReadTest, FlagsAsRead) {
  // Written before Picker(), because the file is read when the picker opens.
  WriteFile(QByteArray("<font>") + GetParam().element + "</font>");
  Probe* p = Picker();
  ItemRef arial = p->Named("Arial");
  EXPECT_EQ(arial->Favorite(), GetParam().favorite);
  EXPECT_EQ(arial->Recent(), GetParam().recent);
  // A restored recent flag must go with an entry in the recent list; one without the other would
  // make SelectItem fail.
  EXPECT_EQ(!p->allRecents().empty(), GetParam().recent);
}

// Only the word true counts, in any letter case; "1", "yes" and a missing attribute read as false.
// In the last case the element's name does not matter, and recent is false because that element
// lacks the attribute.
INSTANTIATE_TEST_SUITE_P(
    Values, FileReadTest,
    ::testing::Values(ReadCase{"UpperCase", R"(<font name="Arial" favorite="TRUE" recent="TRUE"/>)", true, true},
                      ReadCase{"LowerCase", R"(<font name="arial" favorite="true" recent="true"/>)", true, true},
                      ReadCase{"One", R"(<font name="Arial" favorite="1" recent="1"/>)", false, false},
                      ReadCase{"Yes", R"(<font name="Arial" favorite="yes" recent="yes"/>)", false, false},
                      ReadCase{"Missing", R"(<font name="Arial"/>)", false, false},
                      ReadCase{"OtherElementName", R"(<face name="Arial" favorite="True"/>)", true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FontPickerTest, RecentOrderReadsTheLeadingNumber) {
  // 2.9 reads 2, "x" and a missing order read 0, negatives sort first.
  WriteFile(R"(<root>
      <font name="Arial" recent="True" recentOrder="2.9"/>
      <font name="ARIAL BLACK" recent="True" recentOrder="x"/>
      <font name="Bariol" recent="True" recentOrder="1"/>
      <font name="Courier New" recent="True" recentOrder="-4"/>
    </root>)");
  Probe* p = Picker();
  // The orders read are 2, 0, 1 and -4 in file order, which sorts to Courier New, ARIAL BLACK,
  // Bariol, Arial. The root's name differs from the one the picker writes and is accepted.
  EXPECT_EQ(Names(p->allRecents()), (QStringList{"Courier New", "ARIAL BLACK", "Bariol", "Arial"}));
}

TEST_F(FontPickerTest, UnreadableFileRestoresNothing) {
  // Neither element is closed. The favourite flag stands before the point of the error, yet it
  // must not be applied.
  WriteFile("<font><font name='Arial' favorite='True'>");  // not well-formed
  Probe* p = Picker();
  EXPECT_FALSE(p->Named("Arial")->Favorite());
  EXPECT_TRUE(p->allRecents().empty());
}

TEST_F(FontPickerTest, RecentThatIsNotInstalledStaysForTheRunOnly) {
  WriteFile(R"(<font><font name="Gone" recent="True" recentOrder="0"/></font>)");
  Probe* p = Picker();
  ASSERT_EQ(Names(p->allRecents()), QStringList{"Gone"});
  EXPECT_EQ(p->Count(), 4);
  p->Value("Arial");
  // Saving goes through the font list. Gone is in the recents but not in that list, as the count
  // of 4 shows, so the first save drops it.
  EXPECT_EQ(Elements(FileText()), QStringList{"Arial False True 0"});
}

// An early Value is held: saving then would write the still empty lists
// over the stored favourites.
TEST_F(FontPickerTest, EarlyValueNeverReplacesTheStoredFavourites) {
  const QByteArray stored = R"(<font><font name="Bariol" favorite="True" recent="False" recentOrder="-1"/></font>)";
  WriteFile(stored);
  auto* p = Add<Probe>(10, 20, 281, 360);
  p->Value("arial");
  // Asks for a save before opening, and still the stored text must stay the same byte for byte.
  p->AddFavorite(fw::New<KestovaFontPickerItem>("Courier New"), true);
  EXPECT_EQ(FileText(), stored);
  EXPECT_EQ(p->Value(), "arial");
  Open();
  // Opening restores the stored favourites first and then applies the held name, so it takes the
  // listed spelling and the save holds both fonts. Courier New is not a favourite there: the item
  // passed in was not one of the list's own.
  EXPECT_EQ(p->Value(), "Arial");
  EXPECT_TRUE(p->Named("Bariol")->Favorite());
  EXPECT_EQ(Elements(FileText()), (QStringList{"Arial False True 0", "Bariol True False -1"}));
}

// (The write itself is the framework's atomic save, tested there.)
TEST_F(FontPickerTest, FailedWriteIsLoggedNotRaised) {
  Probe* p = Picker();
  // A folder in the file's place: no write can succeed.
  QFile::remove(FilePath());
  // Here something does stand at the file's path, unlike the case where the file is missing and
  // cannot be made. The write fails without an exception, and the flag set before it stays.
  ASSERT_TRUE(QDir().mkpath(FilePath()));
  EXPECT_NO_THROW(p->AddFavorite(p->Named("Bariol"), true));
  EXPECT_TRUE(QFileInfo(FilePath()).isDir());
  EXPECT_TRUE(p->Named("Bariol")->Favorite());
}

TEST_F(FontPickerTest, ClearingAllRecentsWritesOnceAndKeepsFavourites) {
  Probe* p = Picker();
  p->AddFavorite(p->Named("Arial"), true);
  p->Value("Arial");
  p->Value("Bariol");
  // The clear button of the RECENT header: Arial is a favourite, so only
  // Bariol is in the RECENT section, and the header is laid out.
  const auto& L = p->layout();
  ASSERT_TRUE(L.recent.laidOut);
  const fw::Rect c = L.recent.clear;
  // The release alone, in the middle of the button, does the clearing. It empties the whole recent
  // list, including Arial, which the section did not show because it is a favourite.
  p->Up(c.Left + c.Width / 2, c.Top + c.Height / 2);
  EXPECT_TRUE(p->allRecents().empty());
  EXPECT_FALSE(p->Named("Bariol")->Recent());
  EXPECT_TRUE(p->Named("Arial")->Favorite());
  EXPECT_EQ(Elements(FileText()), QStringList{"Arial True False -1"});
}

TEST_F(FontPickerTest, ItemsWithAnObserverReportTheirFlags) {
  Probe* p = Picker();
  ItemRef bariol = p->Named("Bariol");
  // With an observer set, the flag setters notify the picker: Recent adds the item to the recent
  // list or takes it out, and Favorite saves the file. Without one, setting a flag leaves the list
  // alone.
  bariol->observer_ = p;
  bariol->Recent(true);
  EXPECT_EQ(Names(p->allRecents()), QStringList{"Bariol"});
  bariol->Favorite(true);
  EXPECT_EQ(Elements(FileText()), QStringList{"Bariol True True 0"});
  bariol->Recent(false);
  EXPECT_TRUE(p->allRecents().empty());
  // Detached so that the item does not keep pointing at the picker after that is destroyed.
  bariol->observer_ = nullptr;
}

TEST_F(FontPickerTest, SearchBackgroundOfZeroBitsTakesTheSystemColour) {
  Probe* p = Picker(281, 360, false);
  // A colour whose bits are all zero stands for the system's text field colour and is resolved for
  // the field on opening. A colour set after opening, as below, reaches the field at once.
  p->SearchBackgroundColor(fw::Color::FromWord(0));  // before opening: stored only
  Open();
  ASSERT_TRUE(p->searchField()->BackgroundColor());
  EXPECT_EQ(p->searchField()->BackgroundColor()->Value(), KestovaColors::SystemAware::TextControl());
  p->SearchBackgroundColor(fw::Color::RGB(10, 20, 30));
  EXPECT_EQ(p->searchField()->BackgroundColor()->Value(), fw::Color::RGB(10, 20, 30));
}

TEST_F(FontPickerTest, DestroyingThePickerClosesItsChildren) {
  Probe* p = Picker();
  QPointer<fw::DesktopTextField> field = p->searchField();
  QPointer<fw::DesktopScrollbar> bar = p->allScrollbar();
  delete p;
  // No event loop runs here, so children released by deleteLater would still exist. Sending the
  // deferred deletes by hand destroys them, and each QPointer then turns null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(field);
  EXPECT_FALSE(bar);
}
