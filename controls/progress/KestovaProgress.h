#pragma once
// KestovaProgress: a linear progress bar in one of nine looks. A display
// only: it takes no input and never the focus. The face is rebuilt from the
// properties at every paint, cut to the rounded rectangle and outlined.

#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace fw {
class Graphics;
class Picture;
}  // namespace fw

class KestovaProgress : public KestovaSuite::BaseCanvas {
 public:
  enum class Styles : int64_t {
    Win9xFlat = 0, Win9x3D = 1, WinXP = 2, MacOSX = 3, KDE = 4, WinVista = 5, GelCore = 6, Dark = 7,
    Gradient = 8 };
  enum class Directions : int64_t { Horizontal = 0, Vertical = 1 };
  enum class FillStyles : int64_t { Filled = 0, Blocked = 1 };

  KestovaProgress();
  ~KestovaProgress() override;

  // ---- Properties -----------------------------------------------------------------
  fw::Color BGColorDark() const { return bgColorDark_; }
  void BGColorDark(fw::Color c) { setProperty(bgColorDark_, c); }
  fw::Color BGColorLight() const { return bgColorLight_; }
  void BGColorLight(fw::Color c) { setProperty(bgColorLight_, c); }
  bool Bold() const { return bold_; }
  void Bold(bool on) { setProperty(bold_, on); }
  fw::Color BorderColor() const { return borderColor_; }
  void BorderColor(fw::Color c) { setProperty(borderColor_, c); }
  // Never below 0.
  double BorderRadius() const { return borderRadius_; }
  void BorderRadius(double r) { setProperty(borderRadius_, r < 0 ? 0.0 : r); }
  QString CustomText() const { return customText_; }
  void CustomText(const QString& t) { setProperty(customText_, t); }
  // Any value is kept; every value but Horizontal paints vertically.
  int64_t Direction() const { return direction_; }
  void Direction(int64_t d) { setProperty(direction_, d); }
  void Direction(Directions d) { Direction(int64_t(d)); }
  bool GradientReflected() const { return gradientReflected_; }
  void GradientReflected(bool on) { setProperty(gradientReflected_, on); }
  bool Italic() const { return italic_; }
  void Italic(bool on) { setProperty(italic_, on); }
  // Pulls Value down to it on every call, an unchanged maximum too (Always);
  // the minimum is not compared.
  int64_t MaximumValue() const { return maximumValue_; }
  void MaximumValue(int64_t v);
  // Pulls Value up to it on every call, an unchanged minimum too (Always);
  // the maximum is not compared.
  int64_t MinimumValue() const { return minimumValue_; }
  void MinimumValue(int64_t v);
  QString PercentSign() const { return percentSign_; }
  void PercentSign(const QString& t) { setProperty(percentSign_, t); }
  fw::Color ProgressColorDark() const { return progressColorDark_; }
  void ProgressColorDark(fw::Color c) { setProperty(progressColorDark_, c); }
  fw::Color ProgressColorLight() const { return progressColorLight_; }
  void ProgressColorLight(fw::Color c) { setProperty(progressColorLight_, c); }
  int64_t ProgressStyle() const { return progressStyle_; }
  void ProgressStyle(int64_t s) { setProperty(progressStyle_, s); }
  void ProgressStyle(FillStyles s) { ProgressStyle(int64_t(s)); }
  fw::Color ProgressTextColorDark() const { return progressTextColorDark_; }
  void ProgressTextColorDark(fw::Color c) { setProperty(progressTextColorDark_, c); }
  fw::Color ProgressTextColorLight() const { return progressTextColorLight_; }
  void ProgressTextColorLight(fw::Color c) { setProperty(progressTextColorLight_, c); }
  QString ProgressTextFont() const { return progressTextFont_; }
  void ProgressTextFont(const QString& f) { setProperty(progressTextFont_, f); }
  // 0 draws at 12.
  int64_t ProgressTextSize() const { return progressTextSize_; }
  void ProgressTextSize(int64_t s) { setProperty(progressTextSize_, s); }
  bool ShowProgressText() const { return showProgressText_; }
  void ShowProgressText(bool on) { setProperty(showProgressText_, on); }
  // Any value is kept; values outside the looks paint an empty face.
  int64_t Style() const { return style_; }
  void Style(int64_t s) { setProperty(style_, s); }
  void Style(Styles s) { Style(int64_t(s)); }
  bool Underline() const { return underline_; }
  void Underline(bool on) { setProperty(underline_, on); }
  bool UseCustomScheme() const { return useCustomScheme_; }
  void UseCustomScheme(bool on) { setProperty(useCustomScheme_, on); }
  // Kept as given: neither clamped to the range nor checked.
  int64_t Value() const { return value_; }
  void Value(int64_t v) { setProperty(value_, v); }

  // While true a paint draws nothing; releasing it asks for no paint.
  bool LockUpdate = false;

  // The number of named looks (0 to StyleCount() - 1) and their names; any
  // other index gives the empty text.
  virtual int64_t StyleCount() const { return 7; }
  virtual QString StyleName(int64_t index) const;

