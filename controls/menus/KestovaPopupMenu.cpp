// Pop-up menu.
//
// Sections:
//   1. Construction, opening and closing
//   2. Rows and properties (forwarded to the list)
//   3. Opening the menu and choosing
//   4. Input on the control
//   5. Face painting
//   6. Cell painting (separators)

#include "controls/menus/KestovaPopupMenu.h"

#include "foundation/colors/KestovaColors.h"
#include "framework/core/Color.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/Brushes.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/Waiting.h"
#include "glyphs/KestovaGlyphData.h"

#include <QByteArray>
#include <QEvent>

#include <algorithm>

namespace {
const QString kSeparator = QStringLiteral("-");
}  // namespace

// ---------------------------------------------------------------------------
// 1. Construction, opening and closing
// ---------------------------------------------------------------------------

KestovaPopupMenu::KestovaPopupMenu() {
  // Pointer, focus and wheel are the control's own; keys other than the
  // arrows and Opening still reach the owner.
  Withhold(fw::ControlEvents::Mouse | fw::ControlEvents::Focus);
  menuListbox = new KestovaListbox;
  menuListbox->RequiresSelection(true);
  menuListbox->Border(false);
  attachList();
}

KestovaPopupMenu::~KestovaPopupMenu() {
  detachList();
  // The menu window is a window of its own, not a child of this control.
  if (menuWindow) delete menuWindow.data();
  else if (menuListbox && !menuListbox->Parent()) delete menuListbox.data();
}

void KestovaPopupMenu::attachList() {
  KestovaListbox& list = *menuListbox;
  list.Change = [this] { listChange(); };
  list.CellBackgroundPaint = [this](fw::Graphics& g, int64_t row, int column) {
    return listCellBackgroundPaint(g, row, column);
  };
  list.CellTextPaint = [this](fw::Graphics& g, int64_t row, int column, double x, double y) {
    return listCellTextPaint(g, row, column, x, y);
  };
  list.CellClick = [this](int64_t row, int, double, double) { return listCellClick(row); };
  list.MouseWheel = [this](double, double, int, int deltaY) { return listMouseWheel(deltaY); };
}

void KestovaPopupMenu::detachList() {
  if (!menuListbox) return;
  menuListbox->Change = nullptr;
  menuListbox->CellBackgroundPaint = nullptr;
  menuListbox->CellTextPaint = nullptr;
  menuListbox->CellClick = nullptr;
  menuListbox->MouseWheel = nullptr;
}

void KestovaPopupMenu::onOpening() {
  // Made hidden, so no window flashes as the control's window opens.
  if (menuListbox && !menuWindow) menuWindow = new KestovaMenuWindow(this, menuListbox, false);
  iconsDrawAll();
  BaseCanvas::onOpening();
}

void KestovaPopupMenu::onClosing() {
  if (menuListbox) {
    detachList();
    menuListbox->Close();
    menuListbox = nullptr;
  }
  if (menuWindow) {
    menuWindow->Close();
    menuWindow = nullptr;
  }
  BaseCanvas::onClosing();
}

// ---------------------------------------------------------------------------
// 2. Rows and properties
// ---------------------------------------------------------------------------

KestovaListbox& KestovaPopupMenu::list() const {
  if (!menuListbox) throw fw::NilObjectException("The pop-up menu's list is closed.");
  return *menuListbox;
}

