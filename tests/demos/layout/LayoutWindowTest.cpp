// The layout window opened from its card: its frame and minimum, every
// control at its designed place below the header, the designed contents,
// which items the layout leaves out and with which options it keeps the
// rest, what a wider window does to both, the proportional mode, the three
// canvases' drawing and the "Container Test" button.

#include "app/shell/DemoWindowHeader.h"
#include "app/shell/MainMenuBar.h"
#include "controls/layout/KestovaLayout.h"
#include "controls/layout/KestovaLayoutCanvas.h"
#include "controls/layout/KestovaLayoutObject.h"
#include "demos/layout/LayoutDemos.h"
#include "demos/layout/wndLayout.h"
#include "demos/layout/wndLayoutContainer.h"
#include "demos/shared/containerLayoutTest.h"
#include "framework/graphics/Brushes.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopBevelButton.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopChoiceControls.h"
#include "framework/ui/DesktopDisplay.h"
#include "framework/ui/DesktopGroupBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopProgressBar.h"
#include "framework/ui/DesktopScrollbar.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/demos/DemoFromMainWindow.h"

#include <QApplication>
#include <QSet>

#include <cmath>
#include <initializer_list>

namespace layoutwindow {

using demotest::ControlOf;

// Every layout container window open now.
std::vector<QPointer<wndLayoutContainer>> containerWindows() {
  std::vector<QPointer<wndLayoutContainer>> found;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* c = dynamic_cast<wndLayoutContainer*>(w); c && !c->IsClosed()) found.emplace_back(c);
  return found;
}

class LayoutWindow : public demotest::DemoFromMainWindow {
 protected:
  void SetUp() override {
    SetUpWith(LayoutDemos::WindowClasses());
    w = OpenFromCard<wndLayout>(QStringLiteral("Layout"));
    ASSERT_NE(w, nullptr);
    w->Show();
    Advance(50);
    // The first paint of the plain caption canvas in the run fixes its
    // reference size: at its designed size, as in the program.
    demotest::RenderWindow(w, 1);
  }
  void TearDown() override {
    for (auto& c : containerWindows()) c->Close();
    DemoFromMainWindow::TearDown();
  }
  template <typename T = fw::DesktopUIControl>
  T* control(const char* name) {
    return ControlOf<T>(w, QString::fromLatin1(name));
  }
  static QRect placeOf(const fw::DesktopUIControl* c) { return {c->Left(), c->Top(), c->Width(), c->Height()}; }

  wndLayout* w = nullptr;
};

// ---- Frame and design ---------------------------------------------------------------

TEST_F(LayoutWindow, OpensCentredAtItsMinimumAndGrowsOnly) {
  EXPECT_EQ(w->Title(), QStringLiteral("Layout"));
  EXPECT_EQ(w->Width(), 638);
  EXPECT_EQ(w->Height(), 910);
  // Centred on the main screen as it opens, before the header grows it
  // downwards (within the rounding to device pixels; the platform may nudge
  // a window larger than the screen).
  const fw::Ref<fw::DesktopDisplay> main = fw::DesktopDisplay::DisplayAt(0);
  EXPECT_NEAR(w->Left(), main->AvailableLeft() + (main->AvailableWidth() - 638) / 2, 1);
  EXPECT_NEAR(w->Top(), main->AvailableTop() + (main->AvailableHeight() - 836) / 2, 2);
  w->Width(500);
  w->Height(700);
  EXPECT_EQ(w->Width(), 638);
  EXPECT_EQ(w->Height(), 910);
}

// In the program every document window carries the application's menu bar,
// which sizes the window before it opens: the header still adds its 74
// points to the design's 836 and no more, so the bars stay on the edges.
class LayoutWindowUnderTheMenuBar : public demotest::DemoFromMainWindow {
 protected:
  void SetUp() override {
    SetUpWith(LayoutDemos::WindowClasses());
    app_->MenuBar(MainMenuBar::Instance());
  }
};

