// The search field's geometry, icons, paint at scale factors 1 and 2, the
// clear button, the history menu through the pop-up seam, the cursor, the
// SVG service's readiness, focus and closing.

#include "SearchFieldSupport.h"

#include "foundation/colors/KestovaColors.h"
#include "foundation/icons/KestovaFontAwesome.h"
#include "foundation/svg/KestovaSVG.h"
#include "framework/core/System.h"
#include "framework/ui/DesktopMenuItem.h"

#include <QImage>

#include <cmath>

using searchtest::Probe;
using searchtest::SearchFieldTest;

namespace {

// Checks the search field control by comparing its computed layout with what it paints and how it
// reacts to the pointer. Layout rectangles are in points and images in pixels, so a scale factor
// links the two, and the dark-pixel helpers look for icons or text inside a rectangle. Tests set
// history and text, open the window, then render, hover or click and compare the event log. Menu
// tests install a pop-up hook in place of the real menu; it is static, so they remove it again
// afterwards.
bool IsDarkPixel(const QImage& image, int x, int y) { return image.pixelColor(x, y).lightness() < 100; }

// Whether some pixel of the rectangle (in points) is dark at that scale.
bool AnyDark(const QImage& image, const fw::Rect& r, double scale) {
  // The edges are scaled and then cut to whole pixels, right and bottom excluded. The rectangle
  // has to lie inside the image, because QImage has no valid colour for a position beyond it.
  for (int y = int(r.Top * scale); y < int(r.Bottom() * scale); ++y)
    for (int x = int(r.Left * scale); x < int(r.Right() * scale); ++x)
      if (IsDarkPixel(image, x, y)) return true;
  // An empty rectangle also ends here, so an expectation of "nothing dark" holds for it without
  // looking at a pixel.
  return false;
}

// ---------------------------------------------------------------------------
// Geometry
// ---------------------------------------------------------------------------

class Geometry : public SearchFieldTest, public ::testing::WithParamInterface<double> {};

TEST_P(Geometry, IconSizeIsHalfTheSmallerSideAndTheMagnifierStartsAt8) {
  // The scale is set before the window opens because the layout rounds the icons to whole pixels
  // at that scale.
  kestova::test::EffectiveScale scale(GetParam());
  Open();
  const auto& l = sf->layout();
  // The control is 408 x 39, so the smaller side gives 39 / 2 = 19.5.
  EXPECT_DOUBLE_EQ(l.iconSize, 19.5);
  ASSERT_TRUE(sf->boundsMagnifier());
  const fw::Rect m = *sf->boundsMagnifier();
  // The left edge of 8 plus the icon size of 19.5.
  EXPECT_DOUBLE_EQ(m.Left, 8);
  EXPECT_DOUBLE_EQ(m.Right(), 27.5);
  // Centred by the picture's height: trunc(19.5 x scale) pixels.
  EXPECT_DOUBLE_EQ(m.Top, (39 - std::trunc(19.5 * GetParam()) / GetParam()) / 2);
  // There is no text yet, so no clear button has been laid out.
  EXPECT_FALSE(sf->boundsClear());
}

// At scale 1 the caret is trunc(9.75) = 9 points wide and the history area 19.5 + 4.5 = 24. At
// scale 2 it is 19 pixels, or 9.5 points, and the area is 24.25. The area takes in half of the
// caret's width.
TEST_P(Geometry, CaretWidensTheHistoryAreaAndTheClearButtonEndsEightBeforeTheEdge) {
  kestova::test::EffectiveScale scale(GetParam());
  sf->AddHistory("a");
  sf->Text("abc");
  Open();
  const auto& l = sf->layout();
  const double s = GetParam();
  const double caretW = std::trunc(9.75 * s) / s;
  ASSERT_TRUE(l.caret);
  EXPECT_DOUBLE_EQ(l.caret->Left, 27.5);
  EXPECT_DOUBLE_EQ(l.caret->Width, caretW);
  EXPECT_DOUBLE_EQ(sf->boundsMagnifier()->Width, 19.5 + caretW / 2);
  ASSERT_TRUE(sf->boundsClear());
  EXPECT_DOUBLE_EQ(sf->boundsClear()->Right(), 408 - 8);
  // The button is cut to whole pixels too: 19 points at scale 1, 19.5 at scale 2.
  EXPECT_DOUBLE_EQ(sf->boundsClear()->Width, std::trunc(19.5 * s) / s);
}

INSTANTIATE_TEST_SUITE_P(Scales, Geometry, ::testing::Values(1.0, 2.0));

// Half of the smaller side would be 0.5; the icon size does not go below 1. The control is never
// put on a window, so layout has to work from width and height alone.
TEST(SearchFieldGeometry, ATinyControlHasIconSizeOne) {
  Probe f;
  f.Width(1);
  f.Height(30);
  EXPECT_DOUBLE_EQ(f.layout().iconSize, 1);
}

// The field goes 8 points right of the history area and leaves the clear
// button's width + 4 at the right; with stand-in icons the areas end at 30
// (8 + 19.5 + a 5-point caret's half) and the button is 16 wide.
TEST_F(SearchFieldTest, FieldIsPlacedBetweenTheIconAreas) {
  sf->caretPixels = 5;
  sf->clearPixels = 16;
  sf->AddHistory("a");
  sf->Text("abc");
  kestova::test::EffectiveScale scale(1);
  Open();
  Render(sf, 1);
  QCoreApplication::processEvents();
  EXPECT_DOUBLE_EQ(sf->boundsMagnifier()->Right(), 30);
  EXPECT_DOUBLE_EQ(sf->boundsClear()->Width, 16);
  // The control starts at 20 in the window, so 20 + 30 + 8 = 58.
  EXPECT_EQ(field()->Left(), 58);
  // Inside the control the field runs from 38 to 384, which is where the clear button begins: 408
  // - 8 - 16.
  EXPECT_EQ(field()->Width(), 346);
}

// ---------------------------------------------------------------------------
// Before the SVG service is ready
// ---------------------------------------------------------------------------

class NotReady : public SearchFieldTest {
 protected:
  // The service is switched to not ready before any test opens the window, so the first paint
  // already happens without icons.
  void SetUp() override {
    SearchFieldTest::SetUp();
    KestovaSVG::Initialize();
    KestovaSVG::IsInitialized(false);
  }
  // Readiness is static and shared with later tests, so it is put back even when a test stops
  // before doing so itself.
  void TearDown() override {
    KestovaSVG::IsInitialized(true);
    SearchFieldTest::TearDown();
  }
};

TEST_F(NotReady, NoIconsNoAreasFieldFromTheEdgeAndReadinessRepaints) {
  sf->AddHistory("a");
  sf->Text("abc");
  Open();
  Render(sf, 1);
  QCoreApplication::processEvents();
  EXPECT_FALSE(sf->boundsMagnifier());
  EXPECT_FALSE(sf->boundsClear());
  // Without icon areas a margin of 4 remains on both sides: 20 + 4 for the left edge and 408 - 8
  // for the width.
  EXPECT_EQ(field()->Left(), 20 + 4);
  EXPECT_EQ(field()->Width(), 408 - 8);
  // A press on the magnifier's place only focuses: no menu.
  int menus = 0;
  // The hook counts the menus and returns a null reference, so no real menu opens and waits for
  // input.
  fw::DesktopMenuItem::SetPopUpHook([&](fw::DesktopMenuItem&, int, int) {
    ++menus;
    return fw::Ref<fw::DesktopMenuItem>();
  });
  testinput::Click(sf, {15, 19});
  fw::DesktopMenuItem::SetPopUpHook(nullptr);
  EXPECT_EQ(menus, 0);

  KestovaSVG::IsInitialized(true);  // runs the queued onSVGReady
  const QImage image = Render(sf, 1);
  QCoreApplication::processEvents();
  ASSERT_TRUE(sf->boundsMagnifier());
  EXPECT_TRUE(AnyDark(image, *sf->boundsMagnifier(), 1));
  // At scale 1 the history area ends at 8 + 19.5 + 4.5 = 32, so the field moves from 24 to 60 once
  // the icons exist.
  EXPECT_EQ(field()->Left(), 20 + int(sf->boundsMagnifier()->Right()) + 8);
}

// ---------------------------------------------------------------------------
// Paint at scale factors 1 and 2
// ---------------------------------------------------------------------------

class Paint : public SearchFieldTest, public ::testing::WithParamInterface<double> {};

// The layout is the yardstick: each part is looked for in the rectangle it names, so a painter
// that drifts from the layout fails. One history entry and a text are set because the caret and
// the clear button exist only with them.
TEST_P(Paint, BoxIconsAndTextWhereTheLayoutPutsThem) {
  const double s = GetParam();
  sf->AddHistory("a");
  sf->Text("Text");
  Open();
  Unfocus();  // the control draws the text
  const QImage image = Render(sf, s);
  ASSERT_EQ(image.width(), int(408 * s));
  // The layout is read under the same scale the image was rendered at. The lambda keeps that scale
  // in force just for the read.
  const Probe::Layout l = [&] {
    kestova::test::EffectiveScale at(s);
    return sf->layout();
  }();
  // The fill, above the icons and the text.
  EXPECT_EQ(fw::Color::FromQColor(image.pixelColor(int(200 * s), int(2 * s))),
            KestovaColors::SystemAware::BackgroundControl());
  EXPECT_TRUE(AnyDark(image, l.magnifierIcon, s));
  EXPECT_TRUE(AnyDark(image, *l.caret, s));
  ASSERT_TRUE(l.clear);
  EXPECT_TRUE(AnyDark(image, *l.clear, s));
  // The text, from 2 points right of the field's left edge.
  EXPECT_TRUE(AnyDark(image, fw::Rect(l.fieldInset + 2, 10, 40, 20), s));
  // Nothing dark between the caret and the text.
  EXPECT_FALSE(AnyDark(image, fw::Rect(l.caret->Right() + 1, 2, l.fieldInset - l.caret->Right() - 1, 35), s));
}

TEST_P(Paint, HintOnlyWithoutTextAndNothingWithNeither) {
  const double s = GetParam();
  sf->HasClearButton(false);
  Open();
  Unfocus();
  // The area starts at 40, right of the magnifier, which ends at 27.5. The icon's dark pixels
  // therefore cannot pass for a hint.
  const fw::Rect textArea(40, 5, 200, 30);
  EXPECT_FALSE(AnyDark(Render(sf, s), textArea, s));
  sf->Hint("Search");
  EXPECT_TRUE(AnyDark(Render(sf, s), textArea, s));
}

// The sampled point (200, 2) lies above the icons and the text, so it shows the fill alone.
// Disabled grey is checked first, then the fallback for a missing colour group, then the custom
// colour.
TEST_P(Paint, DisabledFillsGreyAndCustomColoursWithANilGroupUseTheSystemColour) {
  const double s = GetParam();
  Open();
  sf->Enabled(false);
  EXPECT_EQ(fw::Color::FromQColor(Render(sf, s).pixelColor(int(200 * s), int(2 * s))),
            fw::Color::RGB(128, 128, 128));
  sf->Enabled(true);
  sf->UseCustomColors(true);  // BackgroundColor still Nil
  EXPECT_EQ(fw::Color::FromQColor(Render(sf, s).pixelColor(int(200 * s), int(2 * s))),
            KestovaColors::SystemAware::BackgroundControl());
  sf->BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(200, 220, 240)));
  const QImage custom = Render(sf, s);
  EXPECT_EQ(fw::Color::FromQColor(custom.pixelColor(int(200 * s), int(2 * s))), fw::Color::RGB(200, 220, 240));
  // The corners are rounded with BorderRadius 8: the corner pixel is not filled.
  EXPECT_NE(fw::Color::FromQColor(custom.pixelColor(0, 0)), fw::Color::RGB(200, 220, 240));
  // With no rounding the same corner pixel belongs to the fill, which shows that the radius was
  // what kept it free.
  sf->BorderRadius(0);
  EXPECT_EQ(fw::Color::FromQColor(Render(sf, s).pixelColor(0, 0)), fw::Color::RGB(200, 220, 240));
}

