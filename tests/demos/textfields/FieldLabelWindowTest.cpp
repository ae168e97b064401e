// The field label window opened from its card: the frames holding their
// controls in their field areas, the start state the design pins, the value
// list kept equal to the demonstrated frame's completion values through
// "+", "-" and "X", completion in line and word mode, every setting, the
// clear buttons (the cleared text field showing its word through its number
// format) and the label click.

#include "TextFieldDemoTestSupport.h"

#include "controls/fieldlabel/KestovaFieldFrame.h"
#include "controls/fieldlabel/KestovaFieldLabel.h"
#include "controls/fieldlabel/KestovaFieldLabelContainer.h"
#include "demos/shared/gridRowRect.h"
#include "demos/textfields/wndFieldLabel.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopBevelButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopRadioButton.h"
#include "framework/ui/DesktopTextField.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QPoint>
#include <QRegion>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>

using namespace textfielddemotest;

namespace {

const QStringList kStartValues{"This", "Will", "Help", "You", "Test The", "AutoComplete Functionality",
                               "Of This Class"};

class FieldLabelWindow : public TextFieldDemoTest {
 protected:
  void SetUp() override {
    TextFieldDemoTest::SetUp();
    w = OpenFromCard<wndFieldLabel>(QStringLiteral("FieldLabel"));
    ASSERT_NE(w, nullptr);
    // The frames take their controls at their first paint.
    settle(*w);
    demo = w->ktfDemo();
    field = w->TextField1();
  }
  void expectValues(const QStringList& expected) {
    EXPECT_EQ(RowsAsText(*w->lstValues()), expected);
    EXPECT_EQ(demo->AutoCompleteValues, expected);
  }
  void press(fw::DesktopBevelButton* button) {
    auto* native = button->findChild<QAbstractButton*>();
    ASSERT_NE(native, nullptr);
    testinput::Click(native, QPointF(native->width() / 2.0, native->height() / 2.0));
  }
  void typeInto(fw::DesktopTextField* input, const QString& text) {
    QApplication::setActiveWindow(w);
    input->SetFocus();
    QCoreApplication::processEvents();
    Type(input, text);
  }
  // The emptied field with completion on; typing then completes.
  void startCompleting() {
    w->chkAC()->Value(true);
    field->Text(QString());
  }
  void expectField(const QString& text, int start, int length) {
    EXPECT_EQ(field->Text(), text);
    EXPECT_EQ(field->SelectionStart(), start);
    EXPECT_EQ(field->SelectionLength(), length);
  }
  // The middle of a frame's clear button, in points: the field label's
  // button stands 12 pixels from the right edge, the container's 12 points.
  static QPointF clearButtonOf(QWidget* frame, bool container) {
    const double sf = frame->devicePixelRatioF();
    const int side = KestovaFieldFrame::ClearButtonSide(false, sf);
    const double right = container ? 12 * sf : 12;
    const double x = (fw::TruncToInt(frame->width() * sf) - right - side / 2.0) / sf;
    return {x, frame->height() / 2.0};
  }

