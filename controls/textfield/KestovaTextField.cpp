// KestovaTextField. Sections:
//   1. Construction, opening, closing
//   2. Properties
//   3. Layout and placing the input
//   4. Input events: focus, keys, text, completion
//   5. The validation pulse
//   6. Painting
//   7. Pointer

#include "controls/textfield/KestovaTextField.h"

#include "foundation/base/KestovaAnimator.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/core/Exceptions.h"
#include "framework/core/System.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Brushes.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/GraphicsPath.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/ui/Keyboard.h"
#include "framework/ui/Waiting.h"
#include "framework/values/Text.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <cmath>

namespace SA = KestovaColors::SystemAware;
using KestovaSuite::Dirty;

namespace {

constexpr double kPulseLength = 750;

// Keys the text area's character limit never refuses: Home, End, Backspace,
// Tab, Page Up, Page Down, the four arrows, forward Delete.
bool isNavigationKey(int code) {
  switch (code) {
    case 1: case 4: case 8: case 9: case 11: case 12: case 28: case 29: case 30: case 31: case 127:
      return true;
    default:
      return false;
  }
}

// A colour property that takes part in the drawing.
bool custom(bool useCustom, const fw::Ref<fw::ColorGroup>& c) { return useCustom && c; }

}  // namespace

// ===========================================================================
// 1. Construction, opening, closing
// ===========================================================================

KestovaTextField::KestovaTextField() {
  AllowFocus(true);
  // Keys and the focus are the inputs': their handlers raise KeyDown, KeyUp
  // and FocusLost (see onInput...).
  Withhold(fw::ControlEvents::DoublePressed | fw::ControlEvents::MouseDrag | fw::ControlEvents::MouseWheel |
           fw::ControlEvents::ScaleFactorChanged | fw::ControlEvents::Keys | fw::ControlEvents::FocusLost |
           fw::ControlEvents::ContextualMenu);
  // Disabled, a move still shows the standard pointer.
  HandleWhileDisabled(fw::ControlEvents::MouseMove);
  // Both inputs exist from the start, so every setter works before opening.
  inputSingleline_ = new fw::DesktopTextField;
  inputMultiline_ = new fw::DesktopTextArea;
}

KestovaTextField::~KestovaTextField() {
  if (animator_) {
    animator_->AnimationProgress = nullptr;
    animator_->AnimationComplete = nullptr;
  }
  // Inputs never placed are nobody's children yet.
  if (inputSingleline_ && !inputSingleline_->parentWidget()) delete inputSingleline_.data();
  if (inputMultiline_ && !inputMultiline_->parentWidget()) delete inputMultiline_.data();
}

void KestovaTextField::onOpening() {
  fw::DesktopTextControl* inputs[] = {inputSingleline_.data(), inputMultiline_.data()};
  for (fw::DesktopTextControl* in : inputs) {
    in->HasBorder(false);
    // Fully transparent, so the drawing shows through.
    in->BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(0, 0, 0, 255)));
    in->FontName(fontFace_);
    in->FontSize(fontSize_);
    in->AllowFocusRing(false);
    // Shown while it has the focus, hidden again when the focus leaves (see
    // onInputFocusLost); a menu (the field's own drop-down, the input's edit
    // menu, the menu bar) only borrows the keys, which the input does not
    // report as a loss.
    in->Visible(false);
  }
  inputMultiline_->MultiLine(true);
  fw::DesktopWindow* window = Window();
  if (!window) throw fw::NilObjectException(QStringLiteral("The text field is on no window."));
  window->AddControl(inputSingleline_);
  window->AddControl(inputMultiline_);
  inputSingleline_->Parent(this);
  inputMultiline_->Parent(this);
  // Tab from the input goes where Tab from the field would: the editors
  // (the inputs' focus proxies) follow the field in the tab order.
  if (QWidget* area = inputMultiline_->focusProxy()) QWidget::setTabOrder(this, area);
  if (QWidget* line = inputSingleline_->focusProxy()) QWidget::setTabOrder(this, line);
  attach(inputSingleline_);
  attach(inputMultiline_);
  areaText_ = inputMultiline_->Text();
  Opening();
}

