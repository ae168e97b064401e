// HomeCard
//
//   1. Construction and properties
//   2. Tooltip and ribbon choice
//   3. Layout and painting (the layout measures, the paint only draws)
//   4. Pointer
//   5. Ribbon shape
// The icon lookup and rendering live in HomeCardIcons.cpp.

#include "app/home/HomeCard.h"

#include "app/home/HomeLinks.h"
#include "framework/core/Color.h"
#include "framework/core/Exceptions.h"
#include "framework/core/System.h"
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

const fw::Color kFace = fw::Color::RGB(0xFF, 0xFF, 0xFF);
const fw::Color kFaceHover = fw::Color::RGB(0x00, 0x7C, 0xFB);
const fw::Color kName = fw::Color::RGB(0x66, 0x66, 0x66);
const fw::Color kNameHover = fw::Color::RGB(0xFF, 0xFF, 0xFF);

// Looks up a column that the card cannot do without. A missing one throws here, naming the column,
// instead of leaving a null reference for the caller to read through.
fw::Ref<fw::DatabaseColumn> column(const fw::Ref<fw::DatabaseRow>& row, const char* name) {
  fw::Ref<fw::DatabaseColumn> c = row->Column(QString::fromLatin1(name));
  if (!c) throw fw::NilObjectException(QStringLiteral("The product row has no column ") + QLatin1String(name));
  return c;
}

// The current release: the floor of the application's version text.
double currentRelease() {
  // Without an application object the release counts as 0. RibbonFor drops any fraction, so the
  // value is passed on as parsed.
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
  // The canvas is one point shorter than the card. With all four sides locked it follows the card
  // when fitHeight changes the height, and that gap stays.
  canvas->Height(kHeight - 1);
  canvas->LockLeft(true);
  canvas->LockTop(true);
  canvas->LockRight(true);
  canvas->LockBottom(true);
  canvas->Transparent(true);
  canvas->AllowFocus(false);
  canvas->Paint = [this](fw::Graphics& g) { canvasProductCardPaint(g); };
  canvas->MouseEnter = [this] { canvasProductCardMouseEnter(); };
  canvas->MouseExit = [this] { canvasProductCardMouseExit(); };
  canvas->PointerPress = [this](fw::Point& p, KestovaUIControl::MouseButtons b) {
    canvasProductCardPointerPress(p, b);
  };
  AddControl(canvas);
  // canvas_ is a QPointer and turns null once the canvas is destroyed, which is why the handlers
  // test it before use.
  canvas_ = canvas;

  Row = row;
  if (!row) throw fw::NilObjectException(QStringLiteral("HomeCard needs a product row"));
  productName_ = column(row, "name")->StringValue();
  productIcon_ = column(row, "icon")->StringValue();
  releaseAdded_ = column(row, "release_added")->DoubleValue();
  releaseUpdated_ = column(row, "release_updated")->DoubleValue();
  // The shipped database carries the documentation pages; a row without the
  // column simply has none.
  if (fw::Ref<fw::DatabaseColumn> docs = row->Column(QStringLiteral("documentation_url")))
    documentationURL_ = docs->StringValue();
  // Both releases must be read before this, and the ribbon must be set before fitHeight, because
  // the layout built there already contains the ribbon shape.
  type_ = RibbonFor(releaseAdded_, releaseUpdated_, currentRelease());
  // The final height from the start: the wall is laid out once, right.
  fitHeight();
}

HomeCard::~HomeCard() = default;

void HomeCard::ProductName(const QString& name) {
  // The name decides whether there is a name row at all, so going from an empty name to a filled
  // one makes the card taller.
  if (setProperty(productName_, name, KestovaSuite::Dirty::Layout)) fitHeight();
}

void HomeCard::ProductIcon(const QString& iconText) {
  // An empty text starts no lookup and keeps the pictures the card has. computeLayout counts an
  // existing icon_ too, so such a card keeps its icon row.
  if (!setProperty(productIcon_, iconText, KestovaSuite::Dirty::Layout)) return;
  if (!iconText.isEmpty()) {
    // The pictures of the previous text would otherwise stay: the rendering
    // step only fills missing ones.
    icon_ = nullptr;
    iconHover_ = nullptr;
    // A flag left from the old text would make the next hover render over a hover picture that the
    // cache has just supplied.
    hoverIconPending_ = false;
    requestIcons();
  }
  fitHeight();
}

void HomeCard::requestIcons() {
  // generateIcon sets the flag again only after its queries have succeeded. If the database is not
  // connected and it throws, the flag stays false and a later move or opening tries again.
  iconRequested_ = false;
  generateIcon();
  // A cache hit may give an icon to a card that names none.
  invalidate(KestovaSuite::Dirty::Layout);
  // icon_ is assigned directly and not through setProperty, so the invalidation has to come first.
  // Otherwise the height could come from a layout made before the icon arrived.
  fitHeight();
}

