// The accordion window's two settings panels on a test window: scrolling
// by moving their controls (ranges, bars, the wheel, a resize while
// scrolled), their horizontal bar under a right-to-left layout (real drags
// of its thumb), the size field's conversion, and each control setting its
// one property of the accordion.

#include "controls/accordion/KestovaAccordion.h"
#include "controls/colorpicker/KestovaColorPicker.h"
#include "demos/panels/scAccordionColors.h"
#include "demos/panels/scAccordionText.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopScrollbar.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/support/ControlTest.h"
#include "tests/support/RealInput.h"
#include "tests/support/ScrollbarThumb.h"

#include <QCoreApplication>

#include <functional>

using fw::Color;

namespace settingspanel {

// The panels take the accordion in their constructor and write their settings to it, so the tests
// change a panel's control and read the result from acc.
class SettingsPanel : public kestova::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    acc = Add<KestovaAccordion>(0, 0, 100, 100);
    Open();
  }
  template <typename Panel>
  Panel* embed(int width, int height) {
    // The concrete type is returned so that tests can reach the panel's named controls.
    auto* panel = new Panel(acc);
    panel->EmbedWithin(window_, 0, 0, width, height);
    return panel;
  }
  static void resize(ScrollingPanel* panel, int width, int height) {
    // Width and height are set one after the other, so the panel passes through a middle size:
    // from 510 by 194 to 403 by 120 it is first 403 by 194.
    panel->Width(width);
    panel->Height(height);
  }
  KestovaAccordion* acc = nullptr;
};

TEST_F(SettingsPanel, TextPanelFitsAtItsDesignSizeAndScrollsWhenLower) {
  auto* p = embed<scAccordionText>(510, 194);
  // A bar's maximum is the extent of the content less the panel's size: 179 - 194 = -15 down and
  // 260 - 510 = -250 across. A negative maximum means everything fits, and the bar is hidden.
  EXPECT_EQ(p->Vert()->MaximumValue(), -15);
  EXPECT_EQ(p->Horz()->MaximumValue(), -250);
  EXPECT_FALSE(p->Vert()->Visible());
  EXPECT_FALSE(p->Horz()->Visible());
  // At this size each bar is 16 shorter than its side of the panel: 194 - 16 = 178 and 510 - 16 =
  // 494.
  EXPECT_EQ(p->Vert()->Height(), 178);
  EXPECT_EQ(p->Horz()->Width(), 494);

  resize(p, 403, 120);
  // The content still ends at 179, so a height of 120 leaves 179 - 120 = 59 to scroll. The width
  // of 403 still exceeds 260, so the horizontal bar stays hidden and the vertical one takes the
  // full height.
  EXPECT_EQ(p->Vert()->MaximumValue(), 59);
  EXPECT_TRUE(p->Vert()->Visible());
  EXPECT_FALSE(p->Horz()->Visible());
  EXPECT_EQ(p->Vert()->Height(), 120);

  p->Vert()->Value(10);
  // The wheel adds its 3 to the bar's 10, and every control stands at its design place less the
  // bar's value: Label1 at 15 - 13 = 2, chkUnderline at 143 - 13 = 130. The horizontal place does
  // not change.
  EXPECT_FALSE(p->MouseWheel(0, 0, 0, 3));
  EXPECT_EQ(p->Vert()->Value(), 13);
  EXPECT_EQ(p->Label1()->Top(), 2);
  EXPECT_EQ(p->chkUnderline()->Top(), 130);
  EXPECT_EQ(p->Label1()->Left(), 20);

  // One short of the end, a wheel step of 3 would reach 61 and is held at the maximum of 59.
  p->Vert()->Value(58);
  p->MouseWheel(0, 0, 0, 3);
  EXPECT_EQ(p->Vert()->Value(), 59);
  EXPECT_EQ(p->chkUnderline()->Top(), 84);

  // Measured at the recorded positions: a resize while scrolled keeps the
  // range and the offset.
  resize(p, 420, 120);
  // If the moved controls were measured instead, the content would seem to end at 179 - 59 = 120
  // and the range would shrink to 0 while scrolled.
  EXPECT_EQ(p->Vert()->MaximumValue(), 59);
  EXPECT_EQ(p->Vert()->Value(), 59);
  EXPECT_TRUE(p->Vert()->Visible());

  // Back at the design size everything fits and returns to its place.
  resize(p, 510, 194);
  EXPECT_FALSE(p->Vert()->Visible());
  EXPECT_EQ(p->Label1()->Top(), 15);
  // A wheel over a panel that fits moves nothing.
  p->MouseWheel(0, 0, 4, 4);
  EXPECT_EQ(p->Label1()->Top(), 15);
  EXPECT_EQ(p->Label1()->Left(), 20);
}

