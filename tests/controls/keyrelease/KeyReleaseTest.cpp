// Every control that acts on a key's release, focused on a shown window and
// typed at as a user types: a release whose press went to a real message box
// over the window (the press closed it, or the program closed it before the
// key came up) reaches the control and does nothing; the control's own press
// and release act. A key held past its auto-repeat delay is the control's
// only when its first press was: repeats of a key pressed in the box or in
// another control reach the control, and their release does nothing. At
// scale 1 and 2.

#include "controls/overlay/KestovaModal.h"
#include "controls/overlay/KestovaModalContainer.h"
#include "controls/overlay/KestovaModalInstance.h"
#include "controls/panelselector/KestovaPanelSelector.h"
#include "controls/panelselector/KestovaPanelSelectorItem.h"
#include "controls/searchfield/KestovaSearchField.h"
#include "controls/selectgroup/KestovaSelectGroup.h"
#include "controls/selectgroup/KestovaSelectGroupItem.h"
#include "controls/slideshow/KestovaSlideshow.h"
#include "controls/slideshow/KestovaSlideshowItem.h"
#include "controls/switch/KestovaSwitch.h"
#include "controls/tabbar/KestovaTabBar.h"
#include "controls/tabbar/KestovaTabBarItem.h"
#include "controls/tagfield/KestovaTagField.h"
#include "controls/thumblist/KestovaThumbList.h"
#include "controls/thumblist/KestovaThumbListItem.h"
#include "controls/tour/KestovaTourCard.h"
#include "controls/treeview/KestovaTreeView.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/MessageBox.h"

#include "tests/support/ControlTest.h"
#include "tests/support/MessageBoxWatch.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QApplication>
#include <QTimer>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace {

using kestova::test::WaitFor;

class KeyWindow;

// A control placed on the window, what takes the keys when it has the
// focus, and how to read what its key did.
struct Placed {
  explicit Placed(fw::DesktopUIControl* c, std::function<QWidget*()> f = {}, std::function<std::string()> s = {},
                  std::shared_ptr<void> k = {})
      : control(c), focus(std::move(f)), state(std::move(s)), keep(std::move(k)) {}
  fw::DesktopUIControl* control;
  // Gives the focus and answers where it went (in it); the control's SetFocus unless set.
  std::function<QWidget*()> focus;
  std::function<std::string()> state;  // the log unless set
  std::shared_ptr<void> keep;          // what must live as long as the control
};

struct ReleaseCase {
  const char* name;
  int key;
  const char* text;
  bool pressClosesTheBox;  // else the program closes it before the release
  std::function<Placed(KeyWindow& t, std::string& log)> place;
  const char* acted;  // the state after the control's own press and release
};

void PrintTo(const ReleaseCase& c, std::ostream* os) { *os << c.name; }

fw::Ref<fw::Picture> Solid(int width, int height) {
  auto p = fw::New<fw::Picture>(width, height);
  p->Graphics().DrawingColor(fw::Color::RGB(200, 0, 0));
  p->Graphics().FillRectangle(0, 0, width, height);
  return p;
}

// Counts the key releases that reach a widget, so that a control that did
// nothing is known to have had the release, and the auto-repeated presses.
class ReleaseCounter : public QObject {
 public:
  int count = 0;
  int repeats = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(e)->isAutoRepeat()) ++count;
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->isAutoRepeat()) ++repeats;
    return false;
  }
};

class KeyWindow : public kestova::test::ControlTest {
 public:
  template <typename T>
  T* Place(int width = 300, int height = 200) {
    return Add<T>(20, 20, width, height);
  }
  using ControlTest::Advance;
  fw::DesktopWindow* window() const { return window_; }

