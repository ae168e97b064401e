#include "framework/ui/DesktopPagePanel.h"

#include "framework/core/Exceptions.h"
#include "framework/core/FreeAfterWaits.h"
#include "framework/core/HeldWalk.h"

#include <QPointer>

#include <vector>

namespace fw {

DesktopPagePanel::DesktopPagePanel() { AddPanel(); }

DesktopPagePanel::~DesktopPagePanel() = default;

void DesktopPagePanel::checkPage(int index) const {
  if (index < 0 || index >= PanelCount())
    throw OutOfBoundsException(QStringLiteral("Page %1 does not exist").arg(index));
}

void DesktopPagePanel::AddPanel() { InsertPanelAt(PanelCount()); }

void DesktopPagePanel::InsertPanelAt(int index) {
  if (index < 0 || index > PanelCount())
    throw OutOfBoundsException(QStringLiteral("Page %1 cannot be inserted").arg(index));
  auto* page = new QWidget(this);
  // In the list before anything is asked of the widget.
  pages_.insert(pages_.begin() + index, page);
  const bool shown = selected_ < 0;
  if (shown) selected_ = index;
  else if (index <= selected_) ++selected_;
  page->setGeometry(pageArea());
  page->setVisible(shown);
  pageInserted(index);
  selectionShown();
}

void DesktopPagePanel::RemovePanelAt(int index) {
  checkPage(index);
  QWidget* const page = pages_[size_t(index)];
  // Each control's Closing may run the program's handlers, which may add or
  // remove pages and controls: the walk holds its own list of the page's
  // controls, and the page is taken out where it then stands, not at all
  // once a handler took it out itself (its close then closed them).
  std::vector<QPointer<DesktopUIControl>> controls;
  for (QObject* child : page->children())
    if (auto* control = dynamic_cast<DesktopUIControl*>(child)) controls.emplace_back(control);
  for (const QPointer<DesktopUIControl>& control : controls)
    if (control && control->parentWidget() == page) control->Close();
  const int at = pageOf(page);
  if (at < 0) return;
  index = at;
  pages_.erase(pages_.begin() + index);
  // The bookkeeping before the page hides: hiding the page that holds the
  // focus moves it to another control, whose handler may change the pages.
  int shown = -1;
  if (pages_.empty()) {
    selected_ = -1;
  } else if (index < selected_ || selected_ >= PanelCount()) {
    selected_ = std::max(0, selected_ - 1);
    shown = selected_;
  } else if (index == selected_) {
    shown = selected_;
  }
  const QPointer<QWidget> next = shown >= 0 ? pages_[size_t(shown)] : nullptr;
  pageRemoved(index);
  page->hide();
  // Its controls closed above are freed once no wait runs over them: the
  // page that holds them waits as long.
  FreeAfterWaits(page);
  if (next && pageOf(next) >= 0) next->show();
  selectionShown();
}

void DesktopPagePanel::SelectedPanelIndex(int index) {
  checkPage(index);
  if (index == selected_) return;
  pages_[size_t(selected_)]->hide();
  selected_ = index;
  pages_[size_t(selected_)]->show();
  selectionShown();
  onPanelChanged();
}

void DesktopPagePanel::AddControlToPanel(int panelIndex, DesktopUIControl* control) {
  checkPage(panelIndex);
  placeControl(control, pages_[size_t(panelIndex)]);
}

QWidget* DesktopPagePanel::PageSurface(int panelIndex) const {
  checkPage(panelIndex);
  return pages_[size_t(panelIndex)];
}

QWidget* DesktopPagePanel::ControlSurface() const {
  if (selected_ < 0) return const_cast<DesktopPagePanel*>(this);
  return pages_[size_t(selected_)];
}

int DesktopPagePanel::pageOf(const QWidget* widget) const {
  for (size_t i = 0; i < pages_.size(); ++i)
    if (pages_[i] == widget) return int(i);
  return -1;
}

void DesktopPagePanel::sizeChanged(QSize oldSize) {
  // Pages always fill the panel; the controls' locks follow the panel.
  layoutPages();
  DesktopUIControl::sizeChanged(oldSize);
}

void DesktopPagePanel::layoutPages() {
  const QRect area = pageArea();
  // A page's size moves its anchored controls, whose Resized handlers may
  // add or remove pages: the walk holds its own list.
  ForEachHeld(pages_, [&area](QWidget* page) { page->setGeometry(area); });
}

}  // namespace fw
