#pragma once
// KestovaPagination: a page navigation strip. From left to right a First and
// a Previous button, a bar of page buttons around the current page, a Next
// and a Last button. The host sets NumberOfPages, VisiblePages and
// CurrentPage; a release on an enabled button or a page button moves the
// current page and raises Change (also for the page already current). The
// release acts on what the last pointer move found under the pointer. No
// keys, no focus.
//
// The strip's parts are named once (Part); partAt finds the one under a
// point from the layout, and the pointer remembers one hovered and one
// pressed part.

#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

class QEvent;

namespace fw {
class Graphics;
class Picture;
}  // namespace fw

class KestovaPagination : public KestovaSuite::BaseCanvas {
 public:
  KestovaPagination();
  ~KestovaPagination() override;

  // ---- Properties -----------------------------------------------------------------
  // Kept within 1 to NumberOfPages once set (Change when it had to move).
  int64_t CurrentPage() const { return currentPage_; }
  void CurrentPage(int64_t page);
  // 0 is stored as 1; other values as given.
  int64_t NumberOfPages() const { return numberOfPages_; }
  void NumberOfPages(int64_t count);
  // At least 1; cut when set so that every page button gets 40 points.
  int64_t VisiblePages() const { return visiblePages_; }
  void VisiblePages(int64_t count);
  // True: system colours; False: the colour and text properties below.
  bool SystemStyle() const { return systemColors_; }
  void SystemStyle(bool on) { setProperty(systemColors_, on); }
  fw::Color BackgroundColor() const { return backgroundColor_; }
  void BackgroundColor(fw::Color c) { setProperty(backgroundColor_, c); }
  fw::Color BorderColor() const { return borderColor_; }
  void BorderColor(fw::Color c) { setProperty(borderColor_, c); }
  // Points.
  int64_t BorderRadius() const { return borderRadius_; }
  void BorderRadius(int64_t r) { setProperty(borderRadius_, r); }
  fw::Color ButtonFirstBGColor() const { return buttonFirstBGColor_; }
  void ButtonFirstBGColor(fw::Color v) { setProperty(buttonFirstBGColor_, v); }
  fw::Color ButtonFirstBGColorHover() const { return buttonFirstBGColorHover_; }
  void ButtonFirstBGColorHover(fw::Color v) { setProperty(buttonFirstBGColorHover_, v); }
  fw::Color ButtonFirstForeColor() const { return buttonFirstForeColor_; }
  void ButtonFirstForeColor(fw::Color v) { setProperty(buttonFirstForeColor_, v); }
  fw::Color ButtonFirstForeColorHover() const { return buttonFirstForeColorHover_; }
  void ButtonFirstForeColorHover(fw::Color v) { setProperty(buttonFirstForeColorHover_, v); }
  fw::Color ButtonPreviousBGColor() const { return buttonPreviousBGColor_; }
  void ButtonPreviousBGColor(fw::Color v) { setProperty(buttonPreviousBGColor_, v); }
  fw::Color ButtonPreviousBGColorHover() const { return buttonPreviousBGColorHover_; }
  void ButtonPreviousBGColorHover(fw::Color v) { setProperty(buttonPreviousBGColorHover_, v); }
  fw::Color ButtonPreviousForeColor() const { return buttonPreviousForeColor_; }
  void ButtonPreviousForeColor(fw::Color v) { setProperty(buttonPreviousForeColor_, v); }
  fw::Color ButtonPreviousForeColorHover() const { return buttonPreviousForeColorHover_; }
  void ButtonPreviousForeColorHover(fw::Color v) { setProperty(buttonPreviousForeColorHover_, v); }
  fw::Color ButtonNextBGColor() const { return buttonNextBGColor_; }
  void ButtonNextBGColor(fw::Color v) { setProperty(buttonNextBGColor_, v); }
  fw::Color ButtonNextBGColorHover() const { return buttonNextBGColorHover_; }
  void ButtonNextBGColorHover(fw::Color v) { setProperty(buttonNextBGColorHover_, v); }
  fw::Color ButtonNextForeColor() const { return buttonNextForeColor_; }
  void ButtonNextForeColor(fw::Color v) { setProperty(buttonNextForeColor_, v); }
  fw::Color ButtonNextForeColorHover() const { return buttonNextForeColorHover_; }
  void ButtonNextForeColorHover(fw::Color v) { setProperty(buttonNextForeColorHover_, v); }
  fw::Color ButtonLastBGColor() const { return buttonLastBGColor_; }
  void ButtonLastBGColor(fw::Color v) { setProperty(buttonLastBGColor_, v); }
  fw::Color ButtonLastBGColorHover() const { return buttonLastBGColorHover_; }
  void ButtonLastBGColorHover(fw::Color v) { setProperty(buttonLastBGColorHover_, v); }
  fw::Color ButtonLastForeColor() const { return buttonLastForeColor_; }
  void ButtonLastForeColor(fw::Color v) { setProperty(buttonLastForeColor_, v); }
  fw::Color ButtonLastForeColorHover() const { return buttonLastForeColorHover_; }
  void ButtonLastForeColorHover(fw::Color v) { setProperty(buttonLastForeColorHover_, v); }
  fw::Color PageBGColor() const { return pageBGColor_; }
  void PageBGColor(fw::Color v) { setProperty(pageBGColor_, v); }
  fw::Color PageBGColorHover() const { return pageBGColorHover_; }
  void PageBGColorHover(fw::Color v) { setProperty(pageBGColorHover_, v); }
  fw::Color PageBGColorSelected() const { return pageBGColorSelected_; }
  void PageBGColorSelected(fw::Color v) { setProperty(pageBGColorSelected_, v); }
  fw::Color PageTextColor() const { return pageTextColor_; }
  void PageTextColor(fw::Color v) { setProperty(pageTextColor_, v); }
  fw::Color PageTextColorHover() const { return pageTextColorHover_; }
  void PageTextColorHover(fw::Color v) { setProperty(pageTextColorHover_, v); }
  fw::Color PageTextColorSelected() const { return pageTextColorSelected_; }
  void PageTextColorSelected(fw::Color v) { setProperty(pageTextColorSelected_, v); }
  QString PageTextFont() const { return pageTextFont_; }
  void PageTextFont(const QString& v) { setProperty(pageTextFont_, v); }
  QString PageTextFontHover() const { return pageTextFontHover_; }
  void PageTextFontHover(const QString& v) { setProperty(pageTextFontHover_, v); }
  QString PageTextFontSelected() const { return pageTextFontSelected_; }
  void PageTextFontSelected(const QString& v) { setProperty(pageTextFontSelected_, v); }
  int64_t PageTextSize() const { return pageTextSize_; }
  void PageTextSize(int64_t v) { setProperty(pageTextSize_, v); }
  int64_t PageTextSizeHover() const { return pageTextSizeHover_; }
  void PageTextSizeHover(int64_t v) { setProperty(pageTextSizeHover_, v); }
  int64_t PageTextSizeSelected() const { return pageTextSizeSelected_; }
  void PageTextSizeSelected(int64_t v) { setProperty(pageTextSizeSelected_, v); }
  bool PageTextBold() const { return pageTextBold_; }
  void PageTextBold(bool v) { setProperty(pageTextBold_, v); }
  bool PageTextBoldHover() const { return pageTextBoldHover_; }
  void PageTextBoldHover(bool v) { setProperty(pageTextBoldHover_, v); }
  bool PageTextBoldSelected() const { return pageTextBoldSelected_; }
  void PageTextBoldSelected(bool v) { setProperty(pageTextBoldSelected_, v); }
  bool PageTextItalic() const { return pageTextItalic_; }
  void PageTextItalic(bool v) { setProperty(pageTextItalic_, v); }
  bool PageTextItalicHover() const { return pageTextItalicHover_; }
  void PageTextItalicHover(bool v) { setProperty(pageTextItalicHover_, v); }
  bool PageTextItalicSelected() const { return pageTextItalicSelected_; }
  void PageTextItalicSelected(bool v) { setProperty(pageTextItalicSelected_, v); }
  bool PageTextUnderline() const { return pageTextUnderline_; }
  void PageTextUnderline(bool v) { setProperty(pageTextUnderline_, v); }
  bool PageTextUnderlineHover() const { return pageTextUnderlineHover_; }
  void PageTextUnderlineHover(bool v) { setProperty(pageTextUnderlineHover_, v); }
  bool PageTextUnderlineSelected() const { return pageTextUnderlineSelected_; }
  void PageTextUnderlineSelected(bool v) { setProperty(pageTextUnderlineSelected_, v); }