TEST_F(LayoutWindowUnderTheMenuBar, OpensAtTheDesignHeightPlusTheHeader) {
  auto* w = OpenFromCard<wndLayout>(QStringLiteral("Layout"));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Width(), 638);
  EXPECT_EQ(w->Height(), 910);
  EXPECT_EQ(w->MinimumHeight(), 910);
  auto* bar1 = ControlOf<fw::DesktopScrollbar>(w, QStringLiteral("Scrollbar1"));
  auto* bar2 = ControlOf<fw::DesktopScrollbar>(w, QStringLiteral("Scrollbar2"));
  ASSERT_NE(bar1, nullptr);
  ASSERT_NE(bar2, nullptr);
  EXPECT_EQ(bar1->Top() + bar1->Height(), 911);  // one point past the bottom, as designed
  EXPECT_EQ(bar2->Left() + bar2->Width(), 638);
  w->Height(700);
  EXPECT_EQ(w->Height(), 910) << "the minimum holds";
}

struct Placed {
  const char* name;
  QRect design;
};

TEST_F(LayoutWindow, EveryControlStandsAtItsDesignedPlaceBelowTheHeader) {
  const Placed table[] = {
      {"Button1", {518, 273, 80, 20}},
      {"CheckBox1", {518, 305, 100, 20}},
      {"Label1", {518, 337, 100, 20}},
      {"Canvas1", {20, 225, 100, 100}},
      {"BevelButton1", {518, 369, 60, 22}},
      {"ComboBox1", {518, 401, 80, 20}},
      {"DateTimePicker1", {518, 433, 92, 22}},
      {"DisclosureTriangle1", {184, 129, 18, 18}},
      {"GroupBox1", {132, 225, 100, 100}},
      {"ListBox1", {139, 249, 86, 68}},
      {"Scrollbar1", {0, 822, 623, 15}},
      {"ImageViewer1", {244, 225, 150, 150}},
      {"ProgressBar1", {204, 129, 100, 20}},
      {"Oval1", {20, 364, 100, 100}},
      {"PopupArrow1", {204, 161, 10, 10}},
      {"PopupMenu1", {214, 161, 80, 20}},
      {"ProgressWheel1", {316, 129, 16, 16}},
      {"RadioGroup1", {306, 161, 100, 45}},
      {"Rectangle1", {132, 364, 100, 100}},
      {"SearchField1", {344, 129, 100, 22}},
      {"SegmentedButton1", {456, 129, 104, 24}},
      {"Separator1", {244, 387, 150, 20}},
      {"Slider1", {244, 419, 150, 30}},
      {"TabPanel1", {406, 161, 174, 100}},
      {"TextArea1", {406, 273, 100, 100}},
      {"TextField1", {406, 387, 80, 22}},
      {"Scrollbar2", {623, 0, 15, 821}},
      {"Canvas2", {36, 476, 560, 161}},
      {"layoutTestContainer1", {20, 129, 152, 84}},
      {"labelAbout", {20, 20, 579, 62}},
      {"checkProportions", {20, 86, 194, 20}},
      {"separatorMain", {20, 110, 579, 20}},
      {"buttonContainer", {473, 86, 125, 20}},
      {"KestovaLayoutCanvas1", {36, 649, 560, 161}},
  };
  for (const Placed& p : table) {
    SCOPED_TRACE(p.name);
    auto* c = control(p.name);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(placeOf(c), p.design.translated(0, 74));
  }
}

TEST_F(LayoutWindow, ShowsTheDesignedContents) {
  auto* list = control<fw::DesktopListBox>("ListBox1");
  auto* group = control<fw::DesktopGroupBox>("GroupBox1");
  ASSERT_TRUE(list && group);
  EXPECT_EQ(list->Parent(), group);
  EXPECT_TRUE(list->HasHeader());
  EXPECT_EQ(list->HeaderAt(0), QStringLiteral("Header"));
  EXPECT_EQ(demotest::RowsAsText(*list), (QStringList{"One", "Two", "Three"}));

  auto* segmented = control<fw::DesktopSegmentedButton>("SegmentedButton1");
  ASSERT_NE(segmented, nullptr);
  ASSERT_EQ(segmented->SegmentCount(), 2);
  EXPECT_EQ(segmented->SegmentAt(0)->Caption(), QStringLiteral("One"));
  EXPECT_EQ(segmented->SegmentAt(1)->Caption(), QStringLiteral("Two"));
  EXPECT_EQ(segmented->SegmentAt(0)->Width() + segmented->SegmentAt(1)->Width(), 104);

  auto* tabs = control<fw::DesktopTabPanel>("TabPanel1");
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->TabDefinition(), QStringLiteral("Tab 0\nTab 1"));
  EXPECT_EQ(control<fw::DesktopTextField>("TextField1")->Hint(), QStringLiteral("Hint"));
  EXPECT_TRUE(control<fw::DesktopProgressBar>("ProgressBar1")->Indeterminate());
  EXPECT_FALSE(control<fw::DesktopCheckBox>("checkProportions")->Value());
  EXPECT_FALSE(w->KestovaLayout1()->ConstrainProportions());

  const QString about = control<fw::DesktopLabel>("labelAbout")->Text();
  EXPECT_TRUE(about.startsWith(QStringLiteral(
      "KestovaLayout is a versatile and powerful component that allows you to design a window in the ")));
  EXPECT_TRUE(about.endsWith(
      QStringLiteral(" and have the controls within resize to match the window's altered dimensions in real-time.")));
}

