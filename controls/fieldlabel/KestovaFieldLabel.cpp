// KestovaFieldLabel
//
// Sections:
//   1. Construction and properties
//   2. Drawing the band
//   3. The attached control: handlers and placing
//   4. Completion and the attached control's keys
//   5. Framework events

#include "controls/fieldlabel/KestovaFieldLabel.h"

#include "controls/fieldlabel/KestovaFieldFrame.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/ColorGroup.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopChoiceControls.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTextControl.h"
#include "framework/ui/Waiting.h"
#include "framework/values/Text.h"

#include <QEvent>

using fw::Color;
using fw::Graphics;
using fw::Picture;
using fw::Ref;

namespace {

constexpr int kBackspace = 8, kTab = 9, kReturn = 13, kEnter = 3;

// Sets a flag for its lifetime.
class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~FlagScope() { flag_ = false; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
};

// Whether the text control shows this colour, as one colour for both
// appearances.
bool shows(const Ref<fw::ColorGroup>& group, Color c) { return group && !group->IsPair() && group->Value() == c; }

}  // namespace

// ---------------------------------------------------------------------------
// 1. Construction and properties
// ---------------------------------------------------------------------------

KestovaFieldLabel::KestovaFieldLabel() : KestovaFieldLabelBase({/*scaled=*/false, /*rightOfLeftBand=*/1}) {}

KestovaFieldLabel::~KestovaFieldLabel() { detachHandlers(); }

void KestovaFieldLabel::enabledChanged() {
  if (auto* text = textField()) text->ReadOnly(!enabled_);
}

// The control given again is framed again: its handlers move (to itself),
// and it is placed and styled at the next paint.
void KestovaFieldLabel::Field(fw::DesktopUIControl* control) {
  detachHandlers();
  frame(control);
  attachHandlers();
  // A text control attached to a disabled frame is read-only from the start.
  if (!enabled_)
    if (auto* text = textField()) text->ReadOnly(true);
  doSync_ = true;
  invalidate(KestovaSuite::Dirty::Repaint);
}

void KestovaFieldLabel::fieldTextColorChanged() {
  if (auto* text = textField()) text->TextColor(fw::New<fw::ColorGroup>(fieldTextColor_));
}

QString KestovaFieldLabel::Text() const {
  auto* text = textField();
  return text ? text->Text() : QString();
}

void KestovaFieldLabel::Text(const QString& v) {
  if (auto* text = textField()) text->Text(v);
}

fw::DesktopTextControl* KestovaFieldLabel::textField() const {
  return dynamic_cast<fw::DesktopTextControl*>(framed());
}

// ---------------------------------------------------------------------------
// 2. Drawing the band
// ---------------------------------------------------------------------------

void KestovaFieldLabel::DrawLabel(Graphics& g) const {
  const Layout& l = layout();
  const double sf = l.scale, p = 3 * sf;
  const double x0 = l.bandLeft, bw = l.bandWidth, bh = l.bandHeight;
  const auto colors = KestovaFieldFrame::Colors(systemColors_, labelBackColor_, labelTextColor_, borderColor_);
  g.SaveState();
  // Text or icon wider than the band is cut at its edges.
  g.ClipToRectangle(x0, 0, bw, bh);
  g.DrawingColor(colors.band);
  g.FillRectangle(x0, 0, bw, bh);

  KestovaFieldFrame::BandFont(g, labelTextFont_, labelTextSize_, labelTextBold_, labelTextItalic_, labelTextUnderline_, sf);
  Ref<Picture> icon = bandIcon();
  if (icon && shiftIcon_) icon = ColorizeIcon(icon, colors.bandText);
  const double iw = icon ? icon->Width() : 0;
  const double th = g.TextHeight(label_, 999), asc = g.FontAscent(), U = l.textWidth;
  const double cw = icon ? U + iw + p : U;

  double x = p;
  if (labelAlignment_ == Alignments::Center) x = bw / 2 - cw / 2;
  else if (labelAlignment_ == Alignments::Right) x = bw - cw - p;
  double y = bh / 2 - th / 2;
  if (labelAlignmentVertical_ == VerticalAlignments::Top) y = p;
  else if (labelAlignmentVertical_ == VerticalAlignments::Bottom) y = bh - th - p;

  double textX = x;
  if (icon) {
    double iconX = x;
    if (iconPosition_ == Positions::Left) textX = x + iw + p;
    else iconX = x + U;  // right behind the text, no gap
    g.DrawPicture(icon, x0 + iconX, y - (th - asc) / 2, iw, icon->Height(), 0, 0, iw, icon->Height());
  }
  if (!label_.isEmpty()) {
    g.DrawingColor(colors.bandText);
    // One line, its own width its limit: never shortened.
    g.DrawText(label_, x0 + textX, y + asc, U, true);
  }

  g.DrawingColor(colors.border);
  g.PenSize(1);
  g.DrawLine(x0, 0, x0, bh);
  g.DrawLine(x0 + bw - sf, 0, x0 + bw - sf, bh);
  g.RestoreState();
}

// ---------------------------------------------------------------------------
// 3. The attached control
// ---------------------------------------------------------------------------

void KestovaFieldLabel::attachHandlers() {
  auto* text = textField();
  if (!text) return;
  keyFilter_ = text->AddKeyFilter([this](const QString& key) { return KeyDownHandler(framed(), key); });
  textChangedToken_ = text->TextChanged.AddHandler([this] { TextChangeHandler(framed()); });
}

