// An overlay or pop-up that takes keys while it is up (the tooltip's form,
// the tour's card, a pop-up menu's list), once it is gone, takes none: the
// Return and Escape typed on the shown window afterwards answer nothing of
// it. Typed and clicked through the windows, as a user does.

#include "OverlayDemoTestSupport.h"

#include "controls/overlay/KestovaTooltip.h"
#include "controls/overlay/KestovaTooltipItem.h"
#include "controls/tour/KestovaTour.h"
#include "controls/tour/KestovaTourItem.h"
#include "demos/overlays/tooltipContainers.h"
#include "demos/overlays/wndTooltip.h"
#include "demos/overlays/wndTour.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTextField.h"
#include "tests/support/RealInput.h"
#include "tests/support/Wait.h"

#include <QComboBox>
#include <QLineEdit>

#include <functional>
#include <ostream>
#include <string>

using namespace overlaydemotest;

namespace {

constexpr double kAnimation = 700;  // more than a card's or a tip's way in or out

class HiddenOverlayKeys;

struct OverlayCase {
  const char* name;
  // Opens the window, brings the overlay up and ends it as a user does;
  // answers the window the later keys are typed on.
  std::function<fw::DesktopWindow*(HiddenOverlayKeys&)> upAndGone;
  // What the later keys must leave as it is.
  std::function<std::string(HiddenOverlayKeys&)> state;
  friend void PrintTo(const OverlayCase& c, std::ostream* os) { *os << c.name; }
};

class HiddenOverlayKeys : public OverlayDemoTest, public ::testing::WithParamInterface<OverlayCase> {
 public:
  using OverlayDemoTest::Advance;
  using OverlayDemoTest::messages;
  using OverlayDemoTest::OpenFromCard;

  bool activate(fw::DesktopWindow* window) {
    if (!demotest::ShowActive(window)) return false;
    return kestova::test::WaitFor([window] { return QGuiApplication::focusWindow() == window->windowHandle(); },
                                  5000);
  }
  std::string log() const { return messages.join(QLatin1Char('|')).toStdString(); }

