// HomeCard
//
//   1. Construction and properties
//   2. Tooltip and ribbon choice
//   3. Painting (measure, draw, then fit the height after the paint)
//   4. Pointer
//   5. Ribbon shape
// The icon lookup and rendering live in HomeCardIcons.cpp.

#include "app/home/HomeCard.h"

#include "app/home/HomeLinks.h"
#include "framework/core/Color.h"
#include "framework/core/Exceptions.h"
#include "framework/core/System.h"
#include "framework/core/Timer.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Picture.h"
#include "framework/graphics/Shapes.h"
#include "framework/io/DatabaseRow.h"
#include "framework/ui/DesktopApplication.h"
#include "framework/values/Text.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kIconSize = 32;
constexpr double kDocsIconSize = 14;
constexpr double kTop = 8;
constexpr double kFontSize = 16;
constexpr int kRibbonWidth = 50;
constexpr int kRibbonHeight = 18;
constexpr std::string_view kFitHeightKey = "HomeCard.fitHeight";

const fw::Color kFace = fw::Color::RGB(0xFF, 0xFF, 0xFF);
const fw::Color kFaceHover = fw::Color::RGB(0x00, 0x7C, 0xFB);
const fw::Color kName = fw::Color::RGB(0x66, 0x66, 0x66);
const fw::Color kNameHover = fw::Color::RGB(0xFF, 0xFF, 0xFF);

fw::Ref<fw::DatabaseColumn> column(const fw::Ref<fw::DatabaseRow>& row, const char* name) {
  fw::Ref<fw::DatabaseColumn> c = row->Column(QString::fromLatin1(name));
  if (!c) throw fw::NilObjectException(QStringLiteral("The product row has no column ") + QLatin1String(name));
  return c;
}

// The current release: the floor of the application's version text.
double currentRelease() {
  fw::DesktopApplication* app = fw::DesktopApplication::Current();
  return app ? fw::Val(app->Version()) : 0;
}

}  // namespace

// ---------------------------------------------------------------------------
// 1. Construction and properties
// ---------------------------------------------------------------------------

HomeCard::HomeCard(const fw::Ref<fw::DatabaseRow>& row) {
  Width(kWidth);
  Height(kHeight);
  LockLeft(true);
  LockTop(true);
  Transparent(true);
  HasBackgroundColor(false);
  AllowFocus(false);

  auto* canvas = new KestovaUIControl;
  canvas->Name(QStringLiteral("canvasProductCard"));
  canvas->Left(0);
  canvas->Top(0);
  canvas->Width(kWidth);
  canvas->Height(kHeight - 1);
  canvas->LockLeft(true);
  canvas->LockTop(true);
  canvas->LockRight(true);
  canvas->LockBottom(true);
  canvas->Transparent(true);
  canvas->AllowFocus(false);
  canvas->Paint = [this](fw::Graphics& g) { canvasProductCard_Paint(g); };
  canvas->MouseEnter = [this] { canvasProductCard_MouseEnter(); };
  canvas->MouseExit = [this] { canvasProductCard_MouseExit(); };
  canvas->PointerPress = [this](fw::Point& p, KestovaUIControl::MouseButtons b) {
    canvasProductCard_PointerPress(p, b);
  };
  AddControl(canvas);
  canvas_ = canvas;

  Row = row;
  if (!row) throw fw::NilObjectException(QStringLiteral("HomeCard needs a product row"));
  mProductName = column(row, "name")->StringValue();
  mProductIcon = column(row, "icon")->StringValue();
  mReleaseAdded = column(row, "release_added")->DoubleValue();
  mReleaseUpdated = column(row, "release_updated")->DoubleValue();
  // The shipped database carries the documentation pages; a row without the
  // column simply has none.
  if (fw::Ref<fw::DatabaseColumn> docs = row->Column(QStringLiteral("documentation_url")))
    mDocumentationURL = docs->StringValue();
  mType = RibbonFor(mReleaseAdded, mReleaseUpdated, currentRelease());
}

HomeCard::~HomeCard() { fw::Timer::CancelCallLater(static_cast<const QObject*>(this), kFitHeightKey); }

void HomeCard::ProductIcon(const QString& iconText) {
  mProductIcon = iconText;
  if (iconText.isEmpty()) return;
  iconRequested = false;
  generateIcon();
  if (icon && iconHover && canvas_) canvas_->Refresh();
}

void HomeCard::DocumentationURL(const QString& address) {
  mDocumentationURL = address;
  if (canvas_) canvas_->Refresh();
}

void HomeCard::Type(RibbonTypes type) {
  mType = type;
  cachedRibbon = nullptr;
  if (canvas_) canvas_->Refresh();
}

// ---------------------------------------------------------------------------
// 2. Tooltip and ribbon choice
// ---------------------------------------------------------------------------

HomeCard::RibbonTypes HomeCard::RibbonFor(double releaseAdded, double releaseUpdated,
                                          double currentRelease) {
  const double r = std::floor(currentRelease);
  if (std::floor(releaseUpdated) + 4 >= r) return RibbonTypes::Updated;
  if (std::floor(releaseAdded) + 4 >= r) return RibbonTypes::New;
  return RibbonTypes::None;
}

QString HomeCard::TooltipText() const {
  QStringList lines;
  lines << QStringLiteral("Added in Release ") + fw::Format(std::max(mReleaseAdded, 1.0), QStringLiteral("#0.0"));
  if (mReleaseUpdated > 0)
    lines << QStringLiteral("Last updated in Release ") + fw::Format(mReleaseUpdated, QStringLiteral("#0.0"));
  if (!mDocumentationURL.isEmpty()) lines << QStringLiteral("Documentation Available Online");
  return lines.join(QLatin1Char('\n'));
}