void KestovaTextField::attach(fw::DesktopTextControl* in) {
  in->TextChanged = [this, in] { onInputTextChanged(in); };
  in->FocusLost = [this, in] { onInputFocusLost(in); };
  in->FocusReceived = [this, in] { onInputFocusReceived(in); };
  in->ConstructContextualMenu = [this](fw::DesktopMenuItem& base, double x, double y) {
    return ConstructContextualMenu(base, x, y);
  };
  in->ContextualMenuItemSelected = [this](fw::DesktopMenuItem& item) {
    return ContextualMenuItemSelected(item);
  };
  in->KeyDown = [this, in](const QString& key) { return onInputKeyDown(in, key); };
  in->KeyUp = [this, in](const QString& key) { onInputKeyUp(in, key); };
}

void KestovaTextField::onClosing() {
  Closing();
  if (fw::Closed(this)) return;
  if (inputSingleline_) inputSingleline_->Close();
  inputSingleline_ = nullptr;
  if (inputMultiline_) inputMultiline_->Close();
  inputMultiline_ = nullptr;
}

// ===========================================================================
// 2. Properties
// ===========================================================================

fw::DesktopTextControl* KestovaTextField::InputControl() const {
  if (multiline_) return inputMultiline_.data();
  return inputSingleline_.data();
}

fw::DesktopTextControl* KestovaTextField::input() const {
  fw::DesktopTextControl* in = InputControl();
  if (!in) throw fw::NilObjectException(QStringLiteral("The text field is closed."));
  return in;
}

QString KestovaTextField::Text() const { return input()->Text(); }
// The input reports the change; the field's repaint follows from there.
void KestovaTextField::Text(const QString& text) { input()->Text(text); }
QString KestovaTextField::Format() const { return input()->Format(); }
void KestovaTextField::Format(const QString& pattern) { input()->Format(pattern); }
fw::DesktopTextControl::TextAlignments KestovaTextField::Alignment() const {
  return input()->TextAlignment();
}
void KestovaTextField::Alignment(fw::DesktopTextControl::TextAlignments alignment) {
  input()->TextAlignment(alignment);
}

void KestovaTextField::ReadOnly(bool on) {
  if (on == readOnly_) return;
  readOnly_ = on;
  // The hosted input's own read-only setting stays off: read-only here means
  // the input never opens for editing.
  if (on && input()->Visible()) {
    input()->Visible(false);
    Refresh();
  }
}

int KestovaTextField::MaximumCharactersAllowed() const {
  if (inputSingleline_) return inputSingleline_->MaximumCharactersAllowed();
  return maximumCharactersAllowed_;
}

void KestovaTextField::MaximumCharactersAllowed(int count) {
  count = std::max(count, 0);
  if (inputSingleline_) inputSingleline_->MaximumCharactersAllowed(count);
  maximumCharactersAllowed_ = count;
}

void KestovaTextField::AutocompleteValues(const QString& values) {
  autocompleteValues_ = values.split(QLatin1Char(','));
}

// Both go to the hosted input in use on every call, the value held too:
// after Multiline switched inputs, setting the face again reaches the new
// one.
void KestovaTextField::FontFace(const QString& face) {
  setProperty(fontFace_, face, Dirty::Layout);
  input()->FontName(face);
}

void KestovaTextField::FontSize(int size) {
  setProperty(fontSize_, size, Dirty::Layout);
  input()->FontSize(size);
}

// ===========================================================================
// 3. Layout and placing the input
// ===========================================================================

const KestovaTextField::Layout& KestovaTextField::layout() const {
  return layout_.Get(*this, [&] { return computeLayout(); });
}

