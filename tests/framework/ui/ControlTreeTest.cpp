// The control tree: opening order, embedding, listing, parents,
// coordinates, locks on resize, and closing.

#include "UiTestHelpers.h"

#include "framework/core/Exceptions.h"
#include "framework/ui/DesktopCanvas.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopPagePanel.h"
#include "framework/ui/DesktopWindow.h"

#include <QPointer>

using namespace fw;
using uitest::WindowTest;

namespace {
using Log = std::vector<std::string>;

// Sets the name and replaces the Opening handler with one that appends that name to the log, then
// hands the control back so the call can wrap a new expression. The handler keeps the log by
// reference and the name as a bare pointer, so both must still exist when the control opens;
// string literals satisfy this for the name.
template <typename T>
T* Named(T* control, const char* name, Log& log) {
  control->Name(QString::fromLatin1(name));
  control->Opening = [&log, name] { log.push_back(name); };
  return control;
}

bool Contains(const Log& log, const std::string& s) {
  return std::find(log.begin(), log.end(), s) != log.end();
}
}  // namespace

// ---------------------------------------------------------------------------
// Opening
// ---------------------------------------------------------------------------

using Opening = WindowTest;

TEST_F(Opening, ControlsOpenInnerFirstThenTheWindowAndAllBeforeTheFirstPaint) {
  Log log;
  DesktopWindow* w = NewWindow();
  auto* canvas = Named(new DesktopCanvas, "canvas", log);
  auto* outer = Named(new DesktopContainer, "outer", log);
  auto* inner = Named(new DesktopCanvas, "inner", log);
  canvas->Paint = [&](Graphics&, const std::vector<Rect>&) { log.push_back("paint"); };
  w->Opening = [&] { log.push_back("window"); };
  // The inner canvas joins while the container itself has no parent, so it has to wait until the
  // container opens with the window.
  outer->AddControl(inner);
  w->AddControl(canvas);
  outer->EmbedWithin(w, 10, 10);
  EXPECT_TRUE(log.empty()) << "nothing opens before the window is shown";

  w->Show();
  // Siblings open in the order they were added, and a container's content opens before the
  // container: canvas comes first, then inner ahead of outer, and the window last.
  EXPECT_EQ(log, (Log{"canvas", "inner", "outer", "window"}));
  // Painting comes from the event loop rather than from Show, so the test has to wait for it.
  EXPECT_TRUE(uitest::WaitUntil([&] { return Contains(log, "paint"); }));
  EXPECT_EQ(log.front(), "canvas");
  // The four openings take places 0 to 3, so a first paint at index 4 means that no paint slipped
  // in between them.
  EXPECT_EQ(std::find(log.begin(), log.end(), "paint") - log.begin(), 4);
}

TEST_F(Opening, APaintOfANeverShownWindowStillComesAfterOpening) {
  Log log;
  DesktopWindow* w = NewWindow(100, 100);
  auto* canvas = Named(new DesktopCanvas, "canvas", log);
  canvas->Paint = [&](Graphics&, const std::vector<Rect>&) { log.push_back("paint"); };
  w->Opening = [&] { log.push_back("window"); };
  w->AddControl(canvas);
  // QWidget::grab renders the canvas into a pixmap without showing the window. Although just the
  // canvas is drawn, the window's own Opening must also run before the paint.
  canvas->grab();
  EXPECT_EQ(log, (Log{"canvas", "window", "paint"}));
}

TEST_F(Opening, WhatJoinsAnOpenParentOpensAtOnceInnerFirst) {
  Log log;
  DesktopWindow* w = NewWindow();
  w->Show();

  auto* container = Named(new DesktopContainer, "container", log);
  auto* child = Named(new DesktopCanvas, "child", log);
  container->AddControl(child);
  // The container was still unattached when the child was added, so nothing has opened yet.
  // Embedding it in the open window opens the pair within this call, as the log is read right
  // after it without running the event loop.
  container->EmbedWithin(w, 0, 0);
  EXPECT_EQ(log, (Log{"child", "container"}));

  auto* late = Named(new DesktopCanvas, "late", log);
  w->AddControl(late);
  EXPECT_EQ(log.back(), "late");
  EXPECT_TRUE(late->IsOpen());
}