void KestovaPopupMenu::AddRow(const QStringList& items) { list().AddRowArray(items); }
void KestovaPopupMenu::InsertRow(int64_t row, const QString& text, int indent) {
  list().InsertRow(row, text, indent);
}
void KestovaPopupMenu::RemoveRow(int64_t row) { list().RemoveRow(row); }
void KestovaPopupMenu::RemoveAllRows() { list().DeleteAllRows(); }
int64_t KestovaPopupMenu::ListCount() const { return list().ListCount(); }
int64_t KestovaPopupMenu::LastIndex() const { return list().LastIndex(); }
QString KestovaPopupMenu::Cell(int64_t row, int column) const { return list().Cell(row, column); }
void KestovaPopupMenu::Cell(int64_t row, int column, const QString& text) {
  list().Cell(row, column, text);
}
QString KestovaPopupMenu::Row(int64_t row) const { return list().Cell(row, 0); }
void KestovaPopupMenu::Row(int64_t row, const QString& text) {
  // The list's own count: an overridden ListCount must not send a row past it.
  if (row >= 0 && row < list().ListCount()) list().Cell(row, 0, text);
}
fw::Variant KestovaPopupMenu::CellTag(int64_t row, int column) const { return list().CellTag(row, column); }
void KestovaPopupMenu::CellTag(int64_t row, int column, const fw::Variant& tag) {
  list().CellTag(row, column, tag);
}
fw::Variant KestovaPopupMenu::RowTag(int64_t row) const { return list().RowTag(row); }
void KestovaPopupMenu::RowTag(int64_t row, const fw::Variant& tag) { list().RowTag(row, tag); }
QString KestovaPopupMenu::Heading(int column) const { return list().Heading(column); }
void KestovaPopupMenu::Heading(int column, const QString& caption) { list().Heading(column, caption); }
QString KestovaPopupMenu::Text() const { return list().Text(); }
void KestovaPopupMenu::Text(const QString& text) { list().Text(text); }

int KestovaPopupMenu::ColumnCount() const { return list().ColumnCount(); }
void KestovaPopupMenu::ColumnCount(int count) { list().ColumnCount(count); }
QString KestovaPopupMenu::ColumnWidths() const { return list().ColumnWidths(); }
void KestovaPopupMenu::ColumnWidths(const QString& widths) { list().ColumnWidths(widths); }
bool KestovaPopupMenu::HasHeading() const { return list().HasHeading(); }
void KestovaPopupMenu::HasHeading(bool on) { list().HasHeading(on); }
int KestovaPopupMenu::HeaderHeight() const { return list().HeaderHeight(); }
void KestovaPopupMenu::HeaderHeight(int height) { list().HeaderHeight(height); }
int KestovaPopupMenu::RowHeight() const { return list().RowHeight(); }
void KestovaPopupMenu::RowHeight(int height) { list().DefaultRowHeight(height); }
QString KestovaPopupMenu::InitialValue() const { return list().InitialValue(); }

void KestovaPopupMenu::InitialValue(const QString& text) {
  list().InitialValue(text);
  // The index last given stays chosen when the rows are replaced.
  list().ListIndex(mListIndex);
}

int64_t KestovaPopupMenu::ListIndex() const { return menuListbox ? menuListbox->ListIndex() : -1; }

void KestovaPopupMenu::ListIndex(int64_t row) {
  // The list's Change repaints the face and tells the owner, whose handler
  // may set the index itself (refusing the row): what it left is kept.
  const uint64_t set = ++listIndexSets_;
  list().ListIndex(row);
  if (fw::Closed(this)) return;
  if (set == listIndexSets_) mListIndex = row;
}

int64_t KestovaPopupMenu::ListIndexHover() const { return list().ListIndexHover(); }

bool KestovaPopupMenu::MoveNext() {
  ++iterationIndex_;
  if (iterationIndex_ > LastIndex()) {
    iterationIndex_ = -1;
    return false;
  }
  return true;
}

QString KestovaPopupMenu::Value() const {
  // The list's own last row: an overridden LastIndex must not send a row past it.
  if (iterationIndex_ < 0 || iterationIndex_ > list().LastIndex()) return {};
  return Row(iterationIndex_);
}

bool KestovaPopupMenu::IsSeparator(int64_t row) const {
  return menuListbox && row >= 0 && row <= menuListbox->LastIndex() && menuListbox->ColumnCount() > 0 &&
         menuListbox->Cell(row, 0) == kSeparator;
}

// ---------------------------------------------------------------------------
// 3. Opening the menu and choosing
// ---------------------------------------------------------------------------

