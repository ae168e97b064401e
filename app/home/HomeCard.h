#pragma once
// HomeCard: the tile of one product on the main window's product wall. It
// shows the product's icon (white on the blue hover face), its name, a
// "New!" or "Updated!" ribbon for recent products and, when the card has a
// documentation address, a small link icon in its top-right corner. A click
// on the link icon opens the address; any other click raises Pressed. The
// tooltip lists the product's releases.
//
// The card's height follows from its layout (icon row, name row), which is
// known when the card is made: the wall is laid out once, with every card
// at its final height. The icon row is kept whenever the card names an
// icon, also while its picture is still being rendered.
//
// A card looks its icons up once it is open and within its parent's bounds
// (at opening, or when moved there: placed or scrolled into view by the
// wall), so a wall of many cards reads only the icons it shows.
//
// Icons come from the icon cache (table `icons` of the product database,
// keyed by product name, PNG blobs) or are rendered through the Font Awesome
// store. The documentation icon is one picture shared by every card and is
// the only row the card writes to the cache, once per run: the first card
// that renders it writes it. A card whose icon cannot be
// rendered remembers that and does not query the cache at every paint; a new
// ProductIcon tries again.
//
// No keys; the card takes no focus. Main thread only.

#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "foundation/base/KestovaUIControl.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"
#include "framework/ui/DesktopContainer.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <optional>

namespace fw {
class DatabaseRow;
class Graphics;
class Group2D;
class Picture;
class SQLiteDatabase;
}  // namespace fw

class HomeCard : public KestovaSuite::ControlKit<fw::DesktopContainer> {
 public:
  enum class RibbonTypes : int64_t { None = 0, New = 1, Updated = 2 };

  // Design size of a card.
  static constexpr int kWidth = 200;
  static constexpr int kHeight = 114;
  // Key of the documentation icon's row in the icon cache.
  static constexpr const char* kDocumentationIconKey = "internal_documentation";

  // Reads "name", "icon", "release_added" and "release_updated" of the row
  // (NULL reads as empty or 0) and decides the ribbon from the application's
  // version. The documentation address is taken from "documentation_url"
  // when the row has that column. NilObjectException for a Nil row or a
  // missing column (the fields read before it stay set).
  explicit HomeCard(const fw::Ref<fw::DatabaseRow>& row);
  ~HomeCard() override;

  // ---- Properties -----------------------------------------------------------------
  QString ProductName() const { return productName_; }
  void ProductName(const QString& name);
  // An icon name, optionally after a style word and a blank ("fas fa-star").
  // A new non-empty text looks the icons up again.
  QString ProductIcon() const { return productIcon_; }
  void ProductIcon(const QString& icon);
  double ReleaseAdded() const { return releaseAdded_; }
  void ReleaseAdded(double release) { setProperty(releaseAdded_, release, KestovaSuite::Dirty::Repaint); }
  double ReleaseUpdated() const { return releaseUpdated_; }
  void ReleaseUpdated(double release) { setProperty(releaseUpdated_, release, KestovaSuite::Dirty::Repaint); }
  QString DocumentationURL() const { return documentationURL_; }
  void DocumentationURL(const QString& address) {
    setProperty(documentationURL_, address, KestovaSuite::Dirty::Layout);
  }
  RibbonTypes Type() const { return type_; }
  void Type(RibbonTypes type) { setProperty(type_, type, KestovaSuite::Dirty::Layout); }
  fw::Ref<fw::DatabaseRow> Row;

  // ---- Events -------------------------------------------------------------------
  fw::Event<void(HomeCard* card)> Pressed;

