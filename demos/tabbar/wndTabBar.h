#pragma once
// The demonstration window of the tab bar: nine bars, one per look (the base
// renderer twice: with the system's adaptive style and with its own plain
// one), a check box that enables or disables them all, one that gives them
// all one random style, and a log of what the bars report.
//
// Every bar gets eleven demonstration tabs after its two design lines and
// logs its tab events. The first bar, tabDefaultSystem, also asks before
// every selection change and every close, logs the pointer entering and
// leaving it and its focus changes, and offers a context menu of tab
// commands that act on the tab under the pointer when the menu was made.
// The other bars ask only before closing their first tab. No bar lets a
// tab be dropped before its first two tabs.

#include "app/shell/windowProductDemo.h"
#include "framework/core/Ref.h"

#include <QPointer>
#include <QString>

#include <vector>

class KestovaTabBar;
class KestovaTabBarItem;
class KestovaTabBarRenderer;
class KestovaTabBarStyle;

namespace fw {
class DesktopCheckBox;
class DesktopListBox;
class DesktopMenuItem;
}  // namespace fw

class wndTabBar : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 699;
  static constexpr int kDesignHeight = 764;

  explicit wndTabBar(const fw::Ref<fw::DatabaseRow>& product);
  ~wndTabBar() override;

  KestovaTabBar* tabDefaultSystem() const { return tabDefaultSystem_; }
  KestovaTabBar* tabDefault() const { return tabDefault_; }
  KestovaTabBar* tabEdge() const { return tabEdge_; }
  KestovaTabBar* tabBubble() const { return tabBubble_; }
  KestovaTabBar* tabUnderlined() const { return tabUnderlined_; }
  KestovaTabBar* tabOverlined() const { return tabOverlined_; }
  KestovaTabBar* tabTicked() const { return tabTicked_; }
  KestovaTabBar* tabTraditional() const { return tabTraditional_; }
  KestovaTabBar* tabStacked() const { return tabStacked_; }
  fw::DesktopListBox* listEvents() const { return listEvents_; }
  fw::DesktopCheckBox* checkEnabled() const { return checkEnabled_; }
  fw::DesktopCheckBox* checkStyle() const { return checkStyle_; }
  const fw::Ref<KestovaTabBarStyle>& KestovaTabBarStyle1() const { return style1_; }

  // The nine bars, in the order they were made.
  std::vector<KestovaTabBar*> Bars() const;

 private:
  using ItemRef = fw::Ref<KestovaTabBarItem>;
  using RendererFactory = fw::Ref<KestovaTabBarRenderer> (*)();

  // Makes a bar with the design's values and wires the handlers every bar
  // shares; renderer is what its Opening installs (nullptr: keep the base).
  KestovaTabBar* addBar(const QString& name, int top, int height, const QString& look, int64_t overflowType,
                        RendererFactory renderer);
  void addListEvents();
  fw::DesktopCheckBox* addCheckBox(const QString& name, int left, int width, const QString& caption, bool value);

  // Handlers shared by the bars.
  void barOpening(KestovaTabBar& bar, RendererFactory renderer);
  void barItemReordered(KestovaTabBar& bar, const ItemRef& item, int64_t newIndex);
  bool barItemCancelClose(KestovaTabBar& bar, const ItemRef& item);
  void barSelectionChanged(KestovaTabBar& bar);
  bool barDisallowReorder(KestovaTabBar& bar, const ItemRef& item, const ItemRef& beforeItem);

  // The first bar's own.
  void tabDefaultSystemOpening();
  bool tabDefaultSystemCancelSelectionChange(const ItemRef& item);
  bool tabDefaultSystemConstructContextualMenu(fw::DesktopMenuItem& base);
  bool tabDefaultSystemContextualMenuItemSelected(fw::DesktopMenuItem& selected);

  void checkEnabledValueChanged();
  void checkStyleValueChanged();

  void addDemoItems(KestovaTabBar& bar);
  void applyCustomStyle();
  void resetCustomStyle();
  void logMessage(KestovaTabBar& bar, const QString& eventName, const QString& data);

  QPointer<KestovaTabBar> tabDefaultSystem_;
  QPointer<KestovaTabBar> tabEdge_;
  QPointer<KestovaTabBar> tabBubble_;
  QPointer<KestovaTabBar> tabUnderlined_;
  QPointer<KestovaTabBar> tabOverlined_;
  QPointer<KestovaTabBar> tabTicked_;
  QPointer<KestovaTabBar> tabTraditional_;
  QPointer<fw::DesktopListBox> listEvents_;
  QPointer<KestovaTabBar> tabStacked_;
  QPointer<fw::DesktopCheckBox> checkEnabled_;
  fw::Ref<KestovaTabBarStyle> style1_;
  QPointer<fw::DesktopCheckBox> checkStyle_;
  QPointer<KestovaTabBar> tabDefault_;

  // The tab under the pointer when the context menu was made: the menu's
  // commands act on it, even if the pointer has left the bar since.
  fw::WeakRef<KestovaTabBarItem> menuItem_;
};