KestovaTextField::Layout KestovaTextField::computeLayout() const {
  Layout l;
  l.pad = 4 * ScaleFactor();
  const double pad = l.pad, h = Height();
  double right = Width(), offset = 0;
  if (menu_) {
    l.hasMenu = true;
    const double mw = menuIconSize_, mh = menuIconSize_ / 2;
    const double x = right - mw - 2 * pad;
    l.separatorX = x;
    l.disclosure = fw::Rect(x + pad, (h - mh) / 2, mw, mh);
    right = x;
  }
  if (icon_) {
    l.hasIcon = true;
    const double size = iconSize_;
    double x = 0, y = 0;
    if (iconPosition_ == IconPositions::Left) {
      x = pad;
      y = (h - size) / 2;
      offset = size + pad;
    } else if (iconPosition_ == IconPositions::Right) {
      x = std::max(0.0, right - pad - size);
      y = (h - size) / 2;
      right -= pad + size;
    }
    l.iconBounds = fw::Rect(x, y, size, size);
  }
  const fw::DesktopTextControl* in = InputControl();
  l.clearVisible = hasClearButton_ && in && !in->Text().isEmpty();
  if (l.clearVisible) {
    const double c = clearButtonSize_;
    l.clearBounds = fw::Rect(right - c - pad, (h - c) / 2, c, c);
    right -= c + pad;
  }
  l.offset = fw::TruncToInt(offset);
  l.width = fw::TruncToInt(right - offset - pad);
  l.inputRight = l.offset + 4 + l.width;
  fw::Ref<fw::Picture> scratch = KestovaSuite::MeasuringPicture(1);
  fw::Graphics& g = scratch->Graphics();
  g.FontName(fontFace_);
  g.FontSize(fontSize_);
  l.textHeight = g.TextHeight();
  lastClearVisible_ = l.clearVisible;
  return l;
}

int KestovaTextField::calculateFieldHeight() const {
  if (multiline_) return Height();
  return fw::TruncToInt(layout().textHeight + 4 - 2.0 * borderSize_);
}

int KestovaTextField::calculateFieldTop() const {
  if (multiline_) return Top();
  return fw::TruncToInt(Top() + (Height() - layout().textHeight) / 2 + 1);
}

void KestovaTextField::positionField(int offset, int width) {
  fw::DesktopTextControl* in = InputControl();
  if (!in) return;
  double height = calculateFieldHeight(), top = calculateFieldTop();
  if (multiline_) {
    top += 4;
    height -= 8;
  }
  if (in->Width() != width) in->Width(width);
  const int left = Left() + offset + 4;  // the same space as the field's own Left
  if (in->Left() != left) in->Left(left);
  if (in->Height() != fw::TruncToInt(height)) in->Height(fw::TruncToInt(height));
  if (in->Top() != fw::TruncToInt(top)) in->Top(fw::TruncToInt(top));
  if (in->TextColor() != textColor_) in->TextColor(textColor_);
}

void KestovaTextField::placeInput() {
  if (!InputControl()) return;
  const Layout& l = layout();
  positionField(l.offset, l.width);
}

// ===========================================================================
// 4. Input events: focus, keys, text, completion
// ===========================================================================

void KestovaTextField::onFocusReceived() {
  if (shiftingFocus_ || readOnly_ || !InputControl()) return;
  placeInput();
  InputControl()->Visible(true);
  InputControl()->SetFocus();
}

void KestovaTextField::onInputFocusReceived(fw::DesktopTextControl*) {
  hasFocus_ = true;
  Refresh();
  FocusReceived();
}

void KestovaTextField::onInputFocusLost(fw::DesktopTextControl* in) {
  hasFocus_ = false;
  in->Visible(false);
  Refresh();
  FocusLost();
}

bool KestovaTextField::onInputKeyDown(fw::DesktopTextControl* in, const QString& key) {
  const bool taken = KeyDown(key);
  if (fw::Closed(this)) return true;
  keyDownResult_ = taken;
  if (keyDownResult_) return true;
  lastKey_ = key.isEmpty() ? 0 : key.at(0).unicode();
  if (lastKey_ == 9 && fw::Keyboard::ShiftKey()) {
    // The backwards move happens on the release.
    shiftingFocus_ = true;
    return true;
  }
  if (!multiline_ && lastKey_ == 13) return true;
  // Tab accepts the pending completion on its release instead of moving on.
  if (autocompleteActive_ && autocomplete_ && in->SelectionLength() >= 1 && lastKey_ == 9) return true;
  if (multiline_ && MaximumCharactersAllowed() > 0 && inputMultiline_ &&
      fw::Length(inputMultiline_->Text()) >= MaximumCharactersAllowed() && !isNavigationKey(lastKey_)) {
    fw::System::Beep();
    return true;
  }
  return false;
}

