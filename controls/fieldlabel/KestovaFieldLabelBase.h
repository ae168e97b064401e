#pragma once
// KestovaFieldLabelBase: what the field label and the field label container
// share: the frame's properties and events, its layout (band, slot, clear
// button) with the margins as the one difference, the composed picture,
// the placing of the framed control after a paint, and the press that
// brings the release. Each frame draws its own band (DrawLabel) and
// answers its own release; the field label also styles and completes an
// attached text control.
//
// Placing: after the next paint when a property that needs it changed, the
// scale factor changed, or the frame moved (one of its centres changed: a
// resize about the same centre is no move). PositionControl may change or
// replace the slot first.

#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"

#include <QPointer>
#include <QString>

#include <cstdint>

namespace fw {
class DesktopUIControl;
class Graphics;
class Picture;
}  // namespace fw

class KestovaFieldLabelBase : public KestovaSuite::BaseCanvas {
 public:
  enum class Positions : int64_t { Left = 0, Right = 1 };
  enum class Alignments : int64_t { Left = 0, Center = 1, Right = 2 };

  ~KestovaFieldLabelBase() override;

  // ---- Events ---------------------------------------------------------------
  fw::Event<void()> ClearClicked;
  // Return or Enter in an attached text control, with its whole text (the
  // container has none and never raises it).
  fw::Event<void(const QString& text)> DoSearch;
  fw::Event<void()> LabelClicked;
  // The slot for the framed control, in points from the frame's top-left
  // corner, before it is placed: change it or assign another rectangle.
  fw::Event<void(fw::Rect& bounds)> PositionControl;
  // After each change of an attached text control's text (never raised by
  // the container).
  fw::Event<void()> TextChanged;

