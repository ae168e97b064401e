// A window a control builds once and keeps (the pop-up menu's menu window,
// the date-time picker button's pop-up, the tag field's suggestions, a
// tooltip's window, the menu window a program keeps), closed by the window
// system as its window manager does (Alt+F4 on it, a task bar): it is only
// hidden, so the control opens it again with its rows and choice as they
// were, and nothing the control does fails after; the owner's own close
// still frees it. The colour window, a window of its own with a close
// button, closes and is made afresh at the next click. Each opened through
// its control by real input, alone and in its demonstration window.

#include "controls/colorpicker/KestovaColorPicker.h"
#include "controls/colorpicker/KestovaColorPickerWindow.h"
#include "controls/datetimepicker/KestovaDateTimePicker.h"
#include "controls/datetimepicker/KestovaDateTimePickerButton.h"
#include "controls/datetimepicker/KestovaDateTimePickerPopup.h"
#include "controls/menus/KestovaMenuWindow.h"
#include "controls/menus/KestovaPopupMenu.h"
#include "controls/overlay/KestovaTooltip.h"
#include "controls/overlay/KestovaTooltipItem.h"
#include "controls/overlay/KestovaTooltipWindow.h"
#include "controls/tagfield/KestovaTagField.h"
#include "controls/tagfield/KestovaTagFieldItem.h"
#include "controls/tagfield/KestovaTagPopup.h"
#include "demos/colors/ColorDemos.h"
#include "demos/colors/wndColorPicker.h"
#include "demos/menus/MenuDemos.h"
#include "demos/menus/wndKestovaMenu.h"
#include "demos/overlays/OverlayDemos.h"
#include "demos/overlays/wndTooltip.h"
#include "demos/pickers/PickerDemos.h"
#include "demos/pickers/wndDateTimePicker.h"
#include "demos/pickers/wndPopupMenu.h"
#include "demos/shared/kwmTestContainer.h"
#include "demos/textfields/TextFieldDemos.h"
#include "demos/textfields/wndTagField.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopSlider.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/demos/DemoFromMainWindow.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <qpa/qwindowsysteminterface.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>

