// Drop zone.
//
// Sections:
//   1. File list and drops
//   2. Layout (the message's words, the icon's place)
//   3. Colours
//   4. Painting
//   5. Pointer

#include "controls/dropzone/KestovaDropzone.h"

#include "foundation/colors/KestovaColors.h"
#include "framework/core/Exceptions.h"
#include "framework/core/ListIndex.h"
#include "framework/core/System.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/io/FolderItem.h"
#include "framework/listbox/DragItem.h"
#include "framework/ui/Waiting.h"

#include <QEvent>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <map>

KestovaDropzone::KestovaDropzone() {
  // No background of its own: what lies behind shows around the drawing.
  Transparent(true);
  Withhold(fw::ControlEvents::Activation | fw::ControlEvents::Focus | fw::ControlEvents::MouseEnter |
           fw::ControlEvents::MouseWheel | fw::ControlEvents::ScaleFactorChanged);
  drop_ = new fw::DropTarget(this);
  drop_->DragEnter = [this](fw::DragItem&, fw::DragItem::Types) {
    if (Enabled()) setProperty(isDragOver_, true);
    return false;  // never refused, enabled or not
  };
  drop_->DragOver = [](double, double, fw::DragItem&, fw::DragItem::Types) { return false; };
  drop_->DragExit = [this](fw::DragItem&, fw::DragItem::Types) {
    if (Enabled()) setProperty(isDragOver_, false);
  };
  drop_->DropObject = [this](fw::DragItem& item, fw::DragItem::Types) { dropped(item); };
}

KestovaDropzone::~KestovaDropzone() = default;

// ---------------------------------------------------------------------------
// 1. File list and drops
// ---------------------------------------------------------------------------

void KestovaDropzone::AddFile(fw::Ref<fw::FolderItem> file, int index) {
  if (index < 0) {
    selectedFiles_.push_back(std::move(file));
    return;
  }
  fw::CheckInsertPlace(selectedFiles_, index,
                       [&] { return QStringLiteral("AddFile: index %1 is out of bounds").arg(index); });
  selectedFiles_.insert(selectedFiles_.begin() + index, std::move(file));
}

fw::Ref<fw::FolderItem> KestovaDropzone::File(int index) const {
  return fw::ElementOrNil(selectedFiles_, index);
}

void KestovaDropzone::RemoveFile(int index) {
  if (!fw::InList(selectedFiles_, index)) return;
  selectedFiles_.erase(selectedFiles_.begin() + index);
}

void KestovaDropzone::AcceptFileDrop(const QString& fileType) { drop_->AcceptFileDrop(fileType); }

void KestovaDropzone::dropped(fw::DragItem& item) {
  // Taken on a disabled control too: the files are only listed.
  if (!item.FolderItemAvailable()) return;
  do selectedFiles_.push_back(item.FolderItem());
  while (item.NextItem());
  FilesDropped();
  if (fw::Closed(this)) return;
  setProperty(isDragOver_, false);
}

// ---------------------------------------------------------------------------
// 2. Layout
// ---------------------------------------------------------------------------

const KestovaDropzone::Layout& KestovaDropzone::layout() const {
  return layout_.Get(*this, [&] { return computeLayout(); });
}

std::vector<KestovaDropzone::Token> KestovaDropzone::tokenize(fw::Graphics& g, double W) const {
  const double L = g.TextHeight();
  QString text = caption_;
  static const QRegularExpression open(QStringLiteral("<link>"), QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression close(QStringLiteral("</link>"), QRegularExpression::CaseInsensitiveOption);
  text.replace(open, QStringLiteral(" <link> "));
  text.replace(close, QStringLiteral(" </link> "));
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));

  std::vector<Token> tokens;
  double x = 0, y = 0;
  int line = 0, counter = -1;
  bool inLink = false;
  const QStringList lines = text.split(QLatin1Char('\n'));
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (i > 0) {
      x = 0;
      y += L;
      ++line;
    }
    for (const QString& raw : lines[i].split(QLatin1Char(' '))) {
      const QString piece = raw.trimmed();
      if (piece.isEmpty()) continue;
      if (piece.compare(QLatin1String("<link>"), Qt::CaseInsensitive) == 0) {
        ++counter;
        inLink = true;
        continue;
      }
      if (piece.compare(QLatin1String("</link>"), Qt::CaseInsensitive) == 0) {
        inLink = false;
        continue;
      }
      const double w = g.TextWidth(piece + QLatin1Char(' '));
      if (x + w >= W) {  // reaching the edge exactly counts, even for a line's first word
        x = 0;
        y += L;
        ++line;
      }
      tokens.push_back({piece, x, y, w, L, line, inLink, inLink ? counter : -1});
      x += w;
    }
  }
  return tokens;
}

