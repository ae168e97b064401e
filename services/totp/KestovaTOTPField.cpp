/*
 * Builds a row of one-character boxes and treats their texts as one code. A key first passes
 * fieldsKeyDown, which lets it through, swallows it or moves the focus; a changed text then
 * reaches fieldsTextChanged, which tells the owner, advances the focus and either raises
 * CodeComplete or puts the state back. No copy of the code is kept outside the boxes, so Value
 * joins or fills them and Reset empties them. The state is shared by both halves of the look: its
 * setter recolours the digits, and onPaint draws the plates from it.
 */
#include "services/totp/KestovaTOTPField.h"

#include "foundation/base/KestovaKeys.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/ui/Waiting.h"
#include "framework/values/Text.h"

using fw::Color;

// ---- Construction ------------------------------------------------------------

KestovaTOTPField::KestovaTOTPField() {
  Width(kWidth);
  Height(kHeight);
  LockLeft(true);
  LockTop(true);
  Transparent(true);
  HasBackgroundColor(false);
  BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  AllowFocus(false);
  AllowTabs(true);
  AllowFocusRing(false);

  // The constants fit together: the last box starts at 15 + 47 * 5 = 250 and ends at 282, which
  // leaves the same margin of 15 inside the width of 297. Changing the pitch, side or count means
  // changing the width too.
  for (int i = 0; i < kBoxes; ++i) {
    auto* box = new Box(i);
    designBox(box, i);
    box->TextColor(DigitColor(state_));
    AddControl(box);
    fields_.Add(box);
    // Plate 0 starts at 11 and is 36 wide, so it ends at 47, flush with its box; plate 1 starts at
    // 58.
    plates_[size_t(i)] = fw::Rect(box->Left() - kPlateReach, box->Top() - kPlateReach, box->Width() + kPlateReach,
                                  box->Height() + kPlateReach);
  }
  // Handlers last: the starting values above raise nothing.
  fields_.Handle<Box>(&Box::TextChanged, [this](Box* box) { fieldsTextChanged(box); });
  fields_.Handle<Box>(&Box::KeyDown, [this](Box* box, const QString& key) { return fieldsKeyDown(box, key); });
  fields_.Handle<Box>(&Box::Opening, [this](Box* box) { fieldsOpening(box); });
}

KestovaTOTPField::~KestovaTOTPField() = default;

KestovaTOTPField::Box::Box(KestovaTOTPField* field) {
  // The box gets its look inside the callback, before the field's set is handed back. The handlers
  // belong to the set and not to a single box. A further box gets no plate, and with an index of 6
  // or more it counts neither in Value nor towards a complete code.
  fw::ControlSet::AddFurther(this, field, [this, field]() -> fw::ControlSet& {
    designBox(this, 0);
    TextColor(Color::RGB(0, 0, 0));
    return field->fields_;
  });
}

void KestovaTOTPField::designBox(Box* box, int index) {
  box->BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(255, 255, 255)));
  box->Left(kMargin + kBoxPitch * index);
  box->Top(kMargin);
  box->Width(kBoxSide);
  box->Height(kBoxSide);
  box->LockLeft(true);
  box->LockTop(true);
  box->FontName(QStringLiteral("System"));
  box->FontSize(kFontSize);
  box->TextAlignment(fw::DesktopTextControl::TextAlignments::Center);
  box->MaximumCharactersAllowed(1);
  box->HasBorder(false);
  box->AllowFocusRing(false);
  box->AllowTabs(false);
  box->AllowTabStop(true);
}

// ---- Properties ----------------------------------------------------------------

Color KestovaTOTPField::PlateColor(States state) {
  switch (state) {
    case States::Unvalidated: {
      // The controls' fill is also the window's own, on which a plate of that
      // colour would leave the empty boxes invisible: shaded by 10 toward the
      // text, as the suite's default borders are, it stands out in either
      // appearance.
      const Color fill = KestovaColors::SystemAware::BackgroundControl();
      return fw::Color::IsDarkMode() ? KestovaColors::Lighten(fill, 10) : KestovaColors::Darken(fill, 10);
    }
    case States::Valid: return Color::RGB(0x19, 0x87, 0x54);
    case States::Invalid: return Color::RGB(0xDC, 0x35, 0x45);
  }
  // Reached for a number outside the enum, which its int64_t base lets an owner pass in.
  return Color::RGB(0, 0, 0);
}

