// A drawn control that has the keyboard focus shows the platform style's
// focus frame around its edge: every drawn control of the library, focused
// by Tab on a shown window, at scale factors 1 and 2; none once the focus
// has left, none with AllowFocusRing False, and none beside the ring of a
// control that draws its own. Then in the windows whose drawn controls take
// the arrow keys: the Tab bar window's nine bars, the thumbnail lists, the
// panel selector and the diff viewer, each reached by Tab.

#include "controls/diffviewer/KestovaProDiffViewer.h"
#include "controls/panelselector/KestovaPanelSelector.h"
#include "controls/tabbar/KestovaTabBar.h"
#include "controls/thumblist/KestovaThumbList.h"
#include "demos/panels/PanelDemos.h"
#include "demos/panels/wndPanelSelector.h"
#include "demos/pictures/PictureDemos.h"
#include "demos/pictures/windowThumbList.h"
#include "demos/tabbar/TabBarDemos.h"
#include "demos/tabbar/wndTabBar.h"
#include "demos/webcharts/WebChartDemos.h"
#include "demos/webcharts/windowProDiffViewer.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/MessageBox.h"
#include "tests/demos/DemoFromMainWindow.h"
#include "tests/support/ControlTest.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"
#include "tests/support/drawn/DrawnControls.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <cstdlib>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr double kScales[] = {1, 2};

// The middle of each edge, in device pixels of an image of the control:
// where the frame runs straight, away from its rounded corners.
std::vector<QPoint> edgeMiddles(const QImage& image) {
  const int w = image.width(), h = image.height();
  return {{0, h / 2}, {w - 1, h / 2}, {w / 2, 0}, {w / 2, h - 1}};
}

// The control at the scale once what its paints ask for (a card fitting
// its height to the scale) has been done.
QImage settledRender(QWidget* control, double scale) {
  for (int i = 0; i < 3; ++i) {
    kestova::test::Render(control, scale);
    QCoreApplication::processEvents();
  }
  return kestova::test::Render(control, scale);
}

// The frame the control's style draws, with the control's state (its focus,
// and the window's having moved it by the keys), drawn over base: a picture
// of the control without it.
QImage withStyleFrame(QWidget* control, const QImage& base) {
  QImage framed = base.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&framed);
  QStyleOptionFocusRect option;
  option.initFrom(control);
  control->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, control);
  painter.end();
  return framed;
}

bool near(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
         std::abs(a.blue() - b.blue()) <= 2;
}

// The control as it shows while it has the focus, without the frame: the
// style draws the frame only once the window's focus has moved by the keys,
// so with that mark taken off the window it draws none, and the control's
// own look of its focus stays.
QImage withoutTheFrame(QWidget* control, double scale) {
  QWidget* window = control->window();
  window->setAttribute(Qt::WA_KeyboardFocusChange, false);
  const QImage image = settledRender(control, scale);
  window->setAttribute(Qt::WA_KeyboardFocusChange, true);
  return image;
}

// At the middle of each edge, the picture is the control's focused look
// with the style's frame over it, and the frame shows there.
void expectFrame(QWidget* control, const QImage& image, const QImage& base) {
  ASSERT_EQ(image.size(), base.size());
  const QImage framed = withStyleFrame(control, base);
  for (const QPoint& p : edgeMiddles(image)) {
    SCOPED_TRACE(testing::Message() << "pixel " << p.x() << ", " << p.y());
    ASSERT_FALSE(near(framed.pixelColor(p), base.pixelColor(p))) << "the style's frame shows on this control";
    EXPECT_TRUE(near(image.pixelColor(p), framed.pixelColor(p)))
        << image.pixelColor(p).name().toStdString() << " for " << framed.pixelColor(p).name().toStdString();
  }
}

// At the middle of each edge, the picture is base's.
void expectNoFrame(const QImage& image, const QImage& base) {
  ASSERT_EQ(image.size(), base.size());
  for (const QPoint& p : edgeMiddles(image))
    EXPECT_EQ(image.pixelColor(p), base.pixelColor(p)) << "pixel " << p.x() << ", " << p.y();
}

// The control has the keys (a field through the editor it hosts).
bool focusedBy(QWidget* control) { return control->hasFocus(); }

// ---------------------------------------------------------------------------
// Every drawn control, alone
// ---------------------------------------------------------------------------

// The controls whose own drawing shows the focus (a ring, a chip, a fill).
const std::set<std::string> kOwnFocus = {"OptionBox", "SelectGroup", "PopupMenu"};

class FocusFrameTest : public kestova::test::ControlTest,
                       public ::testing::WithParamInterface<kestova::test::DrawnControl> {
 protected:
  // A field before the control in the Tab order, and the control, which
  // takes the focus; the window shown and active, the field focused.
  fw::DesktopUIControl* place() {
    before_ = Add<fw::DesktopTextField>(10, 150, 80, 22);
    before_->TabIndex(0);
    fw::DesktopUIControl* c = GetParam().make();
    c->Left(20);
    c->Top(20);
    c->Width(240);
    c->Height(80);
    c->AllowFocus(true);
    c->TabIndex(1);
    window_->AddControl(c);
    Open();
    // A comparison runs on a thread of its own: its result changes the picture.
    if (auto* diff = dynamic_cast<KestovaProDiffViewer*>(c)) {
      EXPECT_TRUE(kestova::test::WaitFor([diff] { return !diff->isLoading(); }, 30000));
    }
    before_->SetFocus();
    EXPECT_TRUE(kestova::test::WaitFor([this] { return focusedBy(before_); }, 3000));
    return c;
  }
  void tab() { realinput::Key(window_, Qt::Key_Tab); }
  QImage settled(QWidget* c, double scale) { return settledRender(c, scale); }
  fw::DesktopTextField* before_ = nullptr;
};