void KestovaTextField::onInputKeyUp(fw::DesktopTextControl* in, const QString& key) {
  if (keyDownResult_) {
    KeyUp(key);
    return;
  }
  const int code = key.isEmpty() ? 0 : key.at(0).unicode();
  if (shiftingFocus_ && code == 9 && fw::Keyboard::AsyncShiftKey()) {
    // The canvas keeps the focus for a moment (shiftingFocus_ stops it handing
    // the focus back), so the previous control is the one before the field.
    SetFocus();
    if (fw::DesktopWindow* window = Window()) window->FocusPrevious();
    shiftingFocus_ = false;
    return;
  }
  if (!multiline_ && code == 9 && autocomplete_ && autocompleteActive_ && in->SelectionLength() >= 1) {
    in->SelectionStart(in->SelectionStart() + in->SelectionLength());
    autocompleteActive_ = false;
  }
  shiftingFocus_ = false;
}

void KestovaTextField::onInputTextChanged(fw::DesktopTextControl* in) {
  // A write of the field's own (completion, the cut below) belongs to the
  // change being handled: it is neither completed again nor reported.
  if (writingText_) return;
  QString text = in->Text();

  if (in == inputMultiline_.data()) {
    // What the user pastes or drops is cut to the limit, as typing is, in
    // whole characters.
    const int limit = MaximumCharactersAllowed();
    if (limit > 0 && in->ChangedByUser() && fw::Length(text) > limit && fw::Length(text) > fw::Length(areaText_)) {
      const fw::LimitedEdit cut = fw::LimitEdit(areaText_, text, limit);
      text = cut.text;
      const QScopedValueRollback<bool> writing(writingText_, true);
      in->Text(text);
      in->SelectionStart(cut.caret);
    }
    areaText_ = text;
  }

  // Only what the user typed is completed: a text set by code (the owner's
  // TextChanged correcting it) stands as set, or the two would take turns
  // for ever.
  if (!multiline_ && in == inputSingleline_.data() && in->ChangedByUser() && lastKey_ != 8 && autocomplete_ &&
      !text.isEmpty()) {
    const QString value = findValue(text);
    if (!value.isEmpty()) {
      autocompleteActive_ = true;
      const int s = in->SelectionStart();
      const QScopedValueRollback<bool> writing(writingText_, true);
      in->Text(value);
      in->SelectionStart(s);
      in->SelectionLength(fw::Length(value) - s);
    }
  }

  if (fw::DesktopTextControl* shown = InputControl()) {
    const bool clearVisible = hasClearButton_ && !shown->Text().isEmpty();
    if (hasClearButton_ && clearVisible != lastClearVisible_) invalidate(Dirty::Layout);
    // While the input is hidden the canvas draws the text itself.
    else if (!shown->Visible()) Refresh();
  }
  TextChanged();
}

QString KestovaTextField::findValue(const QString& text) const {
  for (const QString& value : autocompleteValues_)
    if (value.startsWith(text, Qt::CaseInsensitive)) return value;
  return {};
}

// ===========================================================================
// 5. The validation pulse
// ===========================================================================

void KestovaTextField::IsPulsing(bool on) {
  if (KestovaColors::MacOS::IsReducedMotion()) return;
  // Not compared: True restarts a running pulse from 0 (the queued rise is
  // replaced by name, not doubled).
  isPulsing_ = on;
  lastPulse_ = on;
  if (on) {
    if (!animator_) {
      animator_ = fw::New<KestovaAnimator>(this);
      animator_->AnimationProgress = [this](KestovaAnimator&, const fw::Ref<KestovaAnimatorOperation>&,
                                           double, double value) { pulseProgress(value); };
      animator_->AnimationComplete = [this](KestovaAnimator&,
                                           const fw::Ref<KestovaAnimatorOperation>& op) {
        pulseComplete(op->Name());
      };
    }
    pulseAmount_ = 0;
    startPulse(QStringLiteral("pulseIn"));
  } else {
    if (animator_) animator_->Stop();
    pulseAmount_ = 0;
  }
}