TEST_F(SettingsPanel, ColourPanelRangesAtTwoSizes) {
  auto* p = embed<scAccordionColors>(496, 270);
  // The same rule with this panel's content, which ends at 258 down and 230 across: 258 - 270 =
  // -12 and 230 - 496 = -266. At a height of 200 the maximum becomes 58.
  EXPECT_EQ(p->Vert()->MaximumValue(), -12);
  EXPECT_EQ(p->Horz()->MaximumValue(), -266);
  EXPECT_FALSE(p->Vert()->Visible());
  resize(p, 403, 200);
  EXPECT_EQ(p->Vert()->MaximumValue(), 58);
  EXPECT_TRUE(p->Vert()->Visible());
  EXPECT_FALSE(p->Horz()->Visible());
  EXPECT_EQ(p->Vert()->Height(), 200);
}

// The panels move their controls as their bars say, from the left; in a
// right-to-left window their horizontal bar runs the same way: its thumb
// dragged right shows what lies further right, dragged left what lies
// further left.
TEST_F(SettingsPanel, InARightToLeftWindowTheThumbDraggedRightScrollsRightAndBack) {
  // Qt hands the layout direction down to child widgets that set none themselves, so the panels
  // and their bars take it from the window; the loop checks this on each bar.
  window_->setLayoutDirection(Qt::RightToLeft);
  auto* text = new scAccordionText(acc);
  // A width of 150 is less than the content of either panel, 260 and 230, so both horizontal bars
  // have a range, 110 and 80, and can be dragged.
  text->EmbedWithin(window_, 0, 200, 150, 120);
  auto* colours = new scAccordionColors(acc);
  colours->EmbedWithin(window_, 200, 200, 150, 120);
  for (ScrollingPanel* p : std::initializer_list<ScrollingPanel*>{text, colours}) {
    fw::DesktopScrollbar* bar = p->Horz();
    ASSERT_TRUE(bar->isVisible());
    ASSERT_TRUE(bar->isRightToLeft());
    // One control stands for the whole content. The bars are passed over because they do not move
    // with it.
    fw::DesktopUIControl* first = nullptr;
    p->ForEachControl([&](fw::DesktopUIControl* c) {
      if (!first && c != p->Horz() && c != p->Vert()) first = c;
    });
    ASSERT_NE(first, nullptr);
    const int left = first->Left();
    const QPoint from = kestova::test::ThumbCentre(bar);
    EXPECT_LT(from.x(), bar->Width() / 2) << "the thumb stands where the controls' start does";
    const QPoint step(10, 0);
    // The drag goes in three moves of 10 pixels, 30 in all.
    realinput::DragThrough(bar, from, {from + step, from + 2 * step, from + 3 * step});
    // Queued events are delivered before the control's place is read.
    QCoreApplication::processEvents();
    EXPECT_LT(first->Left(), left) << "dragged right, the controls move left";
    const int dragged = first->Left();
    // The thumb has moved, so its centre is measured again; the old point might miss it.
    const QPoint back = kestova::test::ThumbCentre(bar);
    realinput::DragThrough(bar, back, {back - step, back - 2 * step, back - 3 * step});
    QCoreApplication::processEvents();
    EXPECT_GT(first->Left(), dragged) << "dragged left, they move back";
  }
}

TEST_F(SettingsPanel, SizeTextIsTruncatedAndCappedAbove) {
  struct Case {
    const char* text;
    int64_t size;
  };
  // The fraction is cut toward zero, so 12.9 gives 12 and -3.7 gives -3. The limit of 400 holds at
  // the top only, which is why -1e12 passes whole, and text that is no number counts as 0.
  for (const Case& c : {Case{"12.9", 12}, Case{"-3.7", -3}, Case{"0", 0}, Case{"1e12", 400}, Case{"400.5", 400},
                        Case{"-1e12", -1000000000000}, Case{"abc", 0}})
    EXPECT_EQ(scAccordionText::TextSizeOf(QString::fromLatin1(c.text)), c.size) << c.text;

  auto* p = embed<scAccordionText>(510, 194);
  std::vector<int64_t> seen;
  // The field is emptied and then filled as if typed. Each change reaches the accordion at once,
  // so the 1 on the way to 12 is applied too.
  p->fldSize()->Text(QString());
  p->fldSize()->Text(QStringLiteral("1"));
  seen.push_back(acc->TextSize());
  p->fldSize()->Text(QStringLiteral("12"));
  seen.push_back(acc->TextSize());
  EXPECT_EQ(seen, (std::vector<int64_t>{1, 12}));
}

