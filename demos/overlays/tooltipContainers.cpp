/*
 * Builds the contents of three tooltips; each constructor gives its container the design first and
 * then creates, adds and wires the child controls. The HTML container loads one page and, once
 * that has completed, turns further navigation away. The form keeps no result of its own: its
 * handlers look up the weakly held tooltip item, use the Dictionary in the item's Tag and hide the
 * item. The owner must therefore have set both the Tag and the item before the form is used.
 */
#include "demos/overlays/tooltipContainers.h"

#include "app/shell/AppSettings.h"
#include "controls/overlay/KestovaTooltipItem.h"
#include "demos/overlays/OverlayDemos.h"
#include "demos/shared/DemoContentDesign.h"
#include "framework/core/Dictionary.h"
#include "framework/core/Exceptions.h"
#include "framework/core/System.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopRectangle.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/Place.h"
#include "framework/web/DesktopHTMLViewer.h"

#include <QUrl>

using fw::Color;
using fw::Locks;

namespace {

constexpr Locks kContentLeftTop = Locks::Left | Locks::Top;

// The exchange dictionary in the item's Tag. Its owner always stores one;
// anything else is a fault of the owner, reported before anything changes.
fw::Ref<fw::Dictionary> exchangeOf(const fw::Ref<KestovaTooltipItem>& item) {
  // The Nil test comes first so that an unset Tag and a Tag of another type raise different
  // exceptions; the callers can then use the result without testing it.
  if (item->Tag.IsNil()) throw fw::NilObjectException(QStringLiteral("The tooltip item's Tag is Nil"));
  fw::Ref<fw::Dictionary> exchange = item->Tag.As<fw::Dictionary>();
  if (!exchange) throw fw::TypeMismatchException(QStringLiteral("The tooltip item's Tag is not a Dictionary"));
  return exchange;
}

}  // namespace

// ---- tooltipContainerControls ---------------------------------------------------

tooltipContainerControls::tooltipContainerControls() {
  DemoContentDesign::Apply(*this, {kDesignWidth, kDesignHeight, kContentLeftTop, /*transparent=*/true,
                                   /*composited=*/false});
  const Locks across = Locks::Left | Locks::Top | Locks::Right;

  rectangle1_ = fw::Place(new fw::DesktopRectangle, QStringLiteral("Rectangle1"), 0, 0, 300, 50, across);
  rectangle1_->BorderColor(Color::RGB(0, 0, 0));
  rectangle1_->FillColor(Color::RGB(0, 0, 0));
  rectangle1_->BorderThickness(1);
  rectangle1_->CornerSize(0);
  AddControl(rectangle1_);

  label1_ = DemoContentDesign::NewLabel(QStringLiteral("Label1"), QStringLiteral("Test Container"),
                                        Color::RGB(255, 255, 255), 20, 12, 260, 26, across);
  label1_->FontSize(20);
  label1_->TextAlignment(fw::DesktopLabel::TextAlignments::Center);
  rectangle1_->AddControl(label1_);

  label2_ = DemoContentDesign::NewLabel(QStringLiteral("Label2"), OverlayDemos::LoremParagraph(),
                                        Color::RGB(0, 0, 0), 20, 62, 260, 190, Locks::All);
  label2_->FontSize(13);
  label2_->TextAlignment(fw::DesktopLabel::TextAlignments::Center);
  label2_->Multiline(true);
  AddControl(label2_);
}

tooltipContainerControls::~tooltipContainerControls() = default;

// ---- tooltipContainerHTML -------------------------------------------------------

tooltipContainerHTML::tooltipContainerHTML() {
  DemoContentDesign::Apply(*this, {kDesignWidth, kDesignHeight, kContentLeftTop, /*transparent=*/true,
                                   /*composited=*/false});
  htmlViewer1_ = fw::Place(new fw::DesktopHTMLViewer, QStringLiteral("HTMLViewer1"), 0, 0, 300, 300, Locks::All);
  htmlViewer1_->AllowTabStop(true);
  AddControl(htmlViewer1_);
  // The Edit menu's items act on the page while the viewer has the focus.
  htmlViewer1_->AddEditMenuHandlers();
  htmlViewer1_->Opening = [this] { hTMLViewer1Opening(); };
  htmlViewer1_->CancelLoad = [this](const QString& url) { return hTMLViewer1CancelLoad(url); };
  // The first completed document ends the phase in which every address may load; nothing sets
  // homeLoaded_ back to false.
  htmlViewer1_->DocumentComplete = [this](const QString&) { homeLoaded_ = true; };
  // A page's request for a new window goes to the browser too.
  htmlViewer1_->NewWindow = [this](const QString& url) -> fw::DesktopHTMLViewer* {
    hTMLViewer1CancelLoad(url);
    return nullptr;
  };
}

tooltipContainerHTML::~tooltipContainerHTML() = default;