void KestovaTextField::startPulse(const QString& name) {
  const bool rise = name == QLatin1String("pulseIn");
  animator_->AddAnimation(fw::New<KestovaAnimatorOperation>(name, rise ? 0 : 10, rise ? 10 : 0,
                                                           kPulseLength, KestovaAnimatorEasing::QuadIn));
  animator_->Play();
}

void KestovaTextField::pulseProgress(double value) {
  pulseAmount_ = fw::TruncToInt(value);
  Refresh();
}

void KestovaTextField::pulseComplete(const QString& name) {
  if (name == QLatin1String("pulseIn")) {
    startPulse(QStringLiteral("pulseOut"));  // a started rise always falls back
  } else if (name == QLatin1String("pulseOut")) {
    if (isPulsing_) startPulse(QStringLiteral("pulseIn"));
  } else {
    animator_->Play();
  }
}

void KestovaTextField::onDeactivated() {
  isActivated(false);
  // Not through the setter: the running tween plays out, undrawn.
  lastPulse_ = isPulsing_;
  isPulsing_ = false;
}

void KestovaTextField::onActivated() {
  isActivated(true);
  IsPulsing(lastPulse_);
}

// ===========================================================================
// 6. Painting
// ===========================================================================

fw::Color KestovaTextField::getIconColor() const {
  const bool solid = type_ == Types::Solid;
  const bool dark = SA::IsDarkMode(false);
  switch (state_) {
    case States::Valid:
      if (custom(useCustomColors_, stateValidColor_)) return stateValidColor_->Value();
      return solid ? LightGrey() : ValidGreen();
    case States::Invalid:
      if (custom(useCustomColors_, stateInvalidColor_)) return stateInvalidColor_->Value();
      return solid ? LightGrey() : InvalidRed();
    default:
      // The text colour on a solid fill: the fill's own colour would hide it.
      if (solid) return SA::TextControl();
      return dark ? SA::BevelLight() : SA::BevelDark();
  }
}

fw::Ref<fw::Picture> KestovaTextField::renderIcon(const fw::Ref<fw::Picture>& picture,
                                                  fw::Color color) const {
  if (!picture) return nullptr;
  fw::Ref<fw::Picture> best = picture->BestRepresentation(iconSize_, iconSize_, ScaleFactor());
  if (!iconColorized_) return best;
  // The icon's shape, soft edges included, in the one colour.
  auto tinted = fw::New<fw::Picture>(best->Width(), best->Height());
  fw::Graphics& g = tinted->Graphics();
  g.DrawingColor(color);
  g.FillRectangle(0, 0, g.Width(), g.Height());
  tinted->ApplyMask(best->CopyMask());
  tinted->HorizontalResolution(best->HorizontalResolution());
  tinted->VerticalResolution(best->VerticalResolution());
  return tinted;
}