void HomeCard::requestIconsInView() {
  if (iconRequested_ || !IsOpen()) return;
  // geometry() is in the parent's coordinates, so it compares directly with the parent's rect().
  // In a parent 600 high, a card at y = 599 counts as in view and one at y = 600 does not. A card
  // without a parent widget passes.
  if (const QWidget* parent = parentWidget(); parent && !geometry().intersects(parent->rect())) return;
  requestIcons();
}

void HomeCard::moveEvent(QMoveEvent* e) {
  // Qt sends this event after the position has changed, so the view test sees the new place. Once
  // the icons are requested, further moves cost only a flag test.
  ControlKit::moveEvent(e);
  requestIconsInView();
}

void HomeCard::fitHeight() {
  const int h = layout().height;
  // The layout depends on width, scale factor and content but not on the current height, so one
  // assignment settles it and setting the height cannot start a loop.
  if (h != Height()) Height(h);
}

// ---------------------------------------------------------------------------
// 2. Tooltip and ribbon choice
// ---------------------------------------------------------------------------

HomeCard::RibbonTypes HomeCard::RibbonFor(double releaseAdded, double releaseUpdated,
                                          double currentRelease) {
  // With release 12.3 the limit is 12. An update in 8.9 gives 8 + 4 = 12 and shows Updated. With
  // the update in 7.5 and the addition in 8.0 the card shows New, and with both in 7.x it shows
  // nothing. A product that meets both tests shows Updated.
  const double r = std::floor(currentRelease);
  if (std::floor(releaseUpdated) + 4 >= r) return RibbonTypes::Updated;
  if (std::floor(releaseAdded) + 4 >= r) return RibbonTypes::New;
  return RibbonTypes::None;
}

QString HomeCard::TooltipText() const {
  QStringList lines;
  // An added release below 1, such as a NULL read as 0, is shown as 1.0. The update line is left
  // out for 0 instead of being raised in the same way.
  lines << QStringLiteral("Added in Release ") + fw::Format(std::max(releaseAdded_, 1.0), QStringLiteral("#0.0"));
  if (releaseUpdated_ > 0)
    lines << QStringLiteral("Last updated in Release ") + fw::Format(releaseUpdated_, QStringLiteral("#0.0"));
  if (!documentationURL_.isEmpty()) lines << QStringLiteral("Documentation Available Online");
  return lines.join(QLatin1Char('\n'));
}

void HomeCard::onOpening() {
  // The icons are looked up outside any paint, once the card is in view.
  requestIconsInView();
  const QString tip = TooltipText();
  // The tooltip goes on the canvas because the canvas covers the card and receives the pointer.
  if (!tip.isEmpty() && canvas_) canvas_->Tooltip(tip);
  ControlKit::onOpening();
}

void HomeCard::onScaleFactorChanged(double factor) {
  // The name's height may differ at another scale factor.
  fitHeight();
  ControlKit::onScaleFactorChanged(factor);
}

// ---------------------------------------------------------------------------
// 3. Layout and painting
// ---------------------------------------------------------------------------

const HomeCard::Layout& HomeCard::layout() const {
  // The reference points into the cache, so use it at once and do not hold it across a property
  // change.
  return layout_.Get(*this, [this] { return computeLayout(); });
}

const HomeCard::NamePlace& HomeCard::namePlace() const {
  return namePlace_.Get(*this, [this] {
    const fw::Ref<fw::Picture> probe = KestovaSuite::MeasuringPicture(ScaleFactor());
    fw::Graphics& g = probe->Graphics();
    // Size and weight must match those in computeLayout and in the paint handler, or the name is
    // drawn with a different width than was measured.
    g.FontSize(kFontSize);
    g.Bold(false);
    const double w = Width();
    // On a card 200 wide, a name 80 wide gets left 60 and width 80, while a name 260 wide gets
    // left 0 and width 200.
    const double tw = g.TextWidth(productName_);
    // A name wider than the card starts at its left edge and ends in an
    // ellipsis, instead of losing its first letters left of the card.
    return NamePlace{std::max(0.0, (w - tw) / 2), std::min(tw, w)};
  });
}

