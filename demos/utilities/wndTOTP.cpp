/*
 * Feeds the text of a secret field to a one-time password provider and shows the codes and the QR
 * picture it returns. Opening, the repeating timer and the Refresh button share doRefresh for the
 * current code, while edits of the secret go to generateBackupCodes. Both methods hand the field's
 * text to the provider before asking it for anything, so their results belong to the secret on
 * screen. Verification sets no secret itself and relies on the one the provider was given last.
 */
#include "demos/utilities/wndTOTP.h"

#include "demos/shared/DemoWindowDesign.h"
#include "demos/utilities/UtilityDemos.h"
#include "framework/core/Timer.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopImageViewer.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/Place.h"
#include "services/totp/KestovaTOTPField.h"
#include "services/totp/KestovaTOTPProvider.h"

using fw::Color;
using fw::Locks;

// The prompt doubles as a working secret: codes are derived from it until the user types another
// text.
const QString wndTOTP::kSampleSecret = QStringLiteral(
    "Enter a value here that is unique to you and not easily guessed. It should be specific to one user.");

namespace {

// Labels end at 20 + 105 = 125, which leaves a gap of 12 before the fields that start at 137.
fw::DesktopLabel* makeLabel(const QString& name, const QString& text, int top, Locks locks) {
  auto* label = fw::Place(new fw::DesktopLabel(text), name, 20, top, 105, 20, locks);
  label->TextColor(Color::RGB(0, 0, 0));
  return label;
}

// The areas end at 137 + 297 = 434, which keeps a margin of 20 in the window's design width of
// 454.
fw::DesktopTextArea* makeArea(const QString& name, int top, int height, Locks locks) {
  auto* area = fw::Place(new fw::DesktopTextArea, name, 137, top, 297, height, locks);
  area->BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  area->TextColor(Color::RGB(0, 0, 0));
  area->AllowStyledText(true);
  area->AllowSpellChecking(true);
  return area;
}

// The size comes from the field's own constants, so a change of its box layout carries over to
// this window.
KestovaTOTPField* makeField(const QString& name, int top) {
  auto* field = fw::Place(new KestovaTOTPField, name, 137, top, KestovaTOTPField::kWidth, KestovaTOTPField::kHeight,
                          Locks::Left | Locks::Bottom);
  return field;
}

}  // namespace

wndTOTP::wndTOTP(const fw::Ref<fw::DatabaseRow>& product) : windowProductDemo(product) {
  ApplyWindowDesign(*this, {.width = kDesignWidth,
                            .height = kDesignHeight,
                            .resizeable = false,
                            .minimizeButton = false,
                            .maximizeButton = false});
  DefaultLocation(fw::DesktopWindow::Locations::MainScreen);

  totpCurrent_ = makeField(QStringLiteral("totpCurrent"), 351);
  // Serves as a display only: doRefresh writes it, and the user types into totpValidate_ instead.
  totpCurrent_->Enabled(false);
  AddControl(totpCurrent_);

  provider_ = std::make_unique<KestovaTOTPProvider>();

  labelSecret_ = makeLabel(QStringLiteral("labelSecret"), QStringLiteral("Secret:"), 20, Locks::Left | Locks::Top);
  AddControl(labelSecret_);

  fieldSecret_ = makeArea(QStringLiteral("fieldSecret"), 20, 63, Locks::Left | Locks::Top | Locks::Bottom);
  fieldSecret_->Text(kSampleSecret);
  AddControl(fieldSecret_);
  // Hooked after the sample text is set, so that first text cannot start generateBackupCodes while
  // fieldBackupCodes_ and viewerQR_ are still null.
  fieldSecret_->TextChanged = [this] { fieldSecretTextChanged(); };

  labelBackupCodes_ = makeLabel(QStringLiteral("labelBackupCodes"), QStringLiteral("Backup Codes:"), 95,
                                Locks::Left | Locks::Bottom);
  AddControl(labelBackupCodes_);

  fieldBackupCodes_ = makeArea(QStringLiteral("fieldBackupCodes"), 95, 82, Locks::Left | Locks::Bottom);
  fieldBackupCodes_->ReadOnly(true);
  // Four zero lines hold the place until onDemoOpening generates the real codes.
  fieldBackupCodes_->Text(QStringLiteral("000000\n000000\n000000\n000000"));
  AddControl(fieldBackupCodes_);

  labelCurrent_ = makeLabel(QStringLiteral("labelCurrent"), QStringLiteral("Current:"), 372, Locks::Left | Locks::Bottom);
  AddControl(labelCurrent_);

  totpValidate_ = makeField(QStringLiteral("totpValidate"), 425);
  AddControl(totpValidate_);
  totpValidate_->CodeComplete = [this] { totpValidateCodeComplete(totpValidate_); };

  labelVerify_ = makeLabel(QStringLiteral("labelVerify"), QStringLiteral("Verify:"), 446, Locks::Left | Locks::Bottom);
  AddControl(labelVerify_);

  buttonRefresh_ = fw::Place(new fw::DesktopButton(QStringLiteral("Refresh")), QStringLiteral("buttonRefresh"), 20, 499,
                             80, 20, Locks::Left | Locks::Bottom);
  AddControl(buttonRefresh_);
  buttonRefresh_->Pressed = [this] { doRefresh(); };

  buttonReset_ = fw::Place(new fw::DesktopButton(QStringLiteral("Reset")), QStringLiteral("buttonReset"), 354, 499, 80,
                           20, Locks::Left | Locks::Bottom);
  AddControl(buttonReset_);
  buttonReset_->Pressed = [this] { totpValidate_->Reset(); };

  timerRefresh_ = fw::New<fw::Timer>(this);
  timerRefresh_->Period(kRefreshPeriod);
  // Multiple makes the timer repeat until onClosing turns it off. With a period of 15000 ms, the
  // shown code can trail the provider's by about 15 seconds.
  timerRefresh_->RunMode(fw::Timer::RunModes::Multiple);
  timerRefresh_->Action = [this] { doRefresh(); };

  // This size also sets the size of the QR picture, since generateBackupCodes asks the provider
  // for an image of the viewer's width and height.
  viewerQR_ = fw::Place(new fw::DesktopImageViewer, QStringLiteral("viewerQR"), 152, 189, 150, 150,
                        Locks::Left | Locks::Top);
  AddControl(viewerQR_);

  ApplyTabOrder(*this, {"totpCurrent", "labelSecret", "fieldSecret", "labelBackupCodes", "fieldBackupCodes", "labelCurrent", "totpValidate", "labelVerify", "buttonRefresh", "buttonReset", "viewerQR"});
}

