#include "framework/ui/DesktopTabPanel.h"

#include "framework/core/Barrier.h"
#include "framework/core/Exceptions.h"
#include "framework/graphics/Graphics.h"

#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QToolButton>

namespace fw {

namespace {
// Pages lie inside the frame drawn around them.
constexpr int kFrame = 1;
}  // namespace

DesktopTabPanel::DesktopTabPanel() : DesktopTabPanel(QStringList{QStringLiteral("Tab 0")}) {}

DesktopTabPanel::DesktopTabPanel(const QStringList& captions) : tabs_(new QTabBar(this)) {
  tabs_->setDrawBase(false);
  tabs_->setExpanding(false);
  tabs_->setFocusPolicy(Qt::TabFocus);
  // The arrow keys step through the tabs: their scroll buttons take no Tab.
  for (QToolButton* scroll : tabs_->findChildren<QToolButton*>()) scroll->setFocusPolicy(Qt::NoFocus);
  // The tabs are the panel's Tab stop, at the panel's own place in the
  // window's order, before the controls on its pages.
  setFocusProxy(tabs_);
  // The page panel made its first page before the tab bar existed.
  tabs_->addTab(QString());
  TabDefinition(captions.join(QLatin1Char('\n')));
  QObject::connect(tabs_, &QTabBar::currentChanged, tabs_, [this](int index) {
    Barrier::Guard([&] {
      if (index >= 0 && index < PanelCount()) SelectedPanelIndex(index);
    });
  });
  Width(300);
  Height(200);
  layoutPages();
}

DesktopTabPanel::~DesktopTabPanel() = default;

void DesktopTabPanel::AddPanel(const QString& caption) { InsertPanelAt(PanelCount(), caption); }

void DesktopTabPanel::InsertPanelAt(int index, const QString& caption) {
  InsertPanelAt(index);
  tabs_->setTabText(index, caption);
}

QString DesktopTabPanel::CaptionAt(int index) const {
  PageSurface(index);  // checks the index
  return tabs_->tabText(index);
}

void DesktopTabPanel::CaptionAt(int index, const QString& caption) {
  PageSurface(index);
  tabs_->setTabText(index, caption);
}

QString DesktopTabPanel::TabDefinition() const {
  QStringList captions;
  for (int i = 0; i < tabs_->count(); ++i) captions << tabs_->tabText(i);
  return captions.join(QLatin1Char('\n'));
}

void DesktopTabPanel::TabDefinition(const QString& definition) {
  const QStringList captions =
      definition.isEmpty() ? QStringList() : definition.split(QLatin1Char('\n'));
  while (PanelCount() > captions.size()) RemovePanelAt(PanelCount() - 1);
  while (PanelCount() < captions.size()) AddPanel();
  for (int i = 0; i < captions.size(); ++i) tabs_->setTabText(i, captions[i]);
}

int DesktopTabPanel::tabHeight() const { return tabs_->sizeHint().height(); }

QRect DesktopTabPanel::pageArea() const {
  return rect().adjusted(kFrame, tabHeight() + kFrame, -kFrame, -kFrame);
}

void DesktopTabPanel::pageInserted(int index) {
  const QSignalBlocker quiet(tabs_);
  tabs_->insertTab(index, QString());
}

void DesktopTabPanel::pageRemoved(int index) {
  const QSignalBlocker quiet(tabs_);
  tabs_->removeTab(index);
}

void DesktopTabPanel::selectionShown() {
  const QSignalBlocker quiet(tabs_);
  tabs_->setCurrentIndex(SelectedPanelIndex());
}

void DesktopTabPanel::sizeChanged(QSize oldSize) {
  showTabs();
  DesktopPagePanel::sizeChanged(oldSize);
}

QWidget* DesktopTabPanel::fontWidget() const { return tabs_; }

void DesktopTabPanel::fontShown() {
  // Controls on a page are placed in window coordinates: as the pages move
  // with the tabs' new height, the controls move back by as much.
  const int before = PanelCount() > 0 ? PageSurface(0)->y() : 0;
  showTabs();
  layoutPages();
  const int moved = PanelCount() > 0 ? PageSurface(0)->y() - before : 0;
  if (moved == 0) return;
  for (int i = 0; i < PanelCount(); ++i)
    for (QWidget* child : PageSurface(i)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      child->move(child->x(), child->y() - moved);
}

// The tabs span the panel as a native face does: a tab bar as wide as Qt's
// largest widget stretched its tab past what the painter can draw, and the
// panel showed no tab at all.
void DesktopTabPanel::showTabs() { tabs_->setGeometry(QRect(QPoint(), FaceSizeFor(QSize(width(), tabHeight())))); }

void DesktopTabPanel::paintSurface(Graphics& g, const std::vector<Rect>&) {
  QStyleOptionTabWidgetFrame frame;
  frame.initFrom(this);
  frame.rect = rect().adjusted(0, tabHeight(), 0, 0);
  frame.tabBarSize = QSize(0, 0);
  style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &g.QtPainter(), this);
}

}  // namespace fw