INSTANTIATE_TEST_SUITE_P(Scales, Paint, ::testing::Values(1.0, 2.0));

// ---------------------------------------------------------------------------
// Icons and cursor
// ---------------------------------------------------------------------------

struct IconCase {
  const char* name;
  bool hasHistory;
  // Whether one entry is added; it is separate from the switch, as entries can exist while the
  // history is off.
  bool entries;
  bool caret;            // the caret is laid out
  bool fingerOverIcon;   // cursor over the magnifier
  bool menu;             // a press there opens the menu
};

class Icons : public SearchFieldTest, public ::testing::WithParamInterface<IconCase> {};

// The point (15, 19) lies on the magnifier, which covers 8 to 27.5, and (200, 19) on the text
// area. The caret, the cursor and the menu are checked apart because they do not follow the same
// rule.
TEST_P(Icons, HistoryIconCaretCursorAndMenuFollowTheHistory) {
  const IconCase& c = GetParam();
  sf->HasHistory(c.hasHistory);
  if (c.entries) sf->AddHistory("a");
  Open();
  EXPECT_EQ(bool(sf->layout().caret), c.caret);
  testinput::Hover(sf, {15, 19});
  EXPECT_EQ(sf->MouseCursor().Shape(), c.fingerOverIcon ? Qt::PointingHandCursor : Qt::IBeamCursor);
  testinput::Hover(sf, {200, 19});
  EXPECT_EQ(sf->MouseCursor().Shape(), Qt::IBeamCursor);
  int menus = 0;
  fw::DesktopMenuItem::SetPopUpHook([&](fw::DesktopMenuItem&, int, int) {
    ++menus;
    return fw::Ref<fw::DesktopMenuItem>();
  });
  testinput::Click(sf, {15, 19});
  // The hook refers to a local counter, so it has to be gone before the test function ends.
  fw::DesktopMenuItem::SetPopUpHook(nullptr);
  EXPECT_EQ(menus, c.menu ? 1 : 0);
}