void KestovaTextField::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  fw::DesktopTextControl* in = InputControl();
  if (!in) return;  // closed
  const Layout& l = layout();
  const double pad = l.pad, w = g.Width(), h = g.Height();
  const bool enabled = Enabled();
  const bool solid = type_ == Types::Solid;

  // Icon colour.
  const fw::Color iconColor =
      custom(useCustomColors_, iconColor_) ? iconColor_->Value() : getIconColor();

  // Fill.
  fw::Color fill = g.DrawingColor();  // a Type outside the enumeration
  if (type_ == Types::Bordered) {
    fill = custom(useCustomColors_, backgroundColor_) ? backgroundColor_->Value()
                                                      : fw::Color::RGB(0, 0, 0, 255);
  } else if (solid) {
    if (!enabled) fill = SA::BackgroundControlDisabled();
    else if (state_ == States::Valid)
      fill = custom(useCustomColors_, stateValidColor_) ? stateValidColor_->Value() : ValidGreen();
    else if (state_ == States::Invalid)
      fill = custom(useCustomColors_, stateInvalidColor_) ? stateInvalidColor_->Value() : InvalidRed();
    else
      fill = custom(useCustomColors_, backgroundColor_) ? backgroundColor_->Value() : SA::BackgroundControl();
    if (enabled && isPulsing_) fill = KestovaColors::Lighten(fill, pulseAmount_ * 4);
  }
  g.DrawingColor(fill);
  g.FillRoundRectangle(0, 0, w, h, borderRadius_, borderRadius_);

  // Menu strip: separator and disclosure triangle.
  if (l.hasMenu) {
    fw::Color c = enabled ? SA::TextControl() : SA::TextControlDisabled();
    if (custom(useCustomColors_, textColor_)) c = textColor_->Value();
    if (hasFocus_) c = KestovaColors::Darken(c, 20);
    else if (isMouseOver_) c = KestovaColors::Lighten(c, 20);
    g.SaveState();
    g.DrawingColor(c);
    g.PenSize(borderSize_);
    g.DrawLine(l.separatorX, pad, l.separatorX, h - pad);
    const fw::Rect& d = l.disclosure;
    auto path = fw::New<fw::GraphicsPath>();
    path->MoveToPoint(d.Left, d.Top);
    path->AddLineToPoint(d.Left + d.Width / 2, d.Bottom());
    path->AddLineToPoint(d.Right(), d.Top);
    path->AddLineToPoint(d.Left, d.Top);
    g.FillPath(path);
    g.RestoreState();
  }

  g.FontName(in->FontName());
  g.FontSize(in->FontSize());

  // Icon, scaled whole into its square.
  if (l.hasIcon) {
    fw::Ref<fw::Picture> best = icon_->BestRepresentation(iconSize_, iconSize_, ScaleFactor());
    fw::Ref<fw::Picture> picture = renderIcon(icon_, iconColor);
    const fw::Rect& r = l.iconBounds;
    g.DrawPicture(picture, r.Left, r.Top, r.Width, r.Height, 0, 0, best->Width(), best->Height());
  }

  // Clear cross: two diagonals centred on its square.
  if (l.clearVisible) {
    g.SaveState();
    g.DrawingColor(custom(useCustomColors_, clearButtonColor_) ? clearButtonColor_->Value() : iconColor);
    g.PenSize(2);
    const fw::Rect& r = l.clearBounds;
    auto path = fw::New<fw::GraphicsPath>();
    path->MoveToPoint(r.Left, r.Top);
    path->AddLineToPoint(r.Right(), r.Bottom());
    path->MoveToPoint(r.Left, r.Bottom());
    path->AddLineToPoint(r.Right(), r.Top);
    g.DrawPath(path);
    g.RestoreState();
  }

  // The input goes where the decoration leaves room, after this paint.
  AfterPaint([this] { placeInput(); });

  // Text or hint, while the input does not show its own.
  if (!in->Visible()) {
    QString text;
    fw::Color color;
    if (!in->Text().isEmpty()) {
      text = in->Format().isEmpty() ? in->Text() : in->FormattedText();
      color = enabled ? SA::TextControl() : SA::TextControlDisabled();
      if (custom(useCustomColors_, textColor_)) color = textColor_->Value();
    } else {
      text = hint_;
      color = SA::TextPlaceholder();
      if (solid && state_ == States::Valid) color = KestovaColors::ComplementReadable(ValidGreen());
      if (solid && state_ == States::Invalid) color = KestovaColors::ComplementReadable(InvalidRed());
      if (custom(useCustomColors_, hintColor_)) color = hintColor_->Value();
    }
    if (!text.isEmpty()) {
      const double wrap = std::max(l.width - pad, 1.0);
      // A single line is measured as the one line it draws.
      const double textHeight = multiline_ ? g.TextHeight(text, wrap) : g.TextHeight();
      double y = g.FontAscent() + (h - textHeight) / 2;
      if (multiline_) y = std::max(y, 1.0);
      g.DrawingColor(color);
      g.DrawText(text, l.offset + pad + 1, y, wrap, !multiline_);
    }
  }

  drawBorder(g);
}

