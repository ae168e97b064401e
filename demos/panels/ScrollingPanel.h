#pragma once
// The base of the accordion window's two settings panels: a container that
// scrolls its own controls by moving them when it is shown smaller than its
// content, with a vertical bar (Vert) along its right edge and a horizontal
// one (Horz) along its bottom edge, 16 points thick, both locked to their
// edges and leaving the bottom-right corner free.
//
// When the panel opens it records where every control stands
// (BuildDictionary); a bar's value change places every control at its
// recorded position less the bars' values (Scroll); every size change
// measures the content again and gives each bar the range its overflow
// needs, shows or hides it and fits its length (GetHeightWidth). The wheel
// adds its deltas to the bars' values, unscaled, and is passed on.
//
// The focus moved by Tab or by the program onto a control out of view
// scrolls it into view through the bars (fw::WatchFocusInside).
//
// The content is measured at the recorded positions once the panel is open,
// so a resize while it is scrolled keeps the bars' range (measuring the
// shifted controls would find the content smaller by the offsets and reset
// the bar).

#include "framework/core/Geometry.h"
#include "framework/ui/DesktopContainer.h"
#include "framework/ui/Place.h"

#include <QHash>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <optional>

namespace fw {
class DesktopScrollbar;
}  // namespace fw

class ScrollingPanel : public fw::DesktopContainer {
 public:
  ~ScrollingPanel() override;

  fw::DesktopScrollbar* Vert() const { return vert_; }
  fw::DesktopScrollbar* Horz() const { return horz_; }

  // Visibility modes of Vert (Scroller) and Horz (HorizontalScroll): 0 shown
  // while its maximum is above 0, 1 always, anything else never.
  int Scroller = 0;
  int HorizontalScroll = 0;
  // The largest bottom and right edges found by the last measurement.
  int intHeight = 0;
  int intWidth = 0;

  // Records every control's position but the bars'.
  void BuildDictionary();
  // Measures the visible controls; sets each bar's maximum, visibility and
  // length.
  void GetHeightWidth();
  // Places every control at its recorded position less the bars' values
  // (a value below 0 counts as 0); nothing before the panel opened.
  void Scroll();
  // Whether the control and every control holding it are visible, and each
  // page panel on the way shows the page it is on.
  bool isControlShowing(const fw::DesktopUIControl* control) const;

  // Where BuildDictionary recorded the control (Left, Top); none before the
  // panel opened or for a control it did not record.
  std::optional<QPoint> RecordedPosition(const QString& name) const;

 protected:
  // The panel's design size; the subclass makes its controls, adding the
  // bars with addVert and addHorz where its creation order has them.
  ScrollingPanel(int width, int height);
  void addVert(int tabIndex);
  void addHorz(int tabIndex);

 private:
  fw::DesktopScrollbar* addBar(const QString& name, int left, int top, int width, int height, fw::Locks locks,
                               int tabIndex);
  bool isBar(const fw::DesktopUIControl* control) const { return control == vert_ || control == horz_; }
  bool measured(const fw::DesktopUIControl* control) const;
  void wheel(int deltaX, int deltaY);
  // Scrolls the control the keys (or the program) gave the focus into view.
  void revealFocus(QWidget* focused, const fw::Rect& where);

  QPointer<fw::DesktopScrollbar> vert_;
  QPointer<fw::DesktopScrollbar> horz_;
  // Left and Top of every control by name, from the opening.
  std::optional<QHash<QString, QPoint>> controlDefault_;
};
