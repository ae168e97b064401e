#pragma once
// KestovaHTMLLabel: a short text in a small HTML-like mark-up, drawn by the
// control itself, with clickable links. The mark-up:
//   - rows break at <br>, </br>, <br /> and <br/> (any case); typed line
//     endings join the lines around them;
//   - <b>, <i>, <u>; <font face=.. size=.. color=..>; <a href=..>; closing
//     tags remove the newest matching open tag; nothing carries over a row;
//   - attribute values may be quoted ("..." or '...'), and then keep their
//     spaces and "=" signs; an unquoted value ends at a space or a second "=";
//   - other tags are kept in the open list without effect.
// The text may come from what a user types: it is only ever drawn, font
// sizes are held to 1-512 points and no row is taller than the control.
//
// Rhythm: the rendering (one picture at device pixels plus the link records
// in points) is the layout, made outside any paint from the text, the
// properties, the size and the scale factor; paint draws it, the pointer
// hit-tests its links. A press over a link raises LinkClick with the link's
// address (the owner decides whether to open it, System::GotoURL opens only
// http, https and mailto). The finger pointer shows over links. No keys.
//
// The label also carries the suite's picture helpers (averages, blur, mask
// of a picture, resize) as static functions.

#include "foundation/base/KestovaSuiteBaseCanvas.h"
#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace fw {
class Graphics;
class Picture;
}  // namespace fw
namespace KestovaPictureOps {
struct BlurStep;
}

class KestovaHTMLLabel : public KestovaSuite::BaseCanvas {
 public:
  enum class TextAlignments : int64_t { Default = 0, Left = 1, Center = 2, Right = 3 };
  enum class VerticalAlignments : int64_t { Top = 0, Middle = 1, Bottom = 2 };

  // One finished link of the last rendering, in points from the control's
  // top-left corner; Y2 is the row's bottom edge.
  struct LinkRecord {
    QString URL;
    int64_t Row = 0;
    double X1 = 0;
    double X2 = 0;
    double Y1 = 0;
    double Y2 = 0;
  };

  // The style one open-tag list gives a character; FontSize in pixels.
  struct Style {
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    QString FontName = QStringLiteral("System");
    double FontSize = 12;
    fw::Color TextColor = fw::Color::RGB(0, 0, 0);
    bool IsLink = false;
    QString URL;
  };

  KestovaHTMLLabel();
  ~KestovaHTMLLabel() override;

  // One row walked into styled glyphs, and its picture (internal).
  struct Row;

  // ---- Properties -----------------------------------------------------------------
  QString Text() const { return text_; }
  void Text(const QString& text) { setProperty(text_, text, KestovaSuite::Dirty::Layout); }
  // Any value is kept; values other than 0-3 show no row.
  TextAlignments TextAlign() const { return textAlign_; }
  void TextAlign(TextAlignments a) { setProperty(textAlign_, a, KestovaSuite::Dirty::Layout); }
  // Values other than 0-2 act as Top.
  VerticalAlignments TextAlignVertical() const { return textAlignVertical_; }
  void TextAlignVertical(VerticalAlignments a) { setProperty(textAlignVertical_, a, KestovaSuite::Dirty::Layout); }
  fw::Color LinkColor() const { return linkColor_; }
  void LinkColor(fw::Color c) { setProperty(linkColor_, c, KestovaSuite::Dirty::Layout); }
  // Factor on each row's line height; below 1 is taken as 1.
  double LineSpacing() const { return lineSpacing_; }
  void LineSpacing(double v) { setProperty(lineSpacing_, v < 1 ? 1.0 : v, KestovaSuite::Dirty::Layout); }
  // Factor on every character's advance (0 and negative values included).
  double CharacterSpacing() const { return characterSpacing_; }
  void CharacterSpacing(double v) { setProperty(characterSpacing_, v, KestovaSuite::Dirty::Layout); }