// Works whichever of its two callers comes first, the viewer's Opening or the owner. The counter
// goes up before LoadURL, so a further call returns at once, even one made during the load. If the
// viewer is gone, nothing is counted.
void tooltipContainerHTML::LoadHomePage() {
  if (homeRequests_ > 0 || !htmlViewer1_) return;
  ++homeRequests_;
  htmlViewer1_->LoadURL(AppSettings::SiteAddress());
}

// False lets the viewer load the address, true stops it. Until the home page has completed
// everything passes, which lets its redirects through. Afterwards the answer is true for every
// address: one with http or https and a host is opened in the browser as well, while a file
// address, for instance, fails the scheme test and goes nowhere.
bool tooltipContainerHTML::hTMLViewer1CancelLoad(const QString& url) {
  if (!homeLoaded_) return false;
  // Only web addresses leave for the browser; anything else a page may name
  // (a local file, a script) is dropped.
  const QUrl address(url.trimmed(), QUrl::StrictMode);
  // StrictMode leaves a malformed address invalid instead of mending it, so the isValid test below
  // drops it too.
  const QString scheme = address.scheme().toLower();
  if (address.isValid() && !address.host().isEmpty() &&
      (scheme == QLatin1String("http") || scheme == QLatin1String("https")))
    fw::System::GotoURL(url);
  return true;
}

// ---- tooltipContainerFocus ------------------------------------------------------

tooltipContainerFocus::tooltipContainerFocus() {
  DemoContentDesign::Apply(*this, {kDesignWidth, kDesignHeight, kContentLeftTop, /*transparent=*/true,
                                   /*composited=*/false});

  valueField_ = new fw::DesktopTextField;
  valueField_->BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  valueField_->TextColor(fw::New<fw::ColorGroup>(Color::RGB(0, 0, 0)));
  fw::Place(valueField_.data(), QStringLiteral("valueField"), 20, 20, 260, 22, kContentLeftTop);
  valueField_->HasBorder(true);
  valueField_->AllowTabs(false);
  valueField_->TabIndex(0);
  AddControl(valueField_);
  valueField_->Opening = [this] { valueFieldOpening(); };

  okButton_ = fw::Place(new fw::DesktopButton, QStringLiteral("okButton"), 110, 54, 80, 20, kContentLeftTop);
  okButton_->Caption(QStringLiteral("OK"));
  okButton_->Default(true);
  okButton_->TabIndex(1);
  AddControl(okButton_);
  okButton_->Pressed = [this] { okButtonPressed(); };

  // Outside the visible area on purpose: only the Escape key reaches it.
  cancelButton_ = fw::Place(new fw::DesktopButton, QStringLiteral("cancelButton"), -135, -52, 80, 20, kContentLeftTop);
  // The right edge lies at -135 + 80 = -55 and the bottom edge at -52 + 20 = -32, so no part of
  // the button shows.
  cancelButton_->Caption(QStringLiteral("Cancel"));
  cancelButton_->Cancel(true);
  cancelButton_->TabIndex(2);
  AddControl(cancelButton_);
  cancelButton_->Pressed = [this] { cancelButtonPressed(); };
}

tooltipContainerFocus::~tooltipContainerFocus() = default;

// Nil both before an item is set and after the item has been destroyed; the three handlers below
// test for it.
fw::Ref<KestovaTooltipItem> tooltipContainerFocus::tooltipItem() const { return tooltipItem_.lock(); }

void tooltipContainerFocus::tooltipItem(const fw::Ref<KestovaTooltipItem>& item) { tooltipItem_ = item.shared(); }

// The owner creates the Dictionary without a "value" entry, so until OK has stored one, the
// fallback given to Lookup fills the field.
void tooltipContainerFocus::valueFieldOpening() {
  const fw::Ref<KestovaTooltipItem> item = tooltipItem();
  if (!item) return;
  valueField_->Text(exchangeOf(item)->Lookup(QStringLiteral("value"), QString()).ToString());
}

void tooltipContainerFocus::okButtonPressed() {
  const fw::Ref<KestovaTooltipItem> item = tooltipItem();
  if (!item) return;
  // Written before Hide: Hide reports to the owner at once, which reads them.
  const fw::Ref<fw::Dictionary> exchange = exchangeOf(item);
  exchange->Value(QStringLiteral("pressedOk"), true);
  exchange->Value(QStringLiteral("value"), valueField_->Text());
  item->Hide();
}

// Leaves "value" as it is, so text from an earlier OK may still be in the Dictionary; the owner
// tests "pressedOk" before it reads the text.
void tooltipContainerFocus::cancelButtonPressed() {
  const fw::Ref<KestovaTooltipItem> item = tooltipItem();
  if (!item) return;
  exchangeOf(item)->Value(QStringLiteral("pressedOk"), false);
  item->Hide();
}
