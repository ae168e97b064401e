// Two pickers of one application open on the one favourites file. Each
// save writes its picker's change into the file as it stands, so a star or
// a pick in one survives the other's next star or pick, although neither
// shows what the other did; a third picker opened next (as at the next
// start) reads them all. Real clicks through the shown window. Then the
// rule itself, one picker's change applied to the file as it stands, as a
// table.

#include "tests/controls/fontpicker/FontPickerRows.h"
#include "tests/controls/fontpicker/FontPickerSupport.h"

#include "controls/fontpicker/KestovaFontFavourites.h"

#include <QFile>

#include <ostream>
#include <string>
#include <vector>

using namespace fontpickertest;

namespace {

struct Act {
  int picker;  // 0 or 1
  bool star;   // else a pick
  const char* font;
};

struct SharedCase {
  const char* name;
  std::vector<Act> acts;
  QStringList favourites;  // what the third picker reads, in its list's order
  QStringList recents;     // most recent first
};

void PrintTo(const SharedCase& c, std::ostream* os) { *os << c.name; }

class SharedFileTest : public FontPickerTest, public ::testing::WithParamInterface<SharedCase> {
 protected:
  static QStringList Favourites(const Probe& p) {
    QStringList names;
    for (int i = 0; i < p.Count(); ++i)
      if (p.Item(i)->Favorite()) names << p.Item(i)->Name();
    return names;
  }
  static QStringList Recents(const Probe& p) {
    QStringList names;
    for (const auto& item : p.allRecents()) names << item->Name();
    return names;
  }
};

TEST_P(SharedFileTest, EachSaveKeepsTheOthersAndAThirdPickerReadsThemAll) {
  const SharedCase& c = GetParam();
  Probe* pickers[2] = {Add<Probe>(10, 20, 281, 360), Add<Probe>(300, 20, 281, 360)};
  Open();
  for (const Act& act : c.acts) {
    SCOPED_TRACE(std::string(act.star ? "star " : "pick ") + act.font + " in picker " + std::to_string(act.picker));
    Probe& p = *pickers[act.picker];
    const QString font = QString::fromLatin1(act.font);
    const bool wasFavourite = p.Named(font)->Favorite();
    ASSERT_TRUE(act.star ? fontpickerrows::Star(p, font) : fontpickerrows::Pick(p, font)) << "the row is not on show";
    if (act.star) {
      ASSERT_NE(p.Named(font)->Favorite(), wasFavourite) << "the star did not toggle";
    } else {
      ASSERT_EQ(p.Value(), font) << "the pick did not take";
    }
  }
  Probe* third = Add<Probe>(590, 20, 200, 360);
  ASSERT_TRUE(third->IsOpen());
  EXPECT_EQ(Favourites(*third), c.favourites);
  EXPECT_EQ(Recents(*third), c.recents);
}

INSTANTIATE_TEST_SUITE_P(
    Acts, SharedFileTest,
    ::testing::Values(
        SharedCase{"StarThenStar", {{0, true, "Arial"}, {1, true, "Bariol"}}, {"Arial", "Bariol"}, {}},
        SharedCase{"StarThenPick", {{0, true, "Arial"}, {1, false, "Bariol"}}, {"Arial"}, {"Bariol"}},
        SharedCase{"PickThenPick", {{0, false, "Arial"}, {1, false, "Bariol"}}, {}, {"Bariol", "Arial"}},
        SharedCase{"StarPickThenTheFirstStarsAgain",
                   {{0, true, "Arial"}, {1, false, "Bariol"}, {0, true, "Courier New"}},
                   {"Arial", "Courier New"},
                   {"Bariol"}},
        // The first picker clears its own star; the other's stays.
        SharedCase{"StarStarThenTheFirstClearsItsOwn",
                   {{0, true, "Arial"}, {1, true, "Bariol"}, {0, true, "Arial"}},
                   {"Bariol"},
                   {}},
        // The first picker's most recent font picked again leads again,
        // although its own list does not change.
        SharedCase{"PickPickThenTheFirstPicksItsMostRecentAgain",
                   {{0, false, "Arial"}, {1, false, "Bariol"}, {0, false, "Arial"}},
                   {},
                   {"Arial", "Bariol"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The rule ---------------------------------------------------------------------------

KestovaFontFavourites State(const QStringList& favourites, const QStringList& recents) {
  KestovaFontFavourites s;
  for (const QString& name : favourites) s.Add(name, true, false);
  for (const QString& name : recents) s.Add(name, false, true);
  return s;
}

struct MergeCase {
  const char* name;
  KestovaFontFavourites file, before, after;
  const char* picked;
  QStringList favourites, recents;  // the file written
};

void PrintTo(const MergeCase& c, std::ostream* os) { *os << c.name; }

class FavouritesMerge : public ::testing::TestWithParam<MergeCase> {};

TEST_P(FavouritesMerge, AppliesThePickersChangeOnly) {
  const MergeCase& c = GetParam();
  const KestovaFontFavourites out =
      KestovaFontFavourites::Merge(c.file, c.before, c.after, QString::fromLatin1(c.picked));
  QStringList favourites;
  for (const auto& f : out.fonts)
    if (f.favorite) favourites << f.name;
  EXPECT_EQ(favourites, c.favourites);
  EXPECT_EQ(out.recents, c.recents);
  for (const auto& f : out.fonts) EXPECT_TRUE(f.favorite || out.IsRecent(f.name)) << f.name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, FavouritesMerge,
    ::testing::Values(
        MergeCase{"AStarJoinsTheOthers", State({"A"}, {}), State({}, {}), State({"B"}, {}), "", {"B", "A"}, {}},
        MergeCase{"AClearedStarGoesAlone", State({"A", "B"}, {}), State({"B"}, {}), State({}, {}), "", {"A"}, {}},
        // The picker left its star alone: another picker's clearing stands.
        MergeCase{"AStarLeftAloneIsAsTheFileHasIt", State({}, {}), State({"A"}, {}), State({"A"}, {}), "", {}, {}},
        MergeCase{"ANewRecentLeads", State({}, {"x", "a"}), State({}, {"a"}), State({}, {"b", "a"}), "", {},
                  {"b", "x", "a"}},
        MergeCase{"AMovedRecentLeads", State({}, {"x", "a", "b", "c"}), State({}, {"a", "b", "c"}),
                  State({}, {"c", "a", "b"}), "", {}, {"c", "x", "a", "b"}},
        MergeCase{"ThePickedMostRecentLeadsAgain", State({}, {"x", "a"}), State({}, {"a"}), State({}, {"a"}), "a",
                  {}, {"a", "x"}},
        MergeCase{"ARecentTakenOutGoesAlone", State({}, {"x", "a", "b"}), State({}, {"a", "b"}), State({}, {"b"}),
                  "", {}, {"x", "b"}},
        // Clearing the recents clears those the picker held, not the
        // others' since.
        MergeCase{"ClearingTakesOutWhatThePickerHeld", State({}, {"x", "a"}), State({}, {"a"}), State({}, {}), "",
                  {}, {"x"}},
        // A file that could not be read stands as the picker's own last
        // state: the picker's state now is written whole.
        MergeCase{"OverItsOwnLastStateThePickersStateNow", State({"F"}, {"a", "b"}), State({"F"}, {"a", "b"}),
                  State({"G"}, {"c", "b"}), "", {"G"}, {"c", "b"}},
        MergeCase{"NamesAreOneIgnoringCase", State({"ARIAL"}, {"bariol"}), State({}, {}),
                  State({"Arial"}, {"Bariol"}), "", {"Arial"}, {"Bariol"}}),
    [](const auto& info) { return std::string(info.param.name); });

// What the file holds reads back the same.
TEST_F(FontPickerTest, TheFavouritesFileReadsBackWhatWasWritten) {
  const KestovaFontFavourites written = State({"Arial", "Zapfino"}, {"Courier New", "Arial", "Gone"});
  written.Write(FilePath());
  const std::optional<KestovaFontFavourites> read = KestovaFontFavourites::Read(FilePath());
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, written);
  QFile::remove(FilePath());
  EXPECT_FALSE(KestovaFontFavourites::Read(FilePath())) << "a missing file";
  WriteFile("<font><font name='Arial' favorite='True'>");
  EXPECT_FALSE(KestovaFontFavourites::Read(FilePath())) << "not well-formed";
}

}  // namespace

// A name XML cannot carry, given as the picker's Value, stays out of the
// file; the star clicked after it is saved, and so is every later save.
std::string unwritableKind(const ::testing::TestParamInfo<const char16_t*>& info) {
  static const char* const kinds[] = {"Control", "NonCharacter", "LoneSurrogate"};
  return kinds[info.index];
}

class UnwritableName : public FontPickerTest, public ::testing::WithParamInterface<const char16_t*> {};

TEST_P(UnwritableName, StaysOutAndTheStarAfterItIsSaved) {
  const QString name = QString::fromUtf16(GetParam());
  Open();
  Probe* p = Add<Probe>(10, 20, 281, 360);
  ASSERT_TRUE(p->IsOpen());
  p->Value(name);
  ASSERT_TRUE(fontpickerrows::Star(*p, QStringLiteral("Bariol")));
  std::optional<KestovaFontFavourites> read = KestovaFontFavourites::Read(FilePath());
  ASSERT_TRUE(read) << "the file holds the save";
  EXPECT_TRUE(read->IsFavorite(QStringLiteral("Bariol")));
  EXPECT_FALSE(read->IsRecent(name));
  ASSERT_TRUE(fontpickerrows::Star(*p, QStringLiteral("Arial")));
  read = KestovaFontFavourites::Read(FilePath());
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->IsFavorite(QStringLiteral("Arial")) && read->IsFavorite(QStringLiteral("Bariol")));
}

INSTANTIATE_TEST_SUITE_P(Names, UnwritableName,
                         ::testing::Values(u"Bad\u0001Name", u"Bad\uFFFEName", u"Bad\xD800Name"),
                         unwritableKind);