void KestovaFieldLabel::detachHandlers() {
  if (auto* text = textField()) {
    if (keyFilter_) text->RemoveKeyFilter(keyFilter_);
    if (textChangedToken_) text->TextChanged.RemoveHandler(textChangedToken_);
  }
  keyFilter_ = 0;
  textChangedToken_ = 0;
}

// The field's colours follow the frame's (appearance, Enabled, colour
// properties); written only when they differ, as each write repaints it.
void KestovaFieldLabel::afterPaintStyling() {
  auto* text = textField();
  if (!text) return;
  const Color back = fieldAreaColor();
  if (!shows(text->BackgroundColor(), back)) text->BackgroundColor(fw::New<fw::ColorGroup>(back));
  const Color fore = systemColors_ ? Color::TextColor() : fieldTextColor_;
  if (!shows(text->TextColor(), fore)) text->TextColor(fw::New<fw::ColorGroup>(fore));
}

// Placed as the container places its own; a text control then merges
// with the frame, and a pop-up menu or combo box sits 2 points lower.
void KestovaFieldLabel::SyncField() {
  // Nil also when the label went with its window in PositionControl.
  fw::DesktopUIControl* field = placeField();
  if (!field) return;
  if (auto* text = textField()) {
    text->BackgroundColor(fw::New<fw::ColorGroup>(fieldAreaColor()));
    text->FontName(fieldTextFont_);
    text->FontSize(double(fieldTextSize_));
    text->HasBorder(false);
    text->AllowFocusRing(false);
    return;
  }
  if (dynamic_cast<fw::DesktopPopupMenu*>(field) || dynamic_cast<fw::DesktopComboBox*>(field))
    field->Top(field->Top() + 2);
}

// ---------------------------------------------------------------------------
// 4. Completion and keys
// ---------------------------------------------------------------------------

int KestovaFieldLabel::FindPreviousSpace() const {
  auto* text = textField();
  if (!text) return 0;
  const QString before = fw::Left(text->Text(), text->SelectionStart());
  return fw::CharacterIndex(before, int(before.lastIndexOf(QLatin1Char(' '))) + 1);
}

QString KestovaFieldLabel::FindValue(const QString& prefix) const {
  for (const QString& value : AutoCompleteValues)
    if (value.startsWith(prefix, Qt::CaseInsensitive)) return value;
  return {};
}

bool KestovaFieldLabel::KeyDownHandler(fw::DesktopUIControl*, const QString& key) {
  lastKeyPress_ = key.isEmpty() ? 0 : int(key.at(0).unicode());
  auto* text = textField();
  if (!text) return false;
  if (lastKeyPress_ == kTab && autoComplete_ && text->SelectionLength() > 0) {
    // Accepts the selection: the caret goes behind it and the Tab is kept.
    text->SelectionStart(text->SelectionStart() + text->SelectionLength());
    return true;
  }
  if (lastKeyPress_ == kReturn || lastKeyPress_ == kEnter) DoSearch(text->Text());
  return false;
}

void KestovaFieldLabel::TextChangeHandler(fw::DesktopUIControl*) {
  // Completion's own write: already handled by the change that caused it.
  if (completing_) return;
  auto* text = textField();
  if (text && autoComplete_ && lastKeyPress_ != kBackspace && text->ChangedByUser()) complete(text);
  TextChanged();
}

void KestovaFieldLabel::complete(fw::DesktopTextControl* field) {
  const QString text = field->Text();
  if (autoCompleteMode_ == 0) {
    // Line mode: the whole text becomes the value, its letter case included.
    if (AutoCompleteValues.isEmpty() || text.isEmpty()) return;
    const QString found = FindValue(text);
    if (found.isEmpty()) return;
    const int c = field->SelectionStart();
    FlagScope writing(completing_);
    field->Text(found);
    field->SelectionStart(c);
    field->SelectionLength(fw::Length(found) - c);
  } else if (autoCompleteMode_ == 1) {
    // Word mode: the word before the caret keeps its letters; the rest of
    // the value goes in behind it.
    // The caret and the word's start in characters; the text cut in units.
    const int c = field->SelectionStart();
    const int s = FindPreviousSpace();
    const int cu = fw::UnitIndex(text, c), su = fw::UnitIndex(text, s);
    const QString word = text.mid(su, cu - su);
    if (word.isEmpty()) return;
    // A word that goes on behind the caret is being edited, not typed.
    if (cu < text.size() && !text.at(cu).isSpace()) return;
    const QString found = FindValue(word);
    const QString rest = found.isEmpty() ? QString() : found.mid(word.size());
    FlagScope writing(completing_);
    if (!rest.isEmpty()) field->Text(text.left(cu) + rest + text.mid(cu));
    field->SelectionStart(c);
    field->SelectionLength(fw::Length(rest));
  }
}

// ---------------------------------------------------------------------------
// 5. Framework events
// ---------------------------------------------------------------------------

void KestovaFieldLabel::onMouseUp(double x, double y) {
  const Layout& l = layout();
  const fw::Point at(x * l.scale, y * l.scale);
  if (KestovaFieldFrame::Hits(l.clearBounds, at)) {
    // A disabled frame's read-only field is not emptied.
    if (!enabled_) return;
    if (auto* text = textField()) text->Text(QString());
    ClearClicked();
    return;
  }
  if (KestovaFieldFrame::Hits(l.labelBounds, at)) LabelClicked();
}

void KestovaFieldLabel::onClosing() {
  detachHandlers();
  KestovaFieldLabelBase::onClosing();
}
