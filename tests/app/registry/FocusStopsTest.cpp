// Which controls of the windows take the keyboard focus and which are Tab
// stops, as designed; a Tab round through a shown window that reaches each
// control once, a radio group's items included; and the tag field's scroll
// bar, reached with Tab and used with its arrow keys.

#include "tests/app/registry/TabIndexes.h"

#include "framework/ui/DesktopScrollbar.h"

#include <QApplication>
#include <QCoreApplication>
#include <QSet>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

using registrytest::kAlone;
using registrytest::RowWindowFixture;

// What a window's design says of a control: on, off, or nothing.
using Said = std::optional<bool>;
// Not the same as false: a half of a row left at this is not checked, while false makes the test
// expect a refusal.
constexpr Said kUnsaid = std::nullopt;

// A control's designed focus: whether it accepts the focus (AllowFocus) and
// whether it is a Tab stop (AllowTabStop). "(main)" stands for the main window.
struct Focusable {
  const char* product;
  // Looked up by exact name, so a control renamed in its window needs its row here renamed too.
  const char* control;
  Said acceptsFocus;
  Said tabStop;
  // Last and defaulted, so a row of four values describes a lone control; a row for a set's member
  // adds its index as a fifth value.
  int member = kAlone;  // its index in a control set
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Focusable; without it a failing row would not print as readable text. The first Avatar row
// prints as "Avatar.avatarDemo".
void PrintTo(const Focusable& f, std::ostream* os) {
  *os << f.product << "." << f.control;
  if (f.member != kAlone) *os << "(" << f.member << ")";
}

// Builds the last part of each test's name. GoogleTest wants these names unique and without
// punctuation such as parentheses, so a product name with a space or a dot would need converting
// here as well.
std::string FocusableName(const ::testing::TestParamInfo<Focusable>& info) {
  // Only the first character is looked at, which is enough to tell "(main)" from the product names
  // in the table: {"(main)", "canvasHeader"} becomes "Main_canvasHeader".
  const std::string product = info.param.product[0] == '(' ? "Main" : info.param.product;
  std::string name = product + "_" + info.param.control;
  // Members of one set share product and control name; the index keeps their test names apart, as
  // GoogleTest rejects duplicates.
  if (info.param.member != kAlone) name += "_" + std::to_string(info.param.member);
  return name;
}

// Every row of the windows' designs that says whether a control accepts the
// focus or is a Tab stop.
const Focusable kFocusables[] = {
    {"(main)", "canvasDividerBottom", false, true},
    {"(main)", "canvasHeader", false, true},
    {"(main)", "labelVersion", kUnsaid, true},
    {"(main)", "searchPanel", false, kUnsaid},
    {"(main)", "wallProducts", false, kUnsaid},
    {"Accordion", "cnvHeader", false, kUnsaid},
    {"Accordion", "gaMain", false, kUnsaid},
    {"Accordion", "scroller", true, kUnsaid},
    {"ActionBar", "cnvLeft", false, kUnsaid},
    {"ActionBar", "cnvLeftBack", false, kUnsaid},
    {"ActionBar", "cnvRight", false, kUnsaid},
    {"Animator", "cnvPlot", false, kUnsaid},
    {"Animator", "cnvTarget", false, kUnsaid},
    {"Avatar", "avatarDemo", false, kUnsaid},
    {"Avatar", "borderRadiusArrows", false, false},
    {"Avatar", "borderWidthArrows", false, false},
    {"AvatarGroup", "avatarGroup", false, kUnsaid},
    {"BootstrapIconsButton", "buttonDemo", false, kUnsaid},
    {"Button", "KestovaButton1", true, kUnsaid},
    {"Button", "TabPanel1", kUnsaid, true},
    {"DrillMenu", "chkScrollDrag", kUnsaid, true},
    {"DrillMenu", "ktfAnimated", kUnsaid, true},
    {"DrillMenu", "ktfExpand", kUnsaid, true},
    {"DrillMenu", "ktfScroll", kUnsaid, true},
    {"DrillMenu", "menuDemo", false, kUnsaid},
    {"DrillMenu", "txtBackItemText", kUnsaid, true},
    {"DrillMenu", "txtRowHeight", kUnsaid, true},
    {"Dropzone", "KestovaDropzone1", kUnsaid, true},
    {"Dropzone", "lstFiles", kUnsaid, true},
    {"Editor", "decoLine", false, kUnsaid},
    {"Editor", "decoLine1", false, kUnsaid},
    {"Editor", "decoLine2", false, kUnsaid},
    {"Editor", "decoLine3", false, kUnsaid},
    {"Editor", "decoLine4", false, kUnsaid},
    {"Editor", "decoLine5", false, kUnsaid},
    {"Editor", "decoLine6", false, kUnsaid},
    {"Editor", "events", kUnsaid, true},
    {"Editor", "main", kUnsaid, true},
    {"Editor", "sidebar", kUnsaid, true},
    {"FadePanel", "CheckBox1", kUnsaid, true},
    {"FadePanel", "GroupBox1", kUnsaid, true},
    {"FadePanel", "KestovaFadePanel1", kUnsaid, true},
    {"FadePanel", "StaticText1", kUnsaid, true},
    {"FadePanel", "btnAdd", kUnsaid, true},
    {"FadePanel", "btnRemAll", kUnsaid, true},
    {"FadePanel", "btnRemove", kUnsaid, true},
    {"FadePanel", "cpBorder", kUnsaid, true},
    {"FadePanel", "cpSelect", kUnsaid, true},
    {"FadePanel", "fldRotation", kUnsaid, true},
    {"FadePanel", "lstColors", kUnsaid, true},
    {"FadePanel", "sldRotation", kUnsaid, true},
    {"FieldLabel", "Separator1", kUnsaid, false},
    {"FieldLabel", "btnAdd", false, false},
    {"FieldLabel", "btnClear", false, false},
    {"FieldLabel", "btnRemove", false, false},
    {"FieldLabel", "gridRowRect1", false, kUnsaid},
    {"FontAwesome", "viewer", kUnsaid, true},
    {"FontAwesomeButton", "buttonDemo", false, kUnsaid},
    {"FontPicker", "kfpMain", false, kUnsaid},
    {"GradientSelector", "GradientSelector1", false, true},
    {"GradientSelector", "GroupBox1", kUnsaid, true},
    {"GradientSelector", "Slider1", kUnsaid, true},
    {"GradientSelector", "btnAdd", kUnsaid, true},
    {"GradientSelector", "btnRand", kUnsaid, true},
    {"GradientSelector", "btnRemAll", kUnsaid, true},
    {"GradientSelector", "btnRemove", kUnsaid, true},
    {"GradientSelector", "chkAuto", kUnsaid, true},
    {"GradientSelector", "chkBG", kUnsaid, true},
    {"GradientSelector", "chkControls", kUnsaid, true},
    {"GradientSelector", "cpBG", false, true},
    {"GradientSelector", "cpSelect", false, true},
    {"GradientSelector", "fldPosition", kUnsaid, true},
    {"GradientSelector", "lblPosition", kUnsaid, true},
    {"GradientSelector", "lstColors", kUnsaid, true},
    {"GradientSelector", "radLinear", kUnsaid, true},
    {"GradientSelector", "radRadial", kUnsaid, true},
    {"GradientSelector", "txtAngle", kUnsaid, true},
    {"Grid", "dtpEmbed", false, kUnsaid},
    {"Grid", "ggFrozen", false, kUnsaid},
    {"HTMLLabel", "KestovaHTMLLabel1", false, kUnsaid},
    {"Layout", "BevelButton1", true, true},
    {"Layout", "Canvas1", false, kUnsaid},
    {"Layout", "Canvas2", false, kUnsaid},
    {"Layout", "DateTimePicker1", kUnsaid, true},
    {"Layout", "DisclosureTriangle1", kUnsaid, true},
    {"Layout", "ImageViewer1", kUnsaid, true},
    {"Layout", "KestovaLayoutCanvas1", false, kUnsaid},
    {"Layout", "PopupArrow1", kUnsaid, true},
    {"Layout", "ProgressBar1", kUnsaid, true},
    {"Layout", "Scrollbar1", true, kUnsaid},
    {"Layout", "SearchField1", kUnsaid, true},
    {"Layout", "SegmentedButton1", kUnsaid, false},
    {"Layout", "layoutTestContainer1", false, kUnsaid},
    {"Layout", "separatorMain", kUnsaid, true},
    {"LineiconsButton", "buttonDemo", false, kUnsaid},
    {"MaterialIconsButton", "buttonDemo", false, kUnsaid},
    {"MaterialIconsButton", "fieldBorderRadius", kUnsaid, true},
    {"MaterialIconsButton", "fieldPadding", kUnsaid, true},
    {"MaterialIconsButton", "menuCategory", kUnsaid, true},
    {"MaterialIconsButton", "menuType", kUnsaid, true},
    {"MenuWindow", "PushButton1", kUnsaid, true},
    {"Modal", "Canvas1", false, kUnsaid},
    {"NSImages", "lstImages", false, true},
    {"Note", "Separator1", kUnsaid, false},
    {"PagePanel", "Button1", kUnsaid, true},
    {"PagePanel", "pageDemo", false, kUnsaid},
    {"Pagination", "gpDemo", false, kUnsaid},
    {"Pagination", "udCurrent", false, true},
    {"Pagination", "udTotal", false, true},
    {"Pagination", "udVisible", false, true},
    {"PanelSelector", "panelHorz", false, kUnsaid},
    {"PanelSelector", "panelHorzLarge", true, kUnsaid},
    {"PanelSelector", "panelVert", false, kUnsaid},
    {"ProDiffViewer", "SegmentedButton1", kUnsaid, false},
    {"ProDiffViewer", "diff", true, kUnsaid},
    {"RadialProgress", "colBG", false, kUnsaid},
    {"RadialProgress", "colBorder", false, kUnsaid},
    {"RadialProgress", "colText", false, kUnsaid},
    {"RadialProgress", "colValue", false, kUnsaid},
    {"Ribbon", "ccRibbonRadio1", false, kUnsaid},
    {"Ribbon", "ccTabTwo1", false, kUnsaid},
    {"Ribbon", "pbTest", kUnsaid, false},
    {"Ribbon", "pwTest", kUnsaid, false},
    {"SearchCanvas", "SearchCanvas1", false, kUnsaid},
    {"SearchCanvas", "btnAdd", false, false},
    {"Separator", "CheckBox1", kUnsaid, true},
    {"Separator", "GroupBox1", kUnsaid, true},
    {"Separator", "KestovaSeparator1", false, true},
    {"Separator", "KestovaSeparator2", false, true},
    {"Separator", "PopupMenu1", kUnsaid, true},
    {"Separator", "Slider1", kUnsaid, true},
    {"Separator", "StaticText1", kUnsaid, true},
    {"Separator", "StaticText2", kUnsaid, true},
    {"Separator", "StaticText3", kUnsaid, true},
    {"Separator", "btnAdd", kUnsaid, true},
    {"Separator", "btnRemAll", kUnsaid, true},
    {"Separator", "btnRemove", kUnsaid, true},
    {"Separator", "cpSelect", false, true},
    {"Separator", "lstColors", kUnsaid, true},
    {"Signature", "cnvPicture", false, kUnsaid},
    {"Signature", "gsigDemo", false, kUnsaid},
    {"Slideshow", "pages", kUnsaid, false},
    {"Slideshow", "stage", true, kUnsaid},
    {"Spinner", "spinner1", false, kUnsaid},
    {"Spinner", "spinner2", false, kUnsaid},
    {"Splitter", "Canvas1", false, kUnsaid},
    {"Splitter", "Canvas2", false, kUnsaid},
    {"Splitter", "KestovaSplitter1", false, kUnsaid},
    {"Splitter", "KestovaSplitter2", false, kUnsaid},
    {"StatusBar", "KestovaStatusBar1", false, kUnsaid},
    {"StatusBar", "cpBar", false, kUnsaid},
    {"StepBar", "KestovaStepBar1", false, kUnsaid},
    {"StepBar", "cpBGA", false, kUnsaid},
    {"StepBar", "cpBGI", false, kUnsaid},
    {"StepBar", "cpDA", false, kUnsaid},
    {"StepBar", "cpDI", false, kUnsaid},
    {"StepBar", "cpTA", false, kUnsaid},
    {"StepBar", "cpTI", false, kUnsaid},
    {"StepBar", "udBradius", false, false},
    {"StepBar", "udPwidth", false, false},
    {"TOTPField", "totpCurrent", false, kUnsaid},
    {"TOTPProvider", "totpCurrent", false, kUnsaid},
    {"TagField", "gtfMain", false, kUnsaid},
    {"TagField", "scrollHorz", true, kUnsaid},
    {"TaskList", "ktlDemo", false, kUnsaid},
    {"Timeline", "chkRollingMode", kUnsaid, true},
    {"Tour", "buttonHighlight", kUnsaid, true},
    {"Tour", "buttonReset", kUnsaid, true},
    {"Tour", "buttonResume", kUnsaid, true},
    {"Tour", "buttonStart", kUnsaid, true},
    {"Tour", "buttonStartAt", kUnsaid, true},
    {"Tour", "cardBottomButton", kUnsaid, true},
    {"Tour", "cardNoButtons", kUnsaid, true},
    {"Tour", "cardSingleButton", kUnsaid, true},
    {"Tour", "containerHighlight", false, true},
    {"Tour", "menuAnimationStyle", kUnsaid, true},
    {"Tour", "menuHighlight", kUnsaid, true},
    {"VuvOzodorav", "menuView", true, kUnsaid},
};

// Each row of kFocusables runs as a test of its own, so one wrong flag fails under its control's
// name and leaves the other rows to run.
class DesignedFocus : public RowWindowFixture<Focusable> {};

TEST_P(DesignedFocus, IsTheControlsFocusAndTabStop) {
  const Focusable& f = GetParam();
  fw::DesktopWindow* window = nullptr;
  // The main window has no product row to open it from, hence its own opener. QLatin1String makes
  // this a comparison of characters; == on the bare pointers would compare addresses.
  if (QLatin1String(f.product) == QLatin1String("(main)")) window = openMain();
  else window = rowWindow();
  if (!window) return;
  fw::DesktopUIControl* control = window->ControlNamed(QString::fromLatin1(f.control), f.member);
  // Second try, for a widget the window's own lookup does not return: findChild searches the whole
  // widget tree by object name. It is limited to lone controls because a name cannot tell the
  // members of a set apart. A widget of that name that is no DesktopUIControl gives null from the
  // cast and fails the assertion below.
  if (!control && f.member == kAlone)
    control = dynamic_cast<fw::DesktopUIControl*>(window->findChild<QWidget*>(QString::fromLatin1(f.control)));
  // Fatal, because the checks below dereference the control; it also makes a row whose control is
  // gone fail instead of passing unchecked.
  ASSERT_NE(control, nullptr);
  // Asks whether the design says anything, not what it says: an optional holding false still
  // counts as true here. For Avatar's borderRadiusArrows (false, false) both blocks run and both
  // expect false.
  if (f.acceptsFocus) {
    EXPECT_EQ(control->AllowFocus(), *f.acceptsFocus);
  }
  // Checked apart from the focus, since the two flags need not agree: canvasHeader of the main
  // window is expected to refuse the focus and still be marked a Tab stop. The expectation above
  // is not fatal, so a row wrong in both reports both.
  if (f.tabStop) {
    EXPECT_EQ(control->AllowTabStop(), *f.tabStop);
  }
}

// Reads the whole array, so a new row becomes a test without any other change.
INSTANTIATE_TEST_SUITE_P(Designed, DesignedFocus, ::testing::ValuesIn(kFocusables), FocusableName);

// The control that has the focus, a set's member with its index.
QString FocusedStop() {
  // The focus often sits on an inner part of a control, such as an editor inside a field, so the
  // walk goes up through the parents until it meets a named control. With no focus widget the loop
  // does not run at all.
  for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
    auto* control = dynamic_cast<fw::DesktopUIControl*>(w);
    if (!control || w->objectName().isEmpty()) continue;
    // The index keeps a set's members apart: two buttons named "opt" give "opt(0)" and "opt(1)".
    // By bare name they would look like one stop reached twice.
    if (control->Index() == kAlone) return w->objectName();
    return QStringLiteral("%1(%2)").arg(w->objectName()).arg(control->Index());
  }
  // Reached as well when the focus is on a widget that has no named control above it.
  return QStringLiteral("(none)");
}

