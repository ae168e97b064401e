// Operations a subclass may replace: one subclass per case, each replacing
// one operation (noting the call, then doing the control's own work), and
// the control's own path, driven by real input on the shown window, that has
// to reach the replacement.

#include "controls/actionbar/KestovaActionBar.h"
#include "controls/colorpicker/KestovaGradientSlider.h"
#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopMenuItem.h"
#include "tests/controls/datetimepicker/PickerTestSupport.h"
#include "tests/controls/diffviewer/DiffViewerTestSupport.h"
#include "tests/support/ControlTest.h"
#include "tests/support/RealInput.h"

#include <QImage>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

class Overrides;

struct PathCase {
  const char* name;
  // Places the subclass, drives the path and answers what the subclass saw.
  std::function<QStringList(Overrides&)> run;
  QStringList expected;
};

class Overrides : public kestova::test::ControlTest, public ::testing::WithParamInterface<PathCase> {
 public:
  // Away from the window's corner, so window and control places differ.
  template <typename T>
  T* Place(int width, int height) {
    return Add<T>(30, 20, width, height);
  }
  void Show() { Open(); }

 protected:
  void TearDown() override {
    fw::DesktopMenuItem::SetPopUpHook(nullptr);
    ControlTest::TearDown();
  }
};

TEST_P(Overrides, TheControlsOwnPathCallsTheSubclass) { EXPECT_EQ(GetParam().run(*this), GetParam().expected); }

// ---- Action bar ------------------------------------------------------------------

fw::Ref<fw::Picture> icon() { return fw::New<fw::Picture>(16, 16); }

class NotingBar : public KestovaActionBar {
 public:
  mutable QStringList calls;
  fw::Ref<fw::Picture> replacement = icon();

  void AddButton(fw::Ref<fw::Picture> picture) override {
    calls << QStringLiteral("AddButton");
    KestovaActionBar::AddButton(std::move(picture));
  }
  // Answers its own picture for every button there is.
  fw::Ref<fw::Picture> GetButton(int64_t index) const override {
    calls << QStringLiteral("GetButton %1").arg(index);
    return KestovaActionBar::GetButton(index) ? replacement : nullptr;
  }
};

NotingBar* placeBar(Overrides& t) {
  auto* bar = t.Place<NotingBar>(195, 20);
  for (int i = 0; i < 3; ++i) bar->KestovaActionBar::AddButton(icon());
  bar->ButtonClick = [bar](int64_t index, const fw::Ref<fw::Picture>& picture) {
    bar->calls << QStringLiteral("ButtonClick %1%2").arg(index).arg(picture == bar->replacement ? " replaced" : "");
  };
  t.Show();
  bar->calls.clear();
  return bar;
}

// ---- Diff viewer -----------------------------------------------------------------

class NotingViewer : public KestovaProDiffViewer {
 public:
  QStringList calls;

  void Copy() override {
    calls << QStringLiteral("Copy");
    KestovaProDiffViewer::Copy();
  }
  void SelectAll() override {
    calls << QStringLiteral("SelectAll");
    KestovaProDiffViewer::SelectAll();
  }
  void SelectLine(int64_t position, bool extend) override {
    calls << QStringLiteral("SelectLine %1 %2").arg(position).arg(extend);
    KestovaProDiffViewer::SelectLine(position, extend);
  }
  void ScrollTo(int64_t position, bool animated) override {
    calls << QStringLiteral("ScrollTo %1 %2").arg(position).arg(animated);
    KestovaProDiffViewer::ScrollTo(position, animated);
  }
};

// Forty unchanged lines, line 2 selected, the viewer focused.
NotingViewer* placeViewer(Overrides& t) {
  auto* v = t.Place<NotingViewer>(400, 300);
  v->AllowFocus(true);
  t.Show();
  v->ChangeContextLines(-1);
  v->TextBase(difftest::Lines(40));
  v->TextCompare(difftest::Lines(40));
  difftest::Settle(*v);
  v->SetFocus();
  v->SelectLine(2, false);
  v->calls.clear();
  return v;
}

QStringList viewerKey(Overrides& t, int key, Qt::KeyboardModifiers mods, const QString& text = {}) {
  NotingViewer* v = placeViewer(t);
  realinput::Key(v, key, mods, text);
  return v->calls;
}

// A right press on line 6 whose menu answers with its entry at `index`.
QStringList viewerMenu(Overrides& t, int index) {
  NotingViewer* v = placeViewer(t);
  fw::DesktopMenuItem::SetPopUpHook([index](fw::DesktopMenuItem& menu, int, int) { return menu.MenuAt(index); });
  realinput::Click(v, QPointF(100, 6.5 * v->lineHeight() - v->scrollbarY()->Value()), Qt::RightButton);
  return v->calls;
}

// ---- Gradient slider -------------------------------------------------------------

