#pragma once
// The table over the raises of a program's handler that a user's pointer or
// key begins (tests/support/scripts/raise_sites.py lists every raise site):
// the handler asks its user, and a timer closes the window while the
// question is up. The process lives, nothing is raised and nothing painted
// after the close, and the window is freed once the event is through. The
// guards: the question answered with nothing closed lets the control go on;
// the window closed once the raise has returned; the handler closing the
// window itself with the program's Close(). Real presses and keys on a shown
// window. A table file names its cases "Class_Event" and instantiates
// RaiseClosed over Rows(cases) with RowName.

#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopUIControl.h"
#include "framework/ui/DesktopWindow.h"

#include "tests/support/CloseDuringWait.h"
#include "tests/support/ControlTest.h"
#include "tests/support/RealInput.h"
#include "tests/support/RowInput.h"
#include "tests/support/Wait.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace raisesclosed {

enum class Way { Answered, ClosedDuringTheQuestion, ClosedAfterTheRaise, ClosedByTheHandler };

inline const char* Name(Way w) {
  switch (w) {
    case Way::Answered: return "Answered";
    case Way::ClosedDuringTheQuestion: return "ClosedDuringTheQuestion";
    case Way::ClosedAfterTheRaise: return "ClosedAfterTheRaise";
    case Way::ClosedByTheHandler: break;
  }
  return "ClosedByTheHandler";
}

class RaiseClosed;

// The control and the real input that raises the event under test.
struct Rig {
  fw::DesktopUIControl* control = nullptr;
  std::function<void()> act;
};

using Case = closewait::Case<Rig, RaiseClosed>;
using Row = closewait::Row<Case, Way>;

// Counts the paints of a control once its window closed.
class PaintsAfter : public QObject {
 public:
  PaintsAfter(const bool& closed, int& count, QObject* control) : QObject(control), closed_(closed), count_(count) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint && closed_) ++count_;
    return false;
  }

 private:
  const bool& closed_;
  int& count_;
};

// The four ways over a row's rig whose control stands on the shown window:
// the input raises, the question comes up, the way ends it. The fixture
// counts (asked, afterClose, paintsAfterClose) and answers (timers, closed).
template <typename Fixture>
void CheckWays(Fixture& t, Way way, const Rig& rig, fw::DesktopWindow* shown) {
  QPointer<fw::DesktopWindow> window(shown);
  QPointer<QWidget> control(rig.control);
  // Inside the question's loop: the window closes, then the user answers.
  closewait::AnswerQuestion(t.timers, window, way == Way::ClosedDuringTheQuestion, t.closed);
  rig.act();
  for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(t.asked, 1) << "the handler ran";
  if (way == Way::ClosedAfterTheRaise && window) {
    t.closed = true;
    window->Close();
    for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
  }
  EXPECT_EQ(t.afterClose, 0) << "nothing is raised after the close";
  EXPECT_EQ(t.paintsAfterClose, 0) << "nothing is painted after the close";
  if (way == Way::Answered) {
    EXPECT_TRUE(window && control) << "nothing closed";
    return;
  }
  closewait::ExpectFreed(window, control);
}

class RaiseClosed : public kestova::test::ControlTest, public ::testing::WithParamInterface<Row> {
 public:
  template <typename T>
  T* Place(int left, int top, int width, int height) {
    return Add<T>(left, top, width, height);
  }
  // A handler raised while the window opens may close it meanwhile.
  void OpenWindow() {
    Open();
    ASSERT_TRUE(kestova::test::WaitFor([this] { return !window_ || window_->isActiveWindow(); }, 5000));
    QCoreApplication::processEvents();
  }
  // The handler under test: the first raise asks the user (or closes the
  // window itself); a raise after the close is counted.
  void Raised() {
    if (closed) {
      ++afterClose;
      return;
    }
    if (asked++) return;
    closewait::AskOrClose(window_, GetParam().way == Way::ClosedByTheHandler, closed);
  }
  // Any other event of the control the program follows.
  void After() {
    if (closed) ++afterClose;
  }
  // The control's pointer and key events the program follows too.
  void Follow(fw::DesktopUIControl* control) {
    control->MouseUp = [this](double, double) { After(); };
    control->KeyUp = [this](const QString&) { After(); };
    control->installEventFilter(new PaintsAfter(closed, paintsAfterClose, control));
  }
  // The row: the input raises, the question comes up, the way ends it.
  void Check() {
    const Row row = GetParam();
    const Rig rig = row.c.build(*this);
    ASSERT_NE(rig.control, nullptr);
    CheckWays(*this, row.way, rig, window_);
  }
  int asked = 0, afterClose = 0, paintsAfterClose = 0;
  bool closed = false;
  QObject* timers = new QObject;

 protected:
  void TearDown() override {
    delete timers;
    // The next row's press begins with no button held and the pointer out.
    if (window_ && (realinput::detail::Held() & Qt::LeftButton)) realinput::Release(window_, {-10, -10});
    if (window_) realinput::Move(window_, {-10, -10});
    realinput::detail::Held() = Qt::NoButton;
    // Nor with a modifier held: a row whose window closed between a
    // modifier's press and its release never let it go.
    realinput::detail::HeldKeys() = Qt::NoModifier;
    ControlTest::TearDown();
  }
};

inline fw::Ref<fw::Picture> Face() { return fw::New<fw::Picture>(8, 8); }

// A click at p through the shown window; the release only where the press
// left the control standing.
inline std::function<void()> ClickAt(QWidget* control, QPointF p) {
  return [control, p] { rowinput::Click(control, p); };
}

// A key typed into the control once it holds the focus.
inline std::function<void()> KeyInto(fw::DesktopUIControl* control, int key, QString text = {}) {
  return [control, key, text] {
    control->SetFocus();
    const auto focus = [control]() -> QWidget* {
      QWidget* w = QApplication::focusWidget();
      return w && (w == control || control->isAncestorOf(w)) ? w : nullptr;
    };
    EXPECT_TRUE(kestova::test::WaitFor([&focus] { return focus() != nullptr; }, 5000)) << "the control takes the focus";
    if (QWidget* w = focus()) realinput::Key(w, key, Qt::NoModifier, text);
  };
}

template <typename T>
Rig Clicked(RaiseClosed& t, T* control, QPointF p) {
  t.Follow(control);
  t.OpenWindow();
  return {control, ClickAt(control, p)};
}

template <typename T>
Rig Keyed(RaiseClosed& t, T* control, int key, QString text = {}) {
  t.Follow(control);
  t.OpenWindow();
  return {control, KeyInto(control, key, std::move(text))};
}

// A handler of an event raised again and again (a move, a hover, a drop's
// steps): only its first raise asks; any later one counts as what follows.
inline void FirstAsks(RaiseClosed& t) { t.asked == 0 ? t.Raised() : t.After(); }

// A press and release at p, as ClickAt, begun with the pointer led there.
inline void PressAt(QWidget* control, QPointF p) { ClickAt(control, p)(); }

// Every case of a table, in each of the four ways.
template <std::size_t N>
std::vector<Row> Rows(const Case (&cases)[N]) {
  std::vector<Row> rows;
  for (const Case& c : cases)
    for (Way w : {Way::Answered, Way::ClosedDuringTheQuestion, Way::ClosedAfterTheRaise, Way::ClosedByTheHandler})
      rows.push_back({c, w});
  return rows;
}

// "Class_Event_Way": the script that lists the raise sites finds a class's
// rows by the name's head.
inline std::string RowName(const ::testing::TestParamInfo<Row>& info) {
  return std::string(info.param.c.name) + "_" + Name(info.param.way);
}

}  // namespace raisesclosed
