#pragma once
// The table over every walk of a control's own list across something that
// can reach a program's handler (tests/support/scripts/walk_sites.py lists
// them: a layout pass across a child's Resized, a removal across a
// content's Closing or a field's FocusLost, an opening across a content's
// Opening, a sort across its comparison): the handler, raised inside the
// walk, adds an item, removes the item walked, removes every item, closes
// the window, asks its user while the program's timer empties the list (or
// adds to it), or throws; the guard only reads. The process lives, the
// operation takes the item it named and keeps every other one (what the
// handler added stays, what it removed is gone), a closed window is freed,
// and an exception reaches the barrier, or the program's call, once.
//
// A case is named "Class_function" after the function that walks: the
// script finds a walk's rows by that name. Its rig stands the control on
// the shown window, arms the handler of the event the walk reaches, and
// acts as a user does (a window resize for a layout pass, a click, a key)
// or as a program calls (RemoveAt, RemoveAll, Add).

#include "framework/core/Exceptions.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopWindow.h"

#include "tests/support/CloseDuringWait.h"
#include "tests/support/ControlTest.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace walks {

// What the handler raised inside the walk does.
enum class Act {
  OnlyReads,
  AddsItem,
  RemovesWalkedItem,
  RemovesEveryItem,
  ClosesWindow,
  AsksWhileTimerEmpties,
  AsksWhileTimerAdds,
  Throws
};

inline const char* Name(Act a) {
  switch (a) {
    case Act::OnlyReads: return "OnlyReads";
    case Act::AddsItem: return "AddsItem";
    case Act::RemovesWalkedItem: return "RemovesWalkedItem";
    case Act::RemovesEveryItem: return "RemovesEveryItem";
    case Act::ClosesWindow: return "ClosesWindow";
    case Act::AsksWhileTimerEmpties: return "AsksWhileTimerEmpties";
    case Act::AsksWhileTimerAdds: return "AsksWhileTimerAdds";
    case Act::Throws: break;
  }
  return "Throws";
}

// The name an added item carries.
inline QString Added() { return QStringLiteral("added"); }

// What the operation under test does to the list, given the list the
// handler left: a layout pass or an opening keeps it; a removal takes its
// item; a removal of every item takes those that stood when it began; an
// insertion puts its item before the one that stood at its place; a sort
// orders it; a close empties it; a restore gives every item its own state
// back; a disabling takes it from every item that stood when it began.
struct Op {
  enum Kind { Keeps, RemovesOne, RemovesAll, Inserts, Sorts, Empties, Enables, Disables } kind = Keeps;
  QString item{};    // RemovesOne, Inserts
  QString before{};  // Inserts: the item that stood at the place, if any
  int at = 0;        // Inserts: the place, when that item went

  static Op Keep() { return {}; }
  static Op RemoveOne(const QString& item) { return {RemovesOne, item, QString(), 0}; }
  static Op RemoveAll() { return {RemovesAll, QString(), QString(), 0}; }
  static Op Insert(const QString& item, const QString& before, int at) { return {Inserts, item, before, at}; }
  static Op Sort() { return {Sorts, QString(), QString(), 0}; }
  static Op Empty() { return {Empties, QString(), QString(), 0}; }
  // Gives every item its own state back: none is left " (off)".
  static Op Enable() { return {Enables, QString(), QString(), 0}; }
  // Takes the state of every item that stood: each left is " (off)".
  static Op Disable() { return {Disables, QString(), QString(), 0}; }
};

// What the handler may change on the control whose walk raised it.
struct Subject {
  std::function<void()> addItem;       // adds one item named Added()
  std::function<void()> removeWalked;  // removes the item whose walk raised the handler
  std::function<void()> removeEvery;
  std::function<QStringList()> items;  // the names standing, in order
};

// The removals and the names of a list whose items are named by their Tag
// (a responsive grid's rows, a page panel's pages): the walked one found by
// its name.
template <class List>
void TaggedItems(Subject& s, List* list, const QString& walked) {
  s.removeWalked = [list, walked] {
    for (int64_t i = 0; i <= list->LastIndex(); ++i)
      if (list->ItemAt(i)->Tag().StringValue() == walked) return list->RemoveAt(i);
  };
  s.removeEvery = [list] { list->RemoveAll(); };
  s.items = [list] {
    QStringList names;
    for (int64_t i = 0; i <= list->LastIndex(); ++i) names << list->ItemAt(i)->Tag().StringValue();
    return names;
  };
}

