#pragma once
// A bevel button: a flat-faced push button for tool-like commands. Pressed
// follows a click, Space while it has the focus, and Press().
//
// The face is the desktop's tool button; the caption stands across it as
// CaptionAlignment says, in TextColor and in the font settings
// (ControlFont.h), and with HasBackgroundColor the face takes
// BackgroundColor. Colour groups are resolved at each paint, so they follow
// a change of appearance.

#include "framework/core/Color.h"
#include "framework/core/Event.h"
#include "framework/core/Ref.h"
#include "framework/ui/ControlFont.h"
#include "framework/ui/DesktopUIControl.h"

class QToolButton;

namespace fw {

class ColorGroup;

class DesktopBevelButton : public WithFont<DesktopUIControl> {
 public:
  // Flush left or right whatever the writing direction, the writing
  // direction's own side, or centred.
  enum class CaptionAlignments { Left = 0, Right = 1, SysDirection = 2, Center = 3 };
  // Where the caption stands against the button's icon. The button shows
  // no icon, so each of them leaves the caption where CaptionAlignment
  // puts it.
  enum class CaptionPositions {
    SysDirection = 0,
    Normal = 1,
    RightOfIcon = 2,
    LeftOfIcon = 3,
    BelowIcon = 4,
    AboveIcon = 5
  };

  DesktopBevelButton();
  explicit DesktopBevelButton(const QString& caption);
  ~DesktopBevelButton() override;

  QString Caption() const;
  void Caption(const QString& caption);
  CaptionAlignments CaptionAlignment() const { return alignment_; }
  void CaptionAlignment(CaptionAlignments alignment);
  CaptionPositions CaptionPosition() const { return position_; }
  void CaptionPosition(CaptionPositions position) { position_ = position; }

  // Nil (the default): the desktop's button text colour.
  const Ref<ColorGroup>& TextColor() const { return textColor_; }
  void TextColor(Ref<ColorGroup> color);
  void TextColor(Color color);
  // Kept while HasBackgroundColor is False; Nil, or HasBackgroundColor
  // False, leaves the face the desktop's.
  const Ref<ColorGroup>& BackgroundColor() const { return backgroundColor_; }
  void BackgroundColor(Ref<ColorGroup> color);
  void BackgroundColor(Color color);
  bool HasBackgroundColor() const { return hasBackgroundColor_; }
  void HasBackgroundColor(bool on);

  // Raises Pressed, as a click does; an exception from the handler reaches
  // the caller.
  void Press() { onPressed(); }

  Event<void()> Pressed;

 protected:
  virtual void onPressed() { Pressed(); }

 private:
  class Face;

  QToolButton* button_;
  CaptionAlignments alignment_ = CaptionAlignments::Center;
  CaptionPositions position_ = CaptionPositions::Normal;
  Ref<ColorGroup> textColor_;
  Ref<ColorGroup> backgroundColor_;
  bool hasBackgroundColor_ = false;
};

}  // namespace fw
