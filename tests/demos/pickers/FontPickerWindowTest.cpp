// The font picker window opened from its card: its design, a font picked in
// the picker (by the pointer or by Return in its search box) shown in the
// field, and "Select" handing the field's text, as typed, to the picker:
// case-blind matches, new rows for unknown names, an empty text clearing the
// selection, the recent fonts capped at four on screen and saved to the
// test's own application-data folder.

#include "PickerDemoTestSupport.h"

#include "controls/fontpicker/KestovaFontPicker.h"
#include "demos/pickers/wndFontPicker.h"
#include "framework/io/FolderItem.h"
#include "framework/io/SpecialFolder.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/controls/fontpicker/FontPickerRows.h"
#include "tests/controls/fontpicker/FontPickerWheel.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"

#include <QFile>
#include <QRect>

#include <memory>
#include <string>
#include <tuple>

using namespace pickerdemotest;

namespace {

// Reaches the picker's protected state through its own members.
struct FontPickerAccess : KestovaFontPicker {
  using KestovaFontPicker::allRecents;
  using KestovaFontPicker::Layout;
  using KestovaFontPicker::layout;
  using KestovaFontPicker::searchField;
};

class FontPickerWindow : public PickerDemoTest {
 protected:
  void SetUp() override {
    PickerDemoTest::SetUp();
    w = OpenFromCard<wndFontPicker>(QStringLiteral("FontPicker"));
    ASSERT_NE(w, nullptr);
    settle();
    picker = w->kfpMain();
  }
  void select(const QString& typed) {
    w->fldFont()->Text(typed);
    w->PushButton1()->Press();
  }
  QStringList recents() const {
    QStringList names;
    for (const auto& item : (picker->*(&FontPickerAccess::allRecents))()) names << item->Name();
    return names;
  }
  const FontPickerAccess::Layout& layout() { return (picker->*(&FontPickerAccess::layout))(); }
  QByteArray savedFile() const {
    QFile f(dataDir_.path() + QStringLiteral("/") + fw::SpecialFolder::ExecutableFile()->Name() +
            QStringLiteral(".fonts.xml"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  wndFontPicker* w = nullptr;
  KestovaFontPicker* picker = nullptr;
};

TEST_F(FontPickerWindow, OpensEmptyUnderTheHeader) {
  EXPECT_EQ(w->Title(), "FontPicker");
  EXPECT_EQ(w->Width(), 620);
  EXPECT_EQ(w->Height(), 474);
  EXPECT_EQ(boundsOf(picker), QRect(20, 94, 281, 360));
  EXPECT_EQ(boundsOf(w->fldFont()), QRect(313, 94, 154, 22));
  EXPECT_EQ(boundsOf(w->PushButton1()), QRect(479, 93, 71, 23));
  EXPECT_EQ(w->PushButton1()->Caption(), "Select");
  EXPECT_FALSE(w->PushButton1()->Default());
  EXPECT_EQ(w->fldFont()->Text(), "");
  EXPECT_EQ(picker->Value(), "");
  EXPECT_EQ(picker->Count(), TestFonts().size());
  EXPECT_EQ(picker->MaxRecents(), 4);
  EXPECT_EQ(picker->ClearText(), "reset");
}

TEST_F(FontPickerWindow, PickedRowReplacesWhatWasTyped) {
  w->fldFont()->Text(QStringLiteral("typed"));
  const auto& all = layout().all;
  ASSERT_FALSE(all.rows.empty());
  const QString first = all.rows.front()->Name();
  const QPointF at(100, all.bounds.Top + picker->RowHeight() / 2);
  testinput::Hover(picker, at);
  testinput::Click(picker, at);
  EXPECT_EQ(picker->Value(), first);
  EXPECT_EQ(w->fldFont()->Text(), first);
}

TEST_F(FontPickerWindow, ReturnInTheSearchBoxOnAListedNameFillsTheField) {
  fw::DesktopTextField* search = (picker->*(&FontPickerAccess::searchField))();
  ASSERT_NE(search, nullptr);
  const fw::Rect bar = layout().searchBounds;
  const QPointF onBar(bar.Left + bar.Width / 2, bar.Top + bar.Height / 2);
  const auto typeAndReturn = [&](const QString& text) {
    // A click on the search bar opens the field over it.
    testinput::Click(picker, onBar);
    search->Text(text);
    search->KeyDown(QString(QChar(13)));
  };
  typeAndReturn(QStringLiteral("courier new"));
  EXPECT_EQ(w->fldFont()->Text(), "Courier New");
  // A name no font has picks nothing and leaves the field.
  typeAndReturn(QStringLiteral("Helvetica"));
  EXPECT_EQ(w->fldFont()->Text(), "Courier New");
  EXPECT_EQ(picker->Value(), "Courier New");
}

TEST_F(FontPickerWindow, SelectMatchesIgnoringCaseAndKeepsTheFieldAsTyped) {
  select(QStringLiteral("arial"));
  EXPECT_EQ(picker->Value(), "Arial");
  EXPECT_EQ(w->fldFont()->Text(), "arial");
  EXPECT_EQ(recents().value(0), "Arial");
  EXPECT_EQ(picker->Count(), TestFonts().size());
}

TEST_F(FontPickerWindow, SelectWithAnUnlistedNameAddsALastRowAndAFirstRecent) {
  select(QStringLiteral(" Arial"));
  ASSERT_EQ(picker->Count(), TestFonts().size() + 1);
  EXPECT_EQ(picker->Item(picker->Count() - 1)->Name(), " Arial");
  EXPECT_EQ(picker->Value(), " Arial");
  EXPECT_EQ(recents().value(0), " Arial");
  EXPECT_EQ(w->fldFont()->Text(), " Arial");
  // Kept in the favourites-and-recents file of the test's own folder.
  EXPECT_TRUE(savedFile().contains("name=\" Arial\"")) << savedFile().toStdString();
}

TEST_F(FontPickerWindow, EmptyFieldClearsTheSelection) {
  select(QStringLiteral("Arial"));
  ASSERT_EQ(picker->Value(), "Arial");
  select(QString());
  EXPECT_EQ(picker->Value(), "");
  EXPECT_EQ(w->fldFont()->Text(), "");
}

TEST_F(FontPickerWindow, ReturnInTheFieldPressesNothing) {
  int presses = 0;
  w->PushButton1()->Pressed.AddHandler([&] { ++presses; });
  w->fldFont()->Text(QStringLiteral("Arial"));
  testinput::Key(w->fldFont(), Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(presses, 0);
  EXPECT_EQ(picker->Value(), "");
}

TEST_F(FontPickerWindow, RecentSectionShowsAtMostFourAndAllAreSaved) {
  for (const QString& name : {QStringLiteral("Arial"), QStringLiteral("bariol"), QStringLiteral("Courier New"),
                              QStringLiteral("ARIAL BLACK"), QStringLiteral("Extra")})
    select(name);
  EXPECT_EQ(recents().value(0), "Extra");
  EXPECT_LE(layout().recent.rows.size(), 4u);
  EXPECT_FALSE(layout().recent.rows.empty());
  const QByteArray file = savedFile();
  for (const char* name : {"Arial", "bariol", "Courier New", "ARIAL BLACK", "Extra"})
    EXPECT_TRUE(file.contains(QByteArray("name=\"") + name + "\"")) << name;
}

// Two Font Picker windows, each opened by a press on the card, share the
// favourites file: a star in the first, a pick in the second and another
// star in the first all reach it, although neither window shows what the
// other did, and a third window opened next shows them all.
TEST_F(FontPickerWindow, TwoWindowsKeepEachOthersStarsAndPicksForTheThird) {
  auto* second = OpenFromCard<wndFontPicker>(QStringLiteral("FontPicker"));
  ASSERT_NE(second, nullptr);
  for (wndFontPicker* window : {w, second}) {
    window->Show();
    settle();
  }
  KestovaFontPicker* other = second->kfpMain();
  ASSERT_TRUE(fontpickerrows::Star(*picker, QStringLiteral("Arial")));
  ASSERT_TRUE(fontpickerrows::Pick(*other, QStringLiteral("bariol")));
  EXPECT_EQ(second->fldFont()->Text(), "bariol");
  ASSERT_TRUE(fontpickerrows::Star(*picker, QStringLiteral("Courier New")));

  auto* third = OpenFromCard<wndFontPicker>(QStringLiteral("FontPicker"));
  ASSERT_NE(third, nullptr);
  settle();
  KestovaFontPicker* next = third->kfpMain();
  QStringList favourites;
  for (int i = 0; i < next->Count(); ++i)
    if (next->Item(i)->Favorite()) favourites << next->Item(i)->Name();
  EXPECT_EQ(favourites, (QStringList{"Arial", "Courier New"}));
  QStringList recents;
  for (const auto& item : (next->*(&FontPickerAccess::allRecents))()) recents << item->Name();
  EXPECT_EQ(recents, QStringList{"bariol"});
}

TEST_F(FontPickerWindow, GrowingTheWindowStretchesOnlyThePicker) {
  const QRect p = boundsOf(picker), f = boundsOf(w->fldFont()), b = boundsOf(w->PushButton1());
  w->Height(w->Height() + 50);
  settle();
  EXPECT_EQ(boundsOf(picker), p.adjusted(0, 0, 0, 50));
  EXPECT_EQ(boundsOf(w->fldFont()), f);
  EXPECT_EQ(boundsOf(w->PushButton1()), b);
}

// A real wheel over each scrolled list of the window's picker, at scale
// factors 1 and 2: sixty fonts, twelve of them favourites.
class FontPickerWindowWheel
    : public PickerDemoTest,
      public ::testing::WithParamInterface<std::tuple<double, fontpickerwheel::List>> {
 protected:
  void SetUp() override {
    PickerDemoTest::SetUp();
    scale_ = std::make_unique<kestova::test::EffectiveScale>(std::get<0>(GetParam()));
    QStringList fonts = TestFonts();
    for (int i = 1; i <= 56; ++i) fonts << QStringLiteral("Font %1").arg(i, 2, 10, QLatin1Char('0'));
    fw::System::SetFontList(fonts);
    w = OpenDemo<wndFontPicker>(QStringLiteral("FontPicker"));
    ASSERT_NE(w, nullptr);
    settle();
    picker = w->kfpMain();
    for (int i = 0; i < picker->Count(); ++i)
      if (const auto item = picker->Item(i); item->Name() <= QStringLiteral("Font 12") &&
                                             item->Name().startsWith(QStringLiteral("Font ")))
        picker->AddFavorite(item, false);
    settle();
  }
  void TearDown() override {
    scale_.reset();
    PickerDemoTest::TearDown();
  }
  std::unique_ptr<kestova::test::EffectiveScale> scale_;
  wndFontPicker* w = nullptr;
  KestovaFontPicker* picker = nullptr;
};

TEST_P(FontPickerWindowWheel, ANotchMovesARowDownOrUpAndTheEndsHold) {
  ASSERT_DOUBLE_EQ(picker->ScaleFactor(), std::get<0>(GetParam()));
  fontpickerwheel::TurnBothWays(picker, std::get<1>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(
    ListsAndScales, FontPickerWindowWheel,
    ::testing::Combine(::testing::Values(1.0, 2.0),
                       ::testing::Values(fontpickerwheel::List::Favorites, fontpickerwheel::List::Others)),
    [](const ::testing::TestParamInfo<FontPickerWindowWheel::ParamType>& info) {
      return std::string(fontpickerwheel::NameOf(std::get<1>(info.param))) + "At" +
             std::to_string(int(std::get<0>(info.param)));
    });

}  // namespace