  // ---- Properties -----------------------------------------------------------
  // Shows at the next repaint that something else causes.
  fw::Color BorderColor() const { return borderColor_; }
  void BorderColor(fw::Color v);
  // Corner size in points.
  double BorderRadius() const { return borderRadius_; }
  void BorderRadius(double v) { setProperty(borderRadius_, v, KestovaSuite::Dirty::Picture); }
  // Nil draws a cross.
  const fw::Ref<fw::Picture>& ClearIcon() const { return clearIcon_; }
  void ClearIcon(fw::Ref<fw::Picture> v) { setProperty(clearIcon_, std::move(v), KestovaSuite::Dirty::Layout); }
  // The frame's own; the canvas's enabled state is left as it is. False
  // darkens the field area.
  bool Enabled() const { return enabled_; }
  void Enabled(bool v);
  fw::Color FieldBackColor() const { return fieldBackColor_; }
  void FieldBackColor(fw::Color v) { setProperty(fieldBackColor_, v, KestovaSuite::Dirty::Picture); }
  fw::Color FieldTextColor() const { return fieldTextColor_; }
  void FieldTextColor(fw::Color v);
  // Font name and size of an attached text control; "System" and 0 are the
  // platform's.
  const QString& FieldTextFont() const { return fieldTextFont_; }
  void FieldTextFont(const QString& v) { setSynced(fieldTextFont_, v, KestovaSuite::Dirty::Repaint); }
  int64_t FieldTextSize() const { return fieldTextSize_; }
  void FieldTextSize(int64_t v) { setSynced(fieldTextSize_, v, KestovaSuite::Dirty::Repaint); }
  const fw::Ref<fw::Picture>& Icon() const { return icon_; }
  void Icon(fw::Ref<fw::Picture> v) { setSynced(icon_, std::move(v), KestovaSuite::Dirty::Layout); }
  Positions IconPosition() const { return iconPosition_; }
  void IconPosition(Positions v) { setProperty(iconPosition_, v, KestovaSuite::Dirty::Picture); }
  const QString& Label() const { return label_; }
  void Label(const QString& v) { setSynced(label_, v, KestovaSuite::Dirty::Layout); }
  fw::Color LabelBackColor() const { return labelBackColor_; }
  void LabelBackColor(fw::Color v) { setProperty(labelBackColor_, v, KestovaSuite::Dirty::Picture); }
  Positions LabelPosition() const { return labelPosition_; }
  void LabelPosition(Positions v) { setSynced(labelPosition_, v, KestovaSuite::Dirty::Layout); }
  Alignments LabelTextAlignment() const { return labelAlignment_; }
  void LabelTextAlignment(Alignments v) { setProperty(labelAlignment_, v, KestovaSuite::Dirty::Picture); }
  bool LabelTextBold() const { return labelTextBold_; }
  void LabelTextBold(bool v) { setSynced(labelTextBold_, v, KestovaSuite::Dirty::Layout); }
  // Shows at the next repaint that something else causes.
  fw::Color LabelTextColor() const { return labelTextColor_; }
  void LabelTextColor(fw::Color v);
  const QString& LabelTextFont() const { return labelTextFont_; }
  void LabelTextFont(const QString& v) { setSynced(labelTextFont_, v, KestovaSuite::Dirty::Layout); }
  bool LabelTextItalic() const { return labelTextItalic_; }
  void LabelTextItalic(bool v) { setSynced(labelTextItalic_, v, KestovaSuite::Dirty::Layout); }
  // Points; 0 or less stands for 12.
  int64_t LabelTextSize() const { return labelTextSize_; }
  void LabelTextSize(int64_t v) { setSynced(labelTextSize_, v > 0 ? v : 12, KestovaSuite::Dirty::Layout); }
  bool LabelTextUnderline() const { return labelTextUnderline_; }
  void LabelTextUnderline(bool v) { setSynced(labelTextUnderline_, v, KestovaSuite::Dirty::Layout); }
  // Points kept for the band's text; negative fits the text, 0 draws no band.
  int64_t LabelWidth() const { return labelWidth_; }
  void LabelWidth(int64_t v) { setSynced(labelWidth_, v, KestovaSuite::Dirty::Layout); }
  // Read at the next placing.
  bool ResizeFieldHeight = true;
  bool ResizeFieldWidth = true;
  bool ShiftClearIcon() const { return shiftClearIcon_; }
  void ShiftClearIcon(bool v) { setProperty(shiftClearIcon_, v, KestovaSuite::Dirty::Picture); }
  bool ShiftIcon() const { return shiftIcon_; }
  void ShiftIcon(bool v) { setProperty(shiftIcon_, v, KestovaSuite::Dirty::Picture); }
  bool ShowClearButton() const { return showClearButton_; }
  void ShowClearButton(bool v) { setSynced(showClearButton_, v, KestovaSuite::Dirty::Layout); }
  bool SystemColors() const { return systemColors_; }
  void SystemColors(bool v) { setSynced(systemColors_, v, KestovaSuite::Dirty::Picture); }

 protected:
  // The margin unit m: the field label's is 4 whatever the scale factor
  // (pixels beside the band, points elsewhere), the container's 4 points
  // in pixels. Without a band the slot is m in from both sides; beside a
  // left band m from it, and m (label) or 2m (container) from the right
  // edge; beside a right band m from the left edge and from the band. The
  // clear button sits 3m from the right edge (or the band there) and takes
  // its side plus 2m from the slot.
  struct Margins {
    bool scaled = false;         // m = 4 x the scale factor, else 4
    int rightOfLeftBand = 1;     // margins between the slot and the right edge
  };
  explicit KestovaFieldLabelBase(Margins margins);

  // Where everything lies, from the properties, the size and the scale
  // factor. Rectangles are in pixels of the buffer, the slot in points.
  struct Layout {
    double scale = 1;
    int bufferWidth = 0, bufferHeight = 0;
    bool band = false;
    int bandWidth = 0, bandHeight = 0;
    double bandLeft = 0;
    fw::Rect labelBounds, clearBounds;
    double fieldLeft = 0, fieldWidth = 0;
    // The band's content: the text's own width, the shown icon's size.
    double textWidth = 0;
    int iconWidth = 0, iconHeight = 0;
  };
  const Layout& layout() const;