TEST_F(SettingsPanel, ConstructionLeavesTheAccordionAsItWas) {
  // The values differ from what the panels' controls show at first, so a write made while a panel
  // is built would be seen here.
  acc->TextSize(14);
  acc->Bold(true);
  acc->UseCustomColors(true);
  acc->BackColor(Color::RGB(1, 2, 3));
  auto* text = embed<scAccordionText>(510, 194);
  auto* colours = embed<scAccordionColors>(496, 270);
  EXPECT_EQ(acc->TextSize(), 14);
  EXPECT_TRUE(acc->Bold());
  EXPECT_TRUE(acc->UseCustomColors());
  EXPECT_EQ(acc->BackColor(), Color::RGB(1, 2, 3));
  // The controls show their own starting values and do not read the accordion: the field says 0
  // while the accordion has 14.
  EXPECT_EQ(text->fldSize()->Text(), QStringLiteral("0"));
  EXPECT_FALSE(text->chkBold()->Value());
  EXPECT_EQ(text->pmFonts()->RowCount(), 1);
  EXPECT_EQ(text->pmFonts()->SelectedRowValue(), QStringLiteral("System"));
  EXPECT_FALSE(colours->chkCustomColors()->Value());
  EXPECT_EQ(colours->cpBackColor()->ColorValue(), Color::RGB(0, 0, 0));
}

TEST_F(SettingsPanel, EachTextControlSetsItsOneProperty) {
  auto* p = embed<scAccordionText>(510, 194);
  // Italic goes first, while the other two are still off, so a handler writing the wrong property
  // would show.
  p->chkItalic()->Value(true);
  EXPECT_TRUE(acc->Italic());
  EXPECT_FALSE(acc->Bold());
  EXPECT_FALSE(acc->Underline());
  p->chkItalic()->Value(false);
  EXPECT_FALSE(acc->Italic());
  p->chkBold()->Value(true);
  EXPECT_TRUE(acc->Bold());
  p->chkUnderline()->Value(true);
  EXPECT_TRUE(acc->Underline());
}

// Pairs the panel's swatch with the accordion property it must set. The getters are held as
// pointers to const members returning a Color, and that type picks the getter where a setter has
// the same name.
struct SwatchCase {
  const char* name;
  KestovaColorPicker* (scAccordionColors::*swatch)() const;
  Color (KestovaAccordion::*property)() const;
};

class ColourSwatch : public SettingsPanel, public testing::WithParamInterface<SwatchCase> {};

TEST_P(ColourSwatch, SetsItsOneColourWithItsTransparency) {
  const SwatchCase& c = GetParam();
  auto* p = embed<scAccordionColors>(496, 270);
  // All eight colours are read, not just the one under test, so a swatch that also changes a
  // neighbour fails.
  const std::vector<Color (KestovaAccordion::*)() const> all = {
      &KestovaAccordion::BackColor,         &KestovaAccordion::BorderColor,
      &KestovaAccordion::ItemBackColor,     &KestovaAccordion::ItemBackColorExpanded,
      &KestovaAccordion::ItemBackColorOver, &KestovaAccordion::TextColor,
      &KestovaAccordion::TextColorExpanded, &KestovaAccordion::TextColorOver};
  std::vector<Color> before;
  for (auto getter : all) before.push_back((acc->*getter)());
  // The fourth value differs from full opacity, so the equality below also proves that the
  // transparency is carried over.
  const Color chosen = Color::RGB(10, 20, 30, 100);
  (p->*c.swatch)()->ColorValue(chosen);
  // The getter equal to the case's own must return the new colour, and the other seven what they
  // returned before.
  for (size_t i = 0; i < all.size(); ++i)
    EXPECT_EQ((acc->*all[i])(), all[i] == c.property ? chosen : before[i]) << c.name << " " << i;
  // Choosing a colour does not switch custom colours on; that takes the check box.
  EXPECT_FALSE(acc->UseCustomColors());
  p->chkCustomColors()->Value(true);
  EXPECT_TRUE(acc->UseCustomColors());
}

// The names become part of the test names, for which GoogleTest allows letters, digits and
// underscores only.
INSTANTIATE_TEST_SUITE_P(
    EightColours, ColourSwatch,
    testing::Values(
        SwatchCase{"BackColor", &scAccordionColors::cpBackColor, &KestovaAccordion::BackColor},
        SwatchCase{"BorderColor", &scAccordionColors::cpBorderColor, &KestovaAccordion::BorderColor},
        SwatchCase{"ItemBackColor", &scAccordionColors::cpiBackColor, &KestovaAccordion::ItemBackColor},
        SwatchCase{"ItemBackColorExpanded", &scAccordionColors::cplBackColorE,
                   &KestovaAccordion::ItemBackColorExpanded},
        SwatchCase{"ItemBackColorOver", &scAccordionColors::cpIBackColorO, &KestovaAccordion::ItemBackColorOver},
        SwatchCase{"TextColor", &scAccordionColors::cpTextColor, &KestovaAccordion::TextColor},
        SwatchCase{"TextColorExpanded", &scAccordionColors::cpTextColorE, &KestovaAccordion::TextColorExpanded},
        SwatchCase{"TextColorOver", &scAccordionColors::cpTextColorO, &KestovaAccordion::TextColorOver}),
    [](const testing::TestParamInfo<SwatchCase>& info) { return std::string(info.param.name); });

}  // namespace settingspanel
