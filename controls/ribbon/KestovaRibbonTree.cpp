#include "controls/ribbon/KestovaRibbonTree.h"

#include "controls/ribbon/KestovaRibbon.h"
#include "framework/graphics/Picture.h"

// ---- Containers ------------------------------------------------------------------

KestovaRibbonTab::KestovaRibbonTab(const QString& caption) {
  Caption(caption);
  TextSize(11);
}

void KestovaRibbonTab::AddGroup(const fw::Ref<KestovaRibbonGroup>& group) {
  if (!group) return;
  append(group, "tab");
}

KestovaRibbonGroup::KestovaRibbonGroup() {
  Caption(QString());
  SeparatorHorizontal(false);
  TextSize(10);
}

KestovaRibbonGroup::KestovaRibbonGroup(const QString& caption) {
  Caption(caption);
  TextSize(10);
}

void KestovaRibbonGroup::AddItem(const ItemRef& item) {
  const KestovaRibbonItem& it = *item;  // NilObjectException for Nil, nothing changed
  if (!KestovaRibbon::IsControl(it) && !KestovaRibbon::IsDecorator(it) && !KestovaRibbon::IsContainer(it))
    return;
  append(item, "group");
}

void KestovaRibbonColumn::AddItem(const ItemRef& item) {
  if (!item) return;
  if (!KestovaRibbon::IsControl(*item) && !KestovaRibbon::IsDecorator(*item)) return;
  append(item, "group");
}

// ---- Buttons ---------------------------------------------------------------------

KestovaRibbonButton::KestovaRibbonButton(const fw::Ref<fw::Picture>& icon) { Icon(icon); }

KestovaRibbonButton::KestovaRibbonButton(const QString& caption) { Caption(caption); }

KestovaRibbonButton::KestovaRibbonButton(const QString& caption, const fw::Ref<fw::Picture>& icon) {
  Caption(caption);
  Icon(icon);
}

// ---- Hosted controls and separators ------------------------------------------------

KestovaRibbonControl::KestovaRibbonControl(fw::DesktopUIControl* control, int64_t minWidth) {
  Child(control);
  if (!control) fw::ThrowNilObject("DesktopUIControl");
  Width(QString::number(control->Width()));
  MinWidth(minWidth == -1 ? int64_t(control->Width()) : minWidth);
}

KestovaRibbonContainer::KestovaRibbonContainer(fw::DesktopContainer* container) {
  Child(container);
  if (!container) fw::ThrowNilObject("DesktopContainer");
  Width(container->Width());
  MinWidth(container->Width());
}

KestovaRibbonSeparator::KestovaRibbonSeparator(fw::Color color) {
  BorderColor(color);
  CustomColors = true;
}
