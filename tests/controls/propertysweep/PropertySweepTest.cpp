// Every drawn control takes any value of its numeric inputs
// (NumericInputs.cpp): each property and each numeric argument of its
// scroll, zoom, select and index operations is given the ends of its type
// (the smallest and largest value, 0, -1; NaN and the infinities for
// doubles); the control then paints at scale factors 1 and 2; the pointer
// moves over its corners and centre and just outside, pressing and
// releasing at each, where the control's public hit tests are asked too,
// drags from the centre out of the control and right-clicks; the control
// takes the arrows, Home, End, Page Up and Page Down, plain and with Shift,
// and wheel turns both ways on both axes, and paints again. Menus, dialogs
// and drags the pointer starts are answered as dismissed. Nothing may reach
// the barrier, a property reads back a value that it keeps when set again,
// and a refusal is the framework's own exception. Under the sanitizers
// (./kestova test --sanitize) the same run shows any undefined behaviour
// at those ends, integer and float-to-integer overflows among them.
// The platform layer's controls go through the same steps with their own
// sizes: font size and the widths and thicknesses that are theirs alone.

#include "tests/controls/propertysweep/NumericInputs.h"
#include "tests/support/ControlTest.h"
#include "tests/support/Input.h"
#include "tests/support/drawn/DrawnControls.h"

#include "framework/core/Exceptions.h"
#include "framework/io/FolderItem.h"
#include "framework/ui/Dialogs.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/ui/DragItem.h"
#include "framework/ui/MessageBox.h"
#include "framework/ui/MessageDialog.h"

#include <QApplication>
#include <QPointer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace kestova::test {
namespace {

// Ends the program, naming the step, when one step takes longer than a
// whole sweep should: a hang would otherwise end only in the test runner's
// time-out, with no word of where.
class HangWatch {
 public:
  HangWatch() : thread_([this] { watch(); }) {}
  ~HangWatch() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }
  void Step(std::string what) {
    std::lock_guard lock(mutex_);
    step_ = std::move(what);
    ++steps_;
  }

 private:
  static constexpr auto kLimit = std::chrono::seconds(120);
  void watch() {
    std::unique_lock lock(mutex_);
    while (!done_) {
      const uint64_t seen = steps_;
      if (!wake_.wait_for(lock, kLimit, [&] { return done_ || steps_ != seen; })) {
        std::fprintf(stderr, "hangs: %s\n", step_.c_str());
        std::abort();
      }
    }
  }
  std::mutex mutex_;
  std::condition_variable wake_;
  std::string step_;
  uint64_t steps_ = 0;
  bool done_ = false;
  std::thread thread_;
};

// Whatever the pointer opens is answered at once, as a user who dismisses
// it would: no menu, dialog or drag loop runs headless.
class Dismissed {
 public:
  Dismissed()
      : modal_(fw::DesktopWindow::SetModalHook([](fw::DesktopWindow& w) { w.Hide(); })),
        drag_(fw::DragItem::SetDragHook(
            [](fw::DragItem&, fw::DesktopUIControl*, fw::DragItem::Types) { return fw::DragItem::Types::Default; })),
        open_(fw::OpenDialog::SetAnswerer([](const fw::OpenDialog&) { return fw::Ref<fw::FolderItem>(); })),
        save_(fw::SaveFileDialog::SetAnswerer([](const fw::SaveFileDialog&) { return fw::Ref<fw::FolderItem>(); })),
        folder_(fw::SelectFolderDialog::SetAnswerer(
            [](const fw::SelectFolderDialog&) { return fw::Ref<fw::FolderItem>(); })),
        colour_(fw::SetColorDialogAnswerer([](fw::Color, const QString&, bool) { return std::optional<fw::Color>(); })),
        message_(fw::MessageDialog::SetAnswerer([](const fw::MessageDialog& d) { return &d.CancelButton(); })),
        box_(fw::SetMessageBoxHandler([](const QString&) {})) {
    fw::DesktopMenuItem::SetPopUpHook([](fw::DesktopMenuItem&, int, int) { return fw::Ref<fw::DesktopMenuItem>(); });
  }
  ~Dismissed() {
    fw::DesktopMenuItem::SetPopUpHook({});
    fw::SetMessageBoxHandler(std::move(box_));
    fw::MessageDialog::SetAnswerer(std::move(message_));
    fw::SetColorDialogAnswerer(std::move(colour_));
    fw::SelectFolderDialog::SetAnswerer(std::move(folder_));
    fw::SaveFileDialog::SetAnswerer(std::move(save_));
    fw::OpenDialog::SetAnswerer(std::move(open_));
    fw::DragItem::SetDragHook(std::move(drag_));
    fw::DesktopWindow::SetModalHook(std::move(modal_));
  }
  Dismissed(const Dismissed&) = delete;
  Dismissed& operator=(const Dismissed&) = delete;

