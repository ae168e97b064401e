#pragma once
// A line (or, with Multiline, a wrapped block) of static text. A single
// line shows each line ending of its text (CR LF, LF or CR) as a space;
// Text reads back as set.

#include "framework/core/Color.h"
#include "framework/core/Ref.h"
#include "framework/ui/ControlFont.h"
#include "framework/ui/DesktopUIControl.h"

class QLabel;

namespace fw {

class ColorGroup;

class DesktopLabel : public WithFont<DesktopUIControl> {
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
  // FontName, FontSize, Bold, Italic and Underline: see ControlFont.h.

 protected:
  // Text the user cannot select takes no pointer input of its own.
  bool isDecoration() const override { return !Selectable(); }

 private:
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
};

}  // namespace fw