  // ---- Events -------------------------------------------------------------------
  // A press over a link, with its address. Nothing is opened by the label.
  fw::Event<void(const QString& url)> LinkClick;
  // The framework opened the label (in place of Opening).
  fw::Event<void()> Open;

  // ---- Links --------------------------------------------------------------------
  // The link records of the current rendering, in the order they were closed.
  const std::vector<LinkRecord>& Links() const;
  // The first record whose rectangle holds the point, or nullptr.
  const LinkRecord* LinkFromXY(double x, double y) const;

  // ---- Mark-up ------------------------------------------------------------------
  // The text with line endings removed, the break forms turned into line
  // feeds and every empty row between two breaks holding one space.
  static QString PrepText(const QString& text);
  // "#RRGGBB" (the "#" optional): each pair read as hex from its start,
  // missing or unreadable pairs 0; always opaque.
  static fw::Color HexToRGB(const QString& value);
  // Removes the newest entry that `name` closes ("font" closes any entry
  // starting with font, "a" any starting with "a ", any name its equal).
  static void RemoveFromArray(QStringList& openTags, const QString& name);
  // The style an open-tag list gives, at the scale factor.
  Style StyleFor(const QStringList& openTags, double scale) const;

  // ---- Measurement (pixels at the control's scale factor) ------------------------
  double GetHTMLTextWidth(const QString& row) const;
  double GetHTMLTextHeight(const QString& row, double rowWidth) const;
  double GetHTMLTextWidth2(const QString& row, double maxWidth) const;
  static int64_t GetLargest(const std::vector<double>& values);

  // ---- Rendering ----------------------------------------------------------------
  // The whole text drawn into a transparent picture of width x height
  // pixels; Nil when a side is not positive. links, when given, receives
  // the link records in points.
  fw::Ref<fw::Picture> DrawHTMLText(double width, double height,
                                    std::vector<LinkRecord>* links = nullptr) const;

  // ---- Picture helpers ----------------------------------------------------------
  // Means truncated toward zero; of nothing 0 and opaque black.
  static int64_t Average(std::initializer_list<int64_t> values);
  static int64_t Average(const std::vector<int64_t>& values);
  static fw::Color AverageColors(std::initializer_list<fw::Color> colors);
  static fw::Color AverageColors(const std::vector<fw::Color>& colors);
  // The suite's blur and resize at the main screen's colour depth.
  static fw::Ref<fw::Picture> Blur(const fw::Ref<fw::Picture>& p, int64_t radius, int64_t mode,
                                   int64_t pattern, bool overlaySource,
                                   std::vector<KestovaPictureOps::BlurStep>* trace = nullptr);
  static fw::Ref<fw::Picture> Resize(const fw::Ref<fw::Picture>& p, int64_t percent, int64_t method = 0);
  static fw::Ref<fw::Picture> Resize(const fw::Ref<fw::Picture>& p, int64_t width, int64_t height,
                                     int64_t sizing);
  // A picture showing p through itself: dark parts opaque, light clear.
  static fw::Ref<fw::Picture> MaskOfMask(const fw::Ref<fw::Picture>& p);

 protected:
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;
  bool onMouseDown(double x, double y) override;
  void onMouseMove(double x, double y) override;
  void onOpening() override;
  void onScaleFactorChanged(double factor) override;

 private:
  struct Layout {
    fw::Ref<fw::Picture> picture;  // device pixels
    std::vector<LinkRecord> links;
  };
  const Layout& layout() const;
  Row drawRow(const QString& row, double limit, double maxHeight, int64_t index, double scale) const;
  fw::Graphics& scratch() const;

  QString text_;
  TextAlignments textAlign_ = TextAlignments::Default;
  VerticalAlignments textAlignVertical_ = VerticalAlignments::Top;
  fw::Color linkColor_ = fw::Color::RGB(0, 0, 0);
  double lineSpacing_ = 1.0;
  double characterSpacing_ = 1.0;
  mutable fw::Ref<fw::Picture> scratch_;
  mutable KestovaSuite::LayoutCache<Layout> layout_;
};