 private:
  fw::DesktopWindow::ModalHook modal_;
  fw::DragItem::DragHook drag_;
  fw::OpenDialog::AnswerFunction open_;
  fw::SaveFileDialog::AnswerFunction save_;
  fw::SelectFolderDialog::AnswerFunction folder_;
  fw::ColorDialogAnswerFunction colour_;
  fw::MessageDialog::AnswerFunction message_;
  fw::MessageBoxHandler box_;
};

constexpr double kScales[] = {1, 2};

struct Key {
  int key;
  Qt::KeyboardModifiers modifiers;
};

class PropertySweepTest : public ControlTest, public ::testing::WithParamInterface<SweptControl> {
 protected:
  fw::DesktopUIControl* place() {
    fw::DesktopUIControl* c = GetParam().make();
    c->Left(10);
    c->Top(10);
    c->Width(300);
    c->Height(200);
    window_->AddControl(c);
    QCoreApplication::processEvents();
    return c;
  }

  // Where keys for the control go: the widget inside it that took the focus.
  static QWidget* keyTarget(fw::DesktopUIControl* c) {
    c->SetFocus();
    QWidget* focus = QApplication::focusWidget();
    return focus && (focus == c || c->isAncestorOf(focus)) ? focus : c;
  }

  // The window, as a user sees it: a control grown past it by its numbers
  // paints what the window shows of it.
  void paint() {
    for (double scale : kScales) Render(window_, scale);
  }

  void drive(fw::DesktopUIControl* c) {
    static const Key keys[] = {
        {Qt::Key_Left, Qt::NoModifier},   {Qt::Key_Right, Qt::NoModifier},    {Qt::Key_Up, Qt::NoModifier},
        {Qt::Key_Down, Qt::NoModifier},   {Qt::Key_Home, Qt::NoModifier},     {Qt::Key_End, Qt::NoModifier},
        {Qt::Key_PageUp, Qt::NoModifier}, {Qt::Key_PageDown, Qt::NoModifier}, {Qt::Key_Left, Qt::ShiftModifier},
        {Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_Up, Qt::ShiftModifier},  {Qt::Key_Down, Qt::ShiftModifier},
        {Qt::Key_End, Qt::ShiftModifier}, {Qt::Key_Home, Qt::ShiftModifier},
    };
    for (const Key& k : keys) {
      // A key may move the focus on or close the control's pop-up.
      if (QWidget* target = keyTarget(c)) testinput::Key(target, k.key, {}, k.modifiers);
    }
    const QPointF middle(c->width() / 2.0, c->height() / 2.0);
    for (QPoint turn : {QPoint(0, -120), QPoint(0, 120), QPoint(-120, 0), QPoint(120, 0)}) {
      testinput::Wheel(c, middle, turn);
      const testinput::Modifiers shift(Qt::ShiftModifier);
      testinput::Wheel(c, middle, turn);
    }
  }

