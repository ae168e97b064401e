// The ribbon window opened from its card: its frame, option boxes and log's
// first rows; the sample ribbon's tabs, group widths (a table of window
// widths), hosted controls and their minimum widths; the shared sample
// menu; what clicks, menu choices and tab changes log; the option boxes;
// the captions ribbon; Find (a table of search texts); and the two
// separators that matter in the drawing (#FFCD9B drawn, the transparent one
// not), at scale factors 1 and 2.

#include "tests/demos/bars/BarsTestSupport.h"

#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopTextField.h"

#include <QColor>
#include <QImage>

#include <algorithm>
#include <string>

namespace ribbonwindow {

using barstest::RibbonWindow;
using Access = KestovaRibbonTestAccess;

// Holds the expected entry texts in order. The fixture's pop-up hook records one text per entry,
// so the "-" entries count too: nine named entries and two "-" make eleven.
const QStringList kSampleMenu = {"One", "Two", "Three", "-", "ROCKET!", "-", "This", "is", "a", "button", "menu"};

// The content area's width in points.
double ContentWidth(const KestovaRibbon& r) { return Access::tabArea(r).Width / r.ScaleFactor(); }

// The two log rows checked here, the heading row and the first TabChange, are the baseline of the
// tests below: they read new rows with rows().mid(2) and take a size of 2 to mean nothing was
// logged.
TEST_F(RibbonWindow, OpensWithBothBoxesTickedAndTheFirstTabChangeLogged) {
  EXPECT_EQ(w->Title(), QStringLiteral("Ribbon"));
  EXPECT_EQ(w->Width(), 842);
  EXPECT_EQ(w->Height(), 474);
  EXPECT_TRUE(w->chkEnabled()->Value());
  EXPECT_TRUE(w->chkEnabled1()->Value());
  EXPECT_TRUE(demo()->Enabled());
  EXPECT_TRUE(demo()->TabBarVisible());
  EXPECT_FALSE(captions()->TabBarVisible());
  EXPECT_EQ(rows(), (QStringList{"Event\tInfo", "TabChange\tMain"}));
  ASSERT_EQ(demo()->Count(), 3);
  EXPECT_EQ(demo()->Tab(0)->Caption(), QStringLiteral("Main"));
  EXPECT_EQ(demo()->Tab(1)->Caption(), QStringLiteral("Edit"));
  EXPECT_EQ(demo()->Tab(2)->Caption(), QStringLiteral("View"));
  EXPECT_EQ(demo()->SelectedTab(), demo()->Tab(0));
  EXPECT_EQ(demo()->Tab(2)->Count(), 0);
  EXPECT_FALSE(demo()->LockUpdate());
  // The two ribbons adjoin: the sample ribbon starts at 74 and is 135 high, so the captions ribbon
  // starts at 74 + 135 = 209.
  EXPECT_EQ(QRect(demo()->Left(), demo()->Top(), demo()->Width(), demo()->Height()), QRect(0, 74, 842, 135));
  EXPECT_EQ(QRect(captions()->Left(), captions()->Top(), captions()->Width(), captions()->Height()),
            QRect(0, 209, 842, 53));
  // The designed Tab order.
  EXPECT_EQ(demo()->TabIndex(), 0);
  EXPECT_EQ(w->lstEvents()->TabIndex(), 1);
  EXPECT_EQ(captions()->TabIndex(), 15);
  EXPECT_EQ(w->gbSearch()->TabIndex(), 16);
  EXPECT_EQ(w->pbTest()->TabIndex(), 12);
}

TEST_F(RibbonWindow, TheStaticButtonFileAndNoButtonActive) {
  ASSERT_NE(demo()->StaticButton(), nullptr);
  EXPECT_EQ(demo()->StaticButton()->Caption(), QStringLiteral("File"));
  EXPECT_FALSE(element<KestovaRibbonButton>(0, 0)->Active());
  EXPECT_FALSE(element<KestovaRibbonButton>(0, 1)->Enabled()) << "Open";
  // Column paths take three numbers: group 0, its element 2, which is a column, and that column's
  // child 1.
  EXPECT_FALSE(element<KestovaRibbonButton>(0, 2, 1)->IconShift()) << "Save As...";
}

// ---- Group widths ---------------------------------------------------------------------

struct WidthCase {
  // The window's width in points. The content width the groups share is taken to match it within 2
  // points.
  int windowWidth;
  // The expected width of group 0 in points, after the clamp.
  double percentage;  // "Percentage": 30 % of the content, kept within 110 .. 200
};

class RibbonGroupWidths : public RibbonWindow, public ::testing::WithParamInterface<WidthCase> {};

// Resizes the window, lays the ribbon out by drawing it, and checks that the percentage and static
// groups get their widths first and the flexible one the rest. At 600 that is 180, 52 and 600 -
// 180 - 52 = 368.
TEST_P(RibbonGroupWidths, PercentageFlexibleAndStatic) {
  w->Width(GetParam().windowWidth);
  paint();
  // Read after paint(), since the content area and the group frames must come from the same layout
  // at the new width.
  const double content = ContentWidth(*demo());
  EXPECT_NEAR(content, GetParam().windowWidth, 2);
  // Checks the table's own number against the rule before the ribbon is measured, so a wrong row
  // in the table shows up apart from a wrong layout.
  EXPECT_NEAR(std::clamp(content * 0.3, 110.0, 200.0), GetParam().percentage, 1);
  // The frames are optional and are dereferenced below, so the test stops here if the drawing left
  // a group without one.
  ASSERT_TRUE(group(0)->bounds && group(1)->bounds && group(2)->bounds);
  EXPECT_NEAR(group(0)->bounds->Width, GetParam().percentage, 1);
  EXPECT_NEAR(group(2)->bounds->Width, 52, 1);
  EXPECT_NEAR(group(1)->bounds->Width, content - GetParam().percentage - 52, 2) << "what the others leave";
  EXPECT_LT(group(0)->bounds->Left, group(1)->bounds->Left);
  EXPECT_LT(group(1)->bounds->Left, group(2)->bounds->Left);
}

// The widths cover both limits and the range between: 30 % of 842 is 252.6, cut to 200; 600 gives
// 180 and 450 gives 135 unclamped; 340 gives 102, raised to 110.
INSTANTIATE_TEST_SUITE_P(Windows, RibbonGroupWidths,
                         ::testing::Values(WidthCase{842, 200}, WidthCase{600, 180}, WidthCase{450, 135},
                                           WidthCase{340, 110}),
                         [](const auto& info) { return std::to_string(info.param.windowWidth); });

// ---- Hosted controls ------------------------------------------------------------------

TEST_F(RibbonWindow, TheHostedElementsKeepTheirMinimumWidths) {
  // With c left at -1 the element lies directly in group g; otherwise e names a column and c the
  // child within it.
  auto control = [&](int g, int e, int c = -1) { return element<KestovaRibbonControl>(g, e, c); };
  EXPECT_EQ(control(1, 0, 3)->Child(), w->pwTest());
  EXPECT_EQ(control(1, 0, 3)->MinWidth(), 16);
  EXPECT_EQ(control(1, 2)->MinWidth(), 50) << "fldTest";
  EXPECT_EQ(control(1, 4, 0)->Child(), w->pmTest());
  EXPECT_EQ(control(1, 4, 0)->MinWidth(), 20);
  EXPECT_EQ(control(1, 4, 2)->MinWidth(), 80) << "pmTest1";
  EXPECT_EQ(control(1, 4, 3)->MinWidth(), 80) << "pmTest2";
  EXPECT_EQ(control(1, 4, 5)->Child(), w->pbTest());
  EXPECT_EQ(control(1, 4, 5)->MinWidth(), 100);
  EXPECT_EQ(control(1, 6)->MinWidth(), 25) << "txtTest";
  // A hosted control's Width is text, as it can also hold a word such as "flex" (see the captions
  // ribbon), while the container's Width below is a number.
  EXPECT_EQ(control(1, 4, 0)->Width(), QStringLiteral("80")) << "its own width";
  auto radios = element<KestovaRibbonContainer>(1, 8);
  EXPECT_EQ(radios->Child(),
            static_cast<fw::DesktopContainer*>(demotest::ControlOf<ccRibbonRadio>(w, "ccRibbonRadio1")));
  EXPECT_EQ(radios->MinWidth(), 0);
  // The last argument picks tab 1, "Edit": its group 0 holds the page as its first element.
  auto page = element<KestovaRibbonContainer>(0, 0, -1, 1);
  EXPECT_EQ(page->Child(), static_cast<fw::DesktopContainer*>(w->ccTabTwo1()));
  EXPECT_EQ(page->MinWidth(), 300);
  EXPECT_EQ(page->Width(), 300);
}

TEST_F(RibbonWindow, ShareComesLastInItsColumn) {
  auto tools = element<KestovaRibbonColumn>(1, 0);
  ASSERT_EQ(tools->Count(), 5);
  EXPECT_EQ(fw::As<KestovaRibbonButton>(tools->Child(4))->HelpTag(), QStringLiteral("Share..."));
  EXPECT_NE(fw::As<KestovaRibbonControl>(tools->Child(3)), nullptr) << "the wheel before it";
}

// No hosted control shows at its designed place: each sits inside the
// ribbon that hosts it, or is hidden.
TEST_F(RibbonWindow, EveryHostedControlIsInsideItsRibbonAndNoneAtItsDesignedPlace) {
  // Pairs a hosted control's name with its designed frame, given as left, top, width and height in
  // the window.
  struct Designed {
    const char* name;
    QRect place;
  };
  // Despite the array's name, the last entry, ccTabTwo1, belongs to "Edit"; the check below tells
  // it apart by name.
  const Designed mainTab[] = {
      {"pwTest", {305, -107, 16, 16}},    {"pbTest", {13, -157, 100, 20}},  {"ccRibbonRadio1", {-165, -157, 112, 161}},
      {"pmTest2", {143, -99, 80, 22}},    {"pmTest1", {143, -125, 80, 22}}, {"pmTest", {143, -152, 80, 22}},
      {"txtTest", {351, -291, 216, 200}}, {"fldTest", {0, -67, 113, 22}},   {"ccTabTwo1", {641, -157, 300, 60}}};
  // Checks the whole table against one selected tab, true for "Edit" and false for "Main". An
  // ASSERT in here leaves just the lambda, so the test body goes on after it.
  auto check = [&](bool editTab) {
    for (const Designed& d : mainTab) {
      auto* c = demotest::ControlOf(w, QString::fromLatin1(d.name));
      ASSERT_NE(c, nullptr);
      const QRect place(c->Left(), c->Top(), c->Width(), c->Height());
      // True when the control's tab is the selected one. With editTab false, pwTest gives false ==
      // false and is expected on view, while ccTabTwo1 gives true == false and is expected out of
      // sight.
      const bool onShow = (QLatin1String(d.name) == QLatin1String("ccTabTwo1")) == editTab;
      if (!onShow) {
        // Hidden by its ribbon, or still waiting out of sight.
        EXPECT_TRUE(!c->Visible() || place.bottom() < 0 || place.right() < 0) << d.name;
        // The placement checks below hold for controls on view, so the hidden ones end here.
        continue;
      }
      EXPECT_NE(place, d.place) << d.name;
      // 74 is the sample ribbon's top in the window. A control merely shifted by it, such as
      // pwTest from -107 to -33, has not been placed by the ribbon.
      EXPECT_NE(place, d.place.translated(0, 74)) << d.name << " moved down with the header";
      EXPECT_EQ(c->Parent(), static_cast<fw::ControlParent*>(demo())) << d.name;
      EXPECT_TRUE(c->Visible()) << d.name;
      const QRect ribbon(0, 0, demo()->Width(), demo()->Height());
      // Left and Top count from the window even though the ribbon is the control's parent, so the
      // ribbon's position is taken off before comparing with its own rectangle.
      const QRect inRibbon = place.translated(-demo()->Left(), -demo()->Top());
      if (QLatin1String(d.name) != QLatin1String("txtTest")) {  // cut at the ribbon's bottom
        EXPECT_TRUE(ribbon.contains(inRibbon)) << d.name << " at " << inRibbon.x() << "," << inRibbon.y();
      }
      // The weaker check covers txtTest too: it may be cut off, but some of it must lie inside the
      // ribbon.
      EXPECT_TRUE(ribbon.intersects(inRibbon)) << d.name;
    }
  };
  check(false);
  auto* field = demotest::ControlOf(w, QStringLiteral("fldCaptionsField"));
  EXPECT_EQ(field->Parent(), static_cast<fw::ControlParent*>(captions()));
  EXPECT_TRUE(field->Visible());
  // press() draws the window after the click, so the controls of "Edit" have been placed and those
  // of "Main" hidden before the second check.
  press(demo()->Tab(1));
  check(true);
}

// "Edit" holds one caption-less group as wide as the content, with the
// page in it; "View" shows nothing.
TEST_F(RibbonWindow, EditShowsThePageInAFullWidthGroupAndViewNothing) {
  press(demo()->Tab(1));
  // Present because press() has just drawn this tab; at the window's opening "Main" was the tab
  // laid out.
  ASSERT_TRUE(group(0, 1)->bounds);
  EXPECT_NEAR(group(0, 1)->bounds->Width, ContentWidth(*demo()), 1);
  EXPECT_TRUE(w->ccTabTwo1()->Visible());
  EXPECT_FALSE(w->pmTest()->Visible());
  press(demo()->Tab(2));
  EXPECT_FALSE(w->ccTabTwo1()->Visible());
  for (const char* name : {"pwTest", "pbTest", "pmTest", "pmTest1", "pmTest2", "txtTest", "fldTest"})
    EXPECT_FALSE(demotest::ControlOf(w, QString::fromLatin1(name))->Visible()) << name;
  EXPECT_EQ(rows().mid(2), (QStringList{"TabChange\tEdit", "TabChange\tView"}));
}

// ---- The sample menu and the log -------------------------------------------------------

TEST_F(RibbonWindow, FileNewAndTheFirstToolButtonPopTheSameElevenEntries) {
  // No `choose` is set here, so the fixture's hook records each menu and returns Nil, which counts
  // as dismissed.
  press(demo()->StaticButton());
  press(element(0, 0));
  press(element(1, 0, 0));
  ASSERT_EQ(menus.size(), 3u);
  for (const QStringList& m : menus) EXPECT_EQ(m, kSampleMenu);
  EXPECT_EQ(rows().size(), 2) << "dismissed: nothing logged";
  EXPECT_FALSE(element<KestovaRibbonButton>(0, 0)->Active());
}

TEST_F(RibbonWindow, AMenuChoiceLogsTheButtonsCaptionOrItsID) {
  // Answers each menu with its first entry, "One", so both presses end in a choice.
  choose = [](fw::DesktopMenuItem& menu) { return menu.MenuAt(0); };
  press(element(0, 0));
  auto bare = element<KestovaRibbonButton>(1, 0, 0);
  // This button has no caption, so its log row names it by ID. The ID is read from the button at
  // run time; just its length is fixed here.
  ASSERT_EQ(bare->ID.size(), 25);
  press(bare);
  EXPECT_EQ(rows().mid(2),
            (QStringList{"ButtonMenu\tButton: New, Menu: One", "ButtonMenu\tButton: " + bare->ID + ", Menu: One"}));
  EXPECT_FALSE(bare->Active()) << "a menu choice toggles nothing";
}

TEST_F(RibbonWindow, AClickLogsTheCaptionAndTogglesActive) {
  auto save = element<KestovaRibbonButton>(0, 2, 0);
  press(save);
  EXPECT_TRUE(save->Active());
  press(save);
  EXPECT_FALSE(save->Active());
  // Clicking a button without a caption logs an empty info column. This differs from a menu
  // choice, which falls back on the ID.
  auto bare = element<KestovaRibbonButton>(1, 0, 1);
  press(bare);
  EXPECT_TRUE(bare->Active());
  // press() fails if the hit test finds nothing, so this also requires a disabled button to keep
  // its place in the hit test; the click on it must leave no row.
  press(element(0, 1));  // "Open", disabled: nothing
  EXPECT_EQ(rows().mid(2), (QStringList{"ButtonClick\tSave", "ButtonClick\tSave", "ButtonClick\t"}));
}

// "Share..." has no room in its column: the column's overflow menu offers
// it, and choosing it is a click.
TEST_F(RibbonWindow, ShareChosenFromItsColumnsOverflowLogsItsHelpTag) {
  auto share = element<KestovaRibbonButton>(1, 0, 4);
  // Looks the entry up by its text, so its position in the overflow menu does not matter. Without
  // a match it returns Nil, the menu is dismissed and the log check below fails.
  choose = [](fw::DesktopMenuItem& menu) -> fw::Ref<fw::DesktopMenuItem> {
    for (int i = 0; i < menu.Count(); ++i)
      if (menu.MenuAt(i)->Text() == QLatin1String("Share...")) return menu.MenuAt(i);
    return nullptr;
  };
  // Shown or not, the column's overflow is where the test finds it.
  if (pointOf(demo(), share)) {
    press(share);
  } else {
    // The column itself is the target: the hit test answers with the column where its overflow can
    // be pressed, and the hook above then chooses the entry.
    press(element(1, 0));
  }
  EXPECT_EQ(rows().mid(2), QStringList{"ButtonClick\tShare..."});
  EXPECT_TRUE(share->Active());
}

TEST_F(RibbonWindow, EveryClickOnATabLogsItsCaption) {
  // The second press lands on the tab already selected and must still add a row.
  press(demo()->Tab(1));
  press(demo()->Tab(1));
  press(demo()->Tab(0));
  EXPECT_EQ(rows().mid(2), (QStringList{"TabChange\tEdit", "TabChange\tEdit", "TabChange\tMain"}));
}

TEST_F(RibbonWindow, TheNewestRowIsScrolledIntoView) {
  // Eight presses on top of the two opening rows make ten, so the last index is 9, more than the
  // log can show at once.
  for (int i = 0; i < 8; ++i) press(demo()->Tab(1));
  fw::DesktopListBox* log = w->lstEvents();
  ASSERT_EQ(log->LastRowIndex(), 9);
  EXPECT_GT(log->ScrollPosition(), 0);
  // ScrollPosition is the first row in view; adding the visible count less one gives the last row
  // in view, which must reach the newest.
  EXPECT_GE(log->ScrollPosition() + log->VisibleRowCount() - 1, log->LastRowIndex());
}

TEST_F(RibbonWindow, HelpShowsItsHelpTagAsATooltip) {
  const auto help = element(2, 0);
  const auto p = pointOf(demo(), help);
  ASSERT_TRUE(p.has_value());
  // Hovering alone must bring up the tooltip. The fixture records the text of shown tooltips, and
  // exactly one is expected.
  testinput::Hover(demo(), *p);
  EXPECT_EQ(tooltips, QStringList{"Get Help & Support"});
}

// ---- The option boxes --------------------------------------------------------------------

TEST_F(RibbonWindow, ClearingEnabledDisablesTheSampleRibbonOnly) {
  w->chkEnabled()->Value(false);
  EXPECT_FALSE(demo()->Enabled());
  EXPECT_TRUE(captions()->Enabled());
  EXPECT_TRUE(w->pmTest()->Enabled()) << "the hosted controls keep their own";
  EXPECT_TRUE(demo()->TabBarVisible());
  const auto save = element<KestovaRibbonButton>(0, 2, 0);
  // A disabled ribbon still reports its elements to the hit test, so the click below lands on Save
  // and proves that it is ignored, rather than missing the button.
  const auto p = pointOf(demo(), save);
  ASSERT_TRUE(p.has_value());
  testinput::Click(demo(), *p);
  EXPECT_FALSE(save->Active());
  w->chkEnabled()->Value(true);
  EXPECT_TRUE(demo()->Enabled());
  EXPECT_EQ(rows().size(), 2) << "nothing logged";
}

TEST_F(RibbonWindow, ClearingTabBarVisibleHidesTheTabsAndFile) {
  // Taken before the box is cleared, as the reference for the changed drawing.
  const QImage shown = Render(demo(), 1);
  w->chkEnabled1()->Value(false);
  // Needed before the hit tests: they read the frames of the last drawing and would otherwise
  // still find the tabs.
  paint();
  EXPECT_FALSE(demo()->TabBarVisible());
  EXPECT_FALSE(pointOf(demo(), demo()->Tab(1)).has_value());
  EXPECT_FALSE(pointOf(demo(), demo()->StaticButton()).has_value());
  EXPECT_NE(Render(demo(), 1), shown);
  EXPECT_TRUE(demo()->Enabled());
  EXPECT_EQ(demo()->SelectedTab(), demo()->Tab(0)) << "the content stays";
  w->chkEnabled1()->Value(true);
  paint();
  EXPECT_TRUE(pointOf(demo(), demo()->Tab(1)).has_value());
  EXPECT_FALSE(captions()->TabBarVisible());
  EXPECT_EQ(rows().size(), 2) << "nothing logged";
}

// ---- The captions ribbon -------------------------------------------------------------------

TEST_F(RibbonWindow, TheCaptionsRibbonHoldsTwoFixedGroupsAroundTheStretchedField) {
  ASSERT_EQ(captions()->Count(), 1);
  const auto tab = captions()->Tab(0);
  EXPECT_EQ(captions()->SelectedTab(), tab);
  ASSERT_EQ(tab->Count(), 3);
  // The three frames are dereferenced below, so each must exist first.
  for (int g = 0; g < 3; ++g) ASSERT_TRUE(tab->Child(g)->bounds) << g;
  EXPECT_NEAR(tab->Child(0)->bounds->Width, 100, 1);
  EXPECT_NEAR(tab->Child(2)->bounds->Width, 100, 1);
  const double flexible = tab->Child(1)->bounds->Width;
  // Two groups of 100 leave about 842 - 200 = 642 points at the window's opening width.
  EXPECT_NEAR(flexible, ContentWidth(*captions()) - 200, 2);
  EXPECT_EQ(tab->Child(0)->Count(), 2);
  EXPECT_EQ(tab->Child(2)->Count(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_NE(fw::As<KestovaRibbonButtonTool>(tab->Child(2)->Child(i)), nullptr);
  auto* field = demotest::ControlOf(w, QStringLiteral("fldCaptionsField"));
  EXPECT_GT(field->Width(), flexible - 20) << "stretched across its group";
  EXPECT_LE(field->Width(), flexible);
  const auto hosted = fw::As<KestovaRibbonControl>(tab->Child(1)->Child(0));
  EXPECT_EQ(hosted->MinWidth(), 80);
  EXPECT_EQ(hosted->Width(), QStringLiteral("flex"));
}

// ---- Find -------------------------------------------------------------------------------------

struct FindCase {
  // Typed into the search field, as UTF-8.
  const char* text;
  // The full text of the one message box expected.
  const char* message;
};

class RibbonFind : public RibbonWindow, public ::testing::WithParamInterface<FindCase> {};

TEST_P(RibbonFind, ShowsTheFirstTabGroupOrButtonWhoseCaptionHoldsTheText) {
  w->fldFind()->Text(QString::fromUtf8(GetParam().text));
  w->btnFind()->Press();
  EXPECT_EQ(messages, QStringList{QString::fromUtf8(GetParam().message)});
  // Matters most for "edit": the message names the tab "Edit", yet "Main" must stay selected.
  EXPECT_EQ(demo()->SelectedTab(), demo()->Tab(0)) << "nothing selected";
  EXPECT_EQ(rows().size(), 2);
}

// "main" finds "Main", so case is ignored. "e" stops at the group "Percentage" before its button
// "New" and before the tab "Edit": a group comes before its buttons, and a tab's contents before
// the next tab. "s" reaches Save inside a column. "Share" is a help tag, not a caption, and the
// empty text matches nothing although every caption would contain it.
INSTANTIATE_TEST_SUITE_P(Texts, RibbonFind,
                         ::testing::Values(FindCase{"main", "Found Tab with caption Main"},
                                           FindCase{"s", "Found Button with caption Save"},
                                           FindCase{"e", "Found Group with caption Percentage"},
                                           FindCase{"open", "Found Button with caption Open"},
                                           FindCase{"edit", "Found Tab with caption Edit"},
                                           FindCase{"Output", "Match not found."},
                                           FindCase{"Share", "Match not found."},
                                           FindCase{"Item 1", "Match not found."}, FindCase{"", "Match not found."}),
                         [](const auto& info) {
                           // GoogleTest takes letters, digits and underscores in a test name and
                           // no empty one, so "Item 1" becomes "Item1" and the empty text "Empty".
                           std::string name;
                           for (const char* c = info.param.text; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name.empty() ? std::string("Empty") : name;
                         });

// ---- The drawing -----------------------------------------------------------------------------

// The frame of an element of a group of "Main" in ribbon points: groups are
// framed in points of the content area (below the tab bar), their elements
// in the group's, a column's in the column's.
fw::Rect InRibbon(const KestovaRibbon& ribbon, const fw::Ref<KestovaRibbonGroup>& group,
                  const KestovaRibbon::ItemRef& column, const KestovaRibbon::ItemRef& item) {
  // Needs a frame on the item, the column if given, and the group; callers check the items first.
  // An element at 5 in a column at 40 in a group at 200 ends up at 245 plus the content's left
  // edge.
  fw::Rect r = *item->bounds;
  if (column) r = r.Offset(column->bounds->Left, column->bounds->Top);
  // The content area is in scaled units while the frames are in points, hence the division by the
  // scale factor below.
  const fw::Rect content = Access::tabArea(ribbon);
  return r.Offset(group->bounds->Left + content.Left / ribbon.ScaleFactor(),
                  group->bounds->Top + content.Top / ribbon.ScaleFactor());
}

// Whether any pixel in the rectangle (ribbon points, at the image's scale) has the
// colour, within a small tolerance for the separator's fading ends.
bool HasColour(const QImage& image, const fw::Rect& r, QColor colour) {
  // Turns points into image pixels: at ratio 2 a top of 10.5 becomes row 21. The right and bottom
  // edges are excluded.
  const double scale = image.devicePixelRatio();
  for (int y = int(r.Top * scale); y < int(r.Bottom() * scale); ++y)
    for (int x = int(r.Left * scale); x < int(r.Right() * scale); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (std::abs(c.red() - colour.red()) <= 2 && std::abs(c.green() - colour.green()) <= 2 &&
          std::abs(c.blue() - colour.blue()) <= 2)
        return true;
    }
  // Also the answer for a rectangle that covers no pixel.
  return false;
}

// Whether the rectangle shows no line: every pixel within 2 levels of its
// first one. (The separator's fade is computed in whole levels, so a fully
// transparent one may leave a level of 1 here and there, which no eye sees.)
bool Blank(const QImage& image, const fw::Rect& r) {
  const double scale = image.devicePixelRatio();
  // Comparing with the top left pixel spares the test from knowing the background colour.
  const QColor first = image.pixelColor(int(r.Left * scale), int(r.Top * scale));
  for (int y = int(r.Top * scale); y < int(r.Bottom() * scale); ++y)
    for (int x = int(r.Left * scale); x < int(r.Right() * scale); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (std::abs(c.red() - first.red()) > 2 || std::abs(c.green() - first.green()) > 2 ||
          std::abs(c.blue() - first.blue()) > 2)
        return false;
    }
  // An empty rectangle also counts as blank, which is why the caller checks the height first.
  return true;
}

class RibbonSeparators : public RibbonWindow, public ::testing::WithParamInterface<double> {};

TEST_P(RibbonSeparators, TheColouredLineIsDrawnAndTheTransparentOneIsNot) {
  const double scale = GetParam();
  const QImage image = Render(demo(), scale);
  const auto flexible = group(1);
  const auto menusColumn = element(1, 4);
  // InRibbon dereferences these frames, so a separator that was not laid out stops the test here.
  for (const auto& item : {element(1, 5), element(1, 4, 1), element(1, 4, 4)}) ASSERT_TRUE(item->bounds);

  // The #FFCD9B separator between the menus' column and the text area.
  const fw::Rect peach = InRibbon(*demo(), flexible, nullptr, element(1, 5));
  // #FFCD9B in decimal is 255, 205, 155. One matching pixel is enough, and on failure the frame
  // and the colour at its centre are printed.
  EXPECT_TRUE(HasColour(image, peach, QColor(255, 205, 155)))
      << peach.Left << "," << peach.Top << " " << peach.Width << "x" << peach.Height << " "
      << QColor(image.pixel(int(peach.Center().X * image.devicePixelRatio()),
                            int(peach.Center().Y * image.devicePixelRatio())))
             .name()
             .toStdString();

  // Between pmTest and pmTest1: the separator's room, and no line in it.
  const fw::Rect clear = InRibbon(*demo(), flexible, menusColumn, element(1, 4, 1));
  EXPECT_GT(clear.Height, 0);
  EXPECT_TRUE(Blank(image, clear));
  // The hosted menus' positions are in the window's points, so the ribbon's top is taken off to
  // compare them with the separator's frame; the one point of slack here and below allows for
  // rounding.
  EXPECT_GE(clear.Top, w->pmTest()->Top() - demo()->Top() + w->pmTest()->Height() - 1) << "below pmTest";
  EXPECT_LE(clear.Bottom(), w->pmTest1()->Top() - demo()->Top() + 1) << "above pmTest1";
  // The same column's plain separator draws its line, so the check above
  // would see one.
  EXPECT_FALSE(Blank(image, InRibbon(*demo(), flexible, menusColumn, element(1, 4, 4))));
}

// The names are spelled out because a number such as 1.0 has a dot, which a test name cannot hold.
INSTANTIATE_TEST_SUITE_P(Scales, RibbonSeparators, ::testing::Values(1.0, 2.0),
                         [](const auto& info) { return info.param == 1.0 ? "x1" : "x2"; });

}  // namespace ribbonwindow