 protected:
  void SetUp() override {
    ControlTest::SetUp();
    previousBox_ = fw::SetMessageBoxHandler({});  // real dialogs
  }
  void TearDown() override {
    fw::SetMessageBoxHandler(std::move(previousBox_));
    ControlTest::TearDown();
  }
  bool ShowActive() {
    window_->Show();
    QApplication::setActiveWindow(window_);
    return WaitFor([this] { return window_->isActiveWindow(); }, 5000);
  }
  // A real message box comes up over the window from a timer, and the user
  // presses the key in it. Answers whether the box closed on that press;
  // the box is gone when this returns.
  bool PressInAMessageBox(int key, const QString& text) {
    bool closedByPress = false, over = false;
    MessageBoxWatch watch([&](QMessageBox& box) {
      realinput::KeyPress(&box, key, Qt::NoModifier, text);
      closedByPress = !box.isVisible();
      // Space waits on the button for its release, an arrow moves between
      // the buttons: the program closes such a box while the key is down.
      if (!closedByPress) QTimer::singleShot(0, &box, [&box] { box.accept(); });
    });
    QTimer::singleShot(0, window_, [&over] {
      fw::MessageBox(QStringLiteral("Saved."));
      over = true;
    });
    EXPECT_TRUE(WaitFor([&] { return over; }, 10000)) << "the box never closed";
    EXPECT_EQ(watch.Texts(), QStringList{"Saved."}) << "one message box came up";
    return closedByPress;
  }

 private:
  fw::MessageBoxHandler previousBox_;
};

// The key held: its first press goes to a field elsewhere and the focus
// moves on to the control, or to a box that closes; the repeats and the
// release come to the control and do nothing. Then the control's own press,
// held, acts on its release as a short one does.
class KeyRelease : public KeyWindow, public ::testing::WithParamInterface<ReleaseCase> {
 protected:
  // The row's control on the shown, active window; its state reads the log
  // unless the row reads it otherwise.
  Placed Start(std::string& log) {
    Placed placed = GetParam().place(*this, log);
    if (!placed.state) placed.state = [&log] { return log; };
    EXPECT_TRUE(ShowActive());
    Advance(50);
    return placed;
  }
};

TEST_P(KeyRelease, AHeldKeyActsOnlyWhereItFirstWentDown) {
  const ReleaseCase& c = GetParam();
  std::string log;
  auto* elsewhere = Add<fw::DesktopTextField>(20, 500, 200, 24);
  Placed placed = Start(log);
  ASSERT_NE(placed.control, nullptr);
  const QString text = QString::fromLatin1(c.text);
  const auto hold = [this, &c, &text] {
    realinput::KeyRepeats(window_, c.key, Qt::NoModifier, text);
    realinput::KeyRelease(window_, c.key, Qt::NoModifier, text);
    Advance(50);
  };

  elsewhere->SetFocus();
  realinput::KeyPress(window_, c.key, Qt::NoModifier, text);
  QWidget* holder = placed.focus ? placed.focus() : (placed.control->SetFocus(), placed.control);
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  ASSERT_TRUE(focus == holder || holder->isAncestorOf(focus)) << "the control has the focus";
  const std::string before = placed.state();
  ReleaseCounter counter;
  focus->installEventFilter(&counter);
  hold();
  EXPECT_GE(counter.repeats, 1) << "the repeats reached the control";
  EXPECT_GE(counter.count, 1) << "the release reached the control";
  EXPECT_EQ(placed.state(), before) << "held in from another control, the key does nothing";
  // Out of the way of the focus that the box hands back (a search field
  // hides its editor when the box takes the focus, and Qt moves it on).
  elsewhere->Visible(false);

  EXPECT_EQ(PressInAMessageBox(c.key, text), c.pressClosesTheBox);
  ASSERT_TRUE(ShowActive());
  ASSERT_EQ(QApplication::focusWidget(), focus) << "the focus comes back where it was";
  counter.repeats = counter.count = 0;
  hold();
  EXPECT_GE(counter.repeats, 1) << "the repeats reached the control";
  EXPECT_GE(counter.count, 1) << "the release reached the control";
  EXPECT_EQ(placed.state(), before) << "held in from the box, the key does nothing";

  realinput::KeyPress(window_, c.key, Qt::NoModifier, text);
  hold();
  EXPECT_EQ(placed.state(), c.acted) << "the control's own key, held, acts once on its release";
  focus->removeEventFilter(&counter);
}

