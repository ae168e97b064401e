#include "controls/overlay/KestovaTooltip.h"

#include "framework/core/Exceptions.h"
#include "framework/core/HeldWalk.h"
#include "framework/core/ListIndex.h"
#include "framework/ui/DesktopUIControl.h"
#include "framework/ui/Waiting.h"

#include <QPointer>

KestovaTooltip::KestovaTooltip() = default;

KestovaTooltip::~KestovaTooltip() {
  // The items may outlive the manager in their owners' hands.
  for (const auto& item : items_)
    if (item && item->manager_ == this) item->manager_ = nullptr;
}

void KestovaTooltip::Add(const fw::Ref<KestovaTooltipItem>& item) {
  if (!item) return;
  item->manager_ = this;
  items_.push_back(item);
}

void KestovaTooltip::BindTo(const fw::Ref<KestovaTooltipItem>& item,
                            fw::DesktopUIControl* control) {
  if (!item || !control) return;
  if (Item(control))
    throw fw::RuntimeException(QStringLiteral("A KestovaTooltipItem is already bound to ") +
                               control->Name());
  item->manager_ = this;
  items_.push_back(item);
  // The control may go before the manager: the handlers hold it weakly.
  QPointer<fw::DesktopUIControl> c(control);
  control->MouseEnter = [this, c] { if (c) onMouseEnter(c); };
  control->MouseExit = [this, c] { if (c) onMouseExit(c); };
  control->MouseMove = [this, c](double, double) { if (c) onMouseMove(c); };
}

void KestovaTooltip::UnbindFrom(const fw::Ref<KestovaTooltipItem>& item,
                                fw::DesktopUIControl* control) {
  if (!item || !control) return;
  if (!Item(control))
    throw fw::RuntimeException(QStringLiteral("A KestovaTooltipItem is not bound to ") +
                               control->Name());
  control->MouseEnter = nullptr;
  control->MouseExit = nullptr;
  control->MouseMove = nullptr;
  RemoveAt(Item(item));
}

void KestovaTooltip::Execute(const QString& action, const fw::Ref<KestovaTooltipItem>& item) {
  if (action.compare(QStringLiteral("hide"), Qt::CaseInsensitive) == 0) ItemHidden(item);
  else if (action.compare(QStringLiteral("show"), Qt::CaseInsensitive) == 0) ItemShown(item);
}

fw::Ref<KestovaTooltipItem> KestovaTooltip::Item(fw::DesktopUIControl* control) const {
  if (!control) return nullptr;
  for (const auto& item : items_)
    if (item && item->control_ == control) return item;
  return nullptr;
}

int64_t KestovaTooltip::Item(const fw::Ref<KestovaTooltipItem>& item) const {
  if (!item) return -1;
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i] == item) return int64_t(i);
  return -1;
}

fw::Ref<KestovaTooltipItem> KestovaTooltip::Item(int64_t index) const {
  return fw::ElementOrNil(items_, index);
}

void KestovaTooltip::RemoveAt(int64_t index) {
  if (!fw::InList(items_, index)) return;
  const fw::Ref<KestovaTooltipItem> item = items_[size_t(index)];
  item->Close();
  // Closing reports to handlers, which may have changed the list meanwhile.
  if (fw::InList(items_, index) && items_[size_t(index)] == item) {
    items_.erase(items_.begin() + index);
    return;
  }
  const int64_t now = Item(item);
  if (fw::InList(items_, now)) items_.erase(items_.begin() + now);
}

void KestovaTooltip::RemoveAll() {
  // Closing reports to handlers, which may change the list meanwhile: the
  // items that stood are closed and taken out where they then stand; one a
  // handler added is its own and stays.
  const auto closing = items_;
  fw::ForEachHeld(items_, [](const fw::Ref<KestovaTooltipItem>& item) { item->Close(); });
  for (const auto& item : closing) fw::EraseHeld(items_, item, 0);
}

void KestovaTooltip::onMouseEnter(fw::DesktopUIControl* control) {
  if (const auto item = Item(control)) {
    // The item's show reports to the handler, which may ask its user; the
    // control may close with its window meanwhile.
    item->Show();
    if (fw::Closed(control)) return;
    ItemShown(item);
  }
}

void KestovaTooltip::onMouseMove(fw::DesktopUIControl* control) {
  if (const auto item = Item(control)) item->Show();
}

void KestovaTooltip::onMouseExit(fw::DesktopUIControl* control) {
  if (const auto item = Item(control)) item->Hide();
}
