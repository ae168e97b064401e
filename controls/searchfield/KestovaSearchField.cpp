// The search field.
//
//   1. Construction and history
//   2. Properties and custom colours
//   3. The hosted field: set-up, placement, its handlers
//   4. Layout and icons
//   5. Paint
//   6. Pointer, cursor, focus and closing

#include "controls/searchfield/KestovaSearchField.h"

#include "foundation/colors/KestovaColors.h"
#include "foundation/icons/KestovaFontAwesome.h"
#include "foundation/svg/KestovaSVG.h"
#include "framework/core/Exceptions.h"
#include "framework/core/System.h"
#include "framework/core/Truncate.h"
#include "framework/core/Variant.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/DesktopWindow.h"
#include "framework/ui/Keyboard.h"
#include "framework/ui/Waiting.h"
#include "framework/values/Text.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <utility>

namespace {
constexpr int kFieldBackspace = 8;
constexpr int kFieldTab = 9;
constexpr int kFieldReturn = 13;
// Icons kept per control: the three drawn, and room for a change of colour.
constexpr size_t kIconCacheSize = 6;
}  // namespace

// ---------------------------------------------------------------------------
// 1. Construction and history
// ---------------------------------------------------------------------------

KestovaSearchField::KestovaSearchField() {
  // FocusLost is the hosted field's (see onFieldFocusLost).
  Withhold(fw::ControlEvents::Activation | fw::ControlEvents::DoublePressed | fw::ControlEvents::Keys |
           fw::ControlEvents::FocusLost | fw::ControlEvents::MouseEnter | fw::ControlEvents::MouseExit |
           fw::ControlEvents::MouseWheel);
  Withhold(GestureEvents::PointerDrag | GestureEvents::PointerUp | GestureEvents::PointerPress |
           GestureEvents::PointerDoublePress | GestureEvents::PointerLongPress);
  // Outside the rounded corners the parent shows through.
  Transparent(true);
}

KestovaSearchField::~KestovaSearchField() = default;

void KestovaSearchField::AddHistory(const QStringList& values) {
  for (const QString& v : values) historyArray_.prepend(v);
  // The icons depend on whether there is a history; no repaint is asked.
  invalidate(KestovaSuite::Dirty::Layout, KestovaSuite::Repaint::None);
}

void KestovaSearchField::AddHistory(const std::vector<QString>& values) {
  for (const QString& v : values) AddHistory(QStringList{v});
}

void KestovaSearchField::ClearHistory() {
  historyArray_.clear();
  invalidate(KestovaSuite::Dirty::Layout);
}

QString KestovaSearchField::History() const { return historyArray_.join(QLatin1Char(',')); }

void KestovaSearchField::History(const QString& text) {
  for (const QString& piece : fw::Split(text, QStringLiteral(","))) AddHistory(QStringList{fw::Trim(piece)});
}

void KestovaSearchField::RemoveHistory(const QString& value) {
  historyArray_.removeIf([&](const QString& e) { return e.compare(value, Qt::CaseInsensitive) == 0; });
  invalidate(KestovaSuite::Dirty::Layout, KestovaSuite::Repaint::None);
}

// ---------------------------------------------------------------------------
// 2. Properties and custom colours
// ---------------------------------------------------------------------------

// The colour and completion setters hand their value to the hosted field on
// every call, the value held too (a colour is mapped anew for the
// appearance in force).
void KestovaSearchField::Autocomplete(bool on) {
  autocomplete_ = on;
  // Tab reaches the field's KeyDown exactly while completion is on.
  if (field_) field_->AllowTabs(on);
}

fw::Ref<fw::ColorGroup> KestovaSearchField::mapped(const fw::Ref<fw::ColorGroup>& color) {
  // The comparison reads the group, so Nil raises here, before anything is stored.
  fw::Ref<fw::ColorGroup> result = color;
  if (result->Value() == fw::Color::RGB(255, 255, 255))
    result = fw::New<fw::ColorGroup>(fw::Color::RGB(254, 254, 254));
  if (result->Value() == fw::Color::RGB(0, 0, 0)) result = fw::New<fw::ColorGroup>(fw::Color::RGB(1, 1, 1));
  return result;
}

void KestovaSearchField::BackgroundColor(const fw::Ref<fw::ColorGroup>& color) {
  backgroundColor_ = mapped(color);
  if (useCustomColors_ && field_) {
    field_->BackgroundColor(backgroundColor_);
    Refresh();
  }
}

