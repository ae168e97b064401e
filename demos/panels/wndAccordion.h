#pragma once
// The demonstration window of the accordion: one accordion (gaMain) of four
// sections, a grey strip with the Enabled and Animated switches, buttons
// that expand or collapse every section, a separate scroll bar kept in step
// with the accordion, and a list that logs the accordion's ScrollUpdate.
//
// The sections: "Custom Drawing and Positioning" (ccFirst, colours of its
// own drawn at random, a swatch at the right end of its header that opens
// the colour dialog, its caption moved just before the swatch and its arrow
// to a quarter of the width; open at the start), "Files" (ccSecond), "Text
// Properties" (scAccordionText) and "Color Properties" (scAccordionColors,
// its header the demonstration header picture).
//
// Both switches start clear although the accordion starts enabled and
// animated; a switch's label toggles it on a release anywhere. The bar
// follows the accordion only on ScrollUpdate: with Animated off a section's
// change leaves the bar's range as it was until a wheel turn.

#include "app/shell/windowProductDemo.h"
#include "framework/core/Color.h"
#include "framework/core/Ref.h"

#include <QPointer>

#include <cstdint>

class KestovaAccordion;
class KestovaAccordionItem;

namespace fw {
class DesktopButton;
class DesktopCanvas;
class DesktopCheckBox;
class DesktopLabel;
class DesktopListBox;
class DesktopScrollbar;
class Graphics;
struct Rect;
enum class Locks : uint8_t;
}  // namespace fw

class wndAccordion : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 425;
  static constexpr int kDesignHeight = 663;
  static constexpr int kHeaderHeight = 24;

  explicit wndAccordion(const fw::Ref<fw::DatabaseRow>& product);
  ~wndAccordion() override;

  fw::DesktopButton* btnExpand() const { return btnExpand_; }
  fw::DesktopButton* btnCollapse() const { return btnCollapse_; }
  fw::DesktopScrollbar* scroller() const { return scroller_; }
  fw::DesktopListBox* lstEvents() const { return lstEvents_; }
  KestovaAccordion* gaMain() const { return gaMain_; }
  fw::DesktopCanvas* cnvHeader() const { return cnvHeader_; }
  fw::DesktopLabel* lblEnabled() const { return lblEnabled_; }
  fw::DesktopCheckBox* chkEnabled() const { return chkEnabled_; }
  fw::DesktopLabel* lblAnimated() const { return lblAnimated_; }
  fw::DesktopCheckBox* chkAnim() const { return chkAnim_; }

  // Inserts the text as the list's first row.
  void Log(const QString& text);
  // An opaque colour of three independent draws from 0 to 255.
  static fw::Color randomColor();

 private:
  using ItemRef = fw::Ref<KestovaAccordionItem>;

  fw::DesktopLabel* addSwitchLabel(const QString& name, int left, int width, fw::Locks locks, const QString& text,
                                   int tabIndex);
  fw::DesktopCheckBox* addSwitch(const QString& name, int left, fw::Locks locks, const QString& caption, int tabIndex);

  void gaMainOpening();
  void gaMainScrollUpdate();
  bool gaMainItemClick(const ItemRef& item, int64_t x, int64_t y);
  bool gaMainDrawItemText(fw::Graphics& g, const ItemRef& item, fw::Rect& r);
  bool gaMainDrawItemExpander(fw::Graphics& g, const ItemRef& item, fw::Rect& r);
  bool gaMainDrawItemBackground(fw::Graphics& g, const ItemRef& item, fw::Rect& r);

  QPointer<fw::DesktopButton> btnExpand_;
  QPointer<fw::DesktopButton> btnCollapse_;
  QPointer<fw::DesktopScrollbar> scroller_;
  QPointer<fw::DesktopListBox> lstEvents_;
  QPointer<KestovaAccordion> gaMain_;
  QPointer<fw::DesktopCanvas> cnvHeader_;
  QPointer<fw::DesktopLabel> lblEnabled_;
  QPointer<fw::DesktopCheckBox> chkEnabled_;
  QPointer<fw::DesktopLabel> lblAnimated_;
  QPointer<fw::DesktopCheckBox> chkAnim_;
};