  // ---- Drawing helpers, public for the painters' tests ------------------------------
  // Each channel less (Darken) or more (Lighten) by the amount, opaque; the
  // results go to the colour constructor unlimited.
  static fw::Color Darken(fw::Color c, int64_t amount);
  static fw::Color Lighten(fw::Color c, int64_t amount);
  // One line per row (vertical) or column from the far edge to 0: colour two
  // at 0, colour one at the far edge, weights formed before multiplying.
  static void DrawGradient(fw::Graphics& g, fw::Color one, fw::Color two, bool vertical);
  // A softened opaque copy the input's size, by shifted half-opacity copies:
  // radius passes at full size (scaleMode 0 or radius 1), or over a half-size
  // copy (scaleMode 1 adds a finishing pass; 2 with radius above 5 goes via
  // a quarter). overlayInput lays the input over it at half opacity. Radius
  // 0 gives the input itself; Nil gives Nil. KestovaPictureOps::Blur at the
  // main display's depth.
  static fw::Ref<fw::Picture> Blur(const fw::Ref<fw::Picture>& input, int64_t radius, int64_t scaleMode,
                                   int64_t shiftMode, bool overlayInput);
  // Scaled copies of a picture (KestovaPictureOps::Resize). By percent: the
  // picture itself when Nil, at 100 % or when a side would become 0; quality
  // 1 and 3 sample strips or pixels when reducing, 2 softens with Blur, any
  // other quality scales plainly; the caller's picture is never changed. To
  // a size: mode 0 exactly a x b (both 0: the picture itself), 1 a % x b %,
  // 2 fitted inside a x b without enlarging, 4 Nil, any other the picture
  // itself.
  static fw::Ref<fw::Picture> Resize(const fw::Ref<fw::Picture>& p, int64_t percent);
  static fw::Ref<fw::Picture> Resize(const fw::Ref<fw::Picture>& p, int64_t percent, int64_t quality);
  static fw::Ref<fw::Picture> Resize(const fw::Ref<fw::Picture>& p, int64_t a, int64_t b, int64_t mode);
  // The caption: CustomText, or the truncated percentage with PercentSign.
  // An empty range has no percentage: it reads "0".
  QString CaptionText() const;
  // The filled share of the range, 0 for an empty range; unclamped.
  double Fraction() const;

 protected:
  // Takes the focus away for good before the owner's Opening.
  void onOpening() override;
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;

 private:
  // The face painted: the bar's size in points as its pictures have it
  // (whole pixels), and the part of the bar those pictures cover, all of it
  // unless it is too large for a picture. The painters draw in the bar's
  // own points whatever part their pictures hold.
  struct Face {
    KestovaSuite::PictureArea area;
    double width = 0, height = 0;
  };
  Face faceOf() const;
  // Paints the whole face into g.
  void repaint(fw::Graphics& g, const Face& face) const;
  // The filled part of a horizontal bar, in the light and dark colours.
  void drawProgressH(fw::Graphics& g, const Face& face, fw::Color light, fw::Color dark) const;
  // The OS X track: three bands a third high (wide when vertical).
  void drawOSXBG(fw::Graphics& g, const Face& face, fw::Color light, fw::Color dark) const;
  // The glassy trough: lightest at the long edges, darkest a third across.
  void drawVistaBG(fw::Graphics& g, const Face& face, fw::Color light, fw::Color dark) const;
  // The caption over the face: text light over the bar, text dark elsewhere,
  // split exactly at the bar's edge (the bar painter paints the split).
  void drawText(fw::Graphics& g, const Face& face, fw::Color light, fw::Color dark) const;
  static void mirroredHalves(fw::Graphics& g, int64_t F, double H, fw::Color light, fw::Color dark,
                             bool filled);
  static void osxBar(fw::Graphics& g, int64_t F, double W, double H, fw::Color light, fw::Color dark,
                     bool filled);
  // The filled part of a vertical bar, growing up from the bottom.
  void drawProgressV(fw::Graphics& g, const Face& face, fw::Color light, fw::Color dark) const;
  // The Dark look: a pill track and a pill fill inset by 4, with the caption
  // white over the track and black inside the fill.
  fw::Ref<fw::Picture> drawDarkMode(const Face& face) const;
  // The Gradient look: a rounded trough and a rounded gradient fill that
  // uncovers a gradient belonging to the whole bar.
  fw::Ref<fw::Picture> drawRoundedGradient(const Face& face) const;
  // Sets the caption's font: ProgressTextFont, or `systemFace` for an empty
  // one or "system"; ProgressTextSize (12 when not above 0) and the styles.
  void captionFont(fw::Graphics& g, const QString& systemFace) const;
  // The fill width for a bar of width W: unclamped, but never beyond what a
  // bar of that width can show (W plus one block pitch), so huge values
  // cost no more than a full bar.
  int64_t fillWidth(double W) const;

  fw::Color bgColorDark_ = fw::Color::RGB(0, 0, 0);
  fw::Color bgColorLight_ = fw::Color::RGB(0, 0, 0);
  bool bold_ = false;
  fw::Color borderColor_ = fw::Color::RGB(0, 0, 0);
  double borderRadius_ = 0.0;
  QString customText_;
  int64_t direction_ = 0;
  bool gradientReflected_ = false;
  bool italic_ = false;
  int64_t maximumValue_ = 0;
  int64_t minimumValue_ = 0;
  QString percentSign_ = QStringLiteral("%");
  fw::Color progressColorDark_ = fw::Color::RGB(0, 0, 0);
  fw::Color progressColorLight_ = fw::Color::RGB(0, 0, 0);
  int64_t progressStyle_ = 0;
  fw::Color progressTextColorDark_ = fw::Color::RGB(0, 0, 0);
  fw::Color progressTextColorLight_ = fw::Color::RGB(0, 0, 0);
  QString progressTextFont_;
  int64_t progressTextSize_ = 0;
  bool showProgressText_ = false;
  int64_t style_ = 0;
  bool underline_ = false;
  bool useCustomScheme_ = false;
  int64_t value_ = 0;
};
