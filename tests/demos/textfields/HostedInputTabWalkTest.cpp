// Tab and Shift+Tab, pressed as a user does on a shown window, through the
// drawn controls that hand their focus to a text input they host (the
// search field with and without completion, the search canvas's field, the
// text field with buttons alone between two plain fields; those and the tag
// field inside their own demonstration windows), drawn at scale factors 1 and
// 2. Each press moves the focus on to the next stop in the designed order,
// and the opposite press brings it back; none keeps it where it was.

#include "TextFieldDemoTestSupport.h"

#include "controls/searchfield/KestovaSearchCanvas.h"
#include "controls/searchfield/KestovaSearchField.h"
#include "controls/tagfield/KestovaTagField.h"
#include "controls/textfield/KestovaTextField.h"
#include "demos/textfields/wndSearchCanvas.h"
#include "demos/textfields/wndSearchField.h"
#include "demos/textfields/wndTagField.h"
#include "demos/textfields/wndTextField.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/DesktopWindow.h"
#include "tests/demos/DemoWindowSupport.h"
#include "tests/support/ControlTest.h"
#include "tests/support/RealInput.h"

#include <functional>
#include <tuple>

using namespace textfielddemotest;

namespace {

// Where a walk starts and where Tab and Shift+Tab must go from there.
struct Walk {
  fw::DesktopWindow* window = nullptr;
  fw::DesktopUIControl* control = nullptr;
  QString previous, next;
};

class HostedInputTabWalk;

struct WalkCase {
  const char* name;
  std::function<Walk(HostedInputTabWalk&)> make;
};

class HostedInputTabWalk : public TextFieldDemoTest,
                           public ::testing::WithParamInterface<std::tuple<WalkCase, double>> {
 public:
  // A window with the control between two plain fields, in that Tab order.
  template <typename T>
  Walk Alone(const std::function<void(fw::DesktopWindow&, T&)>& design = {}) {
    auto* window = new fw::DesktopWindow;
    owned_ = window;
    window->Width(480);
    window->Height(200);
    auto place = [&](fw::DesktopUIControl* c, const char* name, int top, int height, int index) {
      c->Name(QString::fromLatin1(name));
      c->Left(20);
      c->Top(top);
      c->Width(400);
      c->Height(height);
      c->TabIndex(index);
      window->AddControl(c);
    };
    auto* before = new fw::DesktopTextField;
    place(before, "before", 10, 22, 0);
    auto* control = new T;
    place(control, "control", 50, 34, 1);
    auto* after = new fw::DesktopTextField;
    place(after, "after", 120, 22, 2);
    if (design) design(*window, *control);
    return {window, control, QStringLiteral("before"), QStringLiteral("after")};
  }

  template <typename W>
  W* Demo(const QString& product) {
    return OpenFromCard<W>(product);
  }

  void TearDown() override {
    if (owned_) owned_->Close();
    TextFieldDemoTest::TearDown();
  }

 protected:
  // The stop the focus is at: the drawn control that hosts the focused
  // input, or the focused control itself.
  static QString stopOf(fw::DesktopWindow* window) { return stopNamed(window->Focus()); }
  static QString stopNamed(fw::DesktopUIControl* focus) {
    if (!focus) return QStringLiteral("none");
    for (fw::ControlParent* p = focus; p;) {
      auto* c = dynamic_cast<fw::DesktopUIControl*>(p);
      if (!c) break;
      if (dynamic_cast<KestovaSearchField*>(c) || dynamic_cast<KestovaTagField*>(c) ||
          dynamic_cast<KestovaTextField*>(c))
        return c->Name();
      p = c->Parent();
    }
    return focus->Name();
  }

  static void settleKeys() {
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  }

  static void tab(fw::DesktopWindow* window, bool back) {
    realinput::Key(window, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier,
                   back ? QString() : QStringLiteral("\t"));
    settleKeys();
  }

  QPointer<fw::DesktopWindow> owned_;
};

// The search canvas takes no focus: its stop is the field it lays out.
void canvasAlone(fw::DesktopWindow& window, KestovaSearchCanvas& canvas) {
  auto* field = new fw::DesktopTextField;
  field->Name(QStringLiteral("canvasField"));
  field->Left(40);
  field->Top(56);
  field->Width(300);
  field->Height(22);
  field->TabIndex(1);
  window.AddControl(field);
  canvas.AutoComplete(true);
  canvas.Opening = [&canvas, field] { canvas.Field(field); };
}

// The tag field takes the focus in the text input it hosts.
Walk tagInput(Walk w) {
  if (w.control) w.control = w.control->findChild<fw::DesktopTextField*>();
  return w;
}

const WalkCase kCases[] = {
    {"SearchFieldCompleting",
     [](HostedInputTabWalk& t) {
       return t.Alone<KestovaSearchField>([](fw::DesktopWindow&, KestovaSearchField& f) {
         f.Autocomplete(true);
         f.HasHistory(true);
         f.History(QStringLiteral("apple pie,apple"));
       });
     }},
    {"SearchFieldPlain", [](HostedInputTabWalk& t) { return t.Alone<KestovaSearchField>(); }},
    {"SearchCanvas",
     [](HostedInputTabWalk& t) {
       Walk w = t.Alone<KestovaSearchCanvas>(canvasAlone);
       w.control = demotest::ControlOf<fw::DesktopTextField>(w.window, QStringLiteral("canvasField"));
       return w;
     }},
    {"TextField", [](HostedInputTabWalk& t) { return t.Alone<KestovaTextField>(); }},
    {"wndSearchFieldFull",
     [](HostedInputTabWalk& t) {
       auto* w = t.Demo<wndSearchField>(QStringLiteral("SearchField"));
       return Walk{w, w->fieldSearchFull(), QStringLiteral("listEvents"), QStringLiteral("fieldSearchLimited")};
     }},
    {"wndSearchFieldLimited",
     [](HostedInputTabWalk& t) {
       auto* w = t.Demo<wndSearchField>(QStringLiteral("SearchField"));
       return Walk{w, w->fieldSearchLimited(), QStringLiteral("fieldSearchFull"),
                   QStringLiteral("fieldSearchAutocomplete")};
     }},
    {"wndSearchFieldAutocomplete",
     [](HostedInputTabWalk& t) {
       auto* w = t.Demo<wndSearchField>(QStringLiteral("SearchField"));
       return Walk{w, w->fieldSearchAutocomplete(), QStringLiteral("fieldSearchLimited"),
                   QStringLiteral("fieldSearchCustom")};
     }},
    {"wndSearchFieldCustom",
     [](HostedInputTabWalk& t) {
       auto* w = t.Demo<wndSearchField>(QStringLiteral("SearchField"));
       return Walk{w, w->fieldSearchCustom(), QStringLiteral("fieldSearchAutocomplete"),
                   QStringLiteral("listEvents")};
     }},
    {"wndSearchCanvas",
     [](HostedInputTabWalk& t) {
       auto* w = t.Demo<wndSearchCanvas>(QStringLiteral("SearchCanvas"));
       return Walk{w, w->TextField1(), QStringLiteral("txtNew"), QStringLiteral("chkAC")};
     }},
    {"wndTagField",
     [](HostedInputTabWalk& t) {
       auto* w = t.Demo<wndTagField>(QStringLiteral("TagField"));
       return tagInput(Walk{w, w->gtfMain(), QStringLiteral("checkSelect"), QStringLiteral("scrollHorz")});
     }},
    {"wndTextField",
     [](HostedInputTabWalk& t) {
       auto* w = t.Demo<wndTextField>(QStringLiteral("TextField"));
       return Walk{w, w->bordered(1), w->bordered(0)->Name(), w->bordered(2)->Name()};
     }},
};

TEST_P(HostedInputTabWalk, TabAndShiftTabLeaveTheControlAndComeBack) {
  const auto& [c, scale] = GetParam();
  kestova::test::EffectiveScale at(scale);
  const Walk walk = c.make(*this);
  ASSERT_NE(walk.window, nullptr);
  ASSERT_NE(walk.control, nullptr);
  ASSERT_TRUE(demotest::ShowActive(walk.window));
  demotest::RenderWindow(walk.window, scale);
  settleKeys();
  walk.control->SetFocus();
  settleKeys();
  const QString self = stopNamed(walk.control);
  ASSERT_EQ(stopOf(walk.window).toStdString(), self.toStdString());

  tab(walk.window, false);
  EXPECT_EQ(stopOf(walk.window).toStdString(), walk.next.toStdString()) << "Tab from " << self.toStdString();
  tab(walk.window, true);
  EXPECT_EQ(stopOf(walk.window).toStdString(), self.toStdString()) << "Shift+Tab back";
  tab(walk.window, true);
  EXPECT_EQ(stopOf(walk.window).toStdString(), walk.previous.toStdString()) << "Shift+Tab from " << self.toStdString();
  tab(walk.window, false);
  EXPECT_EQ(stopOf(walk.window).toStdString(), self.toStdString()) << "Tab back";
}

INSTANTIATE_TEST_SUITE_P(Controls, HostedInputTabWalk,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Values(1.0, 2.0)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_x" +
                                  std::to_string(int(std::get<1>(info.param)));
                         });

}  // namespace