void KestovaPopupMenu::PopUp() {
  // After Closing there is nothing left to open.
  if (!menuListbox || !menuWindow) return;
  KestovaListbox& list = *menuListbox;
  menuWindow->Width(int(menuWidth_ >= 0 ? menuWidth_ : Width()));
  int64_t height = menuHeight_;
  if (height < 0) {
    height = int64_t(double(list.ListCount() * list.RowHeight()) + ScaleFactor());
    if (list.HasHeading()) height += list.HeaderHeight();
    if (menuHeightMax_ > 0) height = std::min(height, menuHeightMax_);
  }
  list.Height(int(height));
  list.Width(menuWindow->Width());
  list.Width(int(list.Width() + (ScaleFactor() - 1) * 0.5));
  menuWindow->ShowInPlace();
}

// Hide first, then repaint, then tell the owner. A heading sort and the
// wheel over the list keep the menu open.
void KestovaPopupMenu::listChange() {
  if (menuListbox && !menuListbox->HeaderChange && menuWindow) menuWindow->Visible(false);
  invalidate(KestovaSuite::Dirty::Picture);
  Change();
}

bool KestovaPopupMenu::listCellClick(int64_t row) { return IsSeparator(row); }

int64_t KestovaPopupMenu::wheelTarget(int64_t from, int deltaY) const {
  const int64_t last = list().LastIndex();
  if (deltaY > 0) {
    for (int64_t i = from + 1; i <= last; ++i)
      if (!IsSeparator(i)) return i;
  } else {
    for (int64_t i = std::min(from, last + 1) - 1; i >= 0; --i)
      if (!IsSeparator(i)) return i;
  }
  return -1;
}

bool KestovaPopupMenu::listMouseWheel(int deltaY) {
  if (!menuListbox) return true;
  const int64_t row = wheelTarget(menuListbox->ListIndex(), deltaY);
  if (row >= 0) {
    menuListbox->HeaderChange = true;
    menuListbox->ListIndex(row);
    if (menuListbox) {
      menuListbox->HeaderChange = false;
      menuListbox->ScrollPosition(row);
    }
  }
  // The list never scrolls by itself on the wheel.
  return true;
}

// ---------------------------------------------------------------------------
// 4. Input on the control
// ---------------------------------------------------------------------------

bool KestovaPopupMenu::onMouseWheel(double, double, int, int deltaY) {
  if (!menuListbox) return false;
  const int64_t row = wheelTarget(ListIndex(), deltaY);
  // Nothing to step to: the wheel is taken, so it does not scroll a parent.
  if (row < 0) return true;
  ListIndex(row);
  return false;
}

bool KestovaPopupMenu::onKeyDown(const QString& key) {
  const bool up = key == QString(QChar(30)), down = key == QString(QChar(31));
  if (!up && !down) return KeyDown(key);
  if (!menuListbox) return false;
  // Separators are not skipped here.
  const int64_t row = menuListbox->ListIndex() + (up ? -1 : 1);
  if (row < 0 || row >= menuListbox->ListCount()) return false;
  menuListbox->ListIndex(row);
  invalidate(KestovaSuite::Dirty::Picture);
  return true;
}

bool KestovaPopupMenu::onMouseDown(double, double) {
  setProperty(isMouseDown_, true);
  return true;
}

// Drawn up again; the menu does not open.
void KestovaPopupMenu::onPressLost() { setProperty(isMouseDown_, false); }

void KestovaPopupMenu::onMouseUp(double, double) {
  PopUp();
  setProperty(isMouseDown_, false);
}

void KestovaPopupMenu::onFocusReceived() { setProperty(hasFocus_, true); }
void KestovaPopupMenu::onFocusLost() { setProperty(hasFocus_, false); }

// ---------------------------------------------------------------------------
// 5. Face painting
// ---------------------------------------------------------------------------

void KestovaPopupMenu::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  if (g.Width() <= 0 || g.Height() <= 0) return;
  // The rows may change under the chosen row without a change of selection
  // (Row, Cell, InitialValue): the face is redrawn when its text differs.
  const int64_t row = ListIndex();
  const QString shown = row >= 0 ? menuListbox->Cell(row, 0) : QString();
  if (shown != faceText_) {
    face_.Drop();
    faceText_ = shown;
  }
  const fw::Ref<fw::Picture>& face = face_.Make(*this, [&] { return drawFace(); });
  if (!face) return;
  face_.Draw(g);
}

