#pragma once
// KestovaTourItem: one step of a guided tour. It points either at a control
// of the tour's window or at a rectangle in window coordinates, and carries
// the title and the message (with "<link>" mark-up) of its card.
//
// The tour builds a new card each time the step is shown; card() is the one
// built last (closed once the step has gone) and cardImage() its snapshot
// while it animates. Both are written by the tour only.

#include "controls/tour/KestovaTourCard.h"
#include "framework/core/Geometry.h"
#include "framework/core/Ref.h"
#include "framework/core/Variant.h"

#include <QPointer>
#include <QString>
#include <cstdint>
#include <optional>

namespace fw {
class DesktopUIControl;
class Picture;
}  // namespace fw

class KestovaTourItem : public fw::Object {
 public:
  // Default follows the tour; every other value is the tour's style one lower.
  enum class AnimationStyles : int64_t {
    Default = 0,
    Fade = 1,
    SlideUp = 2,
    SlideDown = 3,
    SlideLeft = 4,
    SlideRight = 5,
    Grow = 6,
    Reveal = 7,
    RollHorizontal = 8,
    RollVertical = 9,
    WindowShade = 10,
    Doors = 11,
    None = 12,
  };

  // A step at a control (Nil is stored as Nil).
  KestovaTourItem(fw::DesktopUIControl* target, const QString& title, const QString& message);
  // A step at an area of the window, in window coordinates.
  KestovaTourItem(const fw::Rect& targetRect, const QString& title, const QString& message);
  ~KestovaTourItem() override;

  QString Title;
  QString Message;
  AnimationStyles AnimationStyle = AnimationStyles::Default;
  fw::Variant Tag;

  // Nil when the step was made with a rectangle, or the control has gone.
  fw::DesktopUIControl* Target() const { return target_; }
  // Empty when the step was made with a control.
  const std::optional<fw::Rect>& TargetRect() const { return targetRect_; }

  KestovaTourCard* card() const { return card_; }
  const fw::Ref<fw::Picture>& cardImage() const { return cardImage_; }

 private:
  friend class KestovaTour;

  QPointer<fw::DesktopUIControl> target_;
  std::optional<fw::Rect> targetRect_;
  QPointer<KestovaTourCard> card_;
  fw::Ref<fw::Picture> cardImage_;
  // Where the card stood (window coordinates), for its snapshot once closed.
  fw::Rect cardRect_;
};
