#pragma once
// The demonstration window of the ribbon: the sample ribbon krDemo across the
// top (a static button "File", the tabs "Main", "Edit" and "View", groups of
// every width rule with large, small and tool buttons, columns, separators
// and nine controls of the window hosted in its groups), below it the
// one-row ribbon krCaptions without a tab bar, the check boxes "Enabled" and
// "TabBarVisible" that switch krDemo's properties, a "Search" group that
// finds a tab, group or button of krDemo by caption, and the event log.
//
// The hosted controls are made on the window out of sight (above or left of
// its visible area); each ribbon makes itself their parent and places them
// when it lays out its selected tab, so they never show at their designed
// places.
//
// The log (two columns, "Event" | "Info" its first row) gets one row per
// click of a button without a menu (which also toggles that button's
// Active look), per menu entry chosen from a button's menu and per tab
// change, the newest row at the bottom and scrolled into view.

#include "app/shell/windowProductDemo.h"
#include "controls/ribbon/KestovaRibbon.h"
#include "demos/shared/ccRibbonRadio.h"
#include "demos/shared/ccTabTwo.h"
#include "framework/listbox/DesktopListBox.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopGroupBox.h"
#include "framework/ui/DesktopMenuItem.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopProgressBar.h"
#include "framework/ui/DesktopProgressWheel.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"

#include <QPointer>

class wndRibbon : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 842;
  static constexpr int kDesignHeight = 400;

  explicit wndRibbon(const fw::Ref<fw::DatabaseRow>& product);
  ~wndRibbon() override;

  fw::DesktopListBox* lstEvents() const { return lstEvents_; }
  fw::DesktopCheckBox* chkEnabled() const { return chkEnabled_; }
  fw::DesktopCheckBox* chkEnabled1() const { return chkEnabled1_; }
  KestovaRibbon* krDemo() const { return krDemo_; }
  fw::DesktopProgressWheel* pwTest() const { return pwTest_; }
  fw::DesktopProgressBar* pbTest() const { return pbTest_; }
  ccTabTwo* ccTabTwo1() const { return ccTabTwo1_; }
  fw::DesktopPopupMenu* pmTest2() const { return pmTest2_; }
  fw::DesktopPopupMenu* pmTest1() const { return pmTest1_; }
  fw::DesktopPopupMenu* pmTest() const { return pmTest_; }
  fw::DesktopGroupBox* gbSearch() const { return gbSearch_; }
  fw::DesktopTextField* fldFind() const { return fldFind_; }
  fw::DesktopButton* btnFind() const { return btnFind_; }

  // The handlers, named after control and event.
  void chkEnabled_ValueChanged(fw::DesktopCheckBox* sender);
  void chkEnabled1_ValueChanged(fw::DesktopCheckBox* sender);
  void krDemo_Opening(KestovaRibbon* sender);
  void krDemo_ButtonClick(KestovaRibbon* sender, const KestovaRibbon::ButtonRef& button);
  void krDemo_ButtonMenu(KestovaRibbon* sender, const KestovaRibbon::ButtonRef& button,
                         const fw::Ref<fw::DesktopMenuItem>& entry);
  void krDemo_TabChange(KestovaRibbon* sender);
  void krCaptions_Opening(KestovaRibbon* sender);
  void btnFind_Pressed();

  // The message Find shows for a search text: the first tab, group or
  // button of krDemo whose caption holds it (ignoring case), or "Match not
  // found.". An empty text finds nothing.
  QString FindMessage(const QString& text) const;

 private:
  // Appends one row to the log and scrolls it into view.
  void LogMessage(const QString& eventName, const QString& details);

  QPointer<fw::DesktopListBox> lstEvents_;
  QPointer<fw::DesktopCheckBox> chkEnabled_;
  QPointer<fw::DesktopCheckBox> chkEnabled1_;
  QPointer<KestovaRibbon> krDemo_;
  QPointer<fw::DesktopProgressWheel> pwTest_;
  QPointer<fw::DesktopProgressBar> pbTest_;
  QPointer<ccTabTwo> ccTabTwo1_;
  QPointer<ccRibbonRadio> ccRibbonRadio1_;
  QPointer<fw::DesktopPopupMenu> pmTest2_;
  QPointer<fw::DesktopPopupMenu> pmTest1_;
  QPointer<fw::DesktopPopupMenu> pmTest_;
  QPointer<fw::DesktopTextArea> txtTest_;
  QPointer<fw::DesktopTextField> fldTest_;
  QPointer<KestovaRibbon> krCaptions_;
  QPointer<fw::DesktopTextField> fldCaptionsField_;
  QPointer<fw::DesktopGroupBox> gbSearch_;
  QPointer<fw::DesktopTextField> fldFind_;
  QPointer<fw::DesktopButton> btnFind_;
};
