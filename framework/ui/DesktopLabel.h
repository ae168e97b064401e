#pragma once
// A line (or, with Multiline, a wrapped block) of static text. A single
// line shows each line ending of its text (CR LF, LF or CR) as a space;
// Text reads back as set.

#include "framework/core/Color.h"
#include "framework/core/Ref.h"
#include "framework/ui/DesktopUIControl.h"

class QLabel;

namespace fw {

class ColorGroup;

class DesktopLabel : public DesktopUIControl {
 public:
  enum class TextAlignments { Default = 0, Left = 1, Center = 2, Right = 3 };

  DesktopLabel();
  explicit DesktopLabel(const QString& text);
  ~DesktopLabel() override;

  QString Text() const;
  void Text(const QString& text);
  TextAlignments TextAlignment() const { return alignment_; }
  void TextAlignment(TextAlignments alignment);
  bool Multiline() const;
  void Multiline(bool on);
  // Whether the user can select the text with the pointer and copy it.
  bool Selectable() const;
  void Selectable(bool on);
  // The colour the text is drawn in now (a group's colour for the current
  // appearance).
  Color TextColor() const;
  void TextColor(Color color);
  // A colour group, resolved at each paint, so the text follows a change of
  // appearance. Nil gives the text back the application's colour.
  void TextColor(Ref<ColorGroup> color);
  // The very group given last; Nil when a single colour was given, or none.
  const Ref<ColorGroup>& TextColorGroup() const { return textColorGroup_; }
  // "System" (or empty) is the application font; size 0 its size.
  QString FontName() const { return fontName_; }
  void FontName(const QString& name);
  double FontSize() const { return fontSize_; }
  void FontSize(double points);
  // "FontSize" by name.
  bool ReadProperty(const QString& name, Variant& value) const override;
  bool AssignProperty(const QString& name, const Variant& value) override;
  bool Bold() const { return bold_; }
  void Bold(bool on);
  bool Italic() const { return italic_; }
  void Italic(bool on);
  bool Underline() const { return underline_; }
  void Underline(bool on);

 private:
  void applyFont();
  // Puts the colour to draw in into the label's palette, if it differs.
  void applyTextColor(Color color);
  bool eventFilter(QObject* watched, QEvent* e) override;

  // Shows text_ as the label's lines allow.
  void showText();

  QLabel* label_;
  QString text_;
  TextAlignments alignment_ = TextAlignments::Default;
  Color textColor_;
  Ref<ColorGroup> textColorGroup_;
  QString fontName_ = QStringLiteral("System");
  double fontSize_ = 0;
  bool bold_ = false, italic_ = false, underline_ = false;
};

}  // namespace fw
