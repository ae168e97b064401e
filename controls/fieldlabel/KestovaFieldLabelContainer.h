#pragma once
// KestovaFieldLabelContainer: the field label's frame around a container
// (Field): a label band with an optional icon at the left or right edge, an
// optional clear button, the field area's background and a rounded border,
// with the container made a child of the frame and placed in the slot the
// frame leaves for it. Nothing of the container is styled, disabled or
// emptied, and nothing is completed.
//
// Its drawing is the field label's with its own measures: margins of
// 4 x the scale factor, the clear button 12 points from the right edge at
// every scale factor, the band's text always centred vertically and
// shortened with an ellipsis to LabelWidth, an icon after the text one
// inner margin away from it, and an icon centred on the band's height.
//
// Placing: after the next paint when a property that needs it changed, the
// scale factor changed, or the frame moved (one of its centres changed).
// PositionControl may change or replace the slot first.
//
// Input: a release on the clear button raises ClearClicked and nothing
// else (the owner decides what clearing means), also while Enabled is
// False; a release on the label band raises LabelClicked.
//
// The text properties (FieldTextColor, FieldTextFont, FieldTextSize) are
// kept for owners that treat both frames alike; they style nothing here.
// LabelTextFont is the band text's font.

#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"
#include "framework/ui/DesktopContainer.h"

#include <QPointer>
#include <QString>

#include <cstdint>

namespace fw {
class Graphics;
class Picture;
}  // namespace fw

class KestovaFieldLabelContainer : public KestovaSuite::BaseCanvas {
 public:
  enum class Positions : int64_t { Left = 0, Right = 1 };
  enum class Alignments : int64_t { Left = 0, Center = 1, Right = 2 };

  KestovaFieldLabelContainer();
  ~KestovaFieldLabelContainer() override;

  // ---- Events ---------------------------------------------------------------
  fw::Event<void()> ClearClicked;
  // Declared as the field label's, so an owner can give both frames the
  // same handlers; never raised here.
  fw::Event<void(const QString& text)> DoSearch;
  fw::Event<void()> LabelClicked;
  // The slot for the container, in points from the frame's top-left corner,
  // before it is placed: change it or assign another rectangle.
  fw::Event<void(fw::Rect& bounds)> PositionControl;
  // Never raised here (see DoSearch).
  fw::Event<void()> TextChanged;

  // ---- Properties -----------------------------------------------------------
  // Shows at the next repaint that something else causes.
  fw::Color BorderColor() const { return borderColor_; }
  void BorderColor(fw::Color v);
  double BorderRadius() const { return borderRadius_; }
  void BorderRadius(double v) { setProperty(borderRadius_, v, KestovaSuite::Dirty::Picture); }
  const fw::Ref<fw::Picture>& ClearIcon() const { return clearIcon_; }
  void ClearIcon(fw::Ref<fw::Picture> v) { setProperty(clearIcon_, std::move(v), KestovaSuite::Dirty::Layout); }
  // The frame's own; only the drawing reads it (the container and the
  // canvas's enabled state are left as they are).
  bool Enabled() const { return enabled_; }
  void Enabled(bool v) { setSynced(enabled_, v, KestovaSuite::Dirty::Picture); }
  // The framed container; Nil for none. The one replaced stays where it is.
  fw::DesktopContainer* Field() const { return field_.data(); }
  void Field(fw::DesktopContainer* container);
  fw::Color FieldBackColor() const { return fieldBackColor_; }
  void FieldBackColor(fw::Color v) { setProperty(fieldBackColor_, v, KestovaSuite::Dirty::Picture); }
  fw::Color FieldTextColor() const { return fieldTextColor_; }
  void FieldTextColor(fw::Color v) { fieldTextColor_ = v; }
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
  // Points kept for the band's text, which is shortened to it; negative
  // fits the text, 0 draws no band.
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
    // The band's text width as measured (T), the shown icon's size.
    double textWidth = 0;
    int iconWidth = 0, iconHeight = 0;
  };
  const Layout& layout() const;

  // ---- Drawing ----------------------------------------------------------------
  fw::Ref<fw::Picture> Repaint() const;
  void DrawLabel(fw::Graphics& g) const;
  fw::Ref<fw::Picture> DrawClearButton() const;
  static fw::Ref<fw::Picture> ColorizeIcon(const fw::Ref<fw::Picture>& picture, fw::Color color);
  static fw::Color Lighten(fw::Color c, int64_t amount);
  static fw::Color Darken(fw::Color c, int64_t amount);
  fw::Color fieldAreaColor() const;

  void SyncField();

  // ---- Framework events -----------------------------------------------------
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  bool onMouseDown(double x, double y) override;
  void onMouseUp(double x, double y) override;
  void onScaleFactorChanged(double factor) override;

 private:
  template <typename T, typename V>
  void setSynced(T& field, V&& value, KestovaSuite::Dirty what) {
    if (setProperty(field, std::forward<V>(value), what)) doSync_ = true;
  }
  fw::Ref<fw::Picture> bandIcon() const;
  void afterPaint();

  fw::Color borderColor_ = fw::Color::RGB(0, 0, 0);
  double borderRadius_ = 0;
  fw::Ref<fw::Picture> clearIcon_;
  bool enabled_ = true;
  QPointer<fw::DesktopContainer> field_;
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

  bool doSync_ = true;
  bool hasLastBounds_ = false;
  fw::Rect lastBounds_;
  mutable KestovaSuite::LayoutCache<Layout> layout_;
  KestovaSuite::PictureCache picture_;
};