  // ---- Drawing ----------------------------------------------------------------
  // The whole look in pixels; Nil at a size no picture can have.
  fw::Ref<fw::Picture> Repaint() const;
  // The band, drawn into g (the buffer) at the band's place.
  virtual void DrawLabel(fw::Graphics& g) const = 0;
  fw::Ref<fw::Picture> DrawClearButton() const;
  static fw::Ref<fw::Picture> ColorizeIcon(const fw::Ref<fw::Picture>& picture, fw::Color color);
  static fw::Color Lighten(fw::Color c, int64_t amount);
  static fw::Color Darken(fw::Color c, int64_t amount);
  // The field area's colour (also an attached text control's background).
  fw::Color fieldAreaColor() const;
  // The icon's bitmap for the scale factor, at its own pixel size.
  fw::Ref<fw::Picture> bandIcon() const;

  // ---- The framed control -------------------------------------------------
  fw::DesktopUIControl* framed() const { return field_.data(); }
  void frame(fw::DesktopUIControl* control) { field_ = control; }
  // Places the framed control in its slot; the control placed, Nil for none.
  fw::DesktopUIControl* placeField();
  virtual void SyncField() { placeField(); }
  // Called after each paint before any placing, and at a change of Enabled
  // or FieldTextColor: the field label styles its text control there.
  virtual void afterPaintStyling() {}
  virtual void enabledChanged() {}
  virtual void fieldTextColorChanged() {}

  // A setter that also asks for the framed control to be placed and styled
  // again: on every call, the value held included, so setting one puts the
  // control back where the frame places it.
  template <typename T, typename V>
  void setSynced(T& field, V&& value, KestovaSuite::Dirty what) {
    setProperty(field, std::forward<V>(value), what, KestovaSuite::Always);
    doSync_ = true;
  }

  // ---- Framework events -----------------------------------------------------
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  // Taken so that the release comes here.
  bool onMouseDown(double x, double y) override;
  void onScaleFactorChanged(double factor) override;

  fw::Color borderColor_ = fw::Color::RGB(0, 0, 0);
  double borderRadius_ = 0;
  fw::Ref<fw::Picture> clearIcon_;
  bool enabled_ = true;
  fw::Color fieldBackColor_ = fw::Color::RGB(255, 255, 255);
  fw::Color fieldTextColor_ = fw::Color::RGB(0, 0, 0);
  QString fieldTextFont_ = QStringLiteral("System");
  int64_t fieldTextSize_ = 0;
  fw::Ref<fw::Picture> icon_;
  Positions iconPosition_ = Positions::Left;
  QString label_ = QStringLiteral("Untitled");
  fw::Color labelBackColor_ = fw::Color::RGB(0x18, 0x9B, 0xDC);
  Positions labelPosition_ = Positions::Left;
  Alignments labelAlignment_ = Alignments::Left;
  bool labelTextBold_ = false;
  fw::Color labelTextColor_ = fw::Color::RGB(255, 255, 255);
  QString labelTextFont_ = QStringLiteral("System");
  bool labelTextItalic_ = false;
  int64_t labelTextSize_ = 12;
  bool labelTextUnderline_ = false;
  int64_t labelWidth_ = -1;
  bool shiftClearIcon_ = false;
  bool shiftIcon_ = false;
  bool showClearButton_ = true;
  bool systemColors_ = true;

  // The framed control is to be placed again after the next paint.
  bool doSync_ = true;

 private:
  // After every paint: the styling hook, moves, placing.
  void afterPaint();

  Margins margins_;
  QPointer<fw::DesktopUIControl> field_;
  // The frame's bounds when they last asked for placing; none before.
  bool hasLastBounds_ = false;
  fw::Rect lastBounds_;
  mutable KestovaSuite::LayoutCache<Layout> layout_;
  KestovaSuite::PictureCache picture_;
};