void KestovaSearchField::TextColor(const fw::Ref<fw::ColorGroup>& color) {
  textColor_ = mapped(color);
  if (useCustomColors_ && field_) {
    field_->TextColor(textColor_);
    Refresh();
  }
}

void KestovaSearchField::UseCustomColors(bool on) {
  useCustomColors_ = on;
  if (on) applyCustomColors();
  Refresh();
}

// A colour still unset keeps the field's default, so switching on (or
// opening) with one group Nil neither raises nor stops half-way.
void KestovaSearchField::applyCustomColors() {
  if (!field_) return;
  if (backgroundColor_) field_->BackgroundColor(backgroundColor_);
  if (textColor_) field_->TextColor(textColor_);
}

void KestovaSearchField::InitialHistory(const QString& text) {
  // Not compared: each assignment adds the entries again.
  initialHistory_ = text;
  History(text);
}

QString KestovaSearchField::Text() const { return field_ ? field_->Text() : text_; }

void KestovaSearchField::Text(const QString& text) {
  if (field_) field_->Text(text);  // reports the change through onFieldTextChanged
  else setProperty(text_, text, KestovaSuite::Dirty::Layout);
}

// ---------------------------------------------------------------------------
// 3. The hosted field: set-up, placement, its handlers
// ---------------------------------------------------------------------------

fw::ControlParent* KestovaSearchField::getTrueParent() const {
  fw::ControlParent* p = Parent();
  while (p) {
    if (dynamic_cast<fw::DesktopWindow*>(p) || dynamic_cast<fw::DesktopContainer*>(p)) return p;
    auto* control = dynamic_cast<fw::DesktopUIControl*>(p);
    p = control ? control->Parent() : nullptr;
  }
  return Window();
}

void KestovaSearchField::initializeField() {
  field_ = new fw::DesktopTextField;
  if (useCustomColors_) applyCustomColors();
  else field_->BackgroundColor(fw::New<fw::ColorGroup>(fw::Color::RGB(0, 0, 0, 255)));
  field_->Text(text_);
  field_->AllowTabs(autocomplete_);
  // Shown while it has the focus, hidden again when the focus leaves (see
  // onFieldFocusLost); the history menu only borrows the keys, which the
  // field does not report as a loss.
  field_->Visible(false);
  fw::ControlParent* parent = getTrueParent();
  if (!parent) throw fw::NilObjectException(QStringLiteral("KestovaSearchField: the control is on no window"));
  parent->AddControl(field_);
  field_->Parent(this);
  field_->TextChanged = [this] { onFieldTextChanged(); };
  field_->FocusReceived = [this] { onFieldFocusReceived(); };
  field_->FocusLost = [this] { onFieldFocusLost(); };
  field_->KeyDown = [this](const QString& key) { return onFieldKeyDown(key); };
  field_->KeyUp = [this](const QString& key) { onFieldKeyUp(key); };
  Opening();
}

void KestovaSearchField::positionField() {
  if (!field_) return;
  const Layout& l = layout();
  const int width = int(l.fieldWidth);
  const int left = Left() + int(l.fieldInset);
  const int top = fw::TruncToInt(Top() + (Height() - l.fieldTextHeight) / 2);
  if (field_->Width() != width) field_->Width(width);
  if (field_->Left() != left) field_->Left(left);
  if (field_->Height() != l.fieldHeight) field_->Height(l.fieldHeight);
  if (field_->Top() != top) field_->Top(top);
}

QString KestovaSearchField::findValue(const QString& text) const {
  for (const QString& entry : historyArray_)
    if (entry.left(text.size()).compare(text, Qt::CaseInsensitive) == 0)
      return entry;
  return {};
}

void KestovaSearchField::onFieldTextChanged() {
  // The completion's own write is part of the change that set it off: it is
  // neither completed again nor reported a second time.
  if (completing_) return;
  const QString text = field_->Text();
  // Only what the user typed is completed: a text set by code (the owner's
  // TextChanged correcting it) stands as set.
  if (field_->ChangedByUser() && lastKey_ != kFieldBackspace && autocomplete_ && !text.isEmpty()) {
    const QString candidate = findValue(text);
    if (!candidate.isEmpty()) {
      autocompleteActive_ = true;
      const int start = field_->SelectionStart();
      {
        const QScopedValueRollback<bool> completing(completing_, true);
        field_->Text(candidate);
      }
      field_->SelectionStart(start);
      field_->SelectionLength(fw::Length(candidate) - start);
    }
  }
  invalidate(KestovaSuite::Dirty::Layout);
  TextChanged();
}