  wndFieldLabel* w = nullptr;
  KestovaFieldLabel* demo = nullptr;
  fw::DesktopTextField* field = nullptr;
};

TEST_F(FieldLabelWindow, OpensAsDesignedWithTheSettingsClearWhateverTheFrameHas) {
  EXPECT_EQ(w->Title(), "FieldLabel");
  EXPECT_EQ(w->Width(), 798);
  EXPECT_EQ(w->Height(), 575);
  EXPECT_TRUE(w->Resizeable());
  EXPECT_EQ(field->Text(), "Empty") << "the frame's empty Text came before it held the field";
  // The boxes start clear and no mode is chosen, while the frame is enabled,
  // in system colours, with its icon and an automatic label width.
  for (auto* box : {w->chkAC(), w->chkColors(), w->chkEnabled(), w->chkIcon(), w->chkShiftIcon(),
                    w->chkLabelWidth(), w->chkAnim()})
    EXPECT_FALSE(box->Value()) << box->Name().toStdString();
  EXPECT_FALSE(w->radLine()->Value());
  EXPECT_FALSE(w->radWord()->Value());
  EXPECT_TRUE(demo->Enabled());
  EXPECT_TRUE(demo->SystemColors());
  EXPECT_TRUE(demo->Icon());
  EXPECT_EQ(demo->LabelWidth(), -1);
  EXPECT_EQ(demo->AutoCompleteMode(), 0);
  EXPECT_FALSE(demo->AutoComplete());
  EXPECT_EQ(demo->Label(), "Untitled");
  for (auto* menu : {w->pmLabelAlign(), w->pmLabelPos(), w->pmIconPos()}) EXPECT_EQ(menu->SelectedRowText(), "Left");
  expectValues(kStartValues);
  // The examples' own start.
  EXPECT_EQ(w->txtRowHeight()->Text(), "45");
  EXPECT_EQ(w->pmField()->SelectedRowText(), "One");
  EXPECT_EQ(RowsAsText(*w->lstField()), (QStringList{"H1.0\tH1.1", "1.0\t1.1", "2.0\t2.1", "3.0\t3.1"}));
  EXPECT_EQ(w->lstField()->SelectedRowIndex(), -1);
  EXPECT_EQ(w->gridRowRect1()->Listbox1()->RowCount(), 50);
  EXPECT_EQ(w->gridRowRect1()->Listbox1()->SelectedRowIndex(), 1);
  EXPECT_EQ(w->ktfField()->Label(), "TextField");
  EXPECT_TRUE(w->ktfPopupMenu()->ShowClearButton());
  EXPECT_FALSE(w->ktfPopupMenu1()->ShowClearButton());
  EXPECT_FALSE(w->ktfCheck()->ShowClearButton());
  EXPECT_TRUE(w->KestovaFieldLabelContainer1()->ShowClearButton());
}

// Each frame holds its control in its field area: clear of the label band,
// inside the border, 2 points below the frame's top and as tall as the area
// (the pop-up menu keeps its 20 points and sits 2 points lower still).
TEST_F(FieldLabelWindow, EachFrameHoldsItsControlInItsFieldArea) {
  struct Case {
    QWidget* frame;
    fw::DesktopUIControl* control;
    fw::DesktopUIControl* attached;
    bool keepsHeight;
  };
  const Case cases[] = {
      {demo, field, demo->Field(), false},
      {w->ktfField(), w->txtRowHeight(), w->ktfField()->Field(), false},
      {w->ktfCheck(), w->chkAnim(), w->ktfCheck()->Field(), false},
      {w->ktfPopupMenu(), w->pmField(), w->ktfPopupMenu()->Field(), true},
      {w->ktfPopupMenu1(), w->lstField(), w->ktfPopupMenu1()->Field(), false},
      {w->KestovaFieldLabelContainer1(), w->gridRowRect1(), w->KestovaFieldLabelContainer1()->Field(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control->Name().toStdString());
    auto* frame = dynamic_cast<fw::DesktopUIControl*>(c.frame);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(c.attached, c.control);
    EXPECT_EQ(c.control->Parent(), dynamic_cast<fw::ControlParent*>(c.frame));
    // Past a label band at least as wide as the shorter band (the demo's).
    EXPECT_GT(c.control->Left(), frame->Left() + 40);
    EXPECT_LE(c.control->Left() + c.control->Width(), frame->Left() + frame->Width() - 4);
    if (c.keepsHeight) {
      EXPECT_EQ(c.control->Height(), 20);
      EXPECT_EQ(c.control->Top(), frame->Top() + 2 + 2);
    } else {
      EXPECT_EQ(c.control->Height(), frame->Height() - 4);
      EXPECT_EQ(c.control->Top(), frame->Top() + 2);
    }
  }
}

// Of the four example frames only the container is opaque: it fills its
// corners, outside the rounded border, with the window's colour, where the
// others leave them clear for what lies under them. On this window both
// show the same colour; drawn alone the difference shows.
TEST_F(FieldLabelWindow, OnlyTheContainerFrameIsOpaqueAndFillsItsCorners) {
  struct Case {
    fw::DesktopUIControl* frame;
    bool transparent;
  };
  const Case cases[] = {
      {w->ktfCheck(), true},
      {w->ktfPopupMenu(), true},
      {w->ktfPopupMenu1(), true},
      {w->KestovaFieldLabelContainer1(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame->Name().toStdString());
    EXPECT_EQ(c.frame->Transparent(), c.transparent);
    for (double scale : {1.0, 2.0}) {
      SCOPED_TRACE(scale);
      // Drawn on a clear image without what lies under the frame.
      kestova::test::ScaleScope at(scale);
      const qreal dpr = c.frame->devicePixelRatioF();
      QImage image(c.frame->size() * dpr, QImage::Format_ARGB32_Premultiplied);
      image.setDevicePixelRatio(dpr);
      image.fill(Qt::transparent);
      c.frame->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
      const QColor corner = image.pixelColor(0, 0);
      if (c.transparent) {
        EXPECT_EQ(corner.alpha(), 0);
      } else {
        EXPECT_EQ(corner, c.frame->palette().color(QPalette::Window));
      }
    }
  }
}

// Tab follows each group's designed order, not its order on screen: the
// label group ends with the text of the label at its top, the icon group
// with "Icon" at its top; the framed examples come last, each frame's control
// right behind its frame, the embedded content's controls last.
TEST_F(FieldLabelWindow, TabFollowsTheDesignedOrderWithinEachGroupAndFrame) {
  ASSERT_TRUE(demotest::ShowActive(w));
  const QStringList designed{
      "TextField1",   "chkAC",         "radLine",    "radWord",      "lstValues",    "txtNew",    "chkColors",
      "pmLabelAlign", "chkLabelWidth", "pmLabelPos", "fldLabelText", "chkShiftIcon", "pmIconPos", "chkIcon",
      "chkEnabled",   "txtRowHeight",  "chkAnim",    "pmField",      "lstField",     "PushButton1", "Listbox1"};
  w->TextField1()->SetFocus();
  const int steps = int(designed.size()) - 1;
  EXPECT_EQ(demotest::TabWalk(w, steps), designed.mid(1));
  QStringList backward = designed.mid(0, steps);
  std::reverse(backward.begin(), backward.end());
  EXPECT_EQ(demotest::TabWalk(w, steps, true), backward);
}

TEST_F(FieldLabelWindow, LineModeCompletesFromTheFirstValueInListOrder) {
  startCompleting();
  typeInto(field, "t");
  expectField("This", 1, 3);
  Type(field, "e");
  expectField("Test The", 2, 6);
}

TEST_F(FieldLabelWindow, WordModeCompletesTheWordAfterTheLastBlank) {
  startCompleting();
  press(w->btnAdd());  // nothing to add
  w->radWord()->Value(true);
  EXPECT_EQ(demo->AutoCompleteMode(), 1);
  field->Text(QStringLiteral("Go "));  // set by code: not completed
  typeInto(field, "Wi");
  expectField("Go Will", 5, 2);
  // "Line" after "Word" brings line mode back.
  w->radLine()->Value(true);
  EXPECT_EQ(demo->AutoCompleteMode(), 0);
}

TEST_F(FieldLabelWindow, PlusAddsTheTextAsTypedToBothAndKeepsIt) {
  press(w->btnAdd());
  expectValues(kStartValues);
  w->txtNew()->Text(QStringLiteral("Help"));
  press(w->btnAdd());
  expectValues(kStartValues + QStringList{"Help"});
  EXPECT_EQ(w->txtNew()->Text(), "Help");
  EXPECT_EQ(w->lstValues()->SelectedRowIndex(), -1);
}

TEST_F(FieldLabelWindow, MinusRemovesTheSelectedRowFromBothAndCompletionForgetsIt) {
  press(w->btnRemove());  // no row selected
  expectValues(kStartValues);
  w->lstValues()->SelectedRowIndex(4);
  ASSERT_EQ(w->lstValues()->SelectedRowText(), "Test The");
  press(w->btnRemove());
  QStringList rest = kStartValues;
  rest.removeAt(4);
  expectValues(rest);
  startCompleting();
  typeInto(field, "t");
  expectField("This", 1, 3);
  Type(field, "e");
  expectField("Te", 2, 0);
}

TEST_F(FieldLabelWindow, XEmptiesBothAndNothingCompletesAfterwards) {
  press(w->btnClear());
  expectValues({});
  press(w->btnClear());
  expectValues({});
  startCompleting();
  typeInto(field, "t");
  expectField("t", 1, 0);
}

TEST_F(FieldLabelWindow, AutoLabelWidthTickedIsAutomaticUntickedARandomWidthInRange) {
  w->chkLabelWidth()->Value(true);
  EXPECT_EQ(demo->LabelWidth(), -1);
  std::set<int64_t> seen;
  for (int i = 0; i < 40; ++i) {
    w->chkLabelWidth()->Value(false);
    const int64_t width = demo->LabelWidth();
    EXPECT_GE(width, wndFieldLabel::kMinLabelWidth);
    EXPECT_LE(width, wndFieldLabel::kMaxLabelWidth);
    seen.insert(width);
    w->chkLabelWidth()->Value(true);
    EXPECT_EQ(demo->LabelWidth(), -1);
  }
  EXPECT_GT(seen.size(), 1u) << "a new width at each untick";
}

// Each setting copies its control's value into the frame, unchanged.
TEST_F(FieldLabelWindow, TheSettingsReachTheFrame) {
  struct Case {
    const char* name;
    std::function<void()> act;
    std::function<int64_t()> read;
    int64_t expected;
  };
  const Case cases[] = {
      {"Right label position", [&] { w->pmLabelPos()->SelectedRowIndex(1); },
       [&] { return int64_t(demo->LabelPosition()); }, 1},
      {"Centred label text", [&] { w->pmLabelAlign()->SelectedRowIndex(1); },
       [&] { return int64_t(demo->LabelTextAlignment()); }, 1},
      {"Right label text", [&] { w->pmLabelAlign()->SelectedRowIndex(2); },
       [&] { return int64_t(demo->LabelTextAlignment()); }, 2},
      {"Icon after the text", [&] { w->pmIconPos()->SelectedRowIndex(1); },
       [&] { return int64_t(demo->IconPosition()); }, 1},
      {"Completion on", [&] { w->chkAC()->Value(true); }, [&] { return int64_t(demo->AutoComplete()); }, 1},
      {"System colours off", [&] { w->chkColors()->Value(true), w->chkColors()->Value(false); },
       [&] { return int64_t(demo->SystemColors()); }, 0},
      {"Disabled", [&] { w->chkEnabled()->Value(true), w->chkEnabled()->Value(false); },
       [&] { return int64_t(demo->Enabled()); }, 0},
      {"Icon shifted", [&] { w->chkShiftIcon()->Value(true); }, [&] { return int64_t(demo->ShiftIcon()); }, 1},
      {"No icon", [&] { w->chkIcon()->Value(true), w->chkIcon()->Value(false); },
       [&] { return int64_t(bool(demo->Icon())); }, 0},
      {"Icon back", [&] { w->chkIcon()->Value(true); }, [&] { return int64_t(bool(demo->Icon())); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.act();
    EXPECT_EQ(c.read(), c.expected);
  }
  // Disabling the frame makes its text field read-only.
  EXPECT_TRUE(field->ReadOnly());
}

TEST_F(FieldLabelWindow, EachKeystrokeInTheLabelTextBecomesTheLabel) {
  fw::DesktopTextField* text = w->fldLabelText();
  typeInto(text, "X");
  EXPECT_EQ(demo->Label(), "UntitledX");
  Type(text, "y");
  EXPECT_EQ(demo->Label(), "UntitledXy");
  Press(text, Qt::Key_Backspace);
  EXPECT_EQ(demo->Label(), "UntitledX");
  text->Text(QString());
  EXPECT_EQ(demo->Label(), "");
}

TEST_F(FieldLabelWindow, ClearButtonsDoWhatEachFrameMeans) {
  // The text field example: the frame empties it, the window writes.
  testinput::Click(w->ktfField(), clearButtonOf(w->ktfField(), false));
  EXPECT_EQ(w->txtRowHeight()->Text(), "Cleared");
  // The pop-up menu: no row chosen, its rows kept.
  testinput::Click(w->ktfPopupMenu(), clearButtonOf(w->ktfPopupMenu(), false));
  EXPECT_EQ(w->pmField()->SelectedRowIndex(), -1);
  EXPECT_EQ(w->pmField()->RowCount(), 3);
  // The container: the grid row's list unselected with its fifty rows.
  testinput::Click(w->KestovaFieldLabelContainer1(), clearButtonOf(w->KestovaFieldLabelContainer1(), true));
  EXPECT_EQ(w->gridRowRect1()->Listbox1()->SelectedRowIndex(), -1);
  EXPECT_EQ(w->gridRowRect1()->Listbox1()->RowCount(), 50);
  // The demonstrated frame shows no clear button by design; shown, it
  // leaves its field empty.
  demo->ShowClearButton(true);
  settle(*w);
  testinput::Click(demo, clearButtonOf(demo, false));
  EXPECT_EQ(field->Text(), "");
  EXPECT_TRUE(messages.empty());
}

// The text field example's "#" format shows numbers through it; the word
// its clear button writes shows as written, not as "0".
class FieldLabelClearedPixels : public FieldLabelWindow, public ::testing::WithParamInterface<double> {};

TEST_P(FieldLabelClearedPixels, TheClearedFieldShowsItsWord) {
  fw::DesktopTextField* rowHeight = w->txtRowHeight();
  ASSERT_EQ(rowHeight->Format(), "#");
  testinput::Click(w->ktfField(), clearButtonOf(w->ktfField(), false));
  settle(*w);
  ASSERT_EQ(rowHeight->Text(), "Cleared");
  ASSERT_FALSE(rowHeight->findChild<QLineEdit*>()->hasFocus());
  const QImage formatted = kestova::test::Render(rowHeight, GetParam());
  // The same field without its format: the text as it is.
  rowHeight->Format(QString());
  settle(*w);
  EXPECT_EQ(formatted, kestova::test::Render(rowHeight, GetParam()));
  // A number typed over it shows through the pattern again.
  rowHeight->Format(QStringLiteral("#"));
  rowHeight->Text(QStringLiteral("45.4"));
  settle(*w);
  const QImage number = kestova::test::Render(rowHeight, GetParam());
  rowHeight->Format(QString());
  rowHeight->Text(QStringLiteral("45"));
  settle(*w);
  EXPECT_EQ(number, kestova::test::Render(rowHeight, GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Scales, FieldLabelClearedPixels, ::testing::Values(1.0, 2.0),
                         [](const auto& info) { return "x" + std::to_string(int(info.param)); });

TEST_F(FieldLabelWindow, AClickOnTheLabelShowsTheMessageAndChangesNothing) {
  testinput::Click(demo, QPointF(6, demo->Height() / 2.0));
  EXPECT_EQ(messages, std::vector<QString>{"Label clicked"});
  EXPECT_EQ(field->Text(), "Empty");
  // The field itself is no label.
  messages.clear();
  testinput::Click(demo, QPointF(demo->Width() - 20, demo->Height() / 2.0));
  EXPECT_TRUE(messages.empty());
}

// The demonstrated frame's help icon fits its 24-point band at each scale:
// the glyph's ink on screen spans as many pixel rows as in the icon's own
// bitmap for that scale, clear of the band's top and bottom rows.
class FieldLabelIconPixels : public FieldLabelWindow, public ::testing::WithParamInterface<double> {};

TEST_P(FieldLabelIconPixels, TheHelpIconIsWholeInItsBand) {
  const QImage image = kestova::test::Render(demo, GetParam());
  const double scale = image.devicePixelRatio();  // the screen's own scale included
  ASSERT_TRUE(demo->Icon());
  EXPECT_EQ(demo->Icon()->Width(), wndFieldLabel::kIconPoints);
  EXPECT_EQ(demo->Icon()->Height(), wndFieldLabel::kIconPoints);
  ASSERT_EQ(demo->Height(), 24);
  // The glyph's teal, strong enough to tell from the band and the border.
  auto ink = [](QColor c) { return c.alpha() > 128 && c.blue() > 140 && c.green() > 110 && c.red() < 90; };
  auto inkRows = [&](const QImage& image) {
    int top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (ink(image.pixelColor(x, y))) {
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
    return std::make_pair(top, bottom);
  };
  const auto [iconTop, iconBottom] =
      inkRows(demo->Icon()->BestRepresentation(demo->Icon()->Width(), demo->Icon()->Height(), scale)->ToQImage());
  ASSERT_GE(iconBottom, iconTop);
  ASSERT_EQ(image.height(), int(24 * scale));
  const auto [top, bottom] = inkRows(image);
  ASSERT_GE(bottom, top) << "no icon drawn";
  EXPECT_GT(top, 0);
  EXPECT_LT(bottom, image.height() - 1) << "cut at the band's bottom";
  EXPECT_EQ(bottom - top, iconBottom - iconTop) << "the whole glyph";
}

INSTANTIATE_TEST_SUITE_P(Scales, FieldLabelIconPixels, ::testing::Values(1.0, 2.0),
                         [](const auto& info) { return "x" + std::to_string(int(info.param)); });

}  // namespace