// A window whose Tab round is walked from one of its controls.
struct Round {
  const char* product;
  // Has to be a lone control that accepts the focus: the test compares this bare name with
  // FocusedStop(), which would add an index for a member of a set.
  const char* from;
  // Pages count from 0, so 0 is a real choice and the "leave it" value has to be negative.
  int page = -1;  // the page of TabPanel1 shown first; -1: the window as it opens
};

void PrintTo(const Round& r, std::ostream* os) { *os << r.product; }

class TabRound : public RowWindowFixture<Round> {};

// Tab pressed on the shown window comes back to where it started, having
// reached every control on the way once: a radio group is one stop.
TEST_P(TabRound, ReachesEachControlOnce) {
  const Round& round = GetParam();
  windowProductDemo* window = rowWindow();
  if (!window) return;
  // Done before the start control is given the focus, as a control on a page that is not showing
  // could not take it.
  if (round.page >= 0) {
    auto* panel = dynamic_cast<fw::DesktopTabPanel*>(window->ControlNamed(QStringLiteral("TabPanel1")));
    ASSERT_NE(panel, nullptr);
    panel->SelectedPanelIndex(round.page);
  }
  // Qt reports a focus widget only for the active window, so showing, activating and running the
  // events have to come before SetFocus.
  window->Show();
  window->activateWindow();
  QCoreApplication::processEvents();
  fw::DesktopUIControl* start = window->ControlNamed(QString::fromLatin1(round.from));
  ASSERT_NE(start, nullptr);
  start->SetFocus();
  QCoreApplication::processEvents();
  const QString first = FocusedStop();
  // Guards the walk: had the focus landed elsewhere, the round would be measured from the wrong
  // stop.
  ASSERT_EQ(first, QString::fromLatin1(round.from));
  QStringList reached;
  // The limit ends the test when Tab circles among some controls without coming back to the start;
  // a window with more stops than this would need a higher one.
  for (int i = 0; i < 200; ++i) {
    realinput::Key(window, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QCoreApplication::processEvents();
    const QString now = FocusedStop();
    // Leaves before appending, so the start is not in the list: a round A, B, C walked from A
    // gives reached = B, C.
    if (now == first) break;
    reached << now;
  }
  // The loop ends either by the break or by running out of presses; reading the focus again tells
  // the two apart.
  ASSERT_EQ(FocusedStop(), first) << "Tab did not come back: " << reached.join(u' ').toStdString();
  // A control whose own parts take Tab in turn (the date-time picker's
  // fields) is one visit; a control reached again after others is not.
  QStringList visits;
  // Merges only neighbours: "a a b" becomes "a b", while "a b a" stays as it is and counts as
  // three visits.
  for (const QString& name : reached)
    if (visits.isEmpty() || visits.back() != name) visits << name;
  // The set drops repeats, so the sizes match only when no name occurs twice: "a b a" gives 3
  // against 2 and fails.
  EXPECT_EQ(visits.size(), qsizetype(QSet<QString>(visits.begin(), visits.end()).size()))
      << reached.join(u' ').toStdString();
  // Needs its own check, since a single "(none)" on the way is unique and would pass the
  // comparison above.
  EXPECT_FALSE(reached.contains(QStringLiteral("(none)"))) << reached.join(u' ').toStdString();
}

// The windows that hold a radio group or radio buttons.
const Round kRounds[] = {
    {"WindowNotifier", "showButton"}, {"Layout", "Button1"}, {"FieldLabel", "chkAC"},
    {"SearchCanvas", "radLine"},      {"GradientSelector", "radLinear"}, {"Ribbon", "lstEvents"},
    {"MenuWindow", "PushButton1"},
};

// The product alone names the test, so a second round through the same window, say for another
// page, would need the page added to the name.
INSTANTIATE_TEST_SUITE_P(RadioWindows, TabRound, ::testing::ValuesIn(kRounds),
                         [](const auto& info) { return std::string(info.param.product); });

// The tag field's scroll bar is a Tab stop right after the field, and its
// arrow keys scroll the tags.
class TagFieldScrollBar : public registrytest::ProductWindowFixture {};

TEST_F(TagFieldScrollBar, TabReachesItAndItsArrowsScrollTheTags) {
  windowProductDemo* window = openProduct("TagField");
  ASSERT_NE(window, nullptr);
  auto* bar = dynamic_cast<fw::DesktopScrollbar*>(window->ControlNamed(QStringLiteral("scrollHorz")));
  ASSERT_NE(bar, nullptr);
  window->Show();
  window->activateWindow();
  QCoreApplication::processEvents();
  // The bar's range is read only after the window has been drawn and several rounds of events have
  // run, so that work put off by the drawing gets its turn first.
  draw(*window);
  for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  // With nothing to scroll, the arrow keys could not move the value and the checks below would
  // fail for a reason that has nothing to do with the keys.
  ASSERT_GT(bar->MaximumValue(), 0) << "the chosen tags fit: nothing to scroll";
  // Back from the log, the control after the bar, goes to the bar.
  window->ControlNamed(QStringLiteral("lstEvents"))->SetFocus();
  QCoreApplication::processEvents();
  // Qt delivers Shift+Tab as Key_Backtab with the Shift modifier, not as Key_Tab.
  realinput::Key(window, Qt::Key_Backtab, Qt::ShiftModifier, QString());
  QCoreApplication::processEvents();
  ASSERT_EQ(FocusedStop(), "scrollHorz");
  // The later checks are relative to this value, so the bar may start anywhere that leaves room
  // for two line steps to the right.
  const int before = bar->Value();
  realinput::Key(window, Qt::Key_Right, Qt::NoModifier, QString());
  realinput::Key(window, Qt::Key_Right, Qt::NoModifier, QString());
  QCoreApplication::processEvents();
  // With a line step of 10 and a start of 0, two presses of Right give 20 and the Left below
  // brings it back to 10. Going two steps in first leaves Left room to move even from the start of
  // the range.
  EXPECT_EQ(bar->Value(), before + 2 * bar->LineStep());
  realinput::Key(window, Qt::Key_Left, Qt::NoModifier, QString());
  QCoreApplication::processEvents();
  EXPECT_EQ(bar->Value(), before + bar->LineStep());
  // An arrow key that scrolled and also moved the focus on would satisfy the values above; this is
  // what catches it.
  EXPECT_EQ(FocusedStop(), "scrollHorz");
}

}  // namespace