bool KestovaSearchField::onFieldKeyDown(const QString& key) {
  lastKey_ = key.isEmpty() ? 0 : key.at(0).unicode();
  if (lastKey_ == kFieldTab) {
    // Shift+Tab lands on this control first, before the field in the focus
    // chain: it hands the focus on backwards instead of to the field.
    if (fw::Keyboard::ShiftKey()) {
      shiftingFocus_ = true;
      return false;
    }
    // Tab is kept only to accept a pending completion; otherwise it moves
    // the focus on, or the keyboard could never leave the field.
    return autocomplete_ && autocompleteActive_ && field_->SelectionLength() >= 1;
  }
  // Return raises EnterPressed at its release, after the buttons' key
  // timers have looked: it is marked now as the field's, so that it presses
  // no styled default button of the window as well.
  if (lastKey_ != kFieldReturn) return false;
  fw::Keyboard::TakeHandledKey();
  return true;
}

void KestovaSearchField::onFieldKeyUp(const QString& key) {
  const int code = key.isEmpty() ? 0 : key.at(0).unicode();
  if (code == kFieldReturn) {
    const QString text = field_->Text();
    if (addSearchesToHistory_ && !text.isEmpty()) {
      RemoveHistory(text);
      AddHistory(QStringList{text});
    }
    // The handler may ask its user, and the window may close meanwhile.
    EnterPressed();
    if (fw::Closed(this)) return;
  } else if (code == kFieldTab) {
    if (autocompleteActive_ && autocomplete_ && field_->SelectionLength() >= 1) {
      field_->SelectionStart(field_->SelectionStart() + field_->SelectionLength());
      autocompleteActive_ = false;
    }
  }
  invalidate(KestovaSuite::Dirty::Layout);
}

void KestovaSearchField::onFieldFocusReceived() {
  field_->Visible(true);
  Refresh();
  FocusReceived();
}

void KestovaSearchField::onFieldFocusLost() {
  field_->Visible(false);
  Refresh();
  FocusLost();
}

void KestovaSearchField::onSVGReady() { invalidate(KestovaSuite::Dirty::Layout); }

// ---------------------------------------------------------------------------
// 4. Layout and icons
// ---------------------------------------------------------------------------

const KestovaSearchField::Layout& KestovaSearchField::layout() const {
  return layout_.Get(*this, [&] { return computeLayout(); });
}

// What a paint draws, worked out from the properties, the history, the text,
// the size and the scale factor; the colours do not change any rectangle.
KestovaSearchField::Layout KestovaSearchField::computeLayout() const {
  Layout l;
  const double W = Width(), H = Height(), SF = ScaleFactor();
  const double S = std::max(1.0, std::min(W, H) / 2);
  l.iconSize = S;
  const fw::Ref<fw::ColorGroup> color = iconColor();
  if (const fw::Ref<fw::Picture> mag = drawMaginifierIcon(S, color)) {
    l.magnifierIcon = {8, (H - mag->Height() / SF) / 2, S, S};
    l.magnifier = l.magnifierIcon;
  }
  if (historyShown()) {
    if (const fw::Ref<fw::Picture> caret = drawSuggestionIcon(S / 2, color)) {
      const double w = caret->Width() / SF, h = caret->Height() / SF;
      l.caret = fw::Rect(8 + S, (H - h) / 2, w, h);
      if (!l.magnifier) l.magnifier = l.caret;
      else l.magnifier->Width += w / 2;
    }
  }
  if (hasClearButton_ && !Text().isEmpty()) {
    if (const fw::Ref<fw::Picture> clear = drawClearIcon(S, clearColor())) {
      const double w = clear->Width() / SF, h = clear->Height() / SF;
      double x = W - 8 - w;
      if (l.magnifier) x = std::max(l.magnifier->Right() + 8, x);
      l.clear = fw::Rect(x, (H - h) / 2, w, h);
      lastClear_ = l.clear;
    }
  }
  l.clearHit = lastClear_;
  l.fieldInset = l.magnifier ? double(fw::TruncToInt(l.magnifier->Right()) + 4 + 4) : 4.0;
  double width = W - l.fieldInset - 4;
  if (l.clearHit) width = fw::TruncToInt(width - l.clearHit->Width - 4);
  l.fieldWidth = width;
  l.fieldHeight = calculateFieldHeight();
  l.fieldTextHeight = textHeight();
  return l;
}

