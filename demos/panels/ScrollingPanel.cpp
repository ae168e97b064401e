/*
 * Scrolls a container by moving its child controls, with the two bars' values as the only store of
 * the offset. The opening records, measures and places; both resize events measure and place again
 * but never record, so the table stays the unscrolled layout. Wheel turns and focus moves change
 * only the bars, whose ValueChanged leads back to the one placing routine. Measuring and placing
 * do nothing until the subclass has added both bars.
 */
#include "demos/panels/ScrollingPanel.h"

#include "framework/ui/DesktopPagePanel.h"
#include "framework/ui/DesktopScrollbar.h"
#include "framework/ui/DesktopTabPanel.h"
#include "framework/ui/FocusInView.h"

#include <algorithm>

using fw::Locks;

namespace {
constexpr int kBar = 16;
}  // namespace

ScrollingPanel::ScrollingPanel(int width, int height) {
  Width(width);
  Height(height);
  // The positions are recorded first because the other two steps read them. Measuring comes before
  // placing, so that Scroll uses the bars' values as the new ranges leave them.
  Opening = [this] {
    BuildDictionary();
    GetHeightWidth();
    Scroll();
  };
  Resized = [this] {
    GetHeightWidth();
    Scroll();
  };
  Resizing = [this] {
    GetHeightWidth();
    Scroll();
  };
  MouseWheel = [this](double, double, int deltaX, int deltaY) {
    wheel(deltaX, deltaY);
    return false;
  };
  // Tab reaches the controls scrolled out of view too: the one it reaches
  // is scrolled in.
  fw::WatchFocusInside(this, [this](QWidget* focused, const fw::Rect& where) { revealFocus(focused, where); });
}

ScrollingPanel::~ScrollingPanel() = default;

void ScrollingPanel::addVert(int tabIndex) {
  // Width() and Height() are the design size here, set by the base constructor before the subclass
  // adds a bar. A panel of 496 by 270 gets this bar at x 480, 254 long.
  vert_ = addBar(QStringLiteral("Vert"), Width() - kBar, 0, kBar, Height() - kBar,
                 Locks::Top | Locks::Right | Locks::Bottom, tabIndex);
}

void ScrollingPanel::addHorz(int tabIndex) {
  horz_ = addBar(QStringLiteral("Horz"), 0, Height() - kBar, Width() - kBar, kBar,
                 Locks::Left | Locks::Right | Locks::Bottom, tabIndex);
}

fw::DesktopScrollbar* ScrollingPanel::addBar(const QString& name, int left, int top, int width, int height,
                                             fw::Locks locks, int tabIndex) {
  auto* bar = fw::Place(new fw::DesktopScrollbar, name, left, top, width, height, locks);
  bar->MinimumValue(0);
  bar->MaximumValue(100);
  bar->Value(0);
  bar->LineStep(1);
  bar->PageStep(20);
  bar->AllowLiveScrolling(false);
  bar->AllowFocus(true);
  bar->TabIndex(tabIndex);
  AddControl(bar);
  // Connected after the starting values, so that setting those does not scroll.
  bar->ValueChanged = [this] { Scroll(); };
  return bar;
}

void ScrollingPanel::BuildDictionary() {
  QHash<QString, QPoint> table;
  // The name is the key: of two controls with one name the later position replaces the earlier,
  // and Scroll would then put both there. Names must be unique within the panel.
  ForEachControl([&](fw::DesktopUIControl* c) {
    if (!isBar(c)) table.insert(c->Name(), QPoint(c->Left(), c->Top()));
  });
  // Filling the optional is also what marks the panel as opened for Scroll and revealFocus.
  controlDefault_ = std::move(table);
}

std::optional<QPoint> ScrollingPanel::RecordedPosition(const QString& name) const {
  if (!controlDefault_ || !controlDefault_->contains(name)) return std::nullopt;
  return controlDefault_->value(name);
}