KestovaDropzone::Layout KestovaDropzone::computeLayout() const {
  const double scale = ScaleFactor();
  Layout out;
  out.bufferWidth = int(Width() * scale);
  out.bufferHeight = int(Height() * scale);
  const double W = out.bufferWidth, H = out.bufferHeight;

  // Measured in buffer pixels, as the words are drawn.
  const fw::Ref<fw::Picture> ruler = fw::New<fw::Picture>(1, 1);
  fw::Graphics& g = ruler->Graphics();
  g.FontName(textFont_);
  g.FontSize(textSize_, scale);  // 0: the platform's size, at the scale
  out.ascent = g.FontAscent();
  out.tokens = tokenize(g, W);

  // Each line centred on the widest, whose width includes the space after
  // its last word.
  std::map<int, double> lineWidth;
  for (const Token& t : out.tokens) {
    lineWidth[t.line] += t.width;
    out.messageWidth = std::max(out.messageWidth, int(t.x + t.width));
    out.messageHeight = std::max(out.messageHeight, int(t.y + t.height));
  }
  for (Token& t : out.tokens) t.x += std::trunc((out.messageWidth - lineWidth[t.line]) / 2);
  out.contentOffsetX = (W - out.messageWidth) / 2;
  out.contentOffsetY = H - out.messageHeight;

  // The icon over what the message leaves; left out when it would be less
  // than a pixel either way.
  const double s = std::trunc(std::min(W, H - out.messageHeight - 20 * scale));
  const int iw = int(s / 1.25), ih = int(s);
  if (iw >= 1 && ih >= 1) {
    out.iconWidth = iw;
    out.iconHeight = ih;
    out.iconX = W / 2 - iw / 2.0;
    out.iconY = 20;  // pixels, whatever the scale
  }
  return out;
}

int KestovaDropzone::getLinkFromXY(double x, double y) const {
  const Layout& l = layout();
  const double scale = ScaleFactor();
  const double px = x * scale, py = y * scale;
  for (const Token& t : l.tokens) {
    if (!t.inLink) continue;
    const fw::Rect box(t.x + l.contentOffsetX, t.y + l.contentOffsetY, t.width, t.height);
    if (box.Contains({px, py})) return t.linkIndex;
  }
  return -1;
}

// ---------------------------------------------------------------------------
// 3. Colours
// ---------------------------------------------------------------------------

fw::Color KestovaDropzone::getTextColor() const {
  if (customColors_) return textColor_;
  return Enabled() ? fw::Color::RGB(0, 0, 0) : fw::Color::RGB(0xD3, 0xD3, 0xD3);
}

fw::Color KestovaDropzone::getLinkColor(bool hover) const {
  if (customColors_) return linkColor_;
  if (!Enabled()) return KestovaColors::SystemAware::TextControlDisabled();
  return hover ? KestovaColors::SystemAware::TextLinkHover() : KestovaColors::SystemAware::TextLink();
}

fw::Color KestovaDropzone::getIconColor() const {
  if (customColors_) return iconColor_;
  return Enabled() ? KestovaColors::SystemAware::TextLinkHover()
                   : KestovaColors::SystemAware::TextControlDisabled();
}

// ---------------------------------------------------------------------------
// 4. Painting
// ---------------------------------------------------------------------------