  // ---- Events -------------------------------------------------------------------
  fw::Event<void()> Change;

  // ---- Shared helpers (public for tests) ---------------------------------------
  // Channels shifted by amount, the transparency kept; the framework's
  // Color::RGB limits channels outside 0-255.
  static fw::Color Darken(fw::Color c, int amount);
  static fw::Color Lighten(fw::Color c, int amount);
  // Paints the whole graphics from two at row (column) 0 to one at the last.
  static void DrawGradient(fw::Graphics& g, fw::Color one, fw::Color two, bool vertical);
  // A picture of a dark-on-white image: every pixel `colour`, opaque where
  // the image is black, clear where it is white.
  static fw::Ref<fw::Picture> pictureFromBase64(const QString& text, fw::Color colour);

  // Where things are, in pixels of the strip; for tests and hit testing.
  struct Layout {
    double s = 1;
    int width = 0, height = 0;
    fw::Rect first, prev, next, last;
    bool hasBar = false;
    int barWidth = 0;
    double nominal = 0;  // the nominal width of a page button
    // (first, last) page indices of the window; none before a pass.
    std::pair<int64_t, int64_t> steps{0, -1};
    // The placed pages: page number and rectangle in pixels of the bar.
    std::vector<std::pair<int64_t, fw::Rect>> stepBounds;
  };
  const Layout& layout() const;
  // The page under a column of the strip in pixels, 0 for none.
  int64_t stepFromX(int x) const;
  int64_t HoverPage() const { return hovered_.part == Part::Page ? hovered_.page : 0; }