TEST_F(LayoutWindow, ThePlatformControlsDrawTheirDesignedFaces) {
  auto* bevel = control<fw::DesktopBevelButton>("BevelButton1");
  auto* triangle = control<fw::DesktopDisclosureTriangle>("DisclosureTriangle1");
  auto* arrow = control<fw::DesktopPopupArrow>("PopupArrow1");
  auto* segmented = control<fw::DesktopSegmentedButton>("SegmentedButton1");
  ASSERT_TRUE(bevel && triangle && arrow && segmented);
  EXPECT_EQ(bevel->CaptionAlignment(), fw::DesktopBevelButton::CaptionAlignments::Center);
  EXPECT_EQ(bevel->CaptionPosition(), fw::DesktopBevelButton::CaptionPositions::Normal);
  ASSERT_TRUE(bevel->TextColor() && bevel->BackgroundColor());
  EXPECT_EQ(bevel->TextColor()->Value(), fw::Color::RGB(0, 0, 0));
  EXPECT_EQ(bevel->BackgroundColor()->Value(), fw::Color::RGB(0, 0, 0));
  EXPECT_FALSE(bevel->HasBackgroundColor());
  EXPECT_EQ(triangle->FacingDirection(), fw::DesktopDisclosureTriangle::Directions::Right);
  EXPECT_FALSE(triangle->Value());
  EXPECT_EQ(arrow->FacingDirection(), fw::DesktopPopupArrow::Directions::North);
  EXPECT_EQ(segmented->SelectionStyle(), fw::DesktopSegmentedButton::SelectionStyles::Single);

  // None of the places is blank in the window's picture.
  for (double s : {1.0, 2.0}) {
    SCOPED_TRACE(s);
    const QImage image = demotest::RenderWindow(w, s);
    for (fw::DesktopUIControl* c : std::initializer_list<fw::DesktopUIControl*>{triangle, arrow, segmented}) {
      const QPoint at = c->mapTo(w, QPoint(0, 0));
      int dark = 0;
      for (int y = int(at.y() * s); y < int((at.y() + c->Height()) * s); ++y)
        for (int x = int(at.x() * s); x < int((at.x() + c->Width()) * s); ++x) dark += image.pixelColor(x, y).value() < 160;
      EXPECT_GT(dark, 4 * s * s) << c->Name().toStdString();
    }
  }
}

TEST_F(LayoutWindow, OnlyTheTopBandLocksRight) {
  const QSet<QString> right{"labelAbout", "separatorMain", "buttonContainer"};
  for (fw::DesktopUIControl* c : w->Controls()) {
    if (dynamic_cast<DemoWindowHeader*>(c)) continue;
    SCOPED_TRACE(c->Name().toStdString());
    EXPECT_EQ(c->LockRight(), right.contains(c->Name()));
    EXPECT_FALSE(c->LockBottom());
  }
}

// ---- What the layout keeps, and how ---------------------------------------------------

