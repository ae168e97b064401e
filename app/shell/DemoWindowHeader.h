#pragma once
// The strip across the top of every demonstration window: the releases that
// added and last updated the product, as two lines of text over the divider
// picture, and, for a product with a web documentation page, a
// "Documentation" link that opens the page in the browser. The link stands
// at the right of the second line where it clears the release numbers, and
// on a line of its own below them where it would not, the three lines then
// sharing the header's height; only its drawn text takes the pointer.
//
// The header is designed 450 x 74; the demonstration window base embeds it
// at the window's top at the window's width, and it keeps its 74 points
// at any width, so a narrow window's content sits where a wide one's does.
// It takes no focus and claims no press.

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
  const fw::Ref<fw::DatabaseRow>& product() const { return product_; }
  void product(const fw::Ref<fw::DatabaseRow>& row);

  // The texts drawn after "Release Added: " and "Release Updated: ".
  QString ReleaseAddedText() const { return valueAdded_; }
  QString ReleaseUpdatedText() const { return valueUpdated_; }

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
  // The two lines of text, captions and numbers.
  fw::Rect ReleaseTextBounds() const { return layout().text; }
  // Where the documentation link's text lies, the only place that opens it;
  // none without a web documentation address, or when the header has no
  // room for the link beside or below the numbers.
  std::optional<fw::Rect> DocumentationLinkBounds() const { return layout().link; }

 protected:
  void onOpening() override;
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  bool onMouseDown(double x, double y) override;
  void onMouseMove(double x, double y) override;

 private:
  struct TextMetrics {
    double height = 0, ascent = 0;
    double labelWidth = 0;  // the wider caption, in bold
    double valueWidth = 0;  // the wider number
    double linkWidth = 0;
    // From one baseline to the next.
    double step() const { return height + (height - ascent); }
  };
  // Where everything stands at the header's size; paint and pointer read it.
  struct Layout {
    int width = -1, height = -1;  // the size it was made for
    double baseline1 = 0, baseline2 = 0;
    double textLeft = 0;  // the captions' left edge
    fw::Rect text;
    std::optional<fw::Rect> link;
    double linkBaseline = 0;
  };
  // The font's metrics and the texts' widths, measured once per row.
  const TextMetrics& metrics() const;
  const Layout& layout() const;
  Layout computeLayout(int width, int height) const;
  double textLeft(int width) const;
  bool linkFitsBeside(int width) const;
  // The SVG service's callback: a repaint, not at once. Virtual, as the
  // header's class table has it.
  virtual void delayedRefresh();

  fw::Ref<fw::DatabaseRow> product_;
  QString valueAdded_, valueUpdated_;
  QString iconName_;
  KestovaFontAwesome::IconTypes iconType_ = KestovaFontAwesome::IconTypes::Regular;
  QString documentationURL_;  // empty unless a web address
  mutable std::optional<TextMetrics> metrics_;
  mutable Layout layout_;
};