// The same for an accordion's items, named by their captions.
template <class Accordion>
void CaptionedFolds(Subject& s, Accordion* a, const QString& walked) {
  s.removeWalked = [a, walked] {
    for (int64_t i = 0; i < a->ItemCount(); ++i)
      if (a->Item(i)->Caption() == walked) return a->RemoveItem(i);
  };
  s.removeEvery = [a] { a->RemoveAll(); };
  s.items = [a] {
    QStringList names;
    for (int64_t i = 0; i < a->ItemCount(); ++i) names << a->Item(i)->Caption();
    return names;
  };
}

// A ribbon's tabs, named by their captions; which tab is the walked one
// the caller says.
template <class Ribbon>
void RibbonTabNames(Subject& s, Ribbon* ribbon) {
  s.removeEvery = [ribbon] { ribbon->RemoveAll(); };
  s.items = [ribbon] {
    QStringList names;
    for (int64_t i = 0; i <= ribbon->LastTabIndex(); ++i) names << ribbon->Tab(i)->Caption();
    return names;
  };
}

struct Rig {
  Subject subject;
  Op op = Op::Keep();
  std::function<void()> act;  // the event or call that runs the walk
  // Further checks once the act is through and the window stands (the
  // placement a pass left, the removed items' contents closed).
  std::function<void()> check;
  // Further checks once a window the handler closed is freed (what the
  // control kept beyond its window: a shared count).
  std::function<void()> closed = {};
};

class Walks;

struct Case {
  const char* name;  // "Class_function"
  std::function<Rig(Walks&)> build;
  // The further walks the act runs through ("Class_function"), which the
  // same rows cover.
  std::vector<const char*> also = {};
};

struct Row {
  Case c;
  Act act;
  friend void PrintTo(const Row& r, std::ostream* os) { *os << r.c.name << "/" << Name(r.act); }
};

// The window resized as a user's drag of its frame ends: the window system
// reports the new geometry (width and height in points).
inline void ResizeByUser(fw::DesktopWindow* window, int width, int height) {
  QWindow* handle = window->windowHandle();
  ASSERT_NE(handle, nullptr);
  const QRect now = handle->geometry();
  // The window system speaks in its own pixels.
  QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(
      handle, QHighDpi::toNativePixels(QRect(now.topLeft(), QSize(width, height)), handle));
  for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
}

// The list the operation leaves: the handler's change first (it ran inside
// the operation, before the operation's own step), then the operation's.
inline QStringList Expected(const QStringList& before, const QStringList& handlerLeft, const Op& op) {
  QStringList list = handlerLeft;
  switch (op.kind) {
    case Op::Keeps: break;
    case Op::RemovesOne: list.removeOne(op.item); break;
    case Op::RemovesAll:
      for (const QString& name : before) list.removeOne(name);
      break;
    case Op::Inserts: {
      const qsizetype at = list.indexOf(op.before);
      list.insert(at >= 0 ? at : std::min<qsizetype>(op.at, list.size()), op.item);
      break;
    }
    case Op::Sorts: list.sort(); break;
    case Op::Empties: list.clear(); break;
    case Op::Enables: list.replaceInStrings(QStringLiteral(" (off)"), QString()); break;
    case Op::Disables:
      for (QString& name : list)
        if (before.contains(name)) name += QStringLiteral(" (off)");
      break;
  }
  return list;
}

class Walks : public kestova::test::ControlTest, public ::testing::WithParamInterface<Row> {
 public:
  template <typename T>
  T* Place(int left, int top, int width, int height) {
    return Add<T>(left, top, width, height);
  }
  fw::DesktopWindow* Window() { return window_; }
  void OpenWindow() {
    Open();
    ASSERT_TRUE(kestova::test::WaitFor([this] { return !window_ || window_->isActiveWindow(); }, 5000));
    QCoreApplication::processEvents();
  }
  // The fake clock moved on (an animation's steps), posted events run.
  void Wait(double milliseconds) { Advance(milliseconds); }
  void Settle() {
    for (int i = 0; i < 6; ++i) QCoreApplication::processEvents();
  }