// The face in device pixels: state background clipped to a rounded
// rectangle, the chevron, the value and a bevelled outline.
fw::Ref<fw::Picture> KestovaPopupMenu::drawFace() const {
  const double s = ScaleFactor();
  const int W = int(Width() * s), H = int(Height() * s);
  if (W < 1 || H < 1) return nullptr;
  const double r = 6 * s, p = 4 * s, strip = 16 * s;
  // The whole face, or the part in view of one too large for a picture.
  const KestovaSuite::PictureArea area = KestovaSuite::PictureAreaOf(*this);
  auto face = area.NewPicture();
  if (!face) return nullptr;
  fw::Graphics& g = face->Graphics();

  // Background. The resting gradient runs from #DCDCDC at the top to white
  // at the bottom.
  auto background = area.NewPicture();
  fw::Graphics& b = background->Graphics();
  if (!Enabled() || isMouseDown_ || (hasFocus_ && AllowFocusRing())) {
    b.DrawingColor(Enabled() && !isMouseDown_ ? KestovaColors::SystemAware::Accent()
                                               : fw::Color::RGB(0xD3, 0xD3, 0xD3));
    b.FillRectangle(0, 0, W, H);
  } else {
    const fw::Color c1 = fw::Color::RGB(0xFF, 0xFF, 0xFF), c2 = fw::Color::RGB(0xDC, 0xDC, 0xDC);
    const auto mix = [&](int a, int z, int n) { return int(double(a) * (H - n) / H + double(z) * n / H); };
    for (int n = H; n >= 0; --n) {
      b.DrawingColor(fw::Color::RGB(mix(c2.Red(), c1.Red(), n), mix(c2.Green(), c1.Green(), n),
                                    mix(c2.Blue(), c1.Blue(), n)));
      b.FillRectangle(0, n, W, 1);
    }
  }
  auto mask = area.NewPicture();
  fw::Graphics& m = mask->Graphics();
  m.DrawingColor(fw::Color::RGB(255, 255, 255));
  m.FillRectangle(0, 0, W, H);
  m.DrawingColor(fw::Color::RGB(0, 0, 0));
  m.FillRoundRectangle(0, 0, W, H, r, r);
  background->ApplyMask(mask);
  area.Blit(g, background);

  // Chevron: a 12-point square, its right edge 6 points inside the face's,
  // centred on the face's middle.
  iconsDrawAll();
  const fw::Ref<fw::Picture> glyph =
      iconGet(iconChevronDown_, Enabled() ? fw::Color::RGB(0, 0, 0) : fw::Color::RGB(0xA9, 0xA9, 0xA9));
  g.DrawPicture(glyph, W - strip - p + 2 * s, p + H / 2.0 - 10 * s, 12 * s, 12 * s, 0, 0, glyph->Width(),
                glyph->Height());

  // Value. A face too small for a value area shows none.
  // The value of a face too wide for a picture is cut at a picture's limit.
  const int vw = fw::Picture::LimitSide(int(W - strip - 2 * p));
  const int vh = fw::Picture::LimitSide(int(H - 2 * p));
  if (vw >= 1 && vh >= 1) {
    auto value = fw::New<fw::Picture>(vw, vh);
    drawValue(value->Graphics());
    g.DrawPicture(value, p, p);
  }

  // Outline; the light line stays visible along the bottom only.
  g.DrawingColor(fw::Color::LightBevelColor());
  g.DrawRoundRectangle(0, 0, W, H, r, r);
  g.DrawingColor(fw::Color::DarkBevelColor());
  g.DrawRoundRectangle(0, 0, W, H - s, r, r);
  return face;
}

void KestovaPopupMenu::iconsDrawAll() const {
  if (iconChevronDown_) return;
  const auto fromText = [](const char* base64) {
    return fw::Picture::FromData(QByteArray::fromBase64(QByteArray(base64)));
  };
  iconChevronDown_ = fw::New<fw::Picture>(
      16, 16,
      std::vector<fw::Ref<fw::Picture>>{fromText(KestovaGlyphData::kChevronDown_16_Palette4),
                                        fromText(KestovaGlyphData::kChevronDown_32_Palette8)});
  iconChevronUp_ = fw::New<fw::Picture>(
      16, 16,
      std::vector<fw::Ref<fw::Picture>>{fromText(KestovaGlyphData::kChevronUp_16_Palette4),
                                        fromText(KestovaGlyphData::kChevronUp_32_Palette8)});
}