HomeCard::Layout HomeCard::computeLayout() const {
  Layout l;
  const double w = Width();
  double y = kTop;
  // A named icon holds its row before its picture exists, so the name does not jump when the
  // picture arrives. The test on icon_ covers a cached picture for a card that names none.
  l.hasIconRow = !productIcon_.isEmpty() || icon_;
  if (l.hasIconRow) {
    l.icon = fw::Rect((w - kIconSize) / 2, kTop, kIconSize, kIconSize);
    // With an icon row the name starts at 8 + 32 + 2 = 42, without one at 8.
    y = kTop + kIconSize + kTop / 4;
  }
  if (!productName_.isEmpty()) {
    const fw::Ref<fw::Picture> probe = KestovaSuite::MeasuringPicture(ScaleFactor());
    fw::Graphics& g = probe->Graphics();
    g.FontSize(kFontSize);
    g.Bold(false);
    l.hasName = true;
    // Text is drawn from its baseline, so the ascent is added to the top of the row.
    l.nameBaseline = y + g.FontAscent();
    y = y + g.TextHeight() + kTop;
  }
  // At width 200 the box runs from 182 to 196, which leaves 4 points at the right, the same as at
  // the top. The press handler tests this same box.
  if (!documentationURL_.isEmpty()) l.docs = fw::Rect(w - 18, 4, kDocsIconSize, kDocsIconSize);
  l.ribbon = drawRibbon_shape(type_, kRibbonWidth, kRibbonHeight, ScaleFactor());
  // A text 20 high under an icon gives 42 + 20 + 8 = 70. A fraction is cut off.
  l.height = int(y);
  return l;
}

void HomeCard::canvasProductCardPaint(fw::Graphics& g) {
  const Layout& l = layout();
  const double w = g.Width();
  const double h = g.Height();

  g.SaveState();
  g.DrawingColor(isHover_ ? kFaceHover : kFace);
  g.FillRoundRectangle(0, 0, w, h, 10, 10);
  g.RestoreState();

  // A new ProductIcon can arrive while the pointer is already on the card. No further enter event
  // comes then, so the pending hover picture is rendered here.
  if (isHover_) renderHoverIcon();
  if (const fw::Ref<fw::Picture>& picture = isHover_ ? iconHover_ : icon_; picture && l.hasIconRow)
    g.DrawPicture(picture, l.icon.Left, l.icon.Top, l.icon.Width, l.icon.Height, 0, 0, picture->Width(),
                  picture->Height());

  if (l.hasName) {
    g.FontSize(kFontSize);
    g.Bold(false);
    g.DrawingColor(isHover_ ? kNameHover : kName);
    const NamePlace& name = namePlace();
    g.DrawText(productName_, name.left, l.nameBaseline, name.width, true);
  }

  // This picture is shared by the cards and stays null until one of them has loaded or rendered
  // it, so the box can exist before there is anything to draw in it.
  const fw::Ref<fw::Picture>& docs = DocsIcon();
  if (l.docs && docs)
    g.DrawPicture(docs, l.docs->Left, l.docs->Top, l.docs->Width, l.docs->Height, 0, 0, docs->Width(),
                  docs->Height());

  if (l.ribbon) g.DrawObject(l.ribbon, 0, 4);

  // A height set from outside gives way to the content's after the paint.
  if (l.height != Height() && canvas_) canvas_->AfterPaint([this] { fitHeight(); });
}

// ---------------------------------------------------------------------------
// 4. Pointer
// ---------------------------------------------------------------------------

void HomeCard::canvasProductCardMouseEnter() {
  if (!canvas_) return;
  canvas_->MouseCursor(fw::System::Cursors::FingerPointer());
  // Rendering comes before the flag changes, so the repaint it causes finds the white picture
  // ready. Later hovers reuse it.
  renderHoverIcon();
  setProperty(isHover_, true, KestovaSuite::Dirty::Repaint);
}

void HomeCard::canvasProductCardMouseExit() {
  if (!canvas_) return;
  canvas_->MouseCursor(fw::System::Cursors::StandardPointer());
  setProperty(isHover_, false, KestovaSuite::Dirty::Repaint);
}

void HomeCard::canvasProductCardPointerPress(fw::Point& position, KestovaUIControl::MouseButtons) {
  // The canvas sits at the card's top-left corner, so its points are the card's.
  if (const std::optional<fw::Rect>& docs = layout().docs; docs && docs->Contains(position)) {
    // Open ignores an address that is not http or https. The press still ends here, so a click on
    // the link icon does not also raise Pressed.
    HomeLinks::Open(documentationURL_);
    return;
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
  // Shapes are placed by their centre: a band of 50 by 18 sits at 25, 9 and so starts at the
  // group's origin. It is added first so that the stripes and label lie on top.
  band->X(w / 2);
  band->Y(h / 2);
  group->AddObject(band);

  // For a height of 18 the stripes are centred at 2 and 16, equally far from both edges. Their
  // thickness is the scale factor.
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
