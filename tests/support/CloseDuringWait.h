#pragma once
// Pieces shared by the tables where a window closes while something waits
// on it (a question, a menu, an editor): the row of a case and its way, the
// look for a menu left up, the user who answers the program's question once
// the window may have closed under it, and a panel selector of three tiles.

#include "controls/accordion/KestovaAccordion.h"
#include "controls/accordion/KestovaAccordionItem.h"
#include "controls/menus/KestovaDrillMenu.h"
#include "controls/menus/KestovaDrillMenuItem.h"
#include "controls/panelselector/KestovaPanelSelector.h"
#include "controls/panelselector/KestovaPanelSelectorItem.h"
#include "controls/tasklist/KestovaTaskList.h"
#include "controls/tasklist/KestovaTaskListItem.h"

#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/ui/MessageDialog.h"

#include "tests/support/ControlTest.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QMessageBox>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <ostream>
#include <utility>

namespace closewait {

// A named case that builds its rig on the fixture.
template <typename Rig, typename Fixture>
struct Case {
  const char* name;
  std::function<Rig(Fixture&)> build;
};

// A case and the way it ends; the way's Name() is found beside the way.
template <typename CaseT, typename Way>
struct Row {
  CaseT c;
  Way way;
  friend void PrintTo(const Row& r, std::ostream* os) { *os << r.c.name << "/" << Name(r.way); }
};

// A table's fixture: it places the controls, and owns the timers a row arms;
// they stop, and a pop-up left up closes, before the window goes.
template <typename RowT>
class Table : public kestova::test::ControlTest, public ::testing::WithParamInterface<RowT> {
 public:
  template <typename T>
  T* Place(int left, int top, int width, int height) {
    return Add<T>(left, top, width, height);
  }
  QObject* timers = new QObject;

 protected:
  void TearDown() override {
    delete timers;
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    ControlTest::TearDown();
  }
};

inline bool AnyMenuShown() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<QMenu*>(w) && w->isVisible()) return true;
  return false;
}

// Inside the question's loop: once the program's question is up, runs
// whenUp (where a row closes the window), then the user answers with the
// first button. The timers belong to context.
inline void AnswerQuestion(QObject* context, std::function<void()> whenUp) {
  auto* poll = new QTimer(context);
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, poll, [context, poll, whenUp = std::move(whenUp)] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    poll->stop();
    whenUp();
    QPointer<QMessageBox> held(box);
    QTimer::singleShot(20, context, [held] {
      if (held && !held->buttons().isEmpty()) held->buttons().front()->click();
    });
  });
  poll->start();
}

// The same user, where the window closes (when closes) once the question is
// up; closed tells the test's handlers the window has gone.
inline void AnswerQuestion(QObject* context, QPointer<fw::DesktopWindow> window, bool closes, bool& closed) {
  AnswerQuestion(context, [window, closes, &closed] {
    if (closes && window) {
      closed = true;
      window->Close();
    }
  });
}

// The window a row closed, and its control, are freed once the event is
// through (and its deletion posted).
inline void ExpectFreed(const QPointer<fw::DesktopWindow>& window, const QPointer<QWidget>& control) {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(window) << "the closed window is freed once the event is through";
  EXPECT_FALSE(control);
}

// A program's handler that asks its user, or closes the window itself
// (when closes) and says so in closed.
inline void AskOrClose(fw::DesktopWindow* window, bool closes, bool& closed) {
  if (closes) {
    closed = true;
    window->Close();
    return;
  }
  fw::MessageDialog dialog;
  dialog.Message(QStringLiteral("Go on?"));
  dialog.ActionButton().Caption(QStringLiteral("Yes"));
  (void)dialog.ShowModal();
}

// Three fixed tiles of 100 points, A to C, with no padding.
inline void AddThreeTiles(KestovaPanelSelector* panels) {
  panels->Padding(0);
  panels->PanelPadding(0);
  for (const char* title : {"A", "B", "C"}) {
    auto tile = fw::New<KestovaPanelSelectorItem>(QString::fromLatin1(title), QString());
    tile->SizeType(KestovaPanelSelectorItem::Sizes::Fixed);
    tile->SizeValue(QStringLiteral("100"));
    panels->Add(tile);
  }
}

// The middle of the second tile, once the window is open.
inline QPointF SecondTile(KestovaPanelSelector* panels) {
  const auto tile = panels->ItemAt(1);
  EXPECT_TRUE(tile->bounds) << "the tiles are laid out";
  const fw::Rect b = tile->bounds.value_or(fw::Rect());
  return QPointF(b.Left + b.Width / 2, b.Top + b.Height / 2);
}

// The middle of a task list's rectangle, in points.
inline QPointF PartCentre(KestovaTaskList* list, const fw::Rect& r) {
  const double s = list->ScaleFactor();
  return QPointF((r.Left + r.Width / 2) / s, (r.Top + r.Height / 2) / s);
}

// The middle of a card's check, where the pointer brings out its buttons.
inline QPointF CheckCentre(KestovaTaskList* list, const KestovaTaskList::ItemRef& card) {
  const auto check = list->PartBounds(card, KestovaTaskList::Part::Check);
  EXPECT_TRUE(check);
  return PartCentre(list, check.value_or(fw::Rect()));
}

// Three unanimated items of 60 points, "Item 0" to "Item 2".
inline void AddThreeItems(KestovaAccordion* accordion) {
  accordion->Animated(false);
  for (int i = 0; i < 3; ++i) {
    auto* container = new fw::DesktopContainer;
    container->Width(298);
    container->Height(60);
    accordion->AddItem(fw::New<KestovaAccordionItem>(QStringLiteral("Item %1").arg(i), container));
  }
}

// Where a press falls on the second item's header, once the window is open.
inline QPointF SecondHeader(KestovaAccordion* accordion) {
  accordion->ScrollMax();  // lays the headers out
  const KestovaAccordion::ItemRef item = accordion->Item(1);
  return QPointF(150, double(item->Y) / accordion->ScaleFactor() + 10);
}

// Three unanimated items, "0" to "2", each with one child "0.a" to "2.a".
inline void AddThreeDrillItems(KestovaDrillMenu* drill) {
  drill->Animated(false);
  for (int i = 0; i < 3; ++i) {
    auto item = fw::New<KestovaDrillMenuItem>(QString::number(i), nullptr, -1);
    item->AddItem(fw::New<KestovaDrillMenuItem>(QStringLiteral("%1.a").arg(i), nullptr, -1));
    drill->AddItem(item);
  }
}

}  // namespace closewait
