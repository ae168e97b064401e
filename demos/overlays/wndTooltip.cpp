/*
 * Shows five buttons, each with a tooltip item that is created when the button opens and handed to
 * one shared KestovaTooltip. Afterwards items are looked up by button: pointer handlers show and
 * hide three of them, a press shows the static form, and a press closes the HTML one. The static
 * form answers through the Dictionary in its item's Tag; when that item is hidden, the
 * controller's ItemHidden handler reads the answer and reports it in a message box.
 */
#include "demos/overlays/wndTooltip.h"

#include "controls/overlay/KestovaTooltip.h"
#include "controls/overlay/KestovaTooltipItem.h"
#include "demos/overlays/OverlayDemos.h"
#include "demos/overlays/tooltipContainers.h"
#include "demos/shared/DemoWindowDesign.h"
#include "framework/core/Dictionary.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/MessageBox.h"
#include "framework/ui/Place.h"
#include "framework/values/DateTime.h"

using fw::Color;
using fw::Locks;

namespace {

// tooltipContainerFocus spells "pressedOk" and "value" out for itself, so a change to either key
// here must be made there too.
const QString kType = QStringLiteral("type");
const QString kPressedOk = QStringLiteral("pressedOk");
const QString kValue = QStringLiteral("value");

// The exchange dictionary in an item's Tag; Nil when the Tag holds anything
// else (the four other items hold nothing).
fw::Ref<fw::Dictionary> exchangeIn(const fw::Ref<KestovaTooltipItem>& item) {
  // A Tag without a Dictionary is an ordinary case here, since ItemHidden can report the other
  // items as well; the answer is therefore Nil and not an exception.
  if (!item || item->Tag.Type() != fw::Variant::Types::Object) return nullptr;
  return item->Tag.As<fw::Dictionary>();
}

fw::DesktopButton* newTooltipButton(const QString& name, int top, const QString& caption) {
  // The callers' tops, 20 to 148, are 32 apart: a height of 20 plus a gap of 12.
  auto* button = fw::Place(new fw::DesktopButton, name, 20, top, 146, 20, Locks::Left | Locks::Top);
  button->Caption(caption);
  return button;
}

}  // namespace

wndTooltip::wndTooltip(const fw::Ref<fw::DatabaseRow>& product)
    : windowProductDemo(product), tooltipController_(std::make_unique<KestovaTooltip>()) {
  ApplyWindowDesign(*this, {.width = kDesignWidth, .height = kDesignHeight, .resizeable = false,
                            .minimizeButton = false,
                            .maximizeButton = false});
  HasBackgroundColor(false);

  singleLineButton_ = newTooltipButton(QStringLiteral("singleLineButton"), 20, QStringLiteral("Single Line Text"));
  AddControl(singleLineButton_);
  singleLineButton_->Opening = [this] { singleLineButtonOpening(); };

  multilineButton_ = newTooltipButton(QStringLiteral("multilineButton"), 52, QStringLiteral("Multiline Text"));
  AddControl(multilineButton_);
  driveByPointer(multilineButton_);
  multilineButton_->Opening = [this] { multilineButtonOpening(); };

  containerButton_ = newTooltipButton(QStringLiteral("containerButton"), 84, QStringLiteral("Container"));
  AddControl(containerButton_);
  containerButton_->Opening = [this] { containerButtonOpening(); };
  driveByPointer(containerButton_);

  tooltipController_->ItemHidden = [this](const fw::Ref<KestovaTooltipItem>& item) {
    tooltipControllerItemHidden(item);
  };

  htmlviewerButton_ = newTooltipButton(QStringLiteral("htmlviewerButton"), 116, QStringLiteral("HTMLViewer"));
  AddControl(htmlviewerButton_);
  htmlviewerButton_->Pressed = [this] { htmlviewerButtonPressed(); };
  htmlviewerButton_->Opening = [this] { htmlviewerButtonOpening(); };
  driveByPointer(htmlviewerButton_);

  staticButton_ = newTooltipButton(QStringLiteral("staticButton"), 148, QStringLiteral("Static Form"));
  AddControl(staticButton_);
  staticButton_->Pressed = [this] { staticButtonPressed(); };
  staticButton_->Opening = [this] { staticButtonOpening(); };
}

wndTooltip::~wndTooltip() = default;

void wndTooltip::singleLineButtonOpening() {
  // Fixed now: every showing repeats the moment the window opened.
  const double seconds = fw::DateTime::Now()->SecondsFrom1970();
  // Format 'f' with 6 decimals keeps the number out of exponent notation: 12.5 seconds would read
  // "Test [12.500000]".
  const QString text = QStringLiteral("Test [") + QString::number(seconds, 'f', 6) + QStringLiteral("]");
  tooltipController_->BindTo(fw::New<KestovaTooltipItem>(singleLineButton_, text, 200), singleLineButton_);
}