  // ---- Parts under the pointer --------------------------------------------------
  enum class Part { None, First, Previous, Page, Next, Last };
  // A part and, for a page button, its page.
  struct Hit {
    Part part = Part::None;
    int64_t page = 0;
    Hit() = default;
    explicit Hit(Part p, int64_t pg = 0) : part(p), page(pg) {}
    bool operator==(const Hit&) const = default;
  };
  // The part under a point in points: the navigation buttons first, then
  // the page button under its column (the bar's height is not asked).
  Hit partAt(double x, double y) const;
  const Hit& Hovered() const { return hovered_; }
  const Hit& Pressed() const { return pressed_; }
  fw::Ref<fw::Picture> drawLast(int width) const;
  fw::Ref<fw::Picture> drawFirst() const;
  // How many page buttons the last composition placed; each is drawn where
  // it is in view.
  int64_t StepsDrawn() const { return stepsDrawn_; }

 protected:
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  bool onMouseDown(double x, double y) override;
  void onMouseUp(double x, double y) override;
  void onMouseMove(double x, double y) override;
  void onMouseExit() override;
  void changeEvent(QEvent* e) override;

 private:
  // The current page brought within the pages (Change raised for a page
  // corrected); answers whether the bar stands.
  void validatePage();
  void clearHover();
  // Whether a navigation part (First, Previous, Next, Last) can act.
  bool enabledNav(Part n) const;
  // The strip over the part of the control its picture covers.
  fw::Ref<fw::Picture> compose(const KestovaSuite::PictureArea& area) const;
  // A button `width` pixels wide; its picture holds `part` of it (see
  // bandPart) and is drawn on in the button's own pixels.
  fw::Ref<fw::Picture> drawNav(Part n, int width, const KestovaSuite::PictureArea& part) const;
  fw::Ref<fw::Picture> drawStep(int64_t page, int width, const KestovaSuite::PictureArea& part) const;
  fw::Ref<fw::Picture> drawStepBar(const KestovaSuite::PictureArea& part) const;
  void applyTextProperties(int64_t page, fw::Graphics& g) const;
  Layout computeLayout() const;

