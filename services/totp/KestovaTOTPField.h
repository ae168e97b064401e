#pragma once
// A six-digit one-time password entry: six one-character boxes in a row,
// each on a rounded plate whose colour shows the validation state. The code
// lives only in the boxes; Value reads and writes it as one number.
//
// Keyboard: a digit goes into the focused box and the focus moves on to the
// next box. Backspace in an empty box moves back and selects that box's
// character; Left/Up and Right/Down move to the previous or next box and
// select its character (swallowed, also at the ends); Tab passes; every
// other key (letters, space, Return, Escape, Delete) is swallowed.
//
// The field never verifies anything: CodeComplete tells the owner that all
// six boxes hold a character, and the owner sets State. Emptying a box puts
// the state back to Unvalidated.
//
// Look: each plate reaches 4 points beyond its box on the left and top, with
// 4-point corners. Unvalidated: the system's control fill, which is also the
// window's, shaded by 10 toward the text so the empty boxes show; black digits;
// Valid: #198754 with #212529; Invalid: #DC3545 with #F8F9FA; any other
// state: black plates and black digits. The boxes are transparent, so the
// plate shows through.

#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/ui/ControlSet.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopTextField.h"

#include <QString>

#include <array>
#include <cstdint>

class KestovaTOTPField : public fw::DesktopContainer {
 public:
  enum class States : int64_t { Unvalidated = 0, Valid = 1, Invalid = 2 };

  // One digit box (the set "fields", index 0 to 5 from the left).
  class Box : public fw::DesktopTextField {
   public:
    explicit Box(int index) { Index(index); }
    // A further box made at run time as box 0 is designed (white, black
    // digits, its place and look), answering as the field's own boxes do,
    // with the lowest index the field's set leaves free. NilObjectException
    // without a field.
    explicit Box(KestovaTOTPField* field);
  };

  static constexpr int kBoxes = 6;
  static constexpr int kWidth = 297;
  static constexpr int kHeight = 62;
  static constexpr int kMargin = 15;  // around the row of boxes
  static constexpr int kBoxSide = 32;
  static constexpr int kBoxPitch = 47;
  static constexpr int kPlateReach = 4;  // beyond the box, left and top
  static constexpr double kFontSize = 22;

  KestovaTOTPField();
  ~KestovaTOTPField() override;

  // ---- Events --------------------------------------------------------------
  // A box received a character and all six boxes now hold one.
  fw::Event<void()> CodeComplete;
  // The text of one box changed (typed or set by code).
  fw::Event<void()> ValueChanged;

  // ---- Properties ----------------------------------------------------------
  States State() const { return state_; }
  // Any value; one other than the three named paints black on black.
  void State(States state);
  // The boxes' texts joined and read as a decimal number (empty boxes add
  // nothing; six empty boxes read 0).
  int64_t Value() const;
  // 0 changes nothing. Any other value is written in decimal, filled with
  // "0" on the left to six characters, one character a box; digits past the
  // sixth are dropped (1234567 shows 123456).
  void Value(int64_t value);

  // ---- Methods -------------------------------------------------------------
  // Every method and box handler may be overridden, and the field's own
  // calls go through them (Reset focuses through SetFocus; the boxes' events
  // reach the handlers below).
  //
  // Empties the boxes (box 0 first), sets Unvalidated, focuses box 0.
  virtual void Reset();
  // Focuses box 0.
  void SetFocus() override;
  // The box with the index (0-5); Nil for any other index.
  virtual Box* fields(int index) const;

  // ---- Geometry ------------------------------------------------------------
  // The plate behind box i, in the field's points.
  fw::Rect PlateBounds(int index) const { return plates_.at(size_t(index)); }
  // The plate and digit colours of a state.
  static fw::Color PlateColor(States state);
  static fw::Color DigitColor(States state);

 protected:
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  // The boxes' TextChanged, KeyDown (True keeps the key) and Opening.
  virtual void fieldsTextChanged(Box* box);
  virtual bool fieldsKeyDown(Box* box, const QString& key);
  virtual void fieldsOpening(Box* box);

 private:
  void focusAndSelect(int index);
  // A box's place and look, its text colour aside; not yet placed.
  static void designBox(Box* box, int index);

  States state_ = States::Unvalidated;
  fw::ControlSet fields_{QStringLiteral("fields")};
  // The boxes never move, so their plates are laid out once.
  std::array<fw::Rect, kBoxes> plates_;
};
