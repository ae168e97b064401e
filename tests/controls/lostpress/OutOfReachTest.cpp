// What a control keeps outside itself goes when the control goes out of
// reach: the font picker's search field, the tree view's in-place editor
// (a field of the window), the date-time picker button's pop-up and the tag
// field's suggestion pop-up (windows of their own). The control, or the
// container holding it, disabled or hidden by a timer's handler while the
// field has the focus or the pop-up is up: the field or pop-up is put away,
// the keys the user goes on typing reach neither it nor the control, and
// nothing is picked or written; given back, the control opens it again as
// ever. The guards: the same with no loss, and with the control disabled
// and enabled again at once, within one handler, in a plain timer's slot or
// in a queued call. Real clicks and keys through the shown window.

#include "controls/datetimepicker/KestovaDateTimePickerButton.h"
#include "controls/datetimepicker/KestovaDateTimePickerPopup.h"
#include "controls/fontpicker/KestovaFontPicker.h"
#include "controls/tagfield/KestovaTagField.h"
#include "controls/tagfield/KestovaTagFieldItem.h"
#include "controls/tagfield/KestovaTagPopup.h"
#include "controls/treeview/KestovaTreeView.h"
#include "controls/treeview/KestovaTreeViewNode.h"
#include "framework/core/System.h"
#include "framework/core/Timer.h"
#include "framework/io/SpecialFolder.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/support/ControlTest.h"
#include "tests/support/RealInput.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <QLineEdit>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>

