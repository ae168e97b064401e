#pragma once
// HomeCard: the tile of one product on the main window's product wall. It
// shows the product's icon (white on the blue hover face), its name, a
// "New!" or "Updated!" ribbon for recent products and, when the card has a
// documentation address, a small link icon in its top-right corner. A click
// on the link icon opens the address; any other click raises Pressed. The
// tooltip lists the product's releases.
//
// The card fits its height to its content after each paint: the paint only
// measures and the new height is applied right after it, so a paint never
// lays the wall out again from inside itself.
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

class HomeCard : public fw::DesktopContainer {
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
  QString ProductName() const { return mProductName; }
  void ProductName(const QString& name) { mProductName = name; }
  // An icon name, optionally after a style word and a blank ("fas fa-star").
  // A new non-empty text looks the icons up again.
  QString ProductIcon() const { return mProductIcon; }
  void ProductIcon(const QString& icon);
  double ReleaseAdded() const { return mReleaseAdded; }
  void ReleaseAdded(double release) { mReleaseAdded = release; }
  double ReleaseUpdated() const { return mReleaseUpdated; }
  void ReleaseUpdated(double release) { mReleaseUpdated = release; }
  QString DocumentationURL() const { return mDocumentationURL; }
  void DocumentationURL(const QString& address);
  RibbonTypes Type() const { return mType; }
  void Type(RibbonTypes type);
  fw::Ref<fw::DatabaseRow> Row;

  // ---- Events -------------------------------------------------------------------
  fw::Event<void(HomeCard* card)> Pressed;

  // ---- Parts and pictures (read by the window and the tests) -----------------------
  KestovaUIControl* canvasProductCard() const { return canvas_; }
  const fw::Ref<fw::Picture>& Icon() const { return icon; }
  const fw::Ref<fw::Picture>& IconHover() const { return iconHover; }
  static const fw::Ref<fw::Picture>& DocsIcon();
  bool IsHover() const { return isHover; }
  // Where the documentation icon was last drawn; empty until then.
  const std::optional<fw::Rect>& DocumentationBounds() const { return docBounds; }
  // The ribbon for the current type (built on first use); Nil for None.
  fw::Ref<fw::Group2D> Ribbon();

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

 private:
  // ---- Painting and input ----
  void canvasProductCard_Paint(fw::Graphics& g);
  void canvasProductCard_MouseEnter();
  void canvasProductCard_MouseExit();
  void canvasProductCard_PointerPress(fw::Point& position, KestovaUIControl::MouseButtons button);
  void fitHeight();

  // ---- Icons (HomeCardIcons.cpp) ----
  void generateIcon();
  void delayedRefresh();
  static fw::Ref<fw::SQLiteDatabase> database();

  QPointer<KestovaUIControl> canvas_;
  QString mProductName;
  QString mProductIcon;
  double mReleaseAdded = 0;
  double mReleaseUpdated = 0;
  QString mDocumentationURL;
  RibbonTypes mType = RibbonTypes::None;

  fw::Ref<fw::Picture> icon;
  fw::Ref<fw::Picture> iconHover;
  bool isHover = false;
  fw::Ref<fw::Group2D> cachedRibbon;
  std::optional<fw::Rect> docBounds;
  // The icons were looked up and, on a miss, their rendering was asked for;
  // a paint without an icon then does not look again.
  bool iconRequested = false;
  // The height the last paint measured; applied right after the paint.
  int wantedHeight = -1;
};
