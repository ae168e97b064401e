/*
 * Shows three switches in different styles and logs each change of their values. addSwitch gives
 * them a common design, and the constructor then adds the settings controls and the log. The style
 * menu and the toggle button act on swLight_ alone, while the two check boxes act on every switch
 * that Switches() returns. The handlers are attached last, when the controls they use exist.
 */
#include "demos/choices/wndSwitch.h"

#include "demos/choices/ChoiceDemoDesign.h"
#include "demos/shared/DemoWindowDesign.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopRectangle.h"
#include "framework/ui/Place.h"
#include "framework/values/Text.h"

using fw::Color;
using fw::Locks;
using Style = KestovaSwitch::Styles;

namespace {

constexpr Locks kSwitchLocks = Locks::Left | Locks::Top;
// The strip behind the Dark look, as dark as the windows it is made for.
const Color kDarkStrip = Color::RGB(0x2B, 0x2B, 0x2B);

}  // namespace

wndSwitch::wndSwitch(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  // It may grow: the event log takes the room.
  ApplyWindowDesign(
      *this, {.width = kDesignWidth, .height = kDesignHeight, .minimumWidth = kDesignWidth, .minimumHeight = kDesignHeight});

  swLight_ = addSwitch(QStringLiteral("swLight"), 20, 26, 120, 40, Style::ThreeD);

  // Added before swDark_ so that it lies behind it. The strip spans 160 to 320 across and 14 to 78
  // down, the switch 180 to 300 and 26 to 66, which leaves a border of 20 at the sides and 12
  // above and below.
  rectDark_ = fw::Place(new fw::DesktopRectangle, QStringLiteral("rectDark"), 160, 14, 160, 64, kSwitchLocks);
  rectDark_->FillColor(kDarkStrip);
  rectDark_->BorderThickness(0);
  AddControl(rectDark_);
  swDark_ = addSwitch(QStringLiteral("swDark"), 180, 26, 120, 40, Style::Dark);

  swVertical_ = addSwitch(QStringLiteral("swVertical"), 370, 14, 40, 110, Style::OvalFlat);

  AddControl(ChoiceDemoDesign::NewLabel(QStringLiteral("lblStyle"), QStringLiteral("Style"), 20, 92, 60));
  pmStyle_ = fw::Place(new fw::DesktopPopupMenu, QStringLiteral("pmStyle"), 90, 90, 160, 22, kSwitchLocks);
  // The handler casts the row index to a style, so the rows must keep the order of the
  // enumerators.
  pmStyle_->AddAllRows({QStringLiteral("ThreeD"), QStringLiteral("Flat"), QStringLiteral("Oval3D"),
                        QStringLiteral("OvalFlat"), QStringLiteral("Outset"), QStringLiteral("Dark")});
  // Row 0, "ThreeD", is the style swLight_ was created with, so menu and switch agree from the
  // start.
  pmStyle_->SelectedRowIndex(0);
  AddControl(pmStyle_);

  chkAnimation_ = fw::Place(new fw::DesktopCheckBox(QStringLiteral("EnableAnimation")),
                            QStringLiteral("chkAnimation"), 20, 124, 160, 20, kSwitchLocks);
  // Matches the EnableAnimation(true) that addSwitch sets on each switch; a change to one start
  // value needs the other changed too.
  chkAnimation_->Value(true);
  AddControl(chkAnimation_);
  chkEnabled_ = fw::Place(new fw::DesktopCheckBox(QStringLiteral("Enabled")), QStringLiteral("chkEnabled"), 20, 150,
                          160, 20, kSwitchLocks);
  chkEnabled_->Value(true);
  AddControl(chkEnabled_);
  btnToggle_ = fw::Place(new fw::DesktopButton(QStringLiteral("Toggle Value")), QStringLiteral("btnToggle"), 200,
                         136, 140, 24, kSwitchLocks);
  AddControl(btnToggle_);

  AddControl(ChoiceDemoDesign::NewLabel(QStringLiteral("lblEvents"), QStringLiteral("Events"), 20, 184, 100));
  lstEvents_ = ChoiceDemoDesign::NewEventLog(QStringLiteral("lstEvents"), 20, 206, 400, 146, Locks::All);
  AddControl(lstEvents_);

  // Handlers once every value is set: opening logs nothing.
  for (KestovaSwitch* sw : Switches())
    sw->ValueChange = [this, sw] {
      // The switch is captured as a pointer copy, so each handler reports its own name and the
      // value it has when the event comes.
      ChoiceDemoDesign::LogEvent(*lstEvents_, sw->Name() + QStringLiteral(" ValueChange: Value ") + fw::Str(sw->Value()));
    };
  pmStyle_->SelectionChanged = [this](const fw::Ref<fw::DesktopMenuItem>&) {
    // The rows are the styles in order; no row keeps the look.
    const int row = pmStyle_->SelectedRowIndex();
    // Style(row) is a cast to the alias declared at the top, while swLight_->Style is the setter.
    // The other two switches keep their styles.
    if (row >= 0) swLight_->Style(Style(row));
  };
  chkAnimation_->ValueChanged = [this] {
    for (KestovaSwitch* sw : Switches()) sw->EnableAnimation(chkAnimation_->Value());
  };
  chkEnabled_->ValueChanged = [this] {
    for (KestovaSwitch* sw : Switches()) sw->Enabled(chkEnabled_->Value());
  };
  // Works from the switch's present value, so it stays in step with changes the user makes on the
  // switch itself.
  btnToggle_->Pressed = [this] { swLight_->Value(!swLight_->Value()); };
}

wndSwitch::~wndSwitch() = default;

// Sets the whole look before the switch joins the window. No value is set, so each switch starts
// with the control's own default.
KestovaSwitch* wndSwitch::addSwitch(const QString& name, int left, int top, int width, int height, Style style) {
  auto* sw = fw::Place(new KestovaSwitch, name, left, top, width, height, kSwitchLocks);
  sw->Style(style);
  sw->TrueText(QStringLiteral("ON"));
  sw->FalseText(QStringLiteral("OFF"));
  sw->TextFont(QStringLiteral("System"));
  sw->TextSize(10);
  sw->Bold(true);
  sw->EnableAnimation(true);
  AddControl(sw);
  return sw;
}
