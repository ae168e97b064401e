// Date-time picker pop-up.
//
// Sections:
//   1. Construction
//   2. Placing
//   3. Writing the value

#include "controls/datetimepicker/KestovaDateTimePickerPopup.h"

#include "framework/core/Exceptions.h"
#include "framework/ui/DesktopBevelButton.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopDisplay.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/ScreenPlace.h"

#include <QStringList>

// ---------------------------------------------------------------------------
// 1. Construction
// ---------------------------------------------------------------------------

KestovaDateTimePickerPopup::KestovaDateTimePickerPopup(fw::DesktopUIControl* caller, fw::DesktopContainer* container)
    : caller_(caller) {
  // Both checks come before any window or picker is set up, so a bad caller fails early. They test
  // the raw argument; place() tests the guarded pointer again at each showing.
  if (!caller) throw fw::NilObjectException("The pop-up has no caller.");
  if (!caller->Window()) throw fw::NilObjectException("The pop-up's caller is on no window.");
  Width(326);
  Height(234);
  MinimumWidth(64);
  MinimumHeight(64);
  MaximumWidth(32000);
  MaximumHeight(32000);
  Type(Types::PlainBox);
  Title("DateTimePicker");
  // Its owner shows it again and alone closes it.
  KeptByOwner(true);
  HasCloseButton(false);
  HasMaximizeButton(false);
  HasMinimizeButton(false);
  Resizeable(false);
  HasBackgroundColor(false);

  gdtp_ = new KestovaDateTimePicker;
  gdtp_->Name("gdtp");
  gdtp_->Left(0);
  gdtp_->Top(0);
  // Picker and window start at the same 326 x 234, so with all four edges locked the picker keeps
  // filling the window when a container changes its width.
  gdtp_->Width(326);
  gdtp_->Height(234);
  gdtp_->LockLeft(true);
  gdtp_->LockTop(true);
  gdtp_->LockRight(true);
  gdtp_->LockBottom(true);
  gdtp_->AllowFocus(false);
  gdtp_->HeaderCornerRadius(5);
  gdtp_->TimeTextSize(24);
  gdtp_->ShowNavigation(true);
  gdtp_->WeekdayBold(true);
  gdtp_->DaysFontName("System");
  gdtp_->Locale_Days("Su;Mo;Tu;We;Th;Fr;Sa");
  gdtp_->Locale_Months("Jan;Feb;Mar;Apr;May;Jun;Jul;Aug;Sep;Oct;Nov;Dec");
  gdtp_->TimeHeader("Time");
  // The caller is given "YYYY-MM-DD HH:MM:SS" texts: only days of the years
  // those four digits write and DateTime::FromString reads back.
  gdtp_->MinimumDateTime(fw::New<fw::DateTime>(1, 1, 1));
  gdtp_->MaximumDateTime(fw::New<fw::DateTime>(9999, 12, 31, 23, 59, 59, 999999999));
  // The lambdas call the virtual handlers, so a subclass that overrides gdtpDateClick or
  // gdtpTimeChange receives the picker's events without hooking them up again.
  gdtp_->DateClick = [this](const fw::Ref<fw::DateTime>& date) { gdtpDateClick(date); };
  gdtp_->TimeChange = [this](int64_t hours, int64_t minutes) { gdtpTimeChange(hours, minutes); };
  AddControl(gdtp_);

  // The width is taken over before embedding, because Width() is passed on as the container's
  // width. Without a container slideOpenTo_ stays 0.
  if (container) {
    Width(container->Width());
    slideOpenTo_ = container->Height();
    container->EmbedWithin(this, 0, 0, Width(), slideOpenTo_);
  }
  // Placing needs the final width and height, since it shifts the window by them at the screen
  // edges; it therefore follows the container step and precedes Show().
  place();
  Show();
}

KestovaDateTimePickerPopup::~KestovaDateTimePickerPopup() = default;

// The clicked date is ignored: UpdateValue reads the picker's whole selection list, which may hold
// several dates.
void KestovaDateTimePickerPopup::gdtpDateClick(const fw::Ref<fw::DateTime>&) { UpdateValue(); }

void KestovaDateTimePickerPopup::gdtpTimeChange(int64_t, int64_t) { UpdateValue(); }

void KestovaDateTimePickerPopup::onOpening() {
  // The window itself takes the keyboard, not the picker.
  Focus(nullptr);
}

// Hiding instead of closing keeps the picker alive, so ShowInPlace can bring the same window back.
void KestovaDateTimePickerPopup::onDeactivated() { Hide(); }

// ---------------------------------------------------------------------------
// 2. Placing
// ---------------------------------------------------------------------------

void KestovaDateTimePickerPopup::place() {
  // caller_ is a QPointer and turns null once the caller is destroyed, which can happen between
  // two showings.
  if (!caller_) throw fw::NilObjectException("The pop-up has no caller.");
  fw::DesktopWindow* w = caller_->Window();
  if (!w) throw fw::NilObjectException("The pop-up's caller is on no window.");
  // The caller's bottom-left corner on the screen, below the window's menu
  // bar and inside its frame.
  const fw::Point at = fw::ScreenPlaceOf(*caller_, 0, caller_->Height());
  int x = int(at.X), y = int(at.Y);
  // Kept inside the available area of the display holding the centre of
  // the caller's window.
  if (const fw::Ref<fw::DesktopDisplay> d = fw::DisplayHoldingCentreOf(*w)) {
    const int right = d->AvailableLeft() + d->AvailableWidth(), bottom = d->AvailableTop() + d->AvailableHeight();
    // With right at 1920 and a width of 326, an x of 1700 would end at 2026, so it becomes 1594.
    if (x + Width() > right) x = right - Width();
    // Tested after the right edge so that the left edge wins when the window is wider than the
    // area: 300 available from 0 gives -26, then 0.
    if (x < d->AvailableLeft()) x = d->AvailableLeft();
    if (y + Height() > bottom) y = bottom - Height();
    if (y < d->AvailableTop()) y = d->AvailableTop();
  }
  // When no display is found, the position directly under the caller is used unchanged.
  Left(x);
  Top(y);
}

void KestovaDateTimePickerPopup::ShowInPlace() {
  // place() throws for a lost caller or window, which is what allows the next line to dereference
  // both unchecked.
  place();
  caller_->Window()->Show();
  Show();
}

// ---------------------------------------------------------------------------
// 3. Writing the value
// ---------------------------------------------------------------------------

void KestovaDateTimePickerPopup::UpdateValue() {
  QStringList texts;
  for (const fw::Ref<fw::DateTime>& d : *gdtp_->Values()) texts.append(d->SQLDateTime());
  // Two dates with "; " as separator give "2024-03-05 14:30:00; 2024-03-06 14:30:00". An empty
  // selection gives an empty text, which clears the caller's.
  const QString value = texts.join(separator_);
  // A destroyed caller makes each cast yield null, so nothing is written and only the event
  // follows.
  if (auto* button = dynamic_cast<fw::DesktopButton*>(caller_.data()))
    button->Caption(value);
  else if (auto* field = dynamic_cast<fw::DesktopTextField*>(caller_.data()))
    field->Text(value);
  else if (auto* bevel = dynamic_cast<fw::DesktopBevelButton*>(caller_.data()))
    bevel->Caption(value);
  // Raised last, so a handler that reads the caller already finds the new text.
  ValueChanged();
}