void wndTooltip::multilineButtonOpening() {
  auto item = fw::New<KestovaTooltipItem>(multilineButton_, OverlayDemos::LoremParagraph(), kMultilineMaximumWidth);
  item->HasBackgroundColor(true);
  item->BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(0x42, 0x87, 0xF5)));
  item->HasTextColor(true);
  item->TextColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  item->TextAlignment(KestovaTooltipItem::TextAlignments::Center);
  item->FontName(QStringLiteral("Arial"));
  item->FontSize(24);
  item->Bold(true);
  item->Italic(true);
  item->Underline(true);
  tooltipController_->Add(item);
}

void wndTooltip::containerButtonOpening() {
  tooltipController_->Add(fw::New<KestovaTooltipItem>(containerButton_, new tooltipContainerControls));
}

void wndTooltip::htmlviewerButtonOpening() {
  auto* content = new tooltipContainerHTML;
  tooltipController_->Add(fw::New<KestovaTooltipItem>(htmlviewerButton_, content));
  // The tooltip window stays hidden, so its viewer would open only at the
  // first hover; the page is asked for now instead, once.
  content->LoadHomePage();
}

// The Tag is filled before the form learns its item, because the form's handlers throw on an item
// whose Tag is Nil. "pressedOk" starts as false, so hiding the form without a press of OK counts
// as cancelled.
void wndTooltip::staticButtonOpening() {
  auto exchange = fw::New<fw::Dictionary>();
  exchange->Value(kType, QStringLiteral("static"));
  exchange->Value(kPressedOk, false);
  auto* content = new tooltipContainerFocus;
  auto item = fw::New<KestovaTooltipItem>(staticButton_, content);
  item->IsStatic = true;
  item->Tag = exchange;
  content->tooltipItem(item);
  tooltipController_->Add(item);
}

// The handlers keep the button, not the item, and look the item up on each event; once
// htmlviewerButtonPressed has closed its item, they find none and do nothing.
void wndTooltip::driveByPointer(fw::DesktopButton* button) {
  button->MouseEnter = [this, button] { showItemOf(button); };
  button->MouseMove = [this, button](double, double) { showItemOf(button); };
  button->MouseExit = [this, button] { hideItemOf(button); };
}

void wndTooltip::showItemOf(fw::DesktopButton* button) {
  // Each Show places the tooltip at the pointer again.
  if (const fw::Ref<KestovaTooltipItem> item = tooltipController_->Item(button)) item->Show();
}

void wndTooltip::hideItemOf(fw::DesktopButton* button) {
  if (const fw::Ref<KestovaTooltipItem> item = tooltipController_->Item(button)) item->Hide();
}

void wndTooltip::htmlviewerButtonPressed() {
  // Closed, the item lets go of the button: later look-ups find nothing.
  if (const fw::Ref<KestovaTooltipItem> item = tooltipController_->Item(htmlviewerButton_)) item->Close();
  fw::MessageBox(QStringLiteral("This tooltip has been destroyed."));
}

void wndTooltip::staticButtonPressed() {
  const fw::Ref<KestovaTooltipItem> item = tooltipController_->Item(staticButton_);
  if (!item) return;
  // An earlier confirmation never counts for this showing.
  if (const fw::Ref<fw::Dictionary> exchange = exchangeIn(item)) exchange->Value(kPressedOk, false);
  item->Show();
}

// Runs inside the form's own call of Hide, after the form has written its answer. Items without a
// Dictionary or of another type drop out first. If OK is pressed on the text abc, the Dictionary
// holds "pressedOk" true and "value" abc, and the message reads Field value: 'abc'. After Escape
// "pressedOk" is false and the message is "Cancelled input", whatever "value" holds.
void wndTooltip::tooltipControllerItemHidden(const fw::Ref<KestovaTooltipItem>& item) {
  const fw::Ref<fw::Dictionary> exchange = exchangeIn(item);
  if (!exchange) return;
  // The stored type is "static" and the literal here "Static"; only the case-insensitive
  // comparison makes them equal.
  if (exchange->Lookup(kType, QString()).ToString().compare(QStringLiteral("Static"), Qt::CaseInsensitive) != 0)
    return;
  // A missing entry falls back to false and so counts as cancelled.
  if (!exchange->Lookup(kPressedOk, false).BooleanValue()) {
    fw::MessageBox(QStringLiteral("Cancelled input"));
    return;
  }
  fw::MessageBox(QStringLiteral("Field value: '") + exchange->Lookup(kValue, QString()).ToString() +
                 QStringLiteral("'"));
}