// Defined here and not in the header, because the unique_ptr member needs the complete
// KestovaTOTPProvider type to delete it, and the header only declares that class.
wndTOTP::~wndTOTP() = default;

void wndTOTP::onDemoOpening() {
  generateBackupCodes();
  doRefresh();
  windowProductDemo::onDemoOpening();
}

void wndTOTP::onClosing() {
  // No tick reaches a closed window.
  timerRefresh_->RunMode(fw::Timer::RunModes::Off);
  windowProductDemo::onClosing();
}

// Asks for four codes and writes one per line, the last one followed by a newline too. The QR
// picture is renewed in the same pass, so codes and picture match the same secret.
void wndTOTP::generateBackupCodes() {
  provider_->Secret(fieldSecret_->Text());
  QString codes;
  for (int64_t code : provider_->GenerateBackupCodes(4)) codes += QString::number(code) + QLatin1Char('\n');
  fieldBackupCodes_->Text(codes);
  viewerQR_->Image(provider_->ToQRCode(QStringLiteral("someuser"), QStringLiteral("someservice"), viewerQR_->Width(),
                                       viewerQR_->Height()));
}

// A code such as 123456 goes through Value and returns early; only 0 takes the path that fills the
// boxes one by one.
void wndTOTP::doRefresh() {
  provider_->Secret(fieldSecret_->Text());
  const uint64_t code = provider_->Generate();
  if (code != 0) {
    totpCurrent_->Value(int64_t(code));
    return;
  }
  // The field's Value(0) changes nothing, so a current code of 000000 is
  // written into the boxes here.
  for (int i = 0; i < KestovaTOTPField::kBoxes; ++i) totpCurrent_->fields(i)->Text(QStringLiteral("0"));
}

// The current code is not touched here; it follows the new secret at the next doRefresh.
void wndTOTP::fieldSecretTextChanged() { generateBackupCodes(); }

// Zero is set to Unvalidated without asking the provider, and a negative value leaves the state as
// it was. Only a positive value, such as 123456, reaches Verify. The test also guards the unsigned
// cast, which would turn -1 into 18446744073709551615.
void wndTOTP::totpValidateCodeComplete(KestovaTOTPField* field) {
  const int64_t value = field->Value();
  if (value == 0) {
    field->State(KestovaTOTPField::States::Unvalidated);
    return;
  }
  if (value > 0)
    field->State(provider_->Verify(uint64_t(value)) ? KestovaTOTPField::States::Valid
                                                     : KestovaTOTPField::States::Invalid);
}