TEST_P(KeyRelease, ActsOnlyAfterItsOwnPress) {
  const ReleaseCase& c = GetParam();
  std::string log;
  Placed placed = Start(log);
  ASSERT_NE(placed.control, nullptr);
  if (!placed.focus) {
    placed.focus = [&placed]() -> QWidget* {
      placed.control->SetFocus();
      return placed.control;
    };
  }
  QWidget* holder = placed.focus();
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  ASSERT_TRUE(focus == holder || holder->isAncestorOf(focus)) << "the control has the focus";
  const std::string before = placed.state();
  const QString text = QString::fromLatin1(c.text);

  // The press closes (or goes to) the box; its release comes to the control.
  EXPECT_EQ(PressInAMessageBox(c.key, text), c.pressClosesTheBox);
  ASSERT_TRUE(ShowActive());
  ASSERT_EQ(QApplication::focusWidget(), focus) << "the focus comes back where it was";
  ReleaseCounter counter;
  focus->installEventFilter(&counter);
  realinput::KeyRelease(window_, c.key, Qt::NoModifier, text);
  Advance(50);
  EXPECT_GE(counter.count, 1) << "the release reached the control";
  EXPECT_EQ(placed.state(), before) << "a release without its press does nothing";

  // The control's own press and release act.
  realinput::Key(window_, c.key, Qt::NoModifier, text);
  Advance(50);
  EXPECT_EQ(placed.state(), c.acted);
  focus->removeEventFilter(&counter);
}

// Right pressed in one tab bar, a click on a tab of another while the key
// is held, the key let go there: the second bar stays on the tab clicked,
// and the first, which never had the release, where it was.
TEST_F(KeyWindow, ATabBarClickedWhileAKeyIsHeldStaysOnTheTabClicked) {
  auto* first = Add<KestovaTabBar>(20, 20, 400, 30);
  auto* second = Add<KestovaTabBar>(20, 80, 400, 30);
  std::string log;
  for (auto* bar : {first, second}) {
    for (const char* name : {"A", "B", "C"}) bar->Add(fw::New<KestovaTabBarItem>(QString::fromLatin1(name), nullptr));
    bar->AllowFocus(true);
    bar->SelectedIndex(0);
    const char* which = bar == first ? "first " : "second ";
    bar->SelectionChanged = [&log, bar, which] { log += which + std::to_string(bar->SelectedIndex()) + " "; };
  }
  ASSERT_TRUE(ShowActive());
  Advance(50);
  first->SetFocus();
  realinput::KeyPress(window_, Qt::Key_Right);
  const auto tab = second->ItemAt(1)->bounds;
  ASSERT_TRUE(tab) << "the bar was laid out";
  realinput::Click(second, {tab->Left + tab->Width / 2, 15});
  Advance(50);
  ASSERT_TRUE(second->HasFocus()) << "the click gave the second bar the focus";
  EXPECT_EQ(log, "second 1 ");
  realinput::KeyRepeats(window_, Qt::Key_Right);
  realinput::KeyRelease(window_, Qt::Key_Right);
  Advance(50);
  EXPECT_EQ(log, "second 1 ") << "nothing moved";
  EXPECT_EQ(first->SelectedIndex(), 0);
  EXPECT_EQ(second->SelectedIndex(), 1);
}