// The caret and the menu need both the switch and an entry, while the finger needs just an entry.
// The last row shows the difference: a finger, but no menu.
INSTANTIATE_TEST_SUITE_P(Table, Icons,
                         ::testing::Values(IconCase{"HistoryWithEntries", true, true, true, true, true},
                                           IconCase{"HistoryEmpty", true, false, false, false, false},
                                           // The cursor rule does not consult HasHistory.
                                           IconCase{"HistoryOffWithEntries", false, true, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The history icon is asked for by name: "clock-rotate-left" only with
// HasHistory and entries.
TEST(SearchFieldIcons, MagnifierNameFollowsTheHistory) {
  struct Names : Probe {
    using Probe::drawMaginifierIcon;
  };
  Names f;
  f.Width(408);
  f.Height(39);
  auto grey = fw::New<fw::ColorGroup>(fw::Color::RGB(0, 0, 0));
  // Same pixels as the named icons rendered directly.
  auto same = [&](const QString& name) {
    // Both pictures are made with the same colour and size, so equal pixels mean the same icon
    // name. If either is missing the result is false, not a match of two nulls.
    auto a = f.drawMaginifierIcon(19.5, grey);
    auto b = KestovaFontAwesome::Render(KestovaFontAwesome::IconTypes::Solid, name, grey, 19.5, 19.5);
    return a && b && a->ToQImage() == b->ToQImage();
  };
  EXPECT_TRUE(same("magnifying-glass"));
  f.AddHistory("a");
  EXPECT_TRUE(same("clock-rotate-left"));
  // The entry is still there, so the switch alone brings the magnifying glass back.
  f.HasHistory(false);
  EXPECT_TRUE(same("magnifying-glass"));
}

// ---------------------------------------------------------------------------
// Clear button
// ---------------------------------------------------------------------------

TEST_F(SearchFieldTest, ClearButtonEmptiesFocusesAndRaisesAfterTextChanged) {
  sf->Text("abc");
  Open();
  // The rectangle is copied before the click, so the same spot can be pressed again once the
  // button is hidden.
  const fw::Rect x = *sf->boundsClear();
  testinput::Hover(sf, {x.Left + 2, x.Top + 2});
  EXPECT_EQ(sf->MouseCursor().Shape(), Qt::PointingHandCursor);
  // Drops what was logged during the setup, so the list below holds the click's events alone.
  log.clear();
  testinput::Click(sf, {x.Left + 2, x.Top + 2});
  EXPECT_EQ(sf->Text(), "");
  // The order matters to a listener: when TextCleared arrives, the change has already been
  // reported and the text is empty.
  EXPECT_EQ(log, (std::vector<std::string>{"TextChanged", "TextCleared"}));
  EXPECT_TRUE(field()->Visible());
  // The hidden button keeps its rectangle for the field's width, but takes
  // no press and shows no finger.
  ASSERT_TRUE(sf->boundsClear());
  EXPECT_FALSE(sf->layout().clear);
  testinput::Hover(sf, {x.Left + 2, x.Top + 2});
  EXPECT_EQ(sf->MouseCursor().Shape(), Qt::IBeamCursor);
  log.clear();
  testinput::Click(sf, {x.Left + 2, x.Top + 2});
  EXPECT_TRUE(log.empty());
}

// The rectangle is read while the button is still on; the press then lands where the button was
// and must change nothing.
TEST_F(SearchFieldTest, ClearButtonSwitchedOffTakesNoPress) {
  sf->Text("abc");
  Open();
  const fw::Rect x = *sf->boundsClear();
  sf->HasClearButton(false);
  log.clear();
  testinput::Click(sf, {x.Left + 2, x.Top + 2});
  EXPECT_EQ(sf->Text(), "abc");
  EXPECT_TRUE(log.empty());
}

// ---------------------------------------------------------------------------
// History menu through the pop-up seam
// ---------------------------------------------------------------------------

class HistoryMenu : public SearchFieldTest {
 protected:
  void SetUp() override {
    SearchFieldTest::SetUp();
    // AddHistory puts the last argument in front, so the history reads "c,b,a".
    sf->AddHistory("a", "b", "c");  // c, b, a
    sf->HistoryClearText("Forget");
    Open();
  }
  void TearDown() override {
    // The hook from Pick captures this fixture, so it must be removed before the fixture goes
    // away.
    fw::DesktopMenuItem::SetPopUpHook(nullptr);
    SearchFieldTest::TearDown();
  }
  // Opens the menu and picks the row with that text ("" dismisses it).
  void Pick(const QString& text) {
    // The hook runs during the click, in place of the menu, and what it returns counts as the
    // user's choice. The text is captured by value because the hook stays installed after Pick
    // returns.
    fw::DesktopMenuItem::SetPopUpHook([this, text](fw::DesktopMenuItem& menu, int, int) {
      rows.clear();
      fw::Ref<fw::DesktopMenuItem> chosen;
      for (int i = 0; i < menu.Count(); ++i) {
        const auto row = menu.MenuAt(i);
        // A star marks a row that carries a tag, which is how the clear row differs from an entry.
        rows.push_back(row->Text().toStdString() + (row->Tag().IsNil() ? "" : "*"));
        // A later row with the same text replaces an earlier one. If no row matches, the reference
        // stays null, which means the menu was dismissed.
        if (row->Text() == text) chosen = row;
      }
      return chosen;
    });
    log.clear();
    testinput::Click(sf, {15, 19});
  }
  std::vector<std::string> rows;
};

TEST_F(HistoryMenu, RowsNewestFirstThenSeparatorThenTheTaggedClearRow) {
  Pick("");
  EXPECT_EQ(rows, (std::vector<std::string>{"c", "b", "a", "-", "Forget*"}));
  EXPECT_EQ(sf->History(), "c,b,a");  // dismissed: nothing changes
  EXPECT_TRUE(log.empty());
}

// The history goes from "c,b,a" to "b,c,a": the entry moves and is not added a second time. Its
// text is selected from 0 for its full length of 1, so the next key replaces it.
TEST_F(HistoryMenu, ChoosingAnEntryMovesItToTheFrontAndSelectsItInTheField) {
  Pick("b");
  EXPECT_EQ(sf->History(), "b,c,a");
  EXPECT_EQ(field()->Text(), "b");
  EXPECT_EQ(field()->SelectionStart(), 0);
  EXPECT_EQ(field()->SelectionLength(), 1);
  EXPECT_EQ(log, (std::vector<std::string>{"TextChanged"}));
}

// The text was empty and stays so, hence no TextChanged. With the last entries gone the caret
// leaves the layout as well.
TEST_F(HistoryMenu, ClearRowEmptiesTheHistoryAndRaisesHistoryCleared) {
  Pick("Forget");
  EXPECT_EQ(sf->History(), "");
  EXPECT_EQ(log, (std::vector<std::string>{"HistoryCleared"}));
  EXPECT_FALSE(sf->layout().caret);
}

// Picking by text would find the clear row, since Pick keeps the last match. This hook takes row
// 0, the newest entry, and the history must survive: the control has to decide by the tag, not by
// the wording.
TEST_F(HistoryMenu, AnEntryNamedLikeTheClearRowIsAnOrdinaryEntry) {
  sf->AddHistory("Forget");
  fw::DesktopMenuItem::SetPopUpHook([](fw::DesktopMenuItem& menu, int, int) { return menu.MenuAt(0); });
  log.clear();
  testinput::Click(sf, {15, 19});
  EXPECT_EQ(sf->History(), "Forget,c,b,a");
  // One TextChanged or none is accepted; HistoryCleared would fail in either case.
  EXPECT_TRUE(log.empty() || log == (std::vector<std::string>{"TextChanged"}));
  EXPECT_EQ(field()->Text(), "Forget");
}

// ---------------------------------------------------------------------------
// Focus and closing
// ---------------------------------------------------------------------------

TEST_F(SearchFieldTest, TheFieldShowsWithTheFocusAndHidesWhenItLeaves) {
  auto* other = Add<fw::DesktopTextField>(20, 100, 100, 22);
  Open();
  sf->SetFocus();
  QCoreApplication::processEvents();
  EXPECT_TRUE(field()->Visible());
  EXPECT_TRUE(field()->HasFocus());
  other->SetFocus();
  QCoreApplication::processEvents();
  EXPECT_FALSE(field()->Visible());
  // A disabled control must not bring its field back, even when SetFocus is called on it directly.
  sf->Enabled(false);
  sf->SetFocus();
  QCoreApplication::processEvents();
  EXPECT_FALSE(field()->Visible());
}

TEST_F(SearchFieldTest, ClosingDetachesTheFieldAndRaisesClosing) {
  Open();
  // QPointer turns null if the field is destroyed, so the later ASSERT_TRUE stops the test before
  // a deleted field is used.
  QPointer<fw::DesktopTextField> f = field();
  log.clear();
  sf->Close();
  EXPECT_EQ(log, (std::vector<std::string>{"Closing"}));
  ASSERT_TRUE(f);
  f->Text("after");  // reaches the control no more
  // The log still has its single entry, so the text change above raised no TextChanged.
  EXPECT_EQ(log, (std::vector<std::string>{"Closing"}));
  EXPECT_FALSE(f->KeyDown.IsImplemented());
  EXPECT_FALSE(f->FocusReceived.IsImplemented());
}

}  // namespace