TEST_F(LayoutWindow, TheLayoutKeepsEveryItemOnceButTheTopBandAndTheHeader) {
  QSet<const QObject*> kept;
  for (const auto& record : *w->KestovaLayout1()) {
    const QObject* item = record->Control() ? static_cast<const QObject*>(record->Control()) : record->Container();
    EXPECT_FALSE(kept.contains(item)) << "recorded twice";
    kept.insert(item);
  }
  // 34 controls and containers of the design (and the header) less the four
  // of the top band.
  EXPECT_EQ(kept.size(), 30);
  for (const char* out : {"labelAbout", "checkProportions", "separatorMain", "buttonContainer"})
    EXPECT_FALSE(kept.contains(control(out))) << out;
  for (fw::DesktopUIControl* c : w->Controls())
    if (dynamic_cast<DemoWindowHeader*>(c)) {
      EXPECT_FALSE(kept.contains(c));
    }
  EXPECT_TRUE(kept.contains(control("ListBox1")));
  EXPECT_TRUE(kept.contains(control("layoutTestContainer1")));
}

struct Options {
  const char* name;
  bool left, top, right, bottom, width, height, font;
};

TEST_F(LayoutWindow, TheLayoutGivesEachKeptItemItsOptions) {
  const Options table[] = {
      {"layoutTestContainer1", true, true, false, false, false, false, false},
      {"GroupBox1", false, false, false, false, false, false, true},
      {"Scrollbar1", true, false, true, true, false, true, false},
      {"Scrollbar2", false, true, true, true, true, false, false},
      {"Canvas1", false, false, false, false, false, false, false},
      {"Canvas2", false, false, false, false, false, false, false},
      {"KestovaLayoutCanvas1", false, false, false, false, false, false, false},
      {"TextArea1", false, false, false, false, false, false, false},
  };
  for (const Options& o : table) {
    SCOPED_TRACE(o.name);
    fw::Ref<KestovaLayoutObject> r = w->KestovaLayout1()->ObjectFromContents(control(o.name));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->LockLeft(), o.left);
    EXPECT_EQ(r->LockTop(), o.top);
    EXPECT_EQ(r->LockRight(), o.right);
    EXPECT_EQ(r->LockBottom(), o.bottom);
    EXPECT_EQ(r->LockWidth(), o.width);
    EXPECT_EQ(r->LockHeight(), o.height);
    EXPECT_EQ(r->LockFontSize(), o.font);
  }
}

TEST_F(LayoutWindow, TheHandlerLeavesOutTheTopBandAndTheHeaderAndKeepsTheRest) {
  for (const char* out : {"labelAbout", "checkProportions", "separatorMain", "buttonContainer"}) {
    auto obj = fw::New<KestovaLayoutObject>(control(out));
    EXPECT_TRUE(w->KestovaLayout1_InitializingObject(w->KestovaLayout1(), obj)) << out;
  }
  DemoWindowHeader* header = nullptr;
  for (fw::DesktopUIControl* c : w->Controls())
    if (auto* h = dynamic_cast<DemoWindowHeader*>(c)) header = h;
  ASSERT_NE(header, nullptr);
  EXPECT_TRUE(w->KestovaLayout1_InitializingObject(w->KestovaLayout1(), fw::New<KestovaLayoutObject>(header)));
  auto other = fw::New<KestovaLayoutObject>(control("Oval1"));
  EXPECT_FALSE(w->KestovaLayout1_InitializingObject(w->KestovaLayout1(), other));
  EXPECT_FALSE(other->LockLeft() || other->LockTop() || other->LockRight() || other->LockBottom() ||
               other->LockWidth() || other->LockHeight());
}

// ---- Resizing ----------------------------------------------------------------------------