  // ---- Parts and pictures (read by the window and the tests) -----------------------
  KestovaUIControl* canvasProductCard() const { return canvas_; }
  const fw::Ref<fw::Picture>& Icon() const { return icon_; }
  // The hover picture, rendered here if the rendering step left it for the
  // first hover.
  const fw::Ref<fw::Picture>& IconHover();
  static const fw::Ref<fw::Picture>& DocsIcon();
  bool IsHover() const { return isHover_; }
  // Where the documentation icon goes (in the card's coordinates); empty
  // without a documentation address.
  const std::optional<fw::Rect>& DocumentationBounds() const { return layout().docs; }
  // The ribbon for the current type and scale factor; Nil for None.
  fw::Ref<fw::Group2D> Ribbon() const { return layout().ribbon; }
  // The height the card's content asks for (its layout's), in points.
  int FittedHeight() const { return layout().height; }

  // The ribbon the current release gives a product added and updated in
  // those releases (the floors of all three, updates first).
  static RibbonTypes RibbonFor(double releaseAdded, double releaseUpdated, double currentRelease);
  // The release tooltip of the card's current values (empty when no line).
  QString TooltipText() const;
  // The ribbon shape: a band with two light stripes and the label.
  static fw::Ref<fw::Group2D> drawRibbon_shape(RibbonTypes type, int64_t width, int64_t height,
                                              double scale);
  // The style and icon name of an icon text; false for an empty text.
  static bool ParseIconText(const QString& text, int64_t& style, QString& name);

  // Forgets the shared documentation icon and that its row was written this
  // run (tests start from an empty cache, as a new run).
  static void ResetSharedIcons();

 protected:
  void onOpening() override;
  void onScaleFactorChanged(double factor) override;
  void moveEvent(QMoveEvent* e) override;

 private:
  // Geometry of one card, from its properties, width and scale factor.
  struct Layout {
    bool hasIconRow = false;
    fw::Rect icon;
    bool hasName = false;
    double nameBaseline = 0;
    std::optional<fw::Rect> docs;
    fw::Ref<fw::Group2D> ribbon;
    int height = 0;
  };
  const Layout& layout() const;
  Layout computeLayout() const;
  // Where the name runs across the card. The height does not depend on it,
  // so it is measured only for a card that is painted (at start most of the
  // wall is out of view), from the same inputs as the layout.
  struct NamePlace {
    double left = 0;
    double width = 0;
  };
  const NamePlace& namePlace() const;
  // Takes the layout's height (outside any paint).
  void fitHeight();
  // Looks the icons up and takes the height the outcome asks for.
  void requestIcons();
  // The first time the card is open and within its parent's bounds.
  void requestIconsInView();

  // ---- Painting and input ----
  void canvasProductCardPaint(fw::Graphics& g);
  void canvasProductCardMouseEnter();
  void canvasProductCardMouseExit();
  void canvasProductCardPointerPress(fw::Point& position, KestovaUIControl::MouseButtons button);

  // ---- Icons (HomeCardIcons.cpp) ----
  void generateIcon();
  void delayedRefresh();
  // Renders the hover picture the rendering step left for later; nothing
  // when none was left.
  void renderHoverIcon();
  static fw::Ref<fw::SQLiteDatabase> database();

  // The icon step (HomeCardIcons.cpp) reads and writes the six members
  // canvas_, productName_, productIcon_, icon, iconHover_ and iconRequested_
  // under these names.
  QPointer<KestovaUIControl> canvas_;
  QString productName_;
  QString productIcon_;
  double releaseAdded_ = 0;
  double releaseUpdated_ = 0;
  QString documentationURL_;
  RibbonTypes type_ = RibbonTypes::None;

  fw::Ref<fw::Picture> icon_;
  fw::Ref<fw::Picture> iconHover_;
  // The rendering step made the idle picture; the hover one is rendered at
  // the first hover, as most cards are never hovered.
  bool hoverIconPending_ = false;
  bool isHover_ = false;
  // The icons were looked up and, on a miss, their rendering was asked for;
  // they are not looked up again until a new ProductIcon.
  bool iconRequested_ = false;
  mutable KestovaSuite::LayoutCache<Layout> layout_;
  mutable KestovaSuite::LayoutCache<NamePlace> namePlace_;
};