double KestovaSearchField::textHeight() const {
  // A scratch picture: the measurement draws nothing.
  auto scratch = fw::New<fw::Picture>(10, 10);
  fw::Graphics& g = scratch->Graphics();
  g.FontName(textFont_);
  g.FontSize(double(textSize_));
  g.Bold(textBold_);
  g.Italic(textItalic_);
  g.Underline(textUnderline_);
  return g.TextHeight();
}

int KestovaSearchField::calculateFieldHeight() const { return fw::TruncToInt(textHeight() + 2 * 4); }

fw::Ref<fw::ColorGroup> KestovaSearchField::iconColor() const {
  if (useCustomColors_ && magnifierColor_) return magnifierColor_;
  return fw::New<fw::ColorGroup>(KestovaColors::SystemAware::TextControl());
}

fw::Ref<fw::ColorGroup> KestovaSearchField::clearColor() const {
  if (useCustomColors_ && clearButtonColor_) return clearButtonColor_;
  return iconColor();
}

fw::Ref<fw::Picture> KestovaSearchField::icon(const QString& name, double size,
                                              const fw::Ref<fw::ColorGroup>& color) const {
  const int pixels = fw::TruncToInt(size * ScaleFactor());
  const uint32_t word = color ? color->Value().ToWord() : 0;
  for (const CachedIcon& c : icons_)
    if (c.pixels == pixels && c.color == word && c.name == name) return c.picture;
  fw::Ref<fw::Picture> picture = KestovaFontAwesome::Render(KestovaFontAwesome::IconTypes::Solid, name, color,
                                                            size * ScaleFactor(), size * ScaleFactor());
  // Nil (the SVG service not ready yet) is asked again at the next paint.
  if (picture) {
    if (icons_.size() >= kIconCacheSize) icons_.erase(icons_.begin());
    icons_.push_back({name, pixels, word, picture});
  }
  return picture;
}

fw::Ref<fw::Picture> KestovaSearchField::drawClearIcon(double size, const fw::Ref<fw::ColorGroup>& color) const {
  return icon(QStringLiteral("xmark"), size, color);
}

fw::Ref<fw::Picture> KestovaSearchField::drawMaginifierIcon(double size,
                                                            const fw::Ref<fw::ColorGroup>& color) const {
  return icon(historyShown() ? QStringLiteral("clock-rotate-left") : QStringLiteral("magnifying-glass"), size,
              color);
}

fw::Ref<fw::Picture> KestovaSearchField::drawSuggestionIcon(double size,
                                                            const fw::Ref<fw::ColorGroup>& color) const {
  return icon(QStringLiteral("caret-down"), size, color);
}

// ---------------------------------------------------------------------------
// 5. Paint
// ---------------------------------------------------------------------------

fw::Color KestovaSearchField::backgroundColorNow() const {
  if (useCustomColors_ && backgroundColor_) {
    const fw::Color c = backgroundColor_->Value();
    return Enabled() ? c : KestovaColors::Darken(c, 10);
  }
  return Enabled() ? KestovaColors::SystemAware::BackgroundControl()
                   : KestovaColors::SystemAware::BackgroundControlDisabled();
}

fw::Color KestovaSearchField::textColorNow() const {
  if (useCustomColors_ && textColor_) return textColor_->Value();
  return Enabled() ? KestovaColors::SystemAware::TextControl()
                   : KestovaColors::SystemAware::TextControlDisabled();
}

namespace {
void drawScaled(fw::Graphics& g, const fw::Ref<fw::Picture>& p, const fw::Rect& r) {
  if (p) g.DrawPicture(p, r.Left, r.Top, r.Width, r.Height, 0, 0, p->Width(), p->Height());
}
}  // namespace