Color KestovaTOTPField::DigitColor(States state) {
  switch (state) {
    case States::Unvalidated: return Color::RGB(0, 0, 0);
    case States::Valid: return Color::RGB(0x21, 0x25, 0x29);
    case States::Invalid: return Color::RGB(0xF8, 0xF9, 0xFA);
  }
  return Color::RGB(0, 0, 0);
}

void KestovaTOTPField::State(States state) {
  if (state == state_) return;
  state_ = state;
  // The digits take the state's colour here rather than in the paint, which
  // changes nothing.
  const Color digits = DigitColor(state_);
  for (auto* member : fields_.Members()) static_cast<Box*>(member)->TextColor(digits);
  Refresh();
}

int64_t KestovaTOTPField::Value() const {
  QString joined;
  // Boxes holding 0, 0, 4, nothing, 1 and 7 join to "00417" and read 417, so the number shows
  // neither leading zeros nor a gap.
  for (int i = 0; i < kBoxes; ++i)
    if (Box* box = fields(i)) joined += box->Text();
  return fw::TruncToInt64(fw::Val(joined));
}

void KestovaTOTPField::Value(int64_t value) {
  if (value == 0) return;
  const QString digits = QString::number(value).rightJustified(kBoxes, QLatin1Char('0'), true);
  for (int i = 0; i < kBoxes; ++i)
    if (Box* box = fields(i)) box->Text(digits.mid(i, 1));
}

// ---- Methods -------------------------------------------------------------------

void KestovaTOTPField::Reset() {
  for (int i = 0; i < kBoxes; ++i)
    if (Box* box = fields(i)) box->Text(QString());
  // Set outright rather than left to the text handlers, since the owner may have marked a state
  // while the boxes were already empty.
  State(States::Unvalidated);
  SetFocus();
}

void KestovaTOTPField::SetFocus() {
  if (Box* box = fields(0)) box->SetFocus();
}

KestovaTOTPField::Box* KestovaTOTPField::fields(int index) const { return fields_.MemberAs<Box>(index); }

// ---- Paint ---------------------------------------------------------------------

void KestovaTOTPField::onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) {
  g.DrawingColor(PlateColor(state_));
  for (const fw::Rect& plate : plates_)
    g.FillRoundRectangle(plate.Left, plate.Top, plate.Width, plate.Height, kPlateReach, kPlateReach);
  // The base paint comes second, so whatever it draws lands on the plates and not under them.
  DesktopContainer::onPaint(g, areas);
}

// ---- Boxes ---------------------------------------------------------------------

void KestovaTOTPField::focusAndSelect(int index) {
  // Selecting matters because a box takes one character: the next digit typed replaces the
  // selected one.
  Box* box = fields(index);
  if (!box) return;
  box->SetFocus();
  box->SelectAll();
}

void KestovaTOTPField::fieldsTextChanged(Box* box) {
  // The handler may ask its user, and the window may close meanwhile.
  ValueChanged();
  if (fw::Closed(this)) return;
  if (box->Text().isEmpty()) {
    State(States::Unvalidated);
    return;
  }
  // Boxes can be filled in any order, so all six are looked at, not just the last one.
  bool complete = true;
  for (int i = 0; i < kBoxes; ++i) {
    const Box* b = fields(i);
    if (!b || b->Text().isEmpty()) complete = false;
  }
  const int index = box->Index();
  if (index < kBoxes - 1)
    if (Box* next = fields(index + 1)) next->SetFocus();
  // CodeComplete comes last because its handler may set State or close the window; nothing here
  // reads the field afterwards.
  if (complete)
    CodeComplete();
  else
    State(States::Unvalidated);
}

bool KestovaTOTPField::fieldsKeyDown(Box* box, const QString& key) {
  if (key.isEmpty()) return true;
  const int index = box->Index();
  const ushort code = key.at(0).unicode();
  if (code == 8) {  // Backspace: passes, and leaves an empty box backwards
    // The text is still the one from before the key: the first Backspace clears a filled box, and
    // a second one moves back.
    if (box->Text().isEmpty() && index >= 1) focusAndSelect(index - 1);
    return false;
  }
  if (code == 9) return false;  // Tab moves the focus as usual
  if (const int step = KestovaSuite::ArrowStep(key)) {
    const int target = index + step;
    if (target >= 0 && target < kBoxes) focusAndSelect(target);
    return true;
  }
  return !fw::IsNumeric(key);
}

void KestovaTOTPField::fieldsOpening(Box* box) {
  // Fully transparent, so the plate painted behind shows through.
  box->BackgroundColor(fw::New<fw::ColorGroup>(Color::RGB(0, 0, 1, 255)));
}