TEST_F(Opening, ControlsAddedDuringOpeningAlsoOpenBeforeTheWindow) {
  Log log;
  DesktopWindow* w = NewWindow();
  auto* first = new DesktopCanvas;
  first->Opening = [&] {
    log.push_back("first");
    auto* added = Named(new DesktopCanvas, "added by first", log);
    // Adds a sibling while the window is still opening its controls. The window has to take in
    // this late arrival before raising its own Opening.
    w->AddControl(added);
  };
  w->AddControl(first);
  w->Opening = [&] {
    log.push_back("window");
    // The window is open now: this one opens inside AddControl.
    w->AddControl(Named(new DesktopCanvas, "added by window", log));
    // Stands after "added by window" in the expected log, which shows that the new control opened
    // during the AddControl call and not once this handler had returned.
    log.push_back("window done");
  };
  w->Show();
  EXPECT_EQ(log, (Log{"first", "added by first", "window", "added by window", "window done"}));
}

// ---------------------------------------------------------------------------
// Embedding, listing and parents
// ---------------------------------------------------------------------------

struct EmbedCase {
  // The arguments for EmbedWithin, where -1 as width or height keeps the size the container
  // already has.
  int left, top, width, height;
  QRect expected;
};

class Embedding : public WindowTest, public ::testing::WithParamInterface<EmbedCase> {};

TEST_P(Embedding, MinusOneKeepsTheDesignedSize) {
  DesktopWindow* w = NewWindow(600, 400);
  auto* header = new DesktopContainer;  // designed at 450 x 74
  header->Width(450);
  header->Height(74);
  const EmbedCase c = GetParam();
  header->EmbedWithin(w, c.left, c.top, c.width, c.height);
  EXPECT_EQ(QRect(header->Left(), header->Top(), header->Width(), header->Height()), c.expected);
  // The cast turns the window into its ControlParent base, so that both sides compare as the same
  // pointer type.
  EXPECT_EQ(header->Parent(), static_cast<ControlParent*>(w));
}

// Width and height are decided separately: 200 with -1 gives 200 x 74. The last row shows that -1
// alone is special as a size, since 0 is taken literally, and that a negative left is an ordinary
// position.
INSTANTIATE_TEST_SUITE_P(Sizes, Embedding,
                         ::testing::Values(EmbedCase{0, 0, -1, -1, QRect(0, 0, 450, 74)},
                                           EmbedCase{5, 6, 200, -1, QRect(5, 6, 200, 74)},
                                           EmbedCase{0, 10, -1, 30, QRect(0, 10, 450, 30)},
                                           EmbedCase{-3, 0, 0, 0, QRect(-3, 0, 0, 0)}));

TEST_F(WindowTest, ControlsListsControlsInsideGroupsButNotInsideContainers) {
  DesktopWindow* w = NewWindow();
  auto* a = w->AddNew<DesktopCanvas>();
  auto* panel = w->AddNew<DesktopPagePanel>();
  auto* b = panel->AddNew<DesktopCanvas>();
  auto* c = new DesktopContainer;
  c->EmbedWithin(w);
  auto* d = c->AddNew<DesktopCanvas>();

  // The list runs depth first through the page panel, so b follows panel directly. Container c is
  // listed itself, but d appears just in c's own list.
  EXPECT_EQ(w->Controls(), (std::vector<DesktopUIControl*>{a, panel, b, c}));
  EXPECT_EQ(c->Controls(), (std::vector<DesktopUIControl*>{d}));
  EXPECT_EQ(w->ControlAt(2), b);
  // The list has four entries, so index 3 is the last valid one and 4 is the first to throw.
  EXPECT_THROW(w->ControlAt(4), OutOfBoundsException);

  EXPECT_EQ(a->Parent(), static_cast<ControlParent*>(w));
  EXPECT_EQ(b->Parent(), static_cast<ControlParent*>(panel));
  EXPECT_EQ(d->Parent(), static_cast<ControlParent*>(c));
  for (DesktopUIControl* control : std::vector<DesktopUIControl*>{a, b, d, c})
    EXPECT_EQ(control->Window(), w);
  // A control that was never placed has no parent to delete it, so the test does so itself.
  auto* loose = new DesktopCanvas;
  EXPECT_EQ(loose->Parent(), nullptr);
  EXPECT_EQ(loose->Window(), nullptr);
  delete loose;
}