TEST_F(LayoutWindow, AWiderWindowScalesTheKeptItemsAndLeavesTheTopBandToItsLocks) {
  auto* header = [&]() -> DemoWindowHeader* {
    for (fw::DesktopUIControl* c : w->Controls())
      if (auto* h = dynamic_cast<DemoWindowHeader*>(c)) return h;
    return nullptr;
  }();
  ASSERT_NE(header, nullptr);
  w->Width(800);
  // The content's extent plus 20 (658 x 931) grows by what the window
  // gains, from the 638 x 910 it opened at; the height stays.
  const double f = (800.0 + 20) / 658, g = 1.0;
  EXPECT_EQ(placeOf(control("labelAbout")), QRect(20, 94, 741, 62));
  EXPECT_EQ(placeOf(control("checkProportions")), QRect(20, 160, 194, 20));
  EXPECT_EQ(placeOf(control("separatorMain")), QRect(20, 184, 741, 20));
  EXPECT_EQ(placeOf(control("buttonContainer")), QRect(635, 160, 125, 20));
  EXPECT_EQ(header->Width(), 800);
  EXPECT_EQ(control<fw::DesktopLabel>("labelAbout")->FontSize(), 0);

  EXPECT_EQ(placeOf(control("Canvas1")), QRect(int(20 * f), int(299 * g), int(100 * f), int(100 * g)));
  // Left and top fixed, the far edges scaled.
  auto* test = control("layoutTestContainer1");
  EXPECT_EQ(test->Left(), 20);
  EXPECT_EQ(test->Top(), 203);
  EXPECT_EQ(test->Width(), int(152 * f + (20 * f - 20)));
  // The bars keep their thickness along their edges.
  auto* bar1 = control("Scrollbar1");
  auto* bar2 = control("Scrollbar2");
  EXPECT_EQ(bar1->Height(), 15);
  EXPECT_EQ(bar2->Width(), 15);
  EXPECT_EQ(bar2->Left() + bar2->Width(), 800);
  EXPECT_EQ(bar1->Top() + bar1->Height(), 911);  // one point past the bottom, as designed
  // The group box keeps its caption's size; so does every label left out.
  fw::Variant size;
  EXPECT_FALSE(control("GroupBox1")->ReadProperty(QStringLiteral("FontSize"), size) && size.DoubleValue() != 0);
  // The captions follow the height's ratio: the button's own 14, the check
  // box's system size taken as the layout's 12.
  ASSERT_TRUE(control("Button1")->ReadProperty(QStringLiteral("FontSize"), size));
  EXPECT_EQ(size.DoubleValue(), int(14 * g));
  ASSERT_TRUE(control("CheckBox1")->ReadProperty(QStringLiteral("FontSize"), size));
  EXPECT_EQ(size.DoubleValue(), int(12 * g));

  w->Height(1000);
  EXPECT_EQ(bar1->Height(), 15);
  EXPECT_EQ(bar2->Width(), 15);
  EXPECT_EQ(bar1->Top() + bar1->Height(), 1001);
  EXPECT_EQ(placeOf(control("checkProportions")), QRect(20, 160, 194, 20));
}

TEST_F(LayoutWindow, ConstrainProportionsActsFromTheNextResizeByOneRatio) {
  w->Width(800);
  const QRect before = placeOf(control("Canvas1"));
  auto* check = control<fw::DesktopCheckBox>("checkProportions");
  check->Value(true);
  EXPECT_TRUE(w->KestovaLayout1()->ConstrainProportions());
  EXPECT_EQ(placeOf(control("Canvas1")), before);
  EXPECT_EQ(w->Width(), 800);

  // Both sides at once: the smaller ratio (the height's) wins, the window
  // takes the reference proportions and every item scales by that ratio.
  const int bar = w->height() - w->Height();
  w->resize(1316, 1200 + bar);
  const double r = std::min((1316.0 + 20) / 658, (1200.0 + 21) / 931);
  EXPECT_NEAR(w->Width(), 658 * r - 20, 1);
  // The resize's closing pass takes the ratio of the width the first one
  // truncated, which may cost the height a point more.
  EXPECT_NEAR(w->Height(), 931 * r - 21, 2);
  auto* canvas = control("Canvas1");
  EXPECT_EQ(canvas->Width(), canvas->Height());
  EXPECT_NEAR(canvas->Width(), 100 * r, 1);
}

// ---- Painting ------------------------------------------------------------------------------

struct CaptionCase {
  double width;
  double size;
  int offset;
  double blur;
};