// A focusable card as the tour window's, its Next and close buttons shown,
// logging what its buttons raise.
Placed PlaceCard(KeyWindow& t, std::string& log) {
  auto* card = t.Place<KestovaTourCard>(300, 166);
  card->AllowFocus(true);
  card->MessageText(QStringLiteral("A <link>sufficiently</link> long text."));
  card->ButtonRightVisible(true);
  card->CloseButtonVisible(true);
  card->RightButtonPressed = [&log] { log += "right "; };
  card->LeftButtonPressed = [&log] { log += "left "; };
  card->ClosePressed = [&log] { log += "close "; };
  return Placed{card};
}

constexpr int kReturn = Qt::Key_Return, kEscape = Qt::Key_Escape, kSpace = Qt::Key_Space;
const char* const kCR = "\r";
const char* const kEsc = "\x1b";
const char* const kSp = " ";

INSTANTIATE_TEST_SUITE_P(
    Controls, KeyRelease,
    ::testing::Values(
        // The trap: the Return that closes a link's box pressed Next.
        ReleaseCase{"TourCardReturn", kReturn, kCR, true, PlaceCard, "right "},
        ReleaseCase{"TourCardEscape", kEscape, kEsc, true, PlaceCard, "close "},
        ReleaseCase{"TourCardSpace", kSpace, kSp, false, PlaceCard, "right "},
        ReleaseCase{"Switch", kSpace, kSp, false,
                    [](KeyWindow& t, std::string& log) {
                      auto* s = t.Place<KestovaSwitch>(60, 30);
                      s->AllowFocus(true);
                      s->ValueChange = [&log, s] { log += s->Value() ? "on " : "off "; };
                      return Placed{s};
                    },
                    "on "},
        ReleaseCase{"TabBar", Qt::Key_Right, "", false,
                    [](KeyWindow& t, std::string& log) {
                      auto* bar = t.Place<KestovaTabBar>(400, 30);
                      for (const char* name : {"A", "B", "C"})
                        bar->Add(fw::New<KestovaTabBarItem>(QString::fromLatin1(name), nullptr));
                      bar->AllowFocus(true);
                      bar->SelectionChanged = [&log, bar] { log += std::to_string(bar->SelectedIndex()) + " "; };
                      return Placed{bar};
                    },
                    "0 "},
        ReleaseCase{"SelectGroup", kSpace, kSp, false,
                    [](KeyWindow& t, std::string& log) {
                      auto* group = t.Place<KestovaSelectGroup>();
                      for (const char* name : {"One", "Two"})
                        group->Add(fw::New<KestovaSelectGroupItem>(QString::fromLatin1(name)));
                      group->AllowFocus(true);
                      group->AllowFocusRing(true);
                      group->ValueChanged = [&log] { log += "value "; };
                      return Placed{group};
                    },
                    "value "},
        // Return opens the current row's editor. (The open editor's own
        // Return is not here: a box taking the focus ends the edit, as any
        // loss of focus does; its keys take the hosted field's path, which
        // the field rows below check.)
        ReleaseCase{"TreeView", kReturn, kCR, true,
                    [](KeyWindow& t, std::string& log) {
                      auto* tree = t.Place<KestovaTreeView>();
                      tree->ColumnCount(1);
                      for (const char* name : {"R0", "R1"}) {
                        auto node = fw::New<KestovaTreeViewNode>(QString::fromLatin1(name), false, nullptr,
                                                                 fw::Variant(), false, false, true, 0, false,
                                                                 false, false);
                        node->CanEdit(true);
                        tree->AddNode(node);
                      }
                      tree->ListIndex(0);
                      tree->NodeEditBegin = [&log](const KestovaTreeView::NodeRef& n) {
                        log += "edit " + n->Text().toStdString() + " ";
                      };
                      return Placed{tree};
                    },
                    "edit R0 "},
        ReleaseCase{"ThumbList", Qt::Key_Down, "", false,
                    [](KeyWindow& t, std::string& log) {
                      auto* list = t.Place<KestovaThumbList>();
                      for (const char* name : {"T0", "T1"})
                        list->Add(fw::New<KestovaThumbListItem>(Solid(4, 4), QString::fromLatin1(name)));
                      list->AllowFocus(true);
                      list->SelectionChanged = [&log, list] {
                        log += list->SelectedItem() ? list->SelectedItem()->Text().toStdString() + " " : "none ";
                      };
                      return Placed{list};
                    },
                    "T1 "},
        ReleaseCase{"PanelSelector", Qt::Key_Right, "", false,
                    [](KeyWindow& t, std::string& log) {
                      auto* sel = t.Place<KestovaPanelSelector>(400, 120);
                      for (const char* name : {"P0", "P1"})
                        sel->Add(fw::New<KestovaPanelSelectorItem>(QString::fromLatin1(name), QString()));
                      sel->AllowFocus(true);
                      sel->SelectionChanged = [&log] { log += "selected "; };
                      return Placed{sel};
                    },
                    "selected "},
        ReleaseCase{"Slideshow", Qt::Key_Right, "", false,
                    [](KeyWindow& t, std::string&) {
                      auto* show = t.Place<KestovaSlideshow>(200, 150);
                      for (int i = 0; i < 3; ++i) show->Add(fw::New<KestovaSlideshowItem>(Solid(40, 30)));
                      show->AllowFocus(true);
                      return Placed{show, nullptr, [show] { return show->IsTransitioning() ? "moving" : "still"; }};
                    },
                    "moving"},
        // The in-window modal has the focus once shown and hands its keys
        // to its content.
        ReleaseCase{"ModalInstance", kReturn, kCR, true,
                    [](KeyWindow& t, std::string& log) {
                      auto manager = std::make_shared<KestovaModal>();
                      manager->Window(t.window());
                      auto* content = new KestovaModalContainer;
                      content->Width(300);
                      content->Height(200);
                      content->EnterKeyPressed = [&log] { log += "enter "; };
                      auto* modal = new KestovaModalInstance(QStringLiteral("Question"), content);
                      manager->Add(modal);
                      return Placed{modal,
                                    [&t, manager, modal]() -> QWidget* {
                                      manager->Show(modal);
                                      t.Advance(1000);
                                      return modal;
                                    },
                                    nullptr, manager};
                    },
                    "enter "},
        ReleaseCase{"ModalContainer", kEscape, kEsc, true,
                    [](KeyWindow& t, std::string& log) {
                      auto* content = t.Place<KestovaModalContainer>();
                      content->AllowFocus(true);
                      content->EscapeKeyPressed = [&log] { log += "escape "; };
                      return Placed{content};
                    },
                    "escape "},
        ReleaseCase{"SearchField", kReturn, kCR, true,
                    [](KeyWindow& t, std::string& log) {
                      auto* field = t.Place<KestovaSearchField>(200, 28);
                      field->EnterPressed = [&log] { log += "enter "; };
                      return Placed{field};
                    },
                    "enter "},
        ReleaseCase{"TagField", kReturn, kCR, true,
                    [](KeyWindow& t, std::string& log) {
                      auto* tags = t.Place<KestovaTagField>(300, 32);
                      tags->TagAdded = [&log](const KestovaTagField::Item& item) {
                        log += "added " + item->Text().toStdString() + " ";
                      };
                      return Placed{tags, [tags]() -> QWidget* {
                                      tags->SearchField()->SetFocus();
                                      tags->SearchField()->Text(QStringLiteral("red"));
                                      return tags;
                                    }};
                    },
                    "added red "},
        // The platform's field raises KeyUp for its owner, who may act on it
        // (as the step bar window's size fields do).
        ReleaseCase{"TextField", kReturn, kCR, true,
                    [](KeyWindow& t, std::string& log) {
                      auto* field = t.Place<fw::DesktopTextField>(200, 28);
                      field->KeyUp = [&log](const QString& key) {
                        log += "up " + std::to_string(key.isEmpty() ? 0 : key.at(0).unicode()) + " ";
                      };
                      return Placed{field};
                    },
                    "up 13 "}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