  // The handler under test, raised inside the walk: from the act on, it
  // acts once; every later raise only counts.
  void Raised() {
    if (!armed) return;
    ++raises;
    if (acted) return;
    acted = true;
    const Act act = GetParam().act;
    Subject& s = subject;
    switch (act) {
      case Act::OnlyReads: (void)s.items(); break;
      case Act::AddsItem: s.addItem(); break;
      case Act::RemovesWalkedItem: s.removeWalked(); break;
      case Act::RemovesEveryItem: s.removeEvery(); break;
      case Act::ClosesWindow:
        closed = true;
        window_->Close();
        break;
      case Act::AsksWhileTimerEmpties:
      case Act::AsksWhileTimerAdds:
        // The program's timer changes the list while the question is up.
        closewait::AnswerQuestion(timers, [&s, act] {
          if (act == Act::AsksWhileTimerAdds) s.addItem();
          else s.removeEvery();
        });
        closewait::AskOrClose(window_, false, closed);
        break;
      case Act::Throws:
        handlerLeft = s.items();
        throw fw::RuntimeException(QStringLiteral("thrown inside a walk"));
    }
    handlerLeft = s.items();
  }

  // The row: the rig stands its control, the act runs the walk with the
  // handler armed, and what is left is looked at.
  void Check() {
    const Row row = GetParam();
    Rig rig = row.c.build(*this);
    if (HasFatalFailure()) return;
    subject = rig.subject;
    QPointer<fw::DesktopWindow> window(window_);
    const QStringList before = subject.items();
    handlerLeft = before;
    armed = true;
    int thrownToCaller = 0;
    try {
      rig.act();
    } catch (const fw::RuntimeException&) {
      ++thrownToCaller;
    }
    Settle();
    armed = false;
    EXPECT_GE(raises, 1) << "the handler ran inside the walk";
    if (row.act == Act::Throws) {
      EXPECT_EQ(TakeCaught().size() + size_t(thrownToCaller), 1u) << "the exception reaches the barrier once";
    }
    if (row.act == Act::ClosesWindow) {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      EXPECT_FALSE(window) << "the window closed inside the walk is freed";
      if (rig.closed) rig.closed();
      return;
    }
    ASSERT_TRUE(window) << "nothing closed the window";
    // A call the handler's exception broke off stopped where it was; a sort
    // whose comparison threw applies no order.
    if (thrownToCaller) return;
    if (row.act == Act::Throws && rig.op.kind == Op::Sorts) rig.op = Op::Keep();
    const QStringList expected = Expected(before, handlerLeft, rig.op);
    const auto text = [](const QStringList& l) { return l.join(QStringLiteral(",")).toStdString(); };
    EXPECT_EQ(text(subject.items()), text(expected))
        << "before: " << text(before) << "; the handler left: " << text(handlerLeft);
    if (rig.check) rig.check();
  }

  // Controls a rig made that may never have been placed (a page or a row a
  // handler took away before it was shown): those left without a parent
  // are deleted once the window has gone.
  static std::vector<QPointer<QWidget>>& Loose() {
    static std::vector<QPointer<QWidget>> loose;
    return loose;
  }

  Subject subject;
  QStringList handlerLeft;
  int raises = 0;
  bool armed = false, acted = false, closed = false;
  QObject* timers = new QObject;

 protected:
  void TearDown() override {
    delete timers;
    if (window_ && (realinput::detail::Held() & Qt::LeftButton)) realinput::Release(window_, {-10, -10});
    realinput::detail::Held() = Qt::NoButton;
    realinput::detail::HeldKeys() = Qt::NoModifier;
    ControlTest::TearDown();
    for (const QPointer<QWidget>& w : std::exchange(Loose(), {}))
      if (w && !w->parentWidget()) delete w.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

// Every case in each way.
template <std::size_t N>
std::vector<Row> Rows(const Case (&cases)[N]) {
  std::vector<Row> rows;
  for (const Case& c : cases)
    for (Act a : {Act::OnlyReads, Act::AddsItem, Act::RemovesWalkedItem, Act::RemovesEveryItem, Act::ClosesWindow,
                  Act::AsksWhileTimerEmpties, Act::AsksWhileTimerAdds, Act::Throws})
      rows.push_back({c, a});
  return rows;
}

inline std::string RowName(const ::testing::TestParamInfo<Row>& info) {
  return std::string(info.param.c.name) + "_" + Name(info.param.act);
}

// A container of the given size, named: what a rig's list holds and what
// a handler adds; one left without a parent is deleted once the window
// has gone (Walks::Loose).
inline fw::DesktopContainer* Box(const QString& name, int width, int height) {
  auto* box = new fw::DesktopContainer;
  Walks::Loose().emplace_back(box);
  box->setObjectName(name);
  box->Width(width);
  box->Height(height);
  return box;
}

}  // namespace walks