  wndTooltip* tooltipWindow = nullptr;
  wndTour* tourWindow = nullptr;
};

TEST_P(HiddenOverlayKeys, LaterReturnAndEscapeAnswerNothing) {
  fw::DesktopWindow* window = GetParam().upAndGone(*this);
  ASSERT_NE(window, nullptr);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(activate(window));
  const std::string before = GetParam().state(*this);
  for (int i = 0; i < 2; ++i) {
    realinput::Key(window, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    realinput::Key(window, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
    Advance(kAnimation);
    // The focus moved on by Tab, as a user moves it.
    realinput::Key(window, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
  }
  EXPECT_EQ(GetParam().state(*this), before);
}

// ---- The tooltip's form ----------------------------------------------------------------------

// Opens the static form's tooltip by a click on its button, types into its
// field and ends it with the key.
fw::DesktopWindow* TooltipForm(HiddenOverlayKeys& t, int key, const QString& text) {
  auto* w = t.OpenFromCard<wndTooltip>(QStringLiteral("Tooltip"));
  if (!w) return nullptr;
  t.tooltipWindow = w;
  EXPECT_TRUE(t.activate(w));
  realinput::Click(w->staticButton(), {20, 10});
  t.Advance(kAnimation);
  const fw::Ref<KestovaTooltipItem> item = w->tooltipController().Item(w->staticButton());
  if (!item || !item->Window() || !item->Window()->IsVisible()) {
    ADD_FAILURE() << "the form did not come up";
    return nullptr;
  }
  auto* form = dynamic_cast<tooltipContainerFocus*>(item->Container());
  if (!form) return nullptr;
  EXPECT_TRUE(t.activate(item->Window()));
  realinput::Click(form->valueField(), {10, 10});
  realinput::Key(form->valueField(), Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
  realinput::Key(form->valueField(), key, Qt::NoModifier, text);
  t.Advance(kAnimation);
  EXPECT_FALSE(item->Window() && item->Window()->IsVisible()) << "the key ended the form";
  EXPECT_EQ(t.messages.size(), 1) << t.log();
  return w;
}

std::string TooltipState(HiddenOverlayKeys& t) {
  const fw::Ref<KestovaTooltipItem> item = t.tooltipWindow->tooltipController().Item(t.tooltipWindow->staticButton());
  const bool up = item && item->Window() && item->Window()->IsVisible();
  return t.log() + (up ? " (the form is up)" : "");
}

// ---- The tour's card -------------------------------------------------------------------------

// The card's own keys, then its Escape; keysOnTheWayOut types Return and
// Escape again while the tour's last tween still runs.
fw::DesktopWindow* TourCardEscaped(HiddenOverlayKeys& t, bool keysOnTheWayOut) {
  auto* w = t.OpenFromCard<wndTour>(QStringLiteral("Tour"));
  if (!w) return nullptr;
  t.tourWindow = w;
  EXPECT_TRUE(t.activate(w));
  realinput::Click(w->buttonStart(), {20, 10});
  t.Advance(kAnimation);
  const KestovaTour::Item step = w->tour().CurrentStepItem();
  KestovaTourCard* card = step ? step->card() : nullptr;
  if (!card || !card->isVisible()) {
    ADD_FAILURE() << "the tour showed no card";
    return nullptr;
  }
  if (!card->HasFocus()) realinput::Click(card, {10, 10});
  EXPECT_TRUE(card->HasFocus());
  // The card's Return is its Next, its Escape its close.
  realinput::Key(w, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  t.Advance(kAnimation);
  realinput::Key(w, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
  if (keysOnTheWayOut) {
    t.Advance(100);
    EXPECT_TRUE(w->tour().Active()) << "still on its way out";
    realinput::Key(w, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    realinput::Key(w, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
  }
  t.Advance(kAnimation);
  EXPECT_FALSE(w->tour().Active()) << "Escape closed the tour";
  return w;
}

fw::DesktopWindow* TourCard(HiddenOverlayKeys& t) { return TourCardEscaped(t, false); }

// The window's own sample cards answer their keys as ever (Tab reaches
// them): only the tour's state counts.
std::string TourState(HiddenOverlayKeys& t) {
  KestovaTour& tour = t.tourWindow->tour();
  const KestovaTour::Item step = tour.CurrentStepItem();
  KestovaTourCard* card = step ? step->card() : nullptr;
  const bool shown = card && !card->IsClosed() && card->isVisible();
  return std::string(tour.Active() ? "active" : "closed") + " at step " + std::to_string(tour.CurrentStep()) +
         (shown ? ", its card shown" : "");
}

// ---- A pop-up menu's list --------------------------------------------------------------------

fw::DesktopWindow* PopUpList(HiddenOverlayKeys& t) {
  auto* w = t.OpenFromCard<wndTour>(QStringLiteral("Tour"));
  if (!w) return nullptr;
  t.tourWindow = w;
  EXPECT_TRUE(t.activate(w));
  fw::DesktopPopupMenu* menu = w->menuAnimationStyle();
  realinput::Click(menu, {20, 10});
  auto* combo = menu->findChild<QComboBox*>();
  if (!combo || !kestova::test::WaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 5000)) {
    ADD_FAILURE() << "the list did not open";
    return nullptr;
  }
  realinput::Key(w, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
  EXPECT_TRUE(kestova::test::WaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 5000));
  return w;
}

std::string PopUpState(HiddenOverlayKeys& t) {
  return std::to_string(t.tourWindow->menuAnimationStyle()->SelectedRowIndex()) + " " + TourState(t);
}

INSTANTIATE_TEST_SUITE_P(
    Overlays, HiddenOverlayKeys,
    ::testing::Values(
        OverlayCase{"TooltipFormEndedByReturn",
                    [](HiddenOverlayKeys& t) { return TooltipForm(t, Qt::Key_Return, QStringLiteral("\r")); },
                    TooltipState},
        OverlayCase{"TooltipFormEndedByEscape",
                    [](HiddenOverlayKeys& t) { return TooltipForm(t, Qt::Key_Escape, QString(QChar(27))); },
                    TooltipState},
        OverlayCase{"TourCardClosedByEscape", TourCard, TourState},
        OverlayCase{"TourCardKeysOnItsWayOut", [](HiddenOverlayKeys& t) { return TourCardEscaped(t, true); },
                    TourState},
        OverlayCase{"PopUpMenuListEscaped", PopUpList, PopUpState}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