// Only the glyph's shape is used: its opacity over the tint.
fw::Ref<fw::Picture> KestovaPopupMenu::iconGet(const fw::Ref<fw::Picture>& icon, fw::Color tint) const {
  const double ws = ScaleFactor();
  const fw::Ref<fw::Picture> rep = icon->BestRepresentation(int(16 * ws), int(16 * ws), ws);
  auto tinted = fw::New<fw::Picture>(rep->Width(), rep->Height());
  fw::Graphics& from = rep->Graphics();
  fw::Graphics& to = tinted->Graphics();
  for (int y = 0; y < rep->Height(); ++y)
    for (int x = 0; x < rep->Width(); ++x)
      to.Pixel(x, y, fw::Color::RGB(tint.Red(), tint.Green(), tint.Blue(), from.Pixel(x, y).Alpha()));
  return tinted;
}

void KestovaPopupMenu::drawValue(fw::Graphics& g) const {
  if (!menuListbox) return;
  const int64_t row = menuListbox->ListIndex();
  if (row < 0) return;
  const double s = ScaleFactor();
  g.DrawingColor(!Enabled()                      ? fw::Color::RGB(0xA9, 0xA9, 0xA9)
                 : (hasFocus_ && AllowFocusRing()) ? fw::Color::RGB(255, 255, 255)
                                                   : fw::Color::RGB(0, 0, 0));
  if (!textFont_.isEmpty()) g.FontName(textFont_);
  g.FontSize(double(textSize_ > 0 ? textSize_ : 12) * s);
  g.FontUnit(textUnit_);
  g.Bold(bold_);
  g.Italic(italic_);
  g.Underline(underline_);
  const QString text = menuListbox->Cell(row, 0);
  fw::Rect r(0, 0, g.Width(), g.Height());
  if (ValuePaint(g, r)) return;
  const double tw = g.TextWidth(text), th = g.StringHeight(text, tw);
  const double y = r.Top + g.Height() / 2 - th / 2 + g.FontAscent();
  g.DrawText(text, r.Left, y, std::min(g.Width(), tw), true);
}

// ---------------------------------------------------------------------------
// 6. Cell painting
// ---------------------------------------------------------------------------

bool KestovaPopupMenu::listCellBackgroundPaint(fw::Graphics& g, int64_t row, int column) {
  if (!IsSeparator(row) || column >= menuListbox->ColumnCount()) return CellBackgroundPaint(g, row, column);
  g.DrawingColor(KestovaColors::SystemAware::BackgroundMenu());
  g.FillRectangle(0, 0, g.Width(), g.Height());
  g.DrawingColor(KestovaColors::SystemAware::BevelDark());
  // Read before the raise: a handler may close the window, and the menu's
  // list with it.
  const int columns = menuListbox->ColumnCount();
  if (SeparatorPaint(g, row, column)) return true;
  const double s = ScaleFactor();
  fw::Color light = KestovaColors::SystemAware::BevelLight();
  light = fw::Color::RGB(light.Red(), light.Green(), light.Blue(), 205);
  g.ShadowBrush(fw::New<fw::ShadowBrush>(0, 1, light, 1));
  const double x1 = column == 0 ? 5 * s : 0;
  const double x2 = column == columns - 1 ? g.Width() - 10 * s : g.Width();
  g.DrawLine(x1, g.Height() / 2, x2, g.Height() / 2);
  g.ShadowBrush(nullptr);
  // The list neither fills the cell nor draws its borders.
  return true;
}

bool KestovaPopupMenu::listCellTextPaint(fw::Graphics& g, int64_t row, int column, double x, double y) {
  if (IsSeparator(row)) return true;
  return CellTextPaint(g, row, column, x, y);
}