namespace outofreach {
namespace {

void Settle() {
  for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
}

class Picker : public KestovaFontPicker {
 public:
  using KestovaFontPicker::searchField;
};

class DateButton : public KestovaDateTimePickerButton {
 public:
  using KestovaDateTimePickerButton::popup;
};

class TagField : public KestovaTagField {
 public:
  using KestovaTagField::popup;
};

// Whether the widget, or one inside it, has the keyboard focus.
bool Focused(QWidget* w) {
  QWidget* focus = QApplication::focusWidget();
  return w && focus && (focus == w || w->isAncestorOf(focus));
}

struct Scene {
  fw::DesktopWindow* window = nullptr;
  std::function<void(double)> wait;
  fw::DesktopUIControl* control = nullptr;
  std::string heard;
};

struct Row {
  const char* name;
  // Makes the control (placed on the holder by the test) and hears its events.
  std::function<fw::DesktopUIControl*(Scene&)> make;
  // Opens what it keeps outside itself, as a user does.
  std::function<void(Scene&)> open;
  // Whether that is open (shown, and for a field, holding the focus).
  std::function<bool(Scene&)> isOpen;
  // The user finishes with it (Return in a field, a day picked), and what
  // that gives while it is open.
  std::function<void(Scene&)> finish;
  std::string finished;
  // Whether a handler's disabling and enabling again keeps it open: a field
  // placed on the control loses the focus to the disabling itself.
  bool keptThroughOneHandler = true;
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

// ---- The font picker's search field -------------------------------------------------------

Row FontPickerRow() {
  Row row;
  row.name = "FontPickerSearchField";
  row.make = [](Scene& s) {
    auto* p = new Picker;
    p->Width(281);
    p->Height(360);
    p->Change = [&s, p] { s.heard += "change " + p->Value().toStdString() + " "; };
    return p;
  };
  row.open = [](Scene& s) {
    auto* p = static_cast<Picker*>(s.control);
    realinput::Move(p, {101, 21});
    realinput::Click(p, {100, 20});  // the search bar
    Settle();
    p->searchField()->Text(QString());  // what an earlier search left
    realinput::Type(p->searchField(), QStringLiteral("arial"));
    Settle();
  };
  row.isOpen = [](Scene& s) {
    fw::DesktopTextField* field = static_cast<Picker*>(s.control)->searchField();
    return field && field->isVisible() && Focused(field);
  };
  row.finish = [](Scene& s) {
    realinput::Key(s.window, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    Settle();
  };
  row.finished = "change Arial ";
  row.keptThroughOneHandler = false;
  return row;
}

// ---- The tree view's in-place editor ------------------------------------------------------------

Row TreeEditorRow() {
  Row row;
  row.name = "TreeViewEditor";
  row.make = [](Scene& s) {
    auto* t = new KestovaTreeView;
    t->Width(300);
    t->Height(200);
    t->ColumnCount(1);
    t->AddNode(fw::New<KestovaTreeViewNode>(QStringLiteral("R1"), false, nullptr, fw::Variant(), false, false,
                                            false, 0, false, false, false));
    t->NodeEditComplete = [&s](const KestovaTreeView::NodeRef& n) { s.heard += "complete " + n->Text().toStdString() + " "; };
    t->NodeEditCanceled = [&s](const KestovaTreeView::NodeRef& n) { s.heard += "canceled " + n->Text().toStdString() + " "; };
    return t;
  };
  row.open = [](Scene& s) {
    auto* t = static_cast<KestovaTreeView*>(s.control);
    t->grab();  // the rows placed as drawn
    t->EditNode(t->Nodes[0]);
    Settle();
    realinput::Type(t->Editor(), QStringLiteral("zz"));
    Settle();
  };
  row.isOpen = [](Scene& s) {
    fw::DesktopTextField* editor = static_cast<KestovaTreeView*>(s.control)->Editor();
    return editor && editor->isVisible() && Focused(editor);
  };
  row.finish = [](Scene& s) {
    realinput::Key(s.window, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    Settle();
  };
  row.finished = "complete zz ";
  return row;
}

// ---- The date-time picker button's pop-up --------------------------------------------------------

Row DateButtonRow() {
  Row row;
  row.name = "DateTimePickerButtonPopup";
  row.make = [](Scene& s) {
    auto* b = new DateButton;
    b->Width(160);
    b->Height(22);
    b->ValueChanged = [&s] { s.heard += "value "; };
    return b;
  };
  row.open = [](Scene& s) {
    auto* b = static_cast<DateButton*>(s.control);
    realinput::Move(b, {81, 12});
    realinput::Click(b, {80, 11});
    Settle();
  };
  row.isOpen = [](Scene& s) {
    KestovaDateTimePickerPopup* popup = static_cast<DateButton*>(s.control)->popup();
    return popup && popup->isVisible();
  };
  // A day of the pop-up's month picked: the caption takes it.
  row.finish = [](Scene& s) {
    KestovaDateTimePickerPopup* popup = static_cast<DateButton*>(s.control)->popup();
    if (!popup || !popup->isVisible()) return;
    KestovaDateTimePicker* picker = popup->gdtp();
    picker->grab();
    const QPointF day(picker->Width() / 2.0, picker->Height() * 0.55);
    realinput::Move(picker, day + QPointF(1, 1));
    realinput::Click(picker, day);
    Settle();
  };
  row.finished = "value ";
  return row;
}

// ---- The tag field's suggestion pop-up -------------------------------------------------------------

Row TagFieldRow() {
  Row row;
  row.name = "TagFieldSuggestions";
  row.make = [](Scene& s) {
    auto* f = new TagField;
    f->Width(400);
    f->Height(35);
    for (const char* t : {"apple", "apricot", "banana"}) f->Add(fw::New<KestovaTagFieldItem>(t, false), false);
    f->TagAdded = [&s](const KestovaTagField::Item& item) { s.heard += "added " + item->Text().toStdString() + " "; };
    return f;
  };
  row.open = [](Scene& s) {
    auto* f = static_cast<TagField*>(s.control);
    realinput::Move(f, {301, 18});
    realinput::Click(f, {300, 17});  // empty space: the search field takes the focus
    Settle();
    f->SearchField()->Text(QString());  // what an earlier search left
    realinput::Type(f->SearchField(), QStringLiteral("apr"));
    s.wait(200);  // the pop-up slides open
  };
  row.isOpen = [](Scene& s) {
    KestovaTagPopup* popup = static_cast<TagField*>(s.control)->popup();
    return popup && popup->isVisible() && popup->IsShown;
  };
  // Return in the pop-up's search: the text typed becomes a tag.
  row.finish = [](Scene& s) {
    KestovaTagPopup* popup = static_cast<TagField*>(s.control)->popup();
    if (!popup || !popup->isVisible()) return;
    realinput::Key(popup, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    Settle();
  };
  row.finished = "added apr ";
  return row;
}

const Row kRows[] = {FontPickerRow(), TreeEditorRow(), DateButtonRow(), TagFieldRow()};

enum class Loss { Disabled, Hidden, HolderDisabled, HolderHidden };

const char* Name(Loss l) {
  switch (l) {
    case Loss::Disabled: return "Disabled";
    case Loss::Hidden: return "Hidden";
    case Loss::HolderDisabled: return "HolderDisabled";
    case Loss::HolderHidden: return "HolderHidden";
  }
  return "";
}

class Reach : public kestova::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    previousFonts_ = fw::System::SetFontList(
        QStringList{QStringLiteral("Arial"), QStringLiteral("Bariol"), QStringLiteral("Courier New")});
    fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::ApplicationData, dataDir_.path());
    scene.window = window_;
    scene.wait = [this](double ms) {
      Advance(ms);
      Settle();
    };
  }
  void TearDown() override {
    realinput::Move(window_, {-10, -10});
    ControlTest::TearDown();
    fw::System::SetFontList(previousFonts_);
    fw::SpecialFolder::Override(fw::SpecialFolder::Kinds::ApplicationData, QString());
  }
  void Build(const Row& row) {
    holder = new fw::DesktopContainer;
    holder->EmbedWithin(window_, 10, 10, 700, 500);
    scene.control = row.make(scene);
    scene.control->Left(30);
    scene.control->Top(40);
    holder->AddControl(scene.control);
    Open();
    Settle();
    scene.wait(100);
  }
  // A handler of the program's: a timer's call.
  void InAHandler(std::function<void()> act) {
    fw::Timer::CallLater(10, std::move(act));
    scene.wait(20);
  }
  fw::DesktopUIControl* Target(Loss l) {
    return l == Loss::Disabled || l == Loss::Hidden ? scene.control : static_cast<fw::DesktopUIControl*>(holder);
  }

  Scene scene;
  fw::DesktopContainer* holder = nullptr;
  QTemporaryDir dataDir_;
  std::optional<QStringList> previousFonts_;
};

class OutOfReach : public Reach, public ::testing::WithParamInterface<std::tuple<Row, Loss>> {};

TEST_P(OutOfReach, WhatTheControlKeepsOutsideGoesWithIt) {
  const auto& [row, loss] = GetParam();
  Build(row);
  row.open(scene);
  ASSERT_TRUE(row.isOpen(scene)) << "not opened";
  fw::DesktopUIControl* target = Target(loss);
  const bool hides = loss == Loss::Hidden || loss == Loss::HolderHidden;
  InAHandler([target, hides] {
    if (hides) target->Visible(false);
    else target->Enabled(false);
  });
  EXPECT_FALSE(row.isOpen(scene)) << "still open out of reach";
  row.finish(scene);
  realinput::Key(window_, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  Settle();
  EXPECT_EQ(scene.heard, "") << "picked or written out of reach";
  if (hides) target->Visible(true);
  else target->Enabled(true);
  scene.wait(100);
  EXPECT_FALSE(row.isOpen(scene)) << "opened again by itself";
  EXPECT_EQ(scene.heard, "");
  // Given back, it opens and finishes as ever.
  realinput::Activate(window_);
  Settle();
  row.open(scene);
  ASSERT_TRUE(row.isOpen(scene));
  row.finish(scene);
  EXPECT_EQ(scene.heard, row.finished);
}

INSTANTIATE_TEST_SUITE_P(Controls, OutOfReach,
                         ::testing::Combine(::testing::ValuesIn(kRows),
                                            ::testing::Values(Loss::Disabled, Loss::Hidden, Loss::HolderDisabled,
                                                              Loss::HolderHidden)),
                         [](const ::testing::TestParamInfo<std::tuple<Row, Loss>>& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + Name(std::get<1>(info.param));
                         });

class InReach : public Reach, public ::testing::WithParamInterface<Row> {};

TEST_P(InReach, WithNoLossItFinishesAsEver) {
  const Row& row = GetParam();
  Build(row);
  row.open(scene);
  ASSERT_TRUE(row.isOpen(scene));
  row.finish(scene);
  EXPECT_EQ(scene.heard, row.finished);
}

INSTANTIATE_TEST_SUITE_P(Controls, InReach, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

// Where the program disables and enables the control again: a handler of
// the framework's timer, or Qt's own timer slot or queued call, where no
// framework handler runs.
enum class RunsIn { FrameworkHandler, PlainTimerSlot, QueuedCall };

const char* Name(RunsIn r) {
  switch (r) {
    case RunsIn::FrameworkHandler: return "WithinOneHandler";
    case RunsIn::PlainTimerSlot: return "InAPlainTimerSlot";
    case RunsIn::QueuedCall: return "InAQueuedCall";
  }
  return "";
}

class InReachUndone : public Reach, public ::testing::WithParamInterface<std::tuple<Row, RunsIn>> {
 protected:
  void RunIn(RunsIn where, std::function<void()> act) {
    if (where == RunsIn::FrameworkHandler) {
      InAHandler(std::move(act));
      return;
    }
    bool ran = false;
    auto once = [&ran, act] {
      act();
      ran = true;
    };
    if (where == RunsIn::PlainTimerSlot) QTimer::singleShot(0, scene.control, once);
    else QMetaObject::invokeMethod(scene.control, once, Qt::QueuedConnection);
    for (int i = 0; i < 50 && !ran; ++i) QCoreApplication::processEvents();
    ASSERT_TRUE(ran);
    Settle();
  }
};

TEST_P(InReachUndone, DisabledAndEnabledAgainAtOnceItStaysOpen) {
  const auto& [row, where] = GetParam();
  if (!row.keptThroughOneHandler) GTEST_SKIP() << "the disabling takes the field's focus";
  Build(row);
  row.open(scene);
  ASSERT_TRUE(row.isOpen(scene));
  fw::DesktopUIControl* control = scene.control;
  RunIn(where, [control] {
    control->Enabled(false);
    control->Enabled(true);
  });
  EXPECT_TRUE(row.isOpen(scene));
  row.finish(scene);
  EXPECT_EQ(scene.heard, row.finished);
}

INSTANTIATE_TEST_SUITE_P(Controls, InReachUndone,
                         ::testing::Combine(::testing::ValuesIn(kRows),
                                            ::testing::Values(RunsIn::FrameworkHandler, RunsIn::PlainTimerSlot,
                                                              RunsIn::QueuedCall)),
                         [](const ::testing::TestParamInfo<std::tuple<Row, RunsIn>>& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + Name(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace outofreach
