#pragma once
// KestovaAccordionItem: one section of a KestovaAccordion: the caption and
// optional icon of its header, the header's colours for the normal, hovered
// and expanded states, whether the section is open, and the child container
// the accordion shows under the header while it is open.
//
// The item remembers its container's height when it is made as the open
// height (ExpandedHeight) and gives the container height 0 while collapsed.
// Once an accordion has taken the item, every setter but ChildContainer
// reports to it on every call, the current value included ("expand" for
// Expanded, "caption", "icon", and an empty key for the colours), so setting
// Expanded to its own value starts its animation again. A removed item keeps
// reporting to the accordion it left while that accordion exists.

#include "foundation/base/KestovaItemKit.h"
#include "foundation/base/KestovaUpdateInterface.h"
#include "framework/core/Color.h"
#include "framework/core/Ref.h"
#include "framework/core/Variant.h"
#include "framework/graphics/Picture.h"
#include "framework/ui/DesktopContainer.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>

class KestovaAccordion;

class KestovaAccordionItem : public KestovaSuite::ItemKit {
 public:
  // NilObjectException for a Nil container.
  KestovaAccordionItem(fw::Ref<fw::Picture> icon, const QString& caption, fw::DesktopContainer* container);
  KestovaAccordionItem(const QString& caption, fw::DesktopContainer* container);
  ~KestovaAccordionItem() override;

  // ---- Properties (each reports on every call) ---------------------------
  fw::Color BackgroundColor() const { return backgroundColor_; }
  void BackgroundColor(fw::Color v) { setProperty(backgroundColor_, v, "", KestovaSuite::Always); }
  fw::Color BackgroundColorExpanded() const { return backgroundColorExpanded_; }
  void BackgroundColorExpanded(fw::Color v) { setProperty(backgroundColorExpanded_, v, "", KestovaSuite::Always); }
  fw::Color BackgroundColorOver() const { return backgroundColorOver_; }
  void BackgroundColorOver(fw::Color v) { setProperty(backgroundColorOver_, v, "", KestovaSuite::Always); }
  const QString& Caption() const { return caption_; }
  void Caption(const QString& v) { setProperty(caption_, v, "caption", KestovaSuite::Always); }
  // Only stored: the accordion neither embeds the new container nor hides
  // the old one, and ExpandedHeight stays. An item without a container is
  // neither laid out nor drawn.
  fw::DesktopContainer* ChildContainer() const { return childContainer_; }
  void ChildContainer(fw::DesktopContainer* v) { childContainer_ = v; }
  // The item's own colours win over the accordion's.
  bool CustomColors() const { return customColors_; }
  void CustomColors(bool v) { setProperty(customColors_, v, "", KestovaSuite::Always); }
  // The accordion opens or closes the container (animated or at once).
  bool Expanded() const { return expanded_; }
  void Expanded(bool v) { setProperty(expanded_, v, "expand", KestovaSuite::Always); }
  const fw::Ref<fw::Picture>& Icon() const { return icon_; }
  void Icon(fw::Ref<fw::Picture> v) { setProperty(icon_, std::move(v), "icon", KestovaSuite::Always); }
  fw::Color TextColor() const { return textColor_; }
  void TextColor(fw::Color v) { setProperty(textColor_, v, "", KestovaSuite::Always); }
  fw::Color TextColorExpanded() const { return textColorExpanded_; }
  void TextColorExpanded(fw::Color v) { setProperty(textColorExpanded_, v, "", KestovaSuite::Always); }
  fw::Color TextColorOver() const { return textColorOver_; }
  void TextColorOver(fw::Color v) { setProperty(textColorOver_, v, "", KestovaSuite::Always); }

  // ---- Fields -------------------------------------------------------------
  // The container's height while open, in points (its height when the item
  // was made). Changing it reports nothing.
  int64_t ExpandedHeight = 0;
  // The caller's own value; the item and the accordion never read it.
  fw::Variant Tag;
  // The header as the accordion last laid it out, in its backing-picture
  // pixels (points times its scale factor): X always 0, Y after scrolling,
  // Width the accordion's, Height the header plus the container plus one
  // row. Kept when the item is removed.
  int64_t X = 0;
  int64_t Y = 0;
  int64_t Width = 0;
  int64_t Height = 0;

  // The accordion the item reports to (the last that took it in); Nil when
  // none or once that accordion is gone.
  KestovaAccordion* Observer() const;

 private:
  friend class KestovaAccordion;
  void report(const char* key) override;
  void observe(KestovaUpdateInterface* observer, QObject* life);
  // Gives the container the height that matches Expanded.
  void setupContainer();

  fw::Color backgroundColor_;
  fw::Color backgroundColorExpanded_;
  fw::Color backgroundColorOver_;
  QString caption_;
  QPointer<fw::DesktopContainer> childContainer_;
  bool customColors_ = false;
  bool expanded_ = false;
  fw::Ref<fw::Picture> icon_;
  fw::Color textColor_;
  fw::Color textColorExpanded_;
  fw::Color textColorOver_;

  // Non-owning: the accordion holds its items, so the item holds it only
  // with a guard that turns Nil when the accordion is destroyed.
  KestovaUpdateInterface* observer_ = nullptr;
  QPointer<QObject> observerLife_;
};