bool ScrollingPanel::measured(const fw::DesktopUIControl* c) const {
  // A control on a page that is not shown; a plain page panel (not a tab
  // panel) itself; a hidden control; the bars.
  if (auto* pages = dynamic_cast<const fw::DesktopPagePanel*>(c->Parent()))
    if (c->PanelIndex() != pages->SelectedPanelIndex()) return false;
  if (dynamic_cast<const fw::DesktopPagePanel*>(c) && !dynamic_cast<const fw::DesktopTabPanel*>(c)) return false;
  return c->Visible() && !isBar(c);
}

void ScrollingPanel::GetHeightWidth() {
  if (!vert_ || !horz_) return;
  intHeight = 0;
  intWidth = 0;
  ForEachControl([&](fw::DesktopUIControl* c) {
    if (!measured(c)) return;
    // A control made after the opening has no record and is measured where it stands.
    const QPoint at = RecordedPosition(c->Name()).value_or(QPoint(c->Left(), c->Top()));
    intHeight = std::max(intHeight, at.y() + c->Height());
    intWidth = std::max(intWidth, at.x() + c->Width());
  });

  // The bars' range may go below 0 (the content fits); the range control
  // then lowers its minimum with it, so 0 is put back once the range allows.
  const auto range = [](fw::DesktopScrollbar& bar, int maximum) {
    bar.MaximumValue(maximum);
    if (maximum >= 0) bar.MinimumValue(0);
  };
  // The view is the panel less the other bar's thickness, whether that bar shows or not. Content
  // 250 high in a panel of 200 gives 250 - 184 = 66; in a panel of 300 it gives -34, which hides
  // the bar in mode 0.
  range(*vert_, intHeight - (Height() - horz_->Height()));
  range(*horz_, intWidth - (Width() - vert_->Width()));
  vert_->Visible((vert_->MaximumValue() > 0 && Scroller == 0) || Scroller == 1);
  horz_->Visible((horz_->MaximumValue() > 0 && HorizontalScroll == 0) || HorizontalScroll == 1);

  // A bar shown alone takes the whole edge, corner included.
  if (horz_->Visible() && !vert_->Visible()) {
    horz_->Width(Width());
  } else if (vert_->Visible() && !horz_->Visible()) {
    vert_->Height(Height());
  } else {
    vert_->Height(Height() - horz_->Height());
    horz_->Width(Width() - vert_->Width());
  }
}

void ScrollingPanel::Scroll() {
  if (!controlDefault_ || !vert_ || !horz_) return;
  // A range below 0 can leave a negative value, which would push the controls down and right of
  // their recorded places.
  const int dy = std::max(0, vert_->Value());
  const int dx = std::max(0, horz_->Value());
  ForEachControl([&](fw::DesktopUIControl* c) {
    if (isBar(c)) return;
    const auto at = controlDefault_->constFind(c->Name());
    if (at == controlDefault_->constEnd()) return;  // made after the opening: not scrolled
    // Computed from the recorded place, not the present one, so repeated calls do not add up: a
    // control recorded at 90 with the bar at 66 stands at 24 each time.
    c->Top(at->y() - dy);
    c->Left(at->x() - dx);
  });
}

void ScrollingPanel::revealFocus(QWidget* focused, const fw::Rect& where) {
  if (!controlDefault_ || !vert_ || !horz_ || focused == vert_ || focused == horz_) return;
  fw::RevealByBars(Width(), Height(), vert_, horz_, where);
}

void ScrollingPanel::wheel(int deltaX, int deltaY) {
  if (!vert_ || !horz_) return;
  // Each bar pins the value to its range and scrolls through ValueChanged.
  vert_->Value(vert_->Value() + deltaY);
  horz_->Value(horz_->Value() + deltaX);
}

bool ScrollingPanel::isControlShowing(const fw::DesktopUIControl* control) const {
  if (!control || !control->Visible()) return false;
  const fw::DesktopUIControl* below = control;
  for (auto* parent = dynamic_cast<const fw::DesktopUIControl*>(control->Parent()); parent;
       parent = dynamic_cast<const fw::DesktopUIControl*>(parent->Parent())) {
    if (!parent->Visible()) return false;
    if (auto* pages = dynamic_cast<const fw::DesktopPagePanel*>(parent))
      return pages->SelectedPanelIndex() == below->PanelIndex();
    // The next parent may be a page panel, which is compared with the page of its direct child.
    below = parent;
  }
  return true;
}
