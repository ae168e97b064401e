// The search canvas.
//
//   1. Construction and the field
//   2. Keys and completion
//   3. Clear button and closing
//   4. Drawing (the buffer, glyphs, border)

#include "controls/searchfield/KestovaSearchCanvas.h"

#include "foundation/base/KestovaPictureOps.h"
#include "foundation/colors/KestovaColors.h"
#include "framework/core/Truncate.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopDisplay.h"
#include "framework/ui/DesktopTextField.h"
#include "framework/ui/Waiting.h"
#include "framework/values/Text.h"

#include <QScopedValueRollback>

namespace {
constexpr int kEnter = 3;
constexpr int kBackspace = 8;
constexpr int kTab = 9;
constexpr int kReturn = 13;

// Opaque pictures with a mask, at the main display's depth.
fw::Ref<fw::Picture> NewCanvasPicture(int width, int height) {
  return fw::New<fw::Picture>(width, height, fw::DesktopDisplay::MainColorDepth());
}
}  // namespace

// ---------------------------------------------------------------------------
// 1. Construction and the field
// ---------------------------------------------------------------------------

KestovaSearchCanvas::KestovaSearchCanvas() {
  // The owner sees Opening and the canvas's own events only.
  Withhold(fw::ControlEvents::Activation | fw::ControlEvents::ContextualMenu | fw::ControlEvents::DoublePressed |
           fw::ControlEvents::Focus | fw::ControlEvents::Keys | fw::ControlEvents::MouseDrag |
           fw::ControlEvents::MouseEnter | fw::ControlEvents::MouseExit | fw::ControlEvents::MouseMove |
           fw::ControlEvents::MouseWheel | fw::ControlEvents::ScaleFactorChanged);
  // Outside the pill the window shows through.
  Transparent(true);
}

KestovaSearchCanvas::~KestovaSearchCanvas() {
  if (field_) detach(field_);
}

// The field given again is attached again (its handlers move to itself)
// and placed.
void KestovaSearchCanvas::Field(fw::DesktopTextField* field) {
  if (field_ && HandleEvents) detach(field_);
  field_ = field;
  if (field_ && HandleEvents) attach(field_);
  SyncField();
}

void KestovaSearchCanvas::attach(fw::DesktopTextField* field) {
  // The key handler answers for the field (it keeps Tab), so it takes the
  // field's KeyDown; the text handler follows TextChanged beside the owner's.
  const QPointer<KestovaSearchCanvas> self(this);
  const QPointer<fw::DesktopTextField> sender(field);
  field->KeyDown = [self, sender](const QString& key) {
    return self && sender && self->KeyDownHandler(sender, key);
  };
  textToken_ = field->TextChanged.AddHandler([self, sender] {
    if (self && sender) self->TextChangeHandler(sender);
  });
}

void KestovaSearchCanvas::detach(fw::DesktopTextField* field) {
  field->KeyDown = nullptr;
  field->TextChanged.RemoveHandler(textToken_);
  textToken_ = 0;
}

void KestovaSearchCanvas::SyncField() {
  if (!field_) return;
  int left = Left(), width = Width();
  if (showMagnifyingGlass_) {
    left += 20;
    width -= 20;
  }
  if (showClearButton_) width -= 16;
  const int height = Height() - 4;
  const int top = fw::TruncToInt(Top() + (Height() / 2.0 - height / 2.0 + 1));
  field_->Left(left);
  field_->Width(width);
  field_->Height(height);
  field_->Top(top);
  field_->HasBorder(false);
  field_->AllowFocusRing(false);
}

// ---------------------------------------------------------------------------
// 2. Keys and completion
// ---------------------------------------------------------------------------

bool KestovaSearchCanvas::KeyDownHandler(fw::DesktopTextField* sender, const QString& key) {
  lastKeyPress_ = key.isEmpty() ? 0 : key.at(0).unicode();
  if (lastKeyPress_ == kTab && autoComplete_ && sender->SelectionLength() >= 1) {
    sender->SelectionStart(sender->SelectionStart() + sender->SelectionLength());
    return true;
  }
  if (lastKeyPress_ == kReturn || lastKeyPress_ == kEnter) DoSearch(sender->Text());
  return false;
}

void KestovaSearchCanvas::writeCompletion(fw::DesktopTextField* sender, const QString& text) {
  const QScopedValueRollback<bool> completing(completing_, true);
  sender->Text(text);
}