// Draws the whole strip in one colour.
class PlainSlider : public KestovaGradientSlider {
 public:
  mutable QStringList calls;
  fw::Ref<fw::Picture> Repaint() const override {
    calls << QStringLiteral("Repaint");
    auto picture = KestovaSuite::PictureAreaOf(*this).NewPicture();
    if (!picture) return {};
    picture->Graphics().DrawingColor(fw::Color::RGB(255, 0, 255));
    picture->Graphics().FillRectangle(0, 0, picture->Width(), picture->Height());
    return picture;
  }
};

QStringList sliderPaint(Overrides& t) {
  auto* slider = t.Place<PlainSlider>(120, 20);
  t.Show();
  slider->calls.clear();
  slider->Value(10);  // a new look to paint
  const QImage image = kestova::test::Render(slider, kestova::test::CurrentScale());
  QStringList seen = slider->calls.mid(0, 1);
  // The middle of the strip, where the gradient and the thumb would be.
  const QRgb middle = image.pixel(image.width() / 2, image.height() / 2);
  if ((middle & 0xFFFFFF) == 0xFF00FF) seen << QStringLiteral("shown");
  return seen;
}

// ---- Date-time picker ------------------------------------------------------------

class NotingPicker : public PickerProbe {
 public:
  QStringList calls;
  void Deselect(const fw::Ref<fw::DateTime>& date) override {
    calls << QStringLiteral("Deselect ") + date->SQLDate();
    PickerProbe::Deselect(date);
  }
  void DeselectAll() override {
    calls << QStringLiteral("DeselectAll");
    PickerProbe::DeselectAll();
  }
};

// A release on a day of May 2024, in the given selection mode, with the
// days given selected first.
QStringList pickerClick(Overrides& t, KestovaDateTimePicker::SelectionTypes mode, int day,
                        std::vector<int> selected = {}) {
  auto* p = t.Place<NotingPicker>(326, 234);
  p->ShowNavigation(true);
  p->ViewDate(D(2024, 5, 15));
  p->SelectionType(mode);
  for (int d : selected) p->SelectValue(D(2024, 5, d));
  t.Show();
  p->calls.clear();
  const fw::Rect r = p->DayRect(day);
  const double s = p->ScaleFactor();
  realinput::Click(p, QPointF((r.Left + r.Width / 2) / s, (r.Top + r.Height / 2) / s));
  return p->calls;
}

using Mode = KestovaDateTimePicker::SelectionTypes;

INSTANTIATE_TEST_SUITE_P(
    Paths, Overrides,
    ::testing::Values(
        // With the handle on the right (the default) the buttons stand from 0 on, 20 points wide.
        PathCase{"ActionBarClickAsksGetButton",
                 [](Overrides& t) {
                   NotingBar* bar = placeBar(t);
                   realinput::Click(bar, {30, 10});
                   return bar->calls;
                 },
                 {"GetButton 1", "ButtonClick 1 replaced"}},
        PathCase{"ActionBarInsertPastTheEndAppendsThroughAddButton",
                 [](Overrides& t) {
                   NotingBar* bar = placeBar(t);
                   bar->InsertButton(1, icon());  // inside: stays in the list
                   bar->InsertButton(bar->ButtonCount(), icon());
                   return bar->calls;
                 },
                 {"AddButton"}},
        PathCase{"DiffViewerControlC",
                 [](Overrides& t) { return viewerKey(t, Qt::Key_C, Qt::ControlModifier, "\x03"); }, {"Copy"}},
        PathCase{"DiffViewerControlA",
                 [](Overrides& t) { return viewerKey(t, Qt::Key_A, Qt::ControlModifier, "\x01"); }, {"SelectAll"}},
        PathCase{"DiffViewerDown", [](Overrides& t) { return viewerKey(t, Qt::Key_Down, Qt::NoModifier); },
                 {"SelectLine 3 0", "ScrollTo 3 1"}},
        PathCase{"DiffViewerShiftUp", [](Overrides& t) { return viewerKey(t, Qt::Key_Up, Qt::ShiftModifier); },
                 {"SelectLine 1 1", "ScrollTo 1 1"}},
        PathCase{"DiffViewerMenuCopy", [](Overrides& t) { return viewerMenu(t, 0); }, {"Copy"}},
        PathCase{"DiffViewerMenuSelectAll", [](Overrides& t) { return viewerMenu(t, 1); }, {"SelectAll"}},
        PathCase{"GradientSliderPaintShowsRepaint", sliderPaint, {"Repaint", "shown"}},
        PathCase{"PickerMultipleClickOnASelectedDay",
                 [](Overrides& t) { return pickerClick(t, Mode::Multiple, 3, {3, 7}); },
                 {"Deselect 2024-05-03"}},
        PathCase{"PickerRangeFirstClick", [](Overrides& t) { return pickerClick(t, Mode::Range, 10, {4}); },
                 {"DeselectAll"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