TEST_P(FocusFrameTest, ShownWhileFocusedByTheKeysOnly) {
  fw::DesktopUIControl* c = place();
  if (!dynamic_cast<fw::DesktopCanvas*>(c)) GTEST_SKIP() << "a container, which draws no frame of its own";
  const bool own = kOwnFocus.count(GetParam().name) > 0;
  std::vector<QImage> unfocused;
  for (double s : kScales) unfocused.push_back(settled(c, s));
  if (!c->AllowFocus()) GTEST_SKIP() << "takes no focus once open";
  tab();
  if (QWidget* now = QApplication::focusWidget(); now && now != c && c->isAncestorOf(now))
    GTEST_SKIP() << "hands the focus to a field of its own, which shows it";
  ASSERT_TRUE(focusedBy(c)) << "Tab gave the focus to "
                            << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                                            : "nothing");
  for (size_t i = 0; i < std::size(kScales); ++i) {
    SCOPED_TRACE(testing::Message() << "scale " << kScales[i]);
    const QImage focused = settled(c, kScales[i]);
    const QImage base = withoutTheFrame(c, kScales[i]);
    // A control whose own drawing shows the focus gets no frame over it.
    if (own) expectNoFrame(focused, base);
    else expectFrame(c, focused, base);
    if (own) continue;
    c->AllowFocusRing(false);
    expectNoFrame(settled(c, kScales[i]), base);
    c->AllowFocusRing(true);
  }
  // The focus gone back to the field (pressed: some controls take Tab
  // themselves): the frame goes with it.
  realinput::Click(before_, {5, 5});
  ASSERT_TRUE(focusedBy(before_));
  for (size_t i = 0; i < std::size(kScales); ++i) {
    SCOPED_TRACE(testing::Message() << "scale " << kScales[i] << ", the focus gone");
    expectNoFrame(settled(c, kScales[i]), unfocused[i]);
  }
}

}  // namespace

namespace kestova::test {
void PrintTo(const DrawnControl& c, std::ostream* os) { *os << c.name; }
}  // namespace kestova::test

namespace {

INSTANTIATE_TEST_SUITE_P(Library, FocusFrameTest, ::testing::ValuesIn(kestova::test::DrawnControls()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The windows whose drawn controls take the arrow keys
// ---------------------------------------------------------------------------

struct WindowCase {
  const char* name;
  const char* product;
  // The drawn controls the walk must reach, by name (all those of a set).
  std::vector<const char*> controls;
  // Lets the window settle once open.
  bool (*ready)(fw::DesktopWindow*);
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

bool readyAtOnce(fw::DesktopWindow*) { return true; }

bool diffReady(fw::DesktopWindow* w) {
  auto* window = dynamic_cast<windowProDiffVIewer*>(w);
  return window && kestova::test::WaitFor([window] { return !window->diff()->isLoading(); }, 30000);
}

class FocusFrameWindow : public demotest::DemoFromMainWindow, public ::testing::WithParamInterface<WindowCase> {
 protected:
  void SetUp() override {
    demotest::WindowClassList classes;
    for (const auto& list : {TabBarDemos::WindowClasses(), PictureDemos::WindowClasses(),
                             PanelDemos::WindowClasses(), WebChartDemos::WindowClasses()})
      classes.insert(classes.end(), list.begin(), list.end());
    SetUpWith(classes);
    previousBox_ = fw::SetMessageBoxHandler([](const QString&) {});
  }
  void TearDown() override {
    fw::SetMessageBoxHandler(std::move(previousBox_));
    DemoFromMainWindow::TearDown();
  }

 private:
  fw::MessageBoxHandler previousBox_;
};

// Tab through the whole window: each drawn control the focus reaches shows
// the frame, at 1 and 2, and the walk reaches every control named.
TEST_P(FocusFrameWindow, EachDrawnStopShowsTheFrame) {
  const WindowCase& c = GetParam();
  windowProductDemo* w = OpenFromCard(QString::fromLatin1(c.product));
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(ShowUnderTheBar(w));
  ASSERT_TRUE(c.ready(w));
  std::set<std::string> reached;
  QWidget* first = nullptr;
  for (int i = 0; i < 200; ++i) {
    realinput::Key(w, Qt::Key_Tab);
    QWidget* now = QApplication::focusWidget();
    if (!now || now == first) break;
    if (!first) first = now;
    auto* canvas = dynamic_cast<fw::DesktopCanvas*>(now);
    if (!canvas || !canvas->AllowFocusRing()) continue;
    reached.insert(canvas->Name().toStdString());
    for (double s : kScales) {
      SCOPED_TRACE(testing::Message() << canvas->Name().toStdString() << " at scale " << s);
      expectFrame(canvas, settledRender(canvas, s), withoutTheFrame(canvas, s));
    }
  }
  for (const char* name : c.controls) EXPECT_TRUE(reached.count(name)) << name << " not reached by Tab";
}

INSTANTIATE_TEST_SUITE_P(
    Windows, FocusFrameWindow,
    ::testing::Values(WindowCase{"TabBar", "TabBar",
                                 {"tabDefaultSystem", "tabEdge", "tabBubble", "tabUnderlined", "tabOverlined", "tabTicked",
                                  "tabTraditional", "tabStacked", "tabDefault"},
                                 readyAtOnce},
                      WindowCase{"ThumbList", "ThumbList", {"vert", "horz", "grid"}, readyAtOnce},
                      WindowCase{"PanelSelector", "PanelSelector", {"panelHorzLarge"}, readyAtOnce},
                      WindowCase{"ProDiffViewer", "ProDiffViewer", {"diff"}, diffReady}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