  // The pointer over the control: to each corner, the centre and just
  // outside, asking the hit tests there, then pressing and releasing; then a
  // drag from the centre over the corners, released outside, and a right
  // click at the centre. It ends over the centre, so the paint that follows
  // shows the hover.
  void point(fw::DesktopUIControl* c) {
    const double w = c->width(), h = c->height();
    const QPointF centre(w / 2, h / 2), outside(w + 1, h + 1);
    const QPointF corners[] = {{0, 0}, {w - 1, 0}, {w - 1, h - 1}, {0, h - 1}};
    testinput::Enter(c, centre);
    for (QPointF p : {corners[0], corners[1], centre, corners[2], corners[3], QPointF(-1, -1), outside}) {
      testinput::Hover(c, p);
      // Asked before the press, which may select and so scroll.
      for (const HitTest& hit : GetParam().hitTests) {
        try {
          hit.ask(*c, p.x(), p.y());
        } catch (const std::exception& e) {
          ADD_FAILURE() << hit.name << " at (" << p.x() << ", " << p.y() << ") throws: " << e.what();
        }
      }
      testinput::Press(c, p);
      testinput::Release(c, p);
    }
    testinput::Press(c, centre);
    for (QPointF p : corners) testinput::Drag(c, p);
    testinput::Drag(c, outside);
    testinput::Release(c, outside);
    // The context menu's press, whose menu is answered as dismissed.
    testinput::Press(c, centre, Qt::RightButton);
    testinput::Release(c, centre, Qt::RightButton);
    testinput::Hover(c, centre);
  }

  // Lets the timers and calls that the change started run.
  void settle() { Advance(30); }

  std::string caught() {
    const std::vector<QString> messages = TakeCaught();
    return messages.empty() ? std::string() : messages.front().toStdString();
  }
};

TEST_P(PropertySweepTest, TakesTheEndsOfEveryNumericInput) {
  HangWatch watch;
  Dismissed dismissed;
  Open();
  for (const NumericInput& input : GetParam().inputs) {
    QPointer<fw::DesktopUIControl> c = place();
    for (size_t i = 0; i < input.ends.size(); ++i) {
      const std::string step = std::string(GetParam().name) + "." + input.name + " = " + input.ends[i];
      SCOPED_TRACE(step);
      watch.Step(step);
      try {
        input.give(*c, i);
      } catch (const fw::RuntimeException&) {
        // Refused with the framework's error: the caller's to handle.
      } catch (const std::exception& e) {
        FAIL() << "escapes: " << e.what();
      }
      ASSERT_EQ(caught(), "");
      if (input.kind == NumericInput::Kinds::Query) continue;
      settle();
      paint();
      ASSERT_EQ(caught(), "") << "painting";
      // The pointer first, while the value stands: a key or a wheel turn
      // may bring a scroll position back in range.
      point(c);
      ASSERT_EQ(caught(), "") << "after the pointer";
      drive(c);
      settle();
      // No click closes a drawn control; the steps below use it.
      ASSERT_TRUE(c) << "gone after the pointer";
      paint();
      ASSERT_EQ(caught(), "") << "after pointer, keys and wheel";
      if (input.reset) {
        EXPECT_EQ(input.reset(*c), "");
      }
    }
    delete c;
    QCoreApplication::processEvents();
  }
}

// Every drawn control is in the sweep, once.
TEST(PropertySweepCoverage, NamesEveryDrawnControlOnce) {
  std::multiset<std::string> swept;
  for (const SweptControl& c : SweptControls()) swept.insert(c.name);
  std::multiset<std::string> drawn;
  for (const DrawnControl& c : DrawnControls()) drawn.insert(c.name);
  EXPECT_EQ(swept, drawn);
}

}  // namespace

void PrintTo(const SweptControl& c, std::ostream* os) { *os << c.name; }

namespace {

std::string nameOf(const ::testing::TestParamInfo<SweptControl>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Library, PropertySweepTest, ::testing::ValuesIn(SweptControls()), nameOf);
// The platform layer's controls, which the drawn ones stand on, take the
// ends of their own sizes the same way.
INSTANTIATE_TEST_SUITE_P(Platform, PropertySweepTest, ::testing::ValuesIn(SweptPlatformControls()), nameOf);

}  // namespace
}  // namespace kestova::test