void KestovaSearchField::onControlPaint(fw::Graphics& g) {
  const Layout& l = layout();
  const double W = g.Width(), H = g.Height();
  g.DrawingColor(backgroundColorNow());
  g.FillRoundRectangle(0, 0, W, H, double(borderRadius_), double(borderRadius_));

  const fw::Ref<fw::ColorGroup> color = iconColor();
  if (l.magnifier) drawScaled(g, drawMaginifierIcon(l.iconSize, color), l.magnifierIcon);
  if (l.caret) drawScaled(g, drawSuggestionIcon(l.iconSize / 2, color), *l.caret);
  if (l.clear) drawScaled(g, drawClearIcon(l.iconSize, clearColor()), *l.clear);

  // The field is moved right after the paint: a paint changes nothing.
  AfterPaint([self = QPointer<KestovaSearchField>(this)] {
    if (self) self->positionField();
  });

  if (field_ && field_->Visible()) return;
  const QString text = Text();
  const QString shown = text.isEmpty() ? hint_ : text;
  if (shown.isEmpty()) return;
  g.FontName(textFont_);
  g.FontSize(double(textSize_));
  g.Bold(textBold_);
  g.Underline(textUnderline_);
  g.Italic(textItalic_);
  const double th = g.TextHeight();
  if (l.fieldWidth <= 0 || th <= 0) return;
  g.DrawingColor(textColorNow());
  g.DrawText(shown, l.fieldInset + 2, g.FontAscent() + (H - th) / 2, l.fieldWidth, true);
}

// ---------------------------------------------------------------------------
// 6. Pointer, cursor, focus and closing
// ---------------------------------------------------------------------------

bool KestovaSearchField::clearActiveAt(const fw::Point& p) const {
  // The rectangle of a hidden button is kept for the field's width only.
  const std::optional<fw::Rect>& r = layout().clearHit;
  return r && hasClearButton_ && !Text().isEmpty() && r->Contains(p);
}

bool KestovaSearchField::onPointerDown(fw::Point& position, MouseButtons) {
  const Layout& l = layout();
  if (clearActiveAt(position)) {
    Text(QString());
    SetFocus();
    Refresh();
    TextCleared();
  } else if (hasHistory_ && l.magnifier && l.magnifier->Contains(position) && !historyArray_.isEmpty()) {
    showHistoryMenu();
  } else {
    SetFocus();
  }
  return false;
}

void KestovaSearchField::showHistoryMenu() {
  auto root = fw::New<fw::DesktopMenuItem>();
  for (const QString& entry : historyArray_) root->AddMenu(fw::New<fw::DesktopMenuItem>(entry));
  root->AddMenu(fw::New<fw::DesktopMenuItem>(QString::fromLatin1(fw::DesktopMenuItem::kSeparator)));
  root->AddMenu(fw::New<fw::DesktopMenuItem>(historyClearText_, fw::Variant(true)));
  const fw::Ref<fw::DesktopMenuItem> chosen = root->PopUpOver(this);
  // The field may go with its window while the menu is up.
  if (fw::Closed(this) || !chosen) return;
  const fw::Variant& tag = chosen->Tag();
  if (tag.Type() == fw::Variant::Types::Boolean && tag.BooleanValue()) {
    ClearHistory();
    HistoryCleared();
    return;
  }
  const QString t = chosen->Text();
  RemoveHistory(t);
  AddHistory(QStringList{t});
  if (!field_) return;
  field_->Text(t);
  field_->SelectionStart(0);
  field_->SelectionLength(fw::Length(field_->Text()));
}

void KestovaSearchField::onMouseMove(double x, double y) {
  const fw::Point p(x, y);
  const Layout& l = layout();
  const bool finger =
      (l.magnifier && l.magnifier->Contains(p) && !historyArray_.isEmpty()) || clearActiveAt(p);
  const fw::MouseCursor wanted = finger ? fw::System::Cursors::FingerPointer() : fw::System::Cursors::IBeam();
  if (MouseCursor() != wanted) MouseCursor(wanted);
}

void KestovaSearchField::onControlOpening() {
  AllowFocus(true);
  KestovaSVG::Initialize([self = QPointer<KestovaSearchField>(this)] {
    if (self) self->onSVGReady();
  });
  initializeField();
}

void KestovaSearchField::onFocusReceived() {
  if (std::exchange(shiftingFocus_, false)) {
    if (fw::DesktopWindow* window = Window()) window->FocusPrevious();
    return;
  }
  if (!Enabled() || !field_) return;
  onFieldFocusReceived();
  if (fw::Closed(this)) return;
  field_->SetFocus();
}

void KestovaSearchField::onClosing() {
  // The field stays on its window; it only stops reaching this control.
  if (field_) {
    field_->TextChanged = nullptr;
    field_->FocusReceived = nullptr;
    field_->FocusLost = nullptr;
    field_->KeyDown = nullptr;
    field_->KeyUp = nullptr;
  }
  Closing();
}