void KestovaSearchCanvas::TextChangeHandler(fw::DesktopTextField* sender) {
  // The completion's own write is not completed again, nor any text set by
  // code (the owner's handler correcting the text): only what the user typed.
  if (completing_ || !sender->ChangedByUser() || !autoComplete_ || lastKeyPress_ == kBackspace) return;
  const QString text = sender->Text();
  if (autoCompleteMode_ == 0) {
    if (AutoCompleteValues.isEmpty()) return;
    const QString value = FindValue(text);
    if (value.isEmpty()) return;
    const int s = sender->SelectionStart();
    writeCompletion(sender, value);
    sender->SelectionStart(s);
    sender->SelectionLength(fw::Length(value) - s);
  } else if (autoCompleteMode_ == 1) {
    // The caret and the word's start in characters; the text cut in units.
    const int s = sender->SelectionStart();
    const int p = FindPreviousSpace(sender);
    const int su = fw::UnitIndex(text, s), pu = fw::UnitIndex(text, p);
    const QString word = text.mid(pu, su - pu);
    if (word.isEmpty()) return;
    const QString value = FindValue(word);
    const QString tail = value.isEmpty() ? QString() : value.right(value.size() - word.size());
    if (!tail.isEmpty()) writeCompletion(sender, text.left(su) + tail + text.mid(su));
    sender->SelectionStart(s);
    sender->SelectionLength(fw::Length(tail));
  }
}

QString KestovaSearchCanvas::FindValue(const QString& prefix) const {
  if (prefix.isEmpty()) return prefix;
  for (const QString& v : AutoCompleteValues)
    if (v.left(prefix.size()).compare(prefix, Qt::CaseInsensitive) == 0) return v;
  return {};
}

int KestovaSearchCanvas::FindPreviousSpace(const fw::DesktopTextField* sender) {
  const QString text = sender->Text();
  const int s = fw::UnitIndex(text, sender->SelectionStart());
  for (int i = s; i >= 1; --i)
    if (text.at(i - 1) == QLatin1Char(' ')) return fw::CharacterIndex(text, i);
  return 0;
}

// ---------------------------------------------------------------------------
// 3. Clear button and closing
// ---------------------------------------------------------------------------

bool KestovaSearchCanvas::onMouseDown(double, double) { return true; }

void KestovaSearchCanvas::onMouseUp(double x, double y) {
  // A hidden button's old rectangle takes no clicks.
  if (!clearBounds_ || !showClearButton_) return;
  const double s = ScaleFactor();
  if (!clearBounds_->Contains(fw::Point(x * s, y * s))) return;
  if (field_) {
    // The handler may ask its user, and the window may close meanwhile.
    const auto kept = ClearClicked();
    if (!fw::Closed(this) && !kept) field_->Text(QString());
  } else {
    ClearClicked();
  }
}

void KestovaSearchCanvas::onClosing() {
  // Whatever HandleEvents says: the field must not call a closed canvas.
  if (field_) detach(field_);
  Close();
}

// ---------------------------------------------------------------------------
// 4. Drawing (the buffer, glyphs, border)
// ---------------------------------------------------------------------------

void KestovaSearchCanvas::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  // The picture covers the control, or the part in view of one too large
  // for a picture; a control smaller than a pixel has nothing to show.
  area_ = KestovaSuite::PictureAreaOf(*this);
  if (area_.IsEmpty()) return;
  const int w = area_.width, h = area_.height;
  if (!picBuffer_ || picBuffer_->Width() != w || picBuffer_->Height() != h) picBuffer_ = NewCanvasPicture(w, h);
  Repaint();
  if (area_.x == 0 && area_.y == 0) g.DrawPicture(picBuffer_, 0, 0, g.Width(), g.Height(), 0, 0, w, h);
  else area_.Draw(g, picBuffer_);
}