  int64_t currentPage_ = 0;
  int64_t numberOfPages_ = 50;
  int64_t visiblePages_ = 5;
  bool systemColors_ = true;
  fw::Color backgroundColor_ = fw::Color::RGB(0, 0, 0);
  fw::Color borderColor_ = fw::Color::RGB(0, 0, 0);
  int64_t borderRadius_ = 0;
  fw::Color buttonFirstBGColor_ = fw::Color::RGB(0, 0, 0);
  fw::Color buttonFirstBGColorHover_ = fw::Color::RGB(0, 0, 0);
  fw::Color buttonFirstForeColor_ = fw::Color::RGB(0, 0, 0);
  fw::Color buttonFirstForeColorHover_ = fw::Color::RGB(0, 0, 0);
  fw::Color buttonPreviousBGColor_ = fw::Color::RGB(0, 0, 0);
  fw::Color buttonPreviousBGColorHover_ = fw::Color::RGB(0, 0, 0);
  fw::Color buttonPreviousForeColor_ = fw::Color::RGB(0, 0, 0);
  fw::Color buttonPreviousForeColorHover_ = fw::Color::RGB(0, 0, 0);
  fw::Color buttonNextBGColor_ = fw::Color::RGB(0, 0, 0);
  fw::Color buttonNextBGColorHover_ = fw::Color::RGB(0, 0, 0);
  fw::Color buttonNextForeColor_ = fw::Color::RGB(0, 0, 0);
  fw::Color buttonNextForeColorHover_ = fw::Color::RGB(0, 0, 0);
  fw::Color buttonLastBGColor_ = fw::Color::RGB(0, 0, 0);
  fw::Color buttonLastBGColorHover_ = fw::Color::RGB(0, 0, 0);
  fw::Color buttonLastForeColor_ = fw::Color::RGB(0, 0, 0);
  fw::Color buttonLastForeColorHover_ = fw::Color::RGB(0, 0, 0);
  fw::Color pageBGColor_ = fw::Color::RGB(0, 0, 0);
  fw::Color pageBGColorHover_ = fw::Color::RGB(0, 0, 0);
  fw::Color pageBGColorSelected_ = fw::Color::RGB(0, 0, 0);
  fw::Color pageTextColor_ = fw::Color::RGB(0, 0, 0);
  fw::Color pageTextColorHover_ = fw::Color::RGB(0, 0, 0);
  fw::Color pageTextColorSelected_ = fw::Color::RGB(0, 0, 0);
  QString pageTextFont_ = QStringLiteral("System");
  QString pageTextFontHover_ = QStringLiteral("System");
  QString pageTextFontSelected_ = QStringLiteral("System");
  int64_t pageTextSize_ = 12;
  int64_t pageTextSizeHover_ = 12;
  int64_t pageTextSizeSelected_ = 12;
  bool pageTextBold_ = false;
  bool pageTextBoldHover_ = false;
  bool pageTextBoldSelected_ = false;
  bool pageTextItalic_ = false;
  bool pageTextItalicHover_ = false;
  bool pageTextItalicSelected_ = false;
  bool pageTextUnderline_ = false;
  bool pageTextUnderlineHover_ = false;
  bool pageTextUnderlineSelected_ = false;
  // What the last move inside the strip found (the release acts on it), and
  // where the taken press landed, until its release.
  Hit hovered_, pressed_;
  mutable int64_t stepsDrawn_ = 0;
  mutable KestovaSuite::LayoutCache<Layout> layout_;
  mutable KestovaSuite::PictureCache picture_;
};