fw::Ref<fw::Picture> KestovaDropzone::drawDropIcon(int IW, int IH) const {
  auto icon = fw::New<fw::Picture>(IW, IH, 32);
  fw::Graphics& ig = icon->Graphics();
  ig.DrawingColor(isDragOver_ ? getIconColor() : getTextColor());
  ig.FillRectangle(0, 0, IW, IH);

  // The shape is the mask: black keeps the colour, white clears it.
  auto mask = fw::New<fw::Picture>(IW, IH, 32);
  fw::Graphics& m = mask->Graphics();
  const fw::Color black = fw::Color::RGB(0, 0, 0), white = fw::Color::RGB(255, 255, 255);
  const double arcW = IW / 20.0, arcH = IH / 40.0;
  m.DrawingColor(white);
  m.FillRectangle(0, 0, IW, IH);
  m.DrawingColor(black);
  m.FillRoundRectangle(0, 0, IW, IH, arcW, arcH);
  const double D = 0.05 * std::min(IW, IH);
  m.DrawingColor(white);
  m.FillRoundRectangle(D, D, IW - 2 * D, IH - 2 * D, arcW, arcH);
  // Bands across the sides cut them into dashes 6D long with gaps 2D.
  for (int k = 0; 4 * D + 8 * D * k <= IH; ++k) m.FillRectangle(0, 4 * D + 8 * D * k - D, IW, 2 * D);
  // The arrow, IW/2 x IH/1.5 at (IW/4, IH/6): a shaft and a head.
  const double ax = IW / 4.0, ay = IH / 6.0, w = IW / 2.0, h = IH / 1.5;
  m.DrawingColor(black);
  m.FillRectangle(ax + w / 4, ay + h / 12, w / 2, h / 2);
  m.FillPolygon({{ax, ay + h / 2}, {ax + w, ay + h / 2}, {ax + w / 2, ay + h}});
  icon->ApplyMask(mask);
  return icon;
}

fw::Ref<fw::Picture> KestovaDropzone::drawBuffer() const {
  const Layout& l = layout();
  // The whole zone, or the part in view of one too large for a picture.
  auto buffer = KestovaSuite::PictureAreaOf(*this).NewPicture();
  if (!buffer) return nullptr;
  fw::Graphics& g = buffer->Graphics();
  g.FontName(textFont_);
  g.FontSize(textSize_, ScaleFactor());
  // Known cost: one text run per word, paid once per change of caption,
  // size, colour or hovered link.
  for (const Token& t : l.tokens) {
    g.DrawingColor(t.inLink ? getLinkColor(t.linkIndex == hoverLink_) : getTextColor());
    g.DrawText(t.content, l.contentOffsetX + t.x, l.contentOffsetY + t.y + l.ascent);
  }
  if (l.iconWidth > 0) g.DrawPicture(drawDropIcon(l.iconWidth, l.iconHeight), l.iconX, l.iconY);
  return buffer;
}

void KestovaDropzone::onPaint(fw::Graphics& g, const std::vector<fw::Rect>&) {
  const fw::Ref<fw::Picture>& buffer = picture_.Make(*this, [&] {
    const Layout& l = layout();
    return l.bufferWidth > 0 && l.bufferHeight > 0 ? drawBuffer() : fw::Ref<fw::Picture>();
  });
  if (buffer) picture_.Draw(g);
}

// ---------------------------------------------------------------------------
// 5. Pointer
// ---------------------------------------------------------------------------

void KestovaDropzone::onMouseMove(double x, double y) {
  if (!Enabled()) return;
  const int link = getLinkFromXY(x, y);
  MouseCursor(link >= 0 ? fw::System::Cursors::FingerPointer() : fw::System::Cursors::StandardPointer());
  setProperty(hoverLink_, link);  // repaints only when the hovered link changes
}

void KestovaDropzone::onMouseExit() { setProperty(hoverLink_, -1); }

bool KestovaDropzone::onMouseDown(double, double) { return Enabled(); }

// The link of the last pointer move, not the one under the release.
void KestovaDropzone::onMouseUp(double, double) {
  if (hoverLink_ >= 0) LinkClick(hoverLink_);
}