void KestovaSearchCanvas::Repaint() {
  if (!picBuffer_) return;
  const double s = ScaleFactor();
  const double W = fw::TruncToInt(Width() * s), H = fw::TruncToInt(Height() * s);
  fw::Graphics& mask = picBuffer_->Mask()->Graphics();
  fw::Graphics& g = picBuffer_->Graphics();
  // Drawn in the whole control's pixels, moved to the picture's part.
  const KestovaSuite::AreaScope moved({&g, &mask}, area_);
  mask.DrawingColor(fw::Color::RGB(255, 255, 255));
  mask.FillRectangle(0, 0, W, H);
  mask.DrawingColor(fw::Color::RGB(0, 0, 0));
  mask.FillRoundRectangle(0, 0, W, H, H, H);

  backColor_ = KestovaColors::SystemAware::IsDarkMode(false) ? Lighten(fw::Color::FillColor(), 50)
                                                              : fw::Color::RGB(255, 255, 255);
  g.DrawingColor(backColor_);
  g.FillRoundRectangle(0, 0, W, H, H, H);
  if (showMagnifyingGlass_) {
    if (const fw::Ref<fw::Picture> mag = DrawMagGlass()) g.DrawPicture(mag, 6 * s, H / 2 - mag->Height() / 2.0);
  }
  if (showClearButton_) {
    if (const fw::Ref<fw::Picture> x = DrawClearButton()) {
      clearBounds_ = fw::Rect(W - 6 * s - x->Width(), H / 2 - x->Height() / 2.0, x->Width(), x->Height());
      g.DrawPicture(x, clearBounds_->Left, clearBounds_->Top);
    }
  }
  if (const fw::Ref<fw::Picture> border = DrawBorder()) area_.Blit(g, border);
}

fw::Color KestovaSearchCanvas::glyphColor() const {
  const fw::Color c = backColor_;
  return c.Red() < 127 && c.Green() < 127 && c.Blue() < 127 ? fw::Color::RGB(255, 255, 255)
                                                             : fw::Color::RGB(0, 0, 0);
}

fw::Ref<fw::Picture> KestovaSearchCanvas::DrawMagGlass() const {
  const double s = ScaleFactor();
  const int side = fw::TruncToInt(14 * s);
  if (side < 1) return nullptr;
  fw::Ref<fw::Picture> p = NewCanvasPicture(side, side);
  fw::Graphics& g = p->Graphics();
  g.DrawingColor(backColor_);
  g.FillRectangle(0, 0, side, side);
  g.DrawingColor(glyphColor());
  g.PenSize(2 * s);
  g.DrawOval(0, 0, 10 * s, 10 * s);
  g.DrawLine(8 * s, 8 * s, 11 * s, 11 * s);
  return p;
}

fw::Ref<fw::Picture> KestovaSearchCanvas::DrawClearButton() const {
  const double s = ScaleFactor();
  const int side = fw::TruncToInt(8 * s);
  if (side < 1) return nullptr;
  fw::Ref<fw::Picture> p = NewCanvasPicture(side, side);
  fw::Graphics& g = p->Graphics();
  g.DrawingColor(backColor_);
  g.FillRectangle(0, 0, side, side);
  g.DrawingColor(glyphColor());
  const double pen = 2 * s;
  g.PenSize(pen);
  g.DrawLine(-pen / 2, -pen / 2, side, side);
  g.DrawLine(-pen / 2, side - pen / 2, side - pen / 2, -pen / 2);
  return p;
}

fw::Ref<fw::Picture> KestovaSearchCanvas::DrawBorder() const {
  const double s = ScaleFactor();
  const int W = fw::TruncToInt(Width() * s), H = fw::TruncToInt(Height() * s);
  fw::Ref<fw::Picture> p = NewCanvasPicture(area_.width, area_.height);
  fw::Graphics& mask = p->Mask()->Graphics();
  // Top to bottom: the same across a picture of a part of the control.
  DrawGradient(p->Graphics(), Darken(backColor_, 20), fw::Color::DarkBevelColor(), true);
  const KestovaSuite::AreaScope moved({&mask}, area_);
  mask.DrawingColor(fw::Color::RGB(255, 255, 255));
  mask.FillRectangle(0, 0, W, H);
  // Only the one-pixel outline of the gradient shows.
  mask.PenSize(1);
  mask.DrawingColor(fw::Color::RGB(50, 50, 50));
  mask.DrawRoundRectangle(0, 0, W, H, H, H);
  mask.DrawingColor(fw::Color::RGB(0, 0, 0));
  mask.DrawRoundRectangle(0, 0, W, H, H, H);
  return p;
}

// The second colour at the top (or left) edge, the first at the bottom (or
// right), one line per row (or column).
void KestovaSearchCanvas::DrawGradient(fw::Graphics& g, fw::Color first, fw::Color second, bool vertical) {
  KestovaPictureOps::DrawLineGradient(g, first, second, vertical);
}

// Darkened colours come out opaque; lightened ones keep their transparency.
fw::Color KestovaSearchCanvas::Darken(fw::Color c, int amount) { return KestovaPictureOps::Darken(c, amount, KestovaPictureOps::ShiftAlpha::Opaque); }

fw::Color KestovaSearchCanvas::Lighten(fw::Color c, int amount) { return KestovaPictureOps::Lighten(c, amount, KestovaPictureOps::ShiftAlpha::Keep); }