void KestovaTextField::drawBorder(fw::Graphics& g) {
  const double w = std::trunc(g.Width()), h = std::trunc(g.Height());
  if (w < 1 || h < 1) return;
  if (type_ != Types::Bordered && !hasBorder_) return;
  fw::Color c = SA::IsDarkMode(false) ? SA::BevelLight() : SA::BevelDark();
  if (Enabled()) {
    if (custom(useCustomColors_, borderColor_)) c = borderColor_->Value();
    if (state_ == States::Valid)
      c = custom(useCustomColors_, stateValidColor_) ? stateValidColor_->Value() : ValidGreen();
    else if (state_ == States::Invalid)
      c = custom(useCustomColors_, stateInvalidColor_) ? stateInvalidColor_->Value() : InvalidRed();
  }
  // The whole field, or the part in view of one too large for a picture.
  const KestovaSuite::PictureArea area = KestovaSuite::PictureAreaOf(*this);
  if (area.IsEmpty()) return;
  const BorderKey key{w, h, ScaleFactor(), c.ToWord(), borderSize_, borderRadius_,
                      isPulsing_ ? pulseAmount_ * 2.0 : -1.0, area};
  if (!borderPicture_ || !(key == borderKey_)) {
    // Drawn into a picture at the screen's scale, so the glow stays inside it.
    borderPicture_ = area.NewScaledPicture();
    fw::Graphics& pg = borderPicture_->Graphics();
    pg.PenSize(borderSize_);
    pg.DrawingColor(c);
    if (key.blur >= 0) pg.ShadowBrush(fw::New<fw::ShadowBrush>(0, 0, c, key.blur));
    pg.DrawRoundRectangle(0, 0, w, h, borderRadius_, borderRadius_);
    borderKey_ = key;
  }
  g.DrawPicture(borderPicture_, area.x / area.scale, area.y / area.scale);
}

// ===========================================================================
// 7. Pointer
// ===========================================================================

bool KestovaTextField::overMenuStrip(double x) const {
  return menu_ && x > layout().inputRight;
}

bool KestovaTextField::onMouseDown(double, double) { return Enabled(); }

void KestovaTextField::onMouseMove(double x, double y) {
  fw::MouseCursor cursor = fw::System::Cursors::StandardPointer();
  if (Enabled()) {
    const Layout& l = layout();
    const fw::Point p(x, y);
    const bool hot = overMenuStrip(x) || (l.hasIcon && l.iconBounds.Contains(p)) ||
                     (l.clearVisible && l.clearBounds.Contains(p));
    cursor = hot ? fw::System::Cursors::FingerPointer() : fw::System::Cursors::IBeam();
  }
  if (MouseCursor() != cursor) MouseCursor(cursor);
}

void KestovaTextField::onMouseUp(double x, double y) {
  // A press released off the field is let go: the menu strip, the icon and
  // the clear button answer for their columns only on the field.
  if (!Enabled() || !ContainsPoint(x, y)) return;
  const Layout& l = layout();
  const fw::Point p(x, y);
  if (l.hasIcon && l.iconBounds.Contains(p)) {
    IconPressed();
  } else if (l.clearVisible && l.clearBounds.Contains(p)) {
    // A read-only field keeps its text: the owner still hears the press.
    const bool kept = ClearPressed();
    if (fw::Closed(this)) return;
    if (!kept && !readOnly_) {
      Text(QString());
      if (fw::Closed(this)) return;
    }
    Refresh();
  } else if (overMenuStrip(x)) {
    const QPoint corner = mapToGlobal(QPoint(0, Height()));
    fw::Ref<fw::DesktopMenuItem> menu = menu_;  // a handler may replace Menu
    const fw::Ref<fw::DesktopMenuItem> chosen = menu->PopUpOver(this, corner.x(), corner.y());
    if (fw::Closed(this)) return;  // the field went with its window meanwhile
    if (chosen) {
      // The handler may ask its user, and the window may close meanwhile.
      MenuItemSelected(chosen);
      if (fw::Closed(this)) return;
    }
    if (hasFocus_ && InputControl()) {
      InputControl()->SelectionStart(0);
      InputControl()->SelectionLength(fw::Length(InputControl()->Text()));
    }
  } else {
    if (!readOnly_ && InputControl()) {
      placeInput();
      InputControl()->Visible(true);
      InputControl()->SetFocus();
    }
    Refresh();
  }
}

void KestovaTextField::onMouseEnter() {
  isMouseOver_ = true;
  Refresh();
  MouseEnter();
}

void KestovaTextField::onMouseExit() {
  isMouseOver_ = false;
  Refresh();
  MouseExit();
}

void KestovaTextField::onScaleFactorChanged(double) { Refresh(); }