void HomeCard::onOpening() {
  const QString tip = TooltipText();
  if (!tip.isEmpty() && canvas_) canvas_->Tooltip(tip);
  DesktopContainer::onOpening();
}

// ---------------------------------------------------------------------------
// 3. Painting
// ---------------------------------------------------------------------------

void HomeCard::canvasProductCard_Paint(fw::Graphics& g) {
  if (!icon && !iconRequested) generateIcon();
  const double w = g.Width();
  const double h = g.Height();

  g.SaveState();
  g.DrawingColor(isHover ? kFaceHover : kFace);
  g.FillRoundRectangle(0, 0, w, h, 10, 10);
  g.RestoreState();

  double y = kTop;
  if (const fw::Ref<fw::Picture>& picture = isHover ? iconHover : icon) {
    g.DrawPicture(picture, (w - kIconSize) / 2, kTop, kIconSize, kIconSize, 0, 0, picture->Width(),
                  picture->Height());
    y = kTop + kIconSize + kTop / 4;
  }

  if (!mProductName.isEmpty()) {
    g.FontSize(kFontSize);
    g.Bold(false);
    const double tw = g.TextWidth(mProductName);
    const double th = g.TextHeight();
    g.DrawingColor(isHover ? kNameHover : kName);
    // A name wider than the card starts at its left edge and ends in an
    // ellipsis, instead of losing its first letters left of the card.
    g.DrawText(mProductName, std::max(0.0, (w - tw) / 2), y + g.FontAscent(), std::min(tw, w), true);
    y = y + th + kTop;
  }

  const fw::Ref<fw::Picture>& docs = DocsIcon();
  if (!mDocumentationURL.isEmpty() && docs) {
    docBounds = fw::Rect(w - 18, 4, kDocsIconSize, kDocsIconSize);
    g.DrawPicture(docs, docBounds->Left, docBounds->Top, kDocsIconSize, kDocsIconSize, 0, 0, docs->Width(),
                  docs->Height());
  }

  if (fw::Ref<fw::Group2D> ribbon = Ribbon()) g.DrawObject(ribbon, 0, 4);

  // The new height is applied after the paint: changing the size here would
  // lay the wall out again from inside its own paint.
  const int fitted = int(y);
  if (fitted != Height()) {
    wantedHeight = fitted;
    fw::Timer::CancelCallLater(static_cast<const QObject*>(this), kFitHeightKey);
    fw::Timer::CallLater(0, static_cast<const QObject*>(this), kFitHeightKey, [this] { fitHeight(); });
  }
}

void HomeCard::fitHeight() {
  if (wantedHeight >= 0 && wantedHeight != Height()) Height(wantedHeight);
}

fw::Ref<fw::Group2D> HomeCard::Ribbon() {
  if (!cachedRibbon) cachedRibbon = drawRibbon_shape(mType, kRibbonWidth, kRibbonHeight, ScaleFactor());
  return cachedRibbon;
}

// ---------------------------------------------------------------------------
// 4. Pointer
// ---------------------------------------------------------------------------

void HomeCard::canvasProductCard_MouseEnter() {
  if (!canvas_) return;
  canvas_->MouseCursor(fw::System::Cursors::FingerPointer());
  isHover = true;
  canvas_->Refresh();
}

void HomeCard::canvasProductCard_MouseExit() {
  if (!canvas_) return;
  canvas_->MouseCursor(fw::System::Cursors::StandardPointer());
  isHover = false;
  canvas_->Refresh();
}

void HomeCard::canvasProductCard_PointerPress(fw::Point& position, KestovaUIControl::MouseButtons) {
  if (docBounds && !mDocumentationURL.isEmpty()) {
    const fw::Rect& r = *docBounds;
    if (position.X >= r.Left && position.X <= r.Left + r.Width && position.Y >= r.Top &&
        position.Y <= r.Top + r.Height) {
      HomeLinks::Open(mDocumentationURL);
      return;
    }
  }
  Pressed(this);
}

// ---------------------------------------------------------------------------
// 5. Ribbon shape
// ---------------------------------------------------------------------------

fw::Ref<fw::Group2D> HomeCard::drawRibbon_shape(RibbonTypes type, int64_t width, int64_t height,
                                               double scale) {
  QString label;
  fw::Color mainColour;
  switch (type) {
    case RibbonTypes::None:
      return nullptr;
    case RibbonTypes::New:
      label = QStringLiteral("New!");
      mainColour = fw::Color::RGB(0xDC, 0x35, 0x45);
      break;
    case RibbonTypes::Updated:
      label = QStringLiteral("Updated!");
      mainColour = fw::Color::RGB(0x19, 0x87, 0x54);
      break;
  }
  const fw::Color light = fw::Color::RGB(0xF8, 0xF9, 0xFA);
  const double w = double(width);
  const double h = double(height);

  auto group = fw::New<fw::Group2D>();
  auto band = fw::New<fw::RectShape>();
  band->FillColor(mainColour);
  band->Width(w);
  band->Height(h);
  band->X(w / 2);
  band->Y(h / 2);
  group->AddObject(band);

  for (double centreY : {2.0, h - 2}) {
    auto stripe = fw::New<fw::RectShape>();
    stripe->FillColor(light);
    stripe->Width(w);
    stripe->Height(scale);
    stripe->X(w / 2);
    stripe->Y(centreY);
    group->AddObject(stripe);
  }

  auto text = fw::New<fw::TextShape>();
  text->FillColor(light);
  text->Text(label);
  text->FontSize(10);
  text->X(w / 2);
  text->Y(h / 2);
  group->AddObject(text);
  return group;
}