TEST_F(LayoutWindow, TheCaptionsGrowWithTheirCanvases) {
  const CaptionCase table[] = {{560, 24, 1, 3}, {840, 36, 1, 4.5}, {1120, 48, 2, 6}};
  auto* canvas2 = control<fw::DesktopCanvas>("Canvas2");
  auto* layoutCanvas = control<KestovaLayoutCanvas>("KestovaLayoutCanvas1");
  for (const CaptionCase& c : table) {
    SCOPED_TRACE(c.width);
    // The plain canvas works its ratio out against its first painted size.
    auto picture = fw::New<fw::Picture>(int(c.width), 161);
    fw::Graphics& g = picture->Graphics();
    w->Canvas2_Paint(canvas2, g, {});
    EXPECT_DOUBLE_EQ(g.FontSize(), c.size);
    ASSERT_TRUE(g.ShadowBrush());
    EXPECT_EQ(g.ShadowBrush()->Offset().X, c.offset);
    EXPECT_EQ(g.ShadowBrush()->Offset().Y, c.offset);
    EXPECT_DOUBLE_EQ(g.ShadowBrush()->BlurAmount(), c.blur);
    EXPECT_EQ(g.ShadowBrush()->ShadowColor(), fw::Color::RGB(0, 0, 0));
    EXPECT_EQ(g.DrawingColor(), fw::Color::RGB(255, 255, 255));
    // The layout canvas is handed its ratios.
    auto other = fw::New<fw::Picture>(int(c.width), 161);
    fw::Graphics& h = other->Graphics();
    w->KestovaLayoutCanvas1_Paint(layoutCanvas, h, {}, fw::Size(560, 161), c.width / 560, 1.0);
    EXPECT_DOUBLE_EQ(h.FontSize(), c.size);
    EXPECT_DOUBLE_EQ(h.ShadowBrush()->BlurAmount(), c.blur);
  }
  // A taller canvas only still enlarges the caption: the larger ratio.
  auto tall = fw::New<fw::Picture>(560, 322);
  w->Canvas2_Paint(canvas2, tall->Graphics(), {});
  EXPECT_DOUBLE_EQ(tall->Graphics().FontSize(), 48);
}

TEST_F(LayoutWindow, TheCrossedBoxIsWhiteWithABlackFrameAndBothDiagonals) {
  auto* canvas = control("Canvas1");
  for (double scale : {1.0, 2.0}) {
    SCOPED_TRACE(scale);
    const QImage img = kestova::test::Render(canvas, scale);
    const double dpr = img.devicePixelRatio();  // the program's own factor times scale
    auto at = [&](double x, double y) { return img.pixelColor(int(x * dpr), int(y * dpr)); };
    // A line's pixels lie within a pixel of its mathematical path.
    auto blackNear = [&](double x, double y) {
      for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
          if (img.pixelColor(int(x * dpr) + dx, int(y * dpr) + dy) == QColor(Qt::black)) return true;
      return false;
    };
    EXPECT_EQ(at(50, 20), QColor(Qt::white)) << "inside, off the diagonals";
    EXPECT_EQ(at(0, 50), QColor(Qt::black)) << "the frame's left side";
    EXPECT_EQ(at(99.5, 50), QColor(Qt::black)) << "the frame's right side";
    EXPECT_EQ(at(50, 99.5), QColor(Qt::black)) << "the frame's bottom";
    EXPECT_TRUE(blackNear(30, 30)) << "the falling diagonal";
    EXPECT_TRUE(blackNear(30, 70)) << "the rising diagonal";
  }
}

TEST_F(LayoutWindow, TheWindowRendersAtBothScales) {
  for (double scale : {1.0, 2.0}) {
    const QImage img = demotest::RenderWindow(w, scale);
    EXPECT_GE(img.width(), int(638 * scale));
    EXPECT_GE(img.height(), int(910 * scale));
    if (!qEnvironmentVariableIsEmpty("KESTOVA_SAVE_RENDERS"))
      img.save(QStringLiteral("%1/wndLayout@%2.png").arg(qEnvironmentVariable("KESTOVA_SAVE_RENDERS")).arg(scale));
  }
}

// ---- The container test button ------------------------------------------------------------

TEST_F(LayoutWindow, EachContainerTestPressOpensAWindowThatOutlivesTheLayoutWindow) {
  const size_t before = containerWindows().size();
  auto* button = control<fw::DesktopButton>("buttonContainer");
  button->Press();
  button->Press();
  auto after = containerWindows();
  ASSERT_EQ(after.size(), before + 2);
  QPointer<wndLayout> layout(w);
  w->Close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(layout.isNull());
  for (auto& c : after) EXPECT_FALSE(c.isNull());
  EXPECT_EQ(containerWindows().size(), before + 2);
  // Each closes on its own.
  QPointer<wndLayoutContainer> first = after[after.size() - 2], second = after.back();
  first->Close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());
  ASSERT_FALSE(second.isNull());
  EXPECT_FALSE(second->IsClosed());
}

}  // namespace layoutwindow