namespace keptwindows {
namespace {

void Settle() {
  for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

std::string Str(const QString& s) { return s.toStdString(); }

// The window system's close of w's window, as a window manager asks it.
void CloseFromWindowSystem(QWidget* w) {
  using WSI = QWindowSystemInterface;
  WSI::handleCloseEvent<WSI::SynchronousDelivery>(w->windowHandle());
}

// The one shown top-level window of class W that pick accepts.
template <typename W>
W* TopLevel(const std::function<bool(W*)>& pick = {}) {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* w = dynamic_cast<W*>(top))
      if (!w->IsClosed() && (!pick || pick(w))) return w;
  return nullptr;
}

void ClickButton(fw::DesktopButton* b) {
  auto* native = b->findChild<QAbstractButton*>();
  if (!native) return;
  const QPointF mid(native->width() / 2.0, native->height() / 2.0);
  realinput::Move(native, mid + QPointF(1, 1));
  realinput::Click(native, mid);
}

struct Scene;
using Step = std::function<void(Scene&)>;

struct Scene {
  demotest::DemoFromMainWindow* fixture = nullptr;
  QPointer<fw::DesktopWindow> window;  // the control's window
  fw::DesktopUIControl* control = nullptr;
  fw::Ref<KestovaTooltipItem> item;  // a tooltip row's item
  std::function<void(double)> wait;
};

struct Row {
  const char* name;
  // Places the control on the test's window, or opens its demonstration
  // window, and sets the scene's window and control.
  Step make;
  // Opens the kept window through the control, as a user does.
  Step open;
  // The kept window the control shows.
  std::function<fw::DesktopWindow*(Scene&)> kept;
  // What the control holds in it (its rows, its choice), compared across
  // the close.
  std::function<std::string(Scene&)> state;
  // The owner's own close of it.
  Step closeOwner;
  // False for a window of its own, which the window system's close closes.
  bool keptByOwner = true;
  // Whether the control's window is the owner, whose close frees it.
  bool ownerIsTheWindow = true;
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

// ---- Rigs: the control alone on the test's window ---------------------------------------

template <typename C>
C* Place(Scene& s, int left, int top, int width, int height) {
  auto* c = new C;
  c->Left(left);
  c->Top(top);
  c->Width(width);
  c->Height(height);
  s.window->AddControl(c);
  return c;
}

void CloseWindow(Scene& s) { s.window->Close(); }

// The demonstration window opened from its card, shown and active, once
// its own openings are over.
template <typename W>
W* OpenDemo(Scene& s, const char* product) {
  W* w = s.fixture->OpenDemo<W>(QString::fromLatin1(product));
  s.wait(400);
  return w;
}

// A row's make in a demonstration window: W opened from its product's card
// becomes the scene's window, and take sets the control from it.
template <typename W>
Step InItsWindow(const char* product, std::function<void(Scene&, W*)> take) {
  return [product, take](Scene& s) {
    auto* w = OpenDemo<W>(s, product);
    ASSERT_NE(w, nullptr);
    s.window = w;
    take(s, w);
  };
}

using Kept = std::function<fw::DesktopWindow*(Scene&)>;
using State = std::function<std::string(Scene&)>;

// A row whose kept window the control's window owns, and frees at its close.
Row OwnedBy(const char* name, Step make, Step open, Kept kept, State state) {
  Row r;
  r.name = name;
  r.make = std::move(make);
  r.open = std::move(open);
  r.kept = std::move(kept);
  r.state = std::move(state);
  r.closeOwner = CloseWindow;
  return r;
}

// ---- The pop-up menu's menu window -----------------------------------------------------------

Step OpenPopupMenu() {
  return [](Scene& s) {
    auto* m = static_cast<KestovaPopupMenu*>(s.control);
    realinput::Move(m, {6, 6});
    realinput::Click(m, {5, 5});
    s.wait(300);  // the slide ends
  };
}

std::string PopupMenuState(Scene& s) {
  auto* m = static_cast<KestovaPopupMenu*>(s.control);
  std::string rows;
  for (int64_t r = 0; r < m->ListCount(); ++r) rows += Str(m->Cell(r, 0)) + "|";
  return rows + " index " + std::to_string(m->ListIndex());
}

fw::DesktopWindow* PopupMenuWindow(Scene& s) { return static_cast<KestovaPopupMenu*>(s.control)->menuWindow; }

Row PopupMenuAlone() {
  return OwnedBy(
      "PopupMenuAlone",
      [](Scene& s) {
        auto* m = Place<KestovaPopupMenu>(s, 20, 20, 160, 24);
        s.control = m;
        s.fixture->OpenAlone();
        for (const char* t : {"One", "Two", "Three"}) m->AddRow(QStringList{QString::fromLatin1(t)});
        m->ListIndex(2);
      },
      OpenPopupMenu(), PopupMenuWindow, PopupMenuState);
}

Row PopupMenuInItsWindow() {
  return OwnedBy("PopupMenuInItsWindow", InItsWindow<wndPopupMenu>("PopupMenu", [](Scene& s, wndPopupMenu* w) {
                   s.control = w->kpmText();
                   w->kpmText()->ListIndex(1);
                 }),
                 OpenPopupMenu(), PopupMenuWindow, PopupMenuState);
}

// ---- The date-time picker button's pop-up --------------------------------------------------

KestovaDateTimePickerPopup* DatePopup(Scene&) { return TopLevel<KestovaDateTimePickerPopup>(); }
fw::DesktopWindow* DatePopupWindow(Scene& s) { return DatePopup(s); }

void OpenDateButton(Scene& s) {
  fw::DesktopUIControl* b = s.control;
  realinput::Move(b, {b->Width() / 2.0 + 1, 12});
  realinput::Click(b, {b->Width() / 2.0, 11});
  Settle();
}

std::string DateState(Scene& s) {
  auto* b = static_cast<KestovaDateTimePickerButton*>(s.control);
  std::string dates;
  for (const auto& d : *b->SelectedDates()) dates += Str(d->SQLDateTime()) + " ";
  return Str(b->Caption()) + " / " + dates;
}

// A day picked in the open pop-up, which closes it with the button's
// caption set: the choice the close must keep.
void PickADay(Scene& s) {
  OpenDateButton(s);
  KestovaDateTimePickerPopup* popup = DatePopup(s);
  ASSERT_TRUE(popup && popup->isVisible());
  KestovaDateTimePicker* picker = popup->gdtp();
  picker->grab();
  const QPointF day(picker->Width() / 2.0, picker->Height() * 0.55);
  realinput::Move(picker, day + QPointF(1, 1));
  realinput::Click(picker, day);
  Settle();
}

Row DateButtonAlone() {
  return OwnedBy(
      "DateTimePickerButtonAlone",
      [](Scene& s) {
        s.control = Place<KestovaDateTimePickerButton>(s, 20, 20, 200, 22);
        s.fixture->OpenAlone();
        PickADay(s);
      },
      OpenDateButton, DatePopupWindow, DateState);
}

Row DateButtonInItsWindow() {
  return OwnedBy("DateTimePickerButtonInItsWindow",
                 InItsWindow<wndDateTimePicker>("DateTimePicker",
                                                [](Scene& s, wndDateTimePicker* w) {
                                                  s.control = w->ktdpButton();
                                                  PickADay(s);
                                                }),
                 OpenDateButton, DatePopupWindow, DateState);
}

// ---- Tooltips ----------------------------------------------------------------------------------

fw::DesktopWindow* TooltipWindowOf(Scene& s) { return s.item ? s.item->Window() : nullptr; }

std::string TooltipState(Scene& s) { return s.item ? Str(s.item->Text()) : "none"; }

// A press of the control, the tooltip's button, which shows it.
void PressTheTipsButton(Scene& s) {
  ClickButton(static_cast<fw::DesktopButton*>(s.control));
  Settle();
}

// A tooltip its owner shows at a press of its button: a static one, which
// takes the activation, and a plain one, which does not, so no
// deactivation tells it of the close.
void MakeOwnersTooltip(Scene& s, bool isStatic) {
  auto* b = Place<fw::DesktopButton>(s, 20, 20, 160, 22);
  b->Caption(QStringLiteral("Tip"));
  s.control = b;
  s.fixture->OpenAlone();
  s.item = fw::New<KestovaTooltipItem>(b, QStringLiteral("A tip"), 200);
  s.item->IsStatic = isStatic;
  b->Pressed = [item = s.item.shared()] { item->Show(); };
}

Row TooltipShownByItsOwner(bool isStatic) {
  Row r = OwnedBy(isStatic ? "StaticTooltipAlone" : "PlainTooltipShownByItsOwnerAlone",
                  isStatic ? Step([](Scene& s) { MakeOwnersTooltip(s, true); })
                           : Step([](Scene& s) { MakeOwnersTooltip(s, false); }),
                  PressTheTipsButton, TooltipWindowOf, TooltipState);
  r.closeOwner = [](Scene& s) { s.item->Close(); };
  r.ownerIsTheWindow = false;
  return r;
}

// The demonstration window's tooltip over its button b, the scene's control.
void TakeDemoTip(Scene& s, fw::DesktopButton* b) {
  s.control = b;
  s.item = static_cast<wndTooltip*>(s.window.data())->tooltipController().Item(b);
  ASSERT_TRUE(s.item);
}

Row StaticTooltipInItsWindow() {
  return OwnedBy("StaticTooltipInItsWindow",
                 InItsWindow<wndTooltip>("Tooltip", [](Scene& s, wndTooltip* w) { TakeDemoTip(s, w->staticButton()); }),
                 PressTheTipsButton, TooltipWindowOf, TooltipState);
}

// A tooltip the pointer shows over its button, which never takes the
// activation: no deactivation tells it of the close.
Row HoverTooltipInItsWindow() {
  return OwnedBy(
      "HoverTooltipInItsWindow",
      InItsWindow<wndTooltip>("Tooltip", [](Scene& s, wndTooltip* w) { TakeDemoTip(s, w->singleLineButton()); }),
      // The pointer comes onto the button from the window.
      [](Scene& s) {
        realinput::Move(s.window, {2, 2});
        Settle();
        realinput::Move(s.control, {s.control->Width() / 2.0, 10});
        Settle();
      },
      TooltipWindowOf, TooltipState);
}

// ---- Guards: the menu window a program keeps, the tag field's suggestions ----------------------

kwmTestContainer* MenuContent(Scene& s) {
  KestovaMenuWindow* menu = static_cast<wndKestovaMenu*>(s.window.data())->KWndMnu();
  if (!menu) return nullptr;
  for (QWidget* child : menu->findChildren<QWidget*>())
    if (auto* content = dynamic_cast<kwmTestContainer*>(child)) return content;
  return nullptr;
}

Row MenuWindowDemo() {
  return OwnedBy(
      "MenuWindowInItsWindow",
      InItsWindow<wndKestovaMenu>("MenuWindow", [](Scene& s, wndKestovaMenu* w) { s.control = w->PushButton1(); }),
      [](Scene& s) {
        ClickButton(static_cast<fw::DesktopButton*>(s.control));
        s.wait(300);
        // What the user types into it the first time.
        if (kwmTestContainer* content = MenuContent(s))
          if (content->TextField1()->Text().isEmpty()) content->TextField1()->Text(QStringLiteral("typed"));
      },
      [](Scene& s) -> fw::DesktopWindow* { return static_cast<wndKestovaMenu*>(s.window.data())->KWndMnu(); },
      [](Scene& s) {
        kwmTestContainer* content = MenuContent(s);
        return content ? Str(content->TextField1()->Text()) : std::string("no content");
      });
}

fw::DesktopWindow* TagPopupOf(Scene& s) {
  return TopLevel<KestovaTagPopup>([&s](KestovaTagPopup* p) { return p->MyCaller() == s.control; });
}

void OpenTagField(Scene& s) {
  auto* f = static_cast<KestovaTagField*>(s.control);
  realinput::Activate(s.window);
  Settle();
  const QPointF empty(f->Width() - 40, f->Height() / 2.0);
  realinput::Move(f, empty + QPointF(1, 1));
  realinput::Click(f, empty);  // empty space: the search field takes the focus
  Settle();
  f->SearchField()->Text(QString());  // what an earlier search left
  realinput::Type(f->SearchField(), QStringLiteral("apr"));
  s.wait(300);  // the pop-up slides open
}

std::string TagState(Scene& s) {
  auto* f = static_cast<KestovaTagField*>(s.control);
  std::string tags;
  for (const auto& item : f->Items) tags += Str(item->Text()) + (item->Selected() ? "*|" : "|");
  return tags;
}

Row TagFieldAlone() {
  return OwnedBy(
      "TagFieldAlone",
      [](Scene& s) {
        auto* f = Place<KestovaTagField>(s, 20, 20, 400, 35);
        for (const char* t : {"apple", "apricot", "banana"}) f->Add(fw::New<KestovaTagFieldItem>(t, false), false);
        s.control = f;
        s.fixture->OpenAlone();
      },
      OpenTagField, TagPopupOf, TagState);
}

Row TagFieldInItsWindow() {
  return OwnedBy("TagFieldInItsWindow",
                 InItsWindow<wndTagField>("TagField", [](Scene& s, wndTagField* w) { s.control = w->gtfMain(); }),
                 OpenTagField, TagPopupOf, TagState);
}

// ---- Guard: the colour window, a window of its own ------------------------------------------

void OpenColourWindow(Scene& s) {
  fw::DesktopUIControl* c = s.control;
  const QPointF mid(c->Width() / 2.0, c->Height() / 2.0);
  realinput::Move(c, mid + QPointF(1, 1));
  realinput::Click(c, mid);
  Settle();
}

Row ColourWindow(const char* name, bool inItsWindow) {
  Row r = OwnedBy(
      name,
      inItsWindow ? InItsWindow<wndColorPicker>(
                        "ColorPicker", [](Scene& s, wndColorPicker* w) { s.control = w->KestovaColorPicker1(); })
                  : Step([](Scene& s) {
                      s.control = Place<KestovaColorPicker>(s, 20, 20, 40, 24);
                      s.fixture->OpenAlone();
                    }),
      OpenColourWindow, [](Scene&) -> fw::DesktopWindow* { return KestovaColorPickerWindow::OpenInstance(); },
      [](Scene& s) { return Str(static_cast<KestovaColorPicker*>(s.control)->HexValue()); });
  r.closeOwner = [](Scene&) {
    if (KestovaColorPickerWindow* w = KestovaColorPickerWindow::OpenInstance()) w->Close();
  };
  r.keptByOwner = false;
  r.ownerIsTheWindow = false;
  return r;
}

const Row kRows[] = {PopupMenuAlone(),
                     PopupMenuInItsWindow(),
                     DateButtonAlone(),
                     DateButtonInItsWindow(),
                     TooltipShownByItsOwner(true),
                     TooltipShownByItsOwner(false),
                     StaticTooltipInItsWindow(),
                     HoverTooltipInItsWindow(),
                     MenuWindowDemo(),
                     TagFieldAlone(),
                     TagFieldInItsWindow(),
                     ColourWindow("ColourWindowAlone", false),
                     ColourWindow("ColourWindowInItsWindow", true)};

demotest::WindowClassList AllDemos() {
  demotest::WindowClassList all;
  for (const auto& list : {PickerDemos::WindowClasses(), OverlayDemos::WindowClasses(), ColorDemos::WindowClasses(),
                           MenuDemos::WindowClasses(), TextFieldDemos::WindowClasses()})
    for (const auto& entry : list) all.emplace_back(entry.first, entry.second);
  return all;
}

class KeptWindow : public demotest::DemoFromMainWindow, public ::testing::WithParamInterface<Row> {
 protected:
  void SetUp() override {
    SetUpWith(AllDemos());
    scene.fixture = this;
    scene.window = window_;
    scene.wait = [this](double ms) {
      Advance(ms);
      Settle();
    };
  }
  void TearDown() override {
    if (KestovaColorPickerWindow* w = KestovaColorPickerWindow::OpenInstance()) w->Close();
    if (scene.window) realinput::Move(scene.window, {-10, -10});
    scene.item = nullptr;
    Settle();
    DemoFromMainWindow::TearDown();
  }
  Scene scene;
};

TEST_P(KeptWindow, ClosedByTheWindowSystemItOpensAgainAsItWas) {
  const Row& row = GetParam();
  row.make(scene);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_NE(scene.control, nullptr);
  Settle();
  row.open(scene);
  QPointer<fw::DesktopWindow> kept = row.kept(scene);
  ASSERT_TRUE(kept && kept->isVisible()) << "the control opened nothing";
  const std::string before = row.state(scene);

  CloseFromWindowSystem(kept);
  Settle();
  EXPECT_TRUE(!kept || !kept->isVisible()) << "still shown after the close";
  if (row.keptByOwner) {
    ASSERT_TRUE(kept) << "freed by the window system's close";
    EXPECT_FALSE(kept->IsClosed());
  } else {
    EXPECT_FALSE(kept) << "a window of its own closes";
  }
  EXPECT_EQ(row.state(scene), before) << "what the control held changed at the close";

  // The next use shows it again, as it was.
  realinput::Activate(scene.window);
  Settle();
  row.open(scene);
  fw::DesktopWindow* again = row.kept(scene);
  ASSERT_TRUE(again && again->isVisible()) << "the next use shows nothing";
  if (row.keptByOwner) {
    EXPECT_EQ(again, kept.data()) << "the same window";
  }
  EXPECT_EQ(row.state(scene), before);
  EXPECT_TRUE(TakeCaught().empty()) << "the control failed after the close";

  // The owner's own close still closes and frees it.
  QPointer<fw::DesktopWindow> shown(again);
  row.closeOwner(scene);
  EXPECT_TRUE(kestova::test::WaitFor(
      [&] {
        Settle();
        return !shown;
      },
      5000))
      << "the owner's close left it alive";
}

// The window system's close of the control's own window still closes it,
// and the kept window goes with it.
TEST_P(KeptWindow, TheOwnersWindowClosedByTheWindowSystemFreesIt) {
  const Row& row = GetParam();
  if (!row.ownerIsTheWindow) GTEST_SKIP() << "its owner is no window";
  row.make(scene);
  ASSERT_FALSE(HasFatalFailure());
  Settle();
  row.open(scene);
  QPointer<fw::DesktopWindow> kept = row.kept(scene);
  ASSERT_TRUE(kept && kept->isVisible());
  QPointer<fw::DesktopWindow> owner(scene.window);
  realinput::Activate(scene.window);
  Settle();
  CloseFromWindowSystem(scene.window);
  EXPECT_TRUE(kestova::test::WaitFor(
      [&] {
        Settle();
        return !kept && !owner;
      },
      5000))
      << "the window or what it keeps outlived the close";
}

INSTANTIATE_TEST_SUITE_P(Controls, KeptWindow, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace keptwindows