TEST_F(WindowTest, PlacingRejectsNilAndCycles) {
  DesktopWindow* w = NewWindow();
  auto* outer = new DesktopContainer;
  outer->EmbedWithin(w);
  auto* inner = outer->AddNew<DesktopContainer>();
  EXPECT_THROW(w->AddControl(nullptr), NilObjectException);
  // Outer already holds inner, so placing outer inside inner would close a loop in the tree.
  // AddControl and EmbedWithin must both refuse this, with a different exception from the one for
  // a null pointer.
  EXPECT_THROW(inner->AddControl(outer), InvalidArgumentException);
  EXPECT_THROW(outer->EmbedWithin(inner), InvalidArgumentException);
  EXPECT_THROW(outer->EmbedWithin(nullptr), NilObjectException);
}

TEST_F(WindowTest, LeftAndTopCountFromTheNearestContainerOrWindow) {
  DesktopWindow* w = NewWindow(400, 300);
  auto* panel = w->AddNew<DesktopPagePanel>();
  panel->Left(20);
  panel->Top(30);
  auto* onPanel = new DesktopCanvas;
  onPanel->Left(25);
  onPanel->Top(35);
  // The position was set before the canvas had a parent and must read the same afterwards. Joining
  // the panel at (20, 30) therefore turns (25, 35) into the Qt position (5, 5) within the panel.
  panel->AddControl(onPanel);
  // Window coordinates, as for any control inside a control.
  EXPECT_EQ(onPanel->Left(), 25);
  EXPECT_EQ(onPanel->Top(), 35);
  EXPECT_EQ(onPanel->pos(), QPoint(5, 5));
  // The Qt position inside the panel stays at 5, so the Top counted from the window goes from 35
  // to 45.
  panel->Top(40);  // moving the panel moves what is on it
  EXPECT_EQ(onPanel->Top(), 45);

  auto* container = new DesktopContainer;
  container->EmbedWithin(w, 100, 50, 200, 200);
  auto* inside = container->AddNew<DesktopCanvas>();
  inside->Left(10);
  EXPECT_EQ(inside->Left(), 10);  // from the container, not the window
  // The container's left of 100 plus 10 inside it.
  EXPECT_EQ(inside->mapTo(w, QPoint()).x(), 110);
}

// ---------------------------------------------------------------------------
// Locks
// ---------------------------------------------------------------------------

struct LockCase {
  // Becomes the suffix of the test's name, so it must be unique and hold letters, digits or
  // underscores.
  const char* name;
  bool left, top, right, bottom;
  QRect expected;  // after the parent grew by 50 x 30
};

class Locks : public WindowTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(Locks, KeepTheDistanceToLockedEdges) {
  const LockCase c = GetParam();
  DesktopWindow* w = NewWindow(300, 200);
  auto* control = new DesktopCanvas;
  control->setGeometry(10, 20, 50, 40);
  w->AddControl(control);
  // The locks are set while the window is 300 x 200, where the control at (10, 20, 50, 40) lies
  // 240 from the right edge and 140 from the bottom. Those are the distances to keep.
  control->LockLeft(c.left);
  control->LockTop(c.top);
  control->LockRight(c.right);
  control->LockBottom(c.bottom);

  // A hidden window: the new size applies at once.
  w->Width(350);
  w->Height(230);
  EXPECT_EQ(control->geometry(), c.expected);

  // A shown window resized by the user: back to the first size.
  w->Show();
  // Goes through QWidget::resize instead of Width and Height. Taking away the same 50 x 30 must
  // undo each case exactly, whether the control had moved or stretched.
  w->resize(300, 200);
  EXPECT_EQ(control->geometry(), QRect(10, 20, 50, 40));
}

