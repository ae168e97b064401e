#include "framework/ui/DesktopPagePanel.h"

#include "framework/core/Exceptions.h"
#include "framework/core/FreeAfterWaits.h"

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
  page->setGeometry(pageArea());
  pages_.insert(pages_.begin() + index, page);
  if (selected_ < 0) {
    selected_ = index;
    page->show();
  } else {
    page->hide();
    if (index <= selected_) ++selected_;
  }
  pageInserted(index);
  selectionShown();
}

void DesktopPagePanel::RemovePanelAt(int index) {
  checkPage(index);
  QWidget* page = pages_[size_t(index)];
  for (QObject* child : page->children())
    if (auto* control = dynamic_cast<DesktopUIControl*>(child)) control->Close();
  pages_.erase(pages_.begin() + index);
  page->hide();
  // Its controls closed above are freed once no wait runs over them: the
  // page that holds them waits as long.
  FreeAfterWaits(page);
  if (pages_.empty()) {
    selected_ = -1;
  } else if (index < selected_ || selected_ >= PanelCount()) {
    selected_ = std::max(0, selected_ - 1);
    pages_[size_t(selected_)]->show();
  } else if (index == selected_) {
    pages_[size_t(selected_)]->show();
  }
  pageRemoved(index);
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
  for (QWidget* page : pages_) page->setGeometry(area);
}

}  // namespace fw
