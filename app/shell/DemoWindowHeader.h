#pragma once
// The strip across the top of every demonstration window: the releases that
// added and last updated the product, as two lines of text over the divider
// picture, and, for a product with a web documentation page, a
// "Documentation" link at the right that opens the page in the browser.
//
// The header is designed 450 x 74; the demonstration window base embeds it
// at the window's top and stretches it to the window's width. It takes no
// focus and claims no press.

#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"
#include "framework/ui/DesktopContainer.h"

#include "foundation/icons/KestovaFontAwesome.h"

#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace fw {
class DatabaseRow;
class Graphics;
}  // namespace fw

class DemoWindowHeader : public fw::DesktopContainer {
 public:
  static constexpr int kDesignWidth = 450;
  static constexpr int kDesignHeight = 74;
  static constexpr const char* kNotAvailable = "Not Available";
  static constexpr const char* kDocumentationLink = "Documentation";

  // Applies the row; NilObjectException for a Nil row, and the row's
  // InvalidArgumentException for a missing column.
  explicit DemoWindowHeader(const fw::Ref<fw::DatabaseRow>& product);

  // ---- Properties -------------------------------------------------------------
  // The product row. Setting it applies the row's texts; they show at the
  // next repaint (the setter asks for none).
  const fw::Ref<fw::DatabaseRow>& product() const { return mproduct; }
  void product(const fw::Ref<fw::DatabaseRow>& row);

  // The texts drawn after "Release Added: " and "Release Updated: ".
  QString ReleaseAddedText() const { return valueAdded; }
  QString ReleaseUpdatedText() const { return valueUpdated; }

  // ---- Shared helpers -----------------------------------------------------------
  // A release number as shown: "#0.0" with a point (2.5 -> "2.5", 3 -> "3.0");
  // 0 or below (or not a number) -> "Not Available".
  static QString FormatRelease(double release);
  struct IconText {
    KestovaFontAwesome::IconTypes type = KestovaFontAwesome::IconTypes::Regular;
    QString name;
  };
  // The icon column: an icon name, optionally after a style word and a blank
  // ("fas"/"fa-solid": solid, "fab"/"fa-brands": brands, else regular).
  static IconText ParseIconText(const QString& text);
  // Whether an address may be opened in the browser: an http or https
  // address with a host. Anything else (a local file, a script, another
  // scheme) stays closed, since the address comes from data.
  static bool IsWebAddress(const QString& address);

  // ---- Geometry -------------------------------------------------------------------
  // The baselines of the two lines for a font of that line height and ascent
  // in a header `height` points high: the pair is centred vertically, with
  // the space below an ascent between them.
  static std::pair<double, double> Baselines(double textHeight, double ascent, double height);
  // Where the documentation link lies in the header; none without a web
  // documentation address.
  std::optional<fw::Rect> DocumentationLinkBounds() const;

 protected:
  void onOpening() override;
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  bool onMouseDown(double x, double y) override;
  void onMouseMove(double x, double y) override;

 private:
  struct TextMetrics {
    double height = 0, ascent = 0, linkWidth = 0;
  };
  // The line metrics of the header's font, measured once.
  const TextMetrics& metrics() const;
  void delayedRefresh();

  fw::Ref<fw::DatabaseRow> mproduct;
  QString valueAdded, valueUpdated;
  QString iconName;
  KestovaFontAwesome::IconTypes iconType = KestovaFontAwesome::IconTypes::Regular;
  QString documentationURL;  // empty unless a web address
  mutable std::optional<TextMetrics> metrics_;
};
