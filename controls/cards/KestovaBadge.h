#pragma once
// KestovaBadge: one short text, centred, on a filled rounded rectangle or
// pill, its font fitted to the control (the largest size, in steps of 0.2,
// that the margins allow, found once per change of text, style or size).
// With IsButton on it looks like a flat button: a ring while the pointer is
// over it and a shifted fill while it is pressed. Pressed, DoublePressed,
// MouseEnter and MouseExit are raised either way while the badge is
// enabled; Pressed comes with the release wherever it happens. No keys.

#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QEvent;

namespace fw {
class ColorGroup;
class Graphics;
}  // namespace fw

class KestovaBadge : public KestovaSuite::BaseCanvas {
 public:
  KestovaBadge();
  ~KestovaBadge() override;

  // ---- Properties -----------------------------------------------------------------
  // Unset colours paint the system's highlight fill and white text.
  const fw::Ref<fw::ColorGroup>& BackgroundColor() const { return backgroundColor_; }
  void BackgroundColor(fw::Ref<fw::ColorGroup> color) { setProperty(backgroundColor_, color); }
  bool Bold() const { return bold_; }
  void Bold(bool on) { setProperty(bold_, on, KestovaSuite::Dirty::Layout); }
  // Corner arc in points when the badge is no pill.
  int64_t BorderRadius() const { return borderRadius_; }
  void BorderRadius(int64_t radius) { setProperty(borderRadius_, radius); }
  bool IsButton() const { return isButton_; }
  void IsButton(bool on) { setProperty(isButton_, on); }
  bool IsPill() const { return isPill_; }
  void IsPill(bool on) { setProperty(isPill_, on, KestovaSuite::Dirty::Layout); }
  bool Italic() const { return italic_; }
  void Italic(bool on) { setProperty(italic_, on, KestovaSuite::Dirty::Layout); }
  QString Text() const { return text_; }
  void Text(const QString& text) { setProperty(text_, text, KestovaSuite::Dirty::Layout); }
  const fw::Ref<fw::ColorGroup>& TextColor() const { return textColor_; }
  void TextColor(fw::Ref<fw::ColorGroup> color) { setProperty(textColor_, color); }
  QString TextFont() const { return textFont_; }
  void TextFont(const QString& font) { setProperty(textFont_, font, KestovaSuite::Dirty::Layout); }
  // Extra margin for the font fitting, counted twice.
  int64_t TextPadding() const { return textPadding_; }
  void TextPadding(int64_t padding) { setProperty(textPadding_, padding, KestovaSuite::Dirty::Layout); }
  bool Underline() const { return underline_; }
  void Underline(bool on) { setProperty(underline_, on, KestovaSuite::Dirty::Layout); }

  // ---- The fitted font size (read by the layout and the tests) ----------------------
  // What the fitted size depends on, taken as values.
  struct FitInput {
    QString text, font;
    bool bold = false, italic = false, underline = false, pill = false;
    int64_t padding = 0;
    double width = 0, height = 0, scale = 1;
    bool operator==(const FitInput&) const = default;
  };
  // The first size, in steps of 0.2 from 1, at which the text no longer fits
  // inside the margins.
  static double fitFontSize(const FitInput& in);
  // fitFontSize wherever the text grows with its size, from about three
  // measurements instead of about twenty: what a badge paints until its
  // whole fit has run, right after the window's paint. Where hinting makes a
  // width dip below the boundary, the whole fit's smaller size follows.
  static double EstimatedFitFontSize(const FitInput& in);
  // fitFontSize, kept between runs (fw::PersistentCache "badge-fits") under
  // the input, the application's font and the font set-up's identity: a
  // start after the first reads its fits instead of measuring each one
  // again (every size the font system has not seen costs it a font engine).
  static double StoredFitFontSize(const FitInput& in);

  // ---- Events -------------------------------------------------------------------
  fw::Event<void()> DoublePressed;
  fw::Event<void()> MouseEnter;
  fw::Event<void()> MouseExit;
  fw::Event<void()> Pressed;

 protected:
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  bool onMouseDown(double x, double y) override;
  void onMouseUp(double x, double y) override;
  // The press ended without its release (see fw::DesktopUIControl::onPressLost).
  void onPressLost() override;
  void onMouseEnter() override;
  void onMouseExit() override;
  void onDoublePressed(double x, double y) override;

 private:
  struct Layout {
    double fontSize = 1;
  };
  const Layout& layout() const;
  // The kept fit of in, if there is one.
  static std::optional<double> storedFit(const FitInput& in);
  // Runs the whole fit (kept from then on) and lays the badge out again if
  // its size differs from the estimate painted.
  void settleFit();
  // The text's face and style on g, the size left alone.
  void applyStyle(fw::Graphics& g) const;
  FitInput fitInput() const;

  bool isMouseDown_ = false;
  bool isMouseOver_ = false;
  fw::Ref<fw::ColorGroup> backgroundColor_;
  bool bold_ = false;
  int64_t borderRadius_ = 8;
  bool isButton_ = false;
  bool isPill_ = false;
  bool italic_ = false;
  QString text_ = QStringLiteral("Untitled");
  fw::Ref<fw::ColorGroup> textColor_;
  QString textFont_;
  int64_t textPadding_ = 0;
  bool underline_ = false;
  mutable KestovaSuite::LayoutCache<Layout> layout_;
};