// A lock on one side of an axis moves the control, and locks on both sides stretch it. With 50
// more width, RightOnly goes from left 10 to 60, while LeftRight stays at 10 and widens from 50 to
// 100. Without locks the control stays where it was, just as with left and top locked.
INSTANTIATE_TEST_SUITE_P(
    Cases, Locks,
    ::testing::Values(LockCase{"None", false, false, false, false, QRect(10, 20, 50, 40)},
                      LockCase{"LeftTop", true, true, false, false, QRect(10, 20, 50, 40)},
                      LockCase{"LeftRight", true, true, true, false, QRect(10, 20, 100, 40)},
                      LockCase{"RightOnly", false, true, true, false, QRect(60, 20, 50, 40)},
                      LockCase{"BottomOnly", true, false, false, true, QRect(10, 50, 50, 40)},
                      LockCase{"AllFour", true, true, true, true, QRect(10, 20, 100, 70)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, LocksCascadeThroughContainersWhichReportResized) {
  DesktopWindow* w = NewWindow(300, 200);
  auto* container = new DesktopContainer;
  container->EmbedWithin(w, 0, 0, 300, 200);
  container->LockLeft(true);
  container->LockTop(true);
  container->LockRight(true);
  container->LockBottom(true);
  auto* corner = container->AddNew<DesktopCanvas>();
  // Leaves 10 free to the right and below in the 300 x 200 container. At 320 x 250 the same gaps
  // put the 40 x 40 canvas at 320 - 10 - 40 = 270 and 250 - 10 - 40 = 200.
  corner->setGeometry(250, 150, 40, 40);
  corner->LockRight(true);
  corner->LockBottom(true);
  int resized = 0, resizing = 0;
  container->Resized = [&] { ++resized; };
  container->Resizing = [&] { ++resizing; };

  w->Width(320);  // not open yet: locks apply, no events
  EXPECT_EQ(resized, 0);
  w->Show();
  w->Height(250);
  EXPECT_EQ(container->geometry(), QRect(0, 0, 320, 250));
  EXPECT_EQ(corner->geometry(), QRect(270, 200, 40, 40));
  // Counted since before Show, so opening the window raised no event of its own and the change of
  // height raised exactly one.
  EXPECT_EQ(resized, 1);
  EXPECT_EQ(resizing, 1);
  w->Height(250);  // no change, no event
  EXPECT_EQ(resized, 1);
}

TEST_F(WindowTest, WindowResizedFollowsChangesOnceOpen) {
  DesktopWindow* w = NewWindow(300, 200);
  int resized = 0;
  w->Resized = [&] { ++resized; };
  w->Width(310);
  EXPECT_EQ(resized, 0);
  w->Show();
  w->Width(320);
  // The count also covers Show, which must not report a resize itself.
  EXPECT_EQ(resized, 1);
  EXPECT_EQ(w->Width(), 320);
  EXPECT_EQ(w->Height(), 200);
}

// ---------------------------------------------------------------------------
// Closing
// ---------------------------------------------------------------------------

TEST_F(WindowTest, ClosingAControlRaisesClosingInnerFirstAndRemovesIt) {
  Log log;
  DesktopWindow* w = NewWindow();
  auto* container = new DesktopContainer;
  auto* child = container->AddNew<DesktopCanvas>();
  container->EmbedWithin(w);
  w->Show();
  container->Closing = [&] { log.push_back("container"); };
  child->Closing = [&] { log.push_back("child"); };
  // QPointer becomes null when its object is destroyed, so the test can ask about the container
  // afterwards without touching freed memory.
  QPointer<DesktopContainer> alive(container);

  container->Close();
  EXPECT_EQ(log, (Log{"child", "container"}));
  EXPECT_TRUE(w->Controls().empty());
  // Delivers the pending deferred deletions now, since the test does not return to an event loop
  // that would do it. The control has already left the window's list by this point.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(alive.isNull());
}

TEST_F(WindowTest, AWindowMayRefuseToCloseThenClosesControlsFirst) {
  Log log;
  DesktopWindow* w = NewWindow();
  auto* canvas = w->AddNew<DesktopCanvas>();
  w->Show();
  QPointer<DesktopWindow> alive(w);
  bool refuse = true;
  // Returning true keeps the window open. The flag is captured by reference, so changing it below
  // changes the answer to the second Close.
  w->CancelClosing = [&](bool quitting) {
    EXPECT_FALSE(quitting);
    log.push_back("cancel?");
    return refuse;
  };
  canvas->Closing = [&] { log.push_back("canvas"); };
  w->Closing = [&] { log.push_back("window"); };

  w->Close();
  EXPECT_TRUE(w->isVisible());
  refuse = false;
  w->Close();
  // The first Close leaves just its question in the log: a refusal must come before any Closing is
  // raised. The second asks again, then closes the canvas ahead of the window.
  EXPECT_EQ(log, (Log{"cancel?", "cancel?", "canvas", "window"}));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(alive.isNull()) << "a closed window goes away";
}
