#pragma once
// The settings panel of the wall demonstration, on a blue ground: an
// "Animated" check box, "Columns" and "MinColumns" pop-up menus ("-1", "1" ..
// "10") and "GutterWidth" and "GutterHeight" fields, each sending every
// change to myWall. The initial values are not sent. myWall is set by the
// window before it embeds the panel; a change while it is not set raises
// NilObjectException (the barrier of the change's event catches it).

#include "framework/ui/DesktopContainer.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopPopupMenu.h"
#include "framework/ui/DesktopTextField.h"

#include <QPointer>
#include <QString>
#include <cstdint>

class KestovaWall;

class ccWallSettings : public fw::DesktopContainer {
 public:
  static constexpr int kDesignWidth = 320;
  static constexpr int kDesignHeight = 192;

  ccWallSettings();
  ~ccWallSettings() override;

  KestovaWall* myWall() const { return myWall_; }
  void myWall(KestovaWall* wall) { myWall_ = wall; }

  fw::DesktopCheckBox* CheckBox1() const { return checkBox1_; }
  fw::DesktopPopupMenu* PopupMenu1() const { return popupMenu1_; }
  fw::DesktopPopupMenu* PopupMenu2() const { return popupMenu2_; }
  fw::DesktopTextField* txtGutterWidth() const { return txtGutterWidth_; }
  fw::DesktopTextField* txtGutterHeight() const { return txtGutterHeight_; }

  // A setting's text as a whole number: the number it begins with, truncated
  // toward zero (0 when it begins with none; beyond 64 bits, the bound).
  static int64_t WholeNumber(const QString& text);

 protected:
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;

 private:
  KestovaWall& wall() const;
  fw::DesktopLabel* addCaption(const QString& name, const QString& text, int top);
  fw::DesktopPopupMenu* addColumnsMenu(const QString& name, int top);
  fw::DesktopTextField* addGutterField(const QString& name, int top);

  QPointer<KestovaWall> myWall_;
  QPointer<fw::DesktopCheckBox> checkBox1_;
  QPointer<fw::DesktopPopupMenu> popupMenu1_;
  QPointer<fw::DesktopPopupMenu> popupMenu2_;
  QPointer<fw::DesktopTextField> txtGutterWidth_;
  QPointer<fw::DesktopTextField> txtGutterHeight_;
};
