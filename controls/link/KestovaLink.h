#pragma once
// KestovaLink: one line of text, optionally with an icon left of, above or
// right of it, in the system accent colour or a chosen one. Under the
// pointer it shows the finger pointer and a lighter colour, while pressed a
// darker one, and when disabled a much darker one. A press released while
// the pointer is over the link raises Pressed (a double click gives two);
// entering and leaving raise MouseEnter and MouseExit, and so does any drag
// leaving the link, which takes no drops. With IsPulsing on, a
// glow in the text colour grows over 750 ms and shrinks over 750 ms, again
// and again, on the link's own animator. No keys; no background or border.

#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace fw {
class ColorGroup;
class Graphics;
class Picture;
}  // namespace fw
class KestovaAnimator;

class KestovaLink : public KestovaSuite::BaseCanvas {
 public:
  enum class TextAlignments : int64_t { Default = 0, Left = 1, Center = 2, Right = 3 };
  enum class IconPositions : int64_t { Left = 0, Top = 1, Right = 2 };
  enum class Types : int64_t { Standard = 0 };

  KestovaLink();
  ~KestovaLink() override;

  // ---- Properties -----------------------------------------------------------------
  TextAlignments Alignment() const { return alignment_; }
  void Alignment(TextAlignments a) { setProperty(alignment_, a, KestovaSuite::Dirty::Layout); }
  bool Bold() const { return bold_; }
  void Bold(bool on) { setProperty(bold_, on, KestovaSuite::Dirty::Layout); }
  QString FontName() const { return fontName_; }
  void FontName(const QString& name) { setProperty(fontName_, name, KestovaSuite::Dirty::Layout); }
  int64_t FontSize() const { return fontSize_; }
  void FontSize(int64_t size) { setProperty(fontSize_, size, KestovaSuite::Dirty::Layout); }
  // Nil: no icon.
  const fw::Ref<fw::Picture>& Icon() const { return icon_; }
  void Icon(fw::Ref<fw::Picture> icon) { setProperty(icon_, icon, KestovaSuite::Dirty::Layout); }
  IconPositions IconPosition() const { return iconPosition_; }
  void IconPosition(IconPositions p) { setProperty(iconPosition_, p, KestovaSuite::Dirty::Layout); }
  // Side of the icon's square, in points.
  int64_t IconSize() const { return iconSize_; }
  void IconSize(int64_t size) { setProperty(iconSize_, size, KestovaSuite::Dirty::Layout); }
  // Starts or stops the pulse; ignored while the system asks for reduced motion.
  bool IsPulsing() const { return isPulsing_; }
  void IsPulsing(bool on);
  bool Italic() const { return italic_; }
  void Italic(bool on) { setProperty(italic_, on, KestovaSuite::Dirty::Layout); }
  // Gap in points between the edges, the icon and the text.
  double Padding() const { return padding_; }
  void Padding(double p) { setProperty(padding_, p, KestovaSuite::Dirty::Layout); }
  QString Text() const { return text_; }
  void Text(const QString& text) { setProperty(text_, text, KestovaSuite::Dirty::Layout); }
  // Nil: the system accent colour.
  const fw::Ref<fw::ColorGroup>& TextColor() const { return textColor_; }
  void TextColor(fw::Ref<fw::ColorGroup> c) { setProperty(textColor_, c, KestovaSuite::Dirty::Repaint); }
  // Kept for the owner; the link draws its own hover and press colours.
  const fw::Ref<fw::ColorGroup>& TextColorDown() const { return textColorDown_; }
  void TextColorDown(fw::Ref<fw::ColorGroup> c) { setProperty(textColorDown_, c, KestovaSuite::Dirty::Repaint); }
  const fw::Ref<fw::ColorGroup>& TextColorHover() const { return textColorHover_; }
  void TextColorHover(fw::Ref<fw::ColorGroup> c) { setProperty(textColorHover_, c, KestovaSuite::Dirty::Repaint); }
  Types Type() const { return type_; }
  void Type(Types t) { setProperty(type_, t, KestovaSuite::Dirty::Repaint); }
  bool Underline() const { return underline_; }
  void Underline(bool on) { setProperty(underline_, on, KestovaSuite::Dirty::Repaint); }

  // ---- Events -------------------------------------------------------------------
  fw::Event<void()> MouseEnter;
  fw::Event<void()> MouseExit;
  fw::Event<void()> Pressed;

  // Raises Pressed as a click would; changes no state, whatever Enabled says.
  virtual void Press();

  // ---- Geometry (points) -------------------------------------------------------
  struct Layout {
    double x = 0;         // the text's left edge
    double y0 = 0;        // the top of the text line
    double textW = 0;     // the room the text may take
    double baseline = 0;
    fw::Rect icon;        // empty without an icon
  };
  const Layout& layout() const;
  // The colour the text is drawn in now, from the pointer state.
  fw::Color CurrentColor() const;
  // The glow's size now, 0 to 10.
  int PulseAmount() const { return pulseAmount_; }
  // The link's animator; Nil until the first pulse.
  const fw::Ref<KestovaAnimator>& Animator() const { return animator_; }

 protected:
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  bool onMouseDown(double x, double y) override;
  void onMouseUp(double x, double y) override;
  // The press ended without its release (see fw::DesktopUIControl::onPressLost).
  void onPressLost() override;
  void onMouseEnter() override;
  void onMouseExit() override;
  void onDoublePressed(double x, double y) override;
  void onDragExit(fw::DragItem& item, fw::DragItem::Types action) override;
  void onScaleFactorChanged(double factor) override;

 private:
  Layout computeLayout() const;
  void applyFont(fw::Graphics& g) const;
  void queuePulse(bool in);

  bool isMouseDown_ = false;
  bool isMouseOver_ = false;
  int pulseAmount_ = 0;
  fw::Ref<KestovaAnimator> animator_;

  TextAlignments alignment_ = TextAlignments::Default;
  bool bold_ = false;
  QString fontName_ = QStringLiteral("System");
  int64_t fontSize_ = 10;
  fw::Ref<fw::Picture> icon_;
  IconPositions iconPosition_ = IconPositions::Left;
  int64_t iconSize_ = 16;
  bool isPulsing_ = false;
  bool italic_ = false;
  double padding_ = 5.0;
  QString text_ = QStringLiteral("Button");
  fw::Ref<fw::ColorGroup> textColor_;
  fw::Ref<fw::ColorGroup> textColorDown_;
  fw::Ref<fw::ColorGroup> textColorHover_;
  Types type_ = Types::Standard;
  bool underline_ = false;
  mutable KestovaSuite::LayoutCache<Layout> layout_;
};
