#pragma once
// The demonstration window of the action bar: two bars along the bottom
// edge, each under a settings column of its own (look, "Custom Colors", six
// colour swatches, "ButtonPos Left"), and between the columns a log of every
// click, hover and handle release of both bars, oldest on top, scrolled to
// the newest row.
//
// The left bar sits in the container canvas cnvLeftBack with its column and
// the log; its handle (right end) moves the boundary between the column and
// the log. The right bar sits on the window; its handle (left end) moves the
// boundary between cnvLeftBack and the right column. The demonstration
// header above never follows that drag: it stays as wide as the window.
//
// The swatches of a column form one set (cpOne on the left, cpTwo on the
// right) whose member index names the bar colour it edits. Colours picked while "Custom Colors" is off are stored in
// the bar and show once the box is ticked.

#include "app/shell/windowProductDemo.h"
#include "controls/colorpicker/KestovaColorPicker.h"
#include "framework/ui/ControlSet.h"

#include <QString>

#include <array>

class KestovaActionBar;

namespace fw {
class DesktopCanvas;
class DesktopCheckBox;
class DesktopLabel;
class DesktopListBox;
class DesktopMenuItem;
class DesktopPopupMenu;
}  // namespace fw

class wndActionBar : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 600;
  static constexpr int kDesignHeight = 400;
  static constexpr int kSwatchCount = 6;

  // The member class of both swatch sets: a swatch that knows its index.
  class SwatchMember : public KestovaColorPicker {
   public:
    explicit SwatchMember(int index) { Index(index); }
  };

  explicit wndActionBar(const fw::Ref<fw::DatabaseRow>& product);
  ~wndActionBar() override;

  fw::DesktopCanvas* cnvLeftBack() const { return cnvLeftBack_; }
  fw::DesktopListBox* lstEvents() const { return lstEvents_; }
  fw::DesktopCanvas* cnvLeft() const { return cnvLeft_; }
  fw::DesktopPopupMenu* PopupMenu1() const { return popupMenu1_; }
  // The members of a set by index 0 .. 5; Nil outside.
  KestovaColorPicker* cpOne(int index) const { return cpOne_.MemberAs<KestovaColorPicker>(index); }
  fw::DesktopLabel* Label1() const { return labels_[0]; }
  fw::DesktopLabel* Label2() const { return labels_[1]; }
  fw::DesktopLabel* Label3() const { return labels_[2]; }
  fw::DesktopLabel* Label4() const { return labels_[3]; }
  fw::DesktopLabel* Label5() const { return labels_[4]; }
  fw::DesktopLabel* Label6() const { return labels_[5]; }
  fw::DesktopCheckBox* chkOne() const { return chkOne_; }
  fw::DesktopCheckBox* chkButtonPos() const { return chkButtonPos_; }
  KestovaActionBar* KestovaActionBar1() const { return kestovaActionBar1_; }
  KestovaActionBar* KestovaActionBar2() const { return kestovaActionBar2_; }
  fw::DesktopCanvas* cnvRight() const { return cnvRight_; }
  fw::DesktopPopupMenu* PopupMenu2() const { return popupMenu2_; }
  fw::DesktopCheckBox* chkTwo() const { return chkTwo_; }
  KestovaColorPicker* cpTwo(int index) const { return cpTwo_.MemberAs<KestovaColorPicker>(index); }
  fw::DesktopLabel* Label7() const { return labels_[6]; }
  fw::DesktopLabel* Label8() const { return labels_[7]; }
  fw::DesktopLabel* Label9() const { return labels_[8]; }
  fw::DesktopLabel* Label10() const { return labels_[9]; }
  fw::DesktopLabel* Label11() const { return labels_[10]; }
  fw::DesktopLabel* Label12() const { return labels_[11]; }
  fw::DesktopCheckBox* chkButtonPos1() const { return chkButtonPos1_; }

  // Appends a row to the log and scrolls the log down to it.
  void AddEvent(const QString& text);

 protected:
  // Gives each bar its three buttons, once the header is in place.
  void onDemoOpening() override;

 private:
  // One side of the window: its bar, its settings and the words of its rows.
  struct Side {
    KestovaActionBar* bar = nullptr;
    fw::DesktopPopupMenu* menu = nullptr;
    fw::DesktopCheckBox* customColors = nullptr;
    fw::DesktopCheckBox* buttonPosition = nullptr;
    fw::ControlSet* swatches = nullptr;
    QString name;  // "Left Bar" or "Right Bar"
  };

  fw::DesktopPopupMenu* addStyleMenu(fw::DesktopUIControl* parent, const QString& name, int left);
  fw::DesktopCheckBox* addCheckBox(fw::DesktopUIControl* parent, const QString& name, int left, int top,
                                   int width, const QString& caption);
  fw::DesktopLabel* addLabel(fw::DesktopUIControl* parent, const QString& name, int left, int top,
                             const QString& text);
  KestovaColorPicker* addSwatch(fw::DesktopUIControl* parent, Side& side, int index, int left);
  KestovaActionBar* addBar(fw::ControlParent* parent, const QString& name, int left, int64_t handlePosition,
                           int64_t minimumLeft, int64_t minimumRight, bool lockRight);
  // Wires the side's settings and its bar's events to the handlers.
  void connect(Side& side);

  // Handlers shared by the two sides.
  void styleSelected(Side& side);
  void buttonPositionChanged(Side& side);
  // Writes the swatch's colour into the bar colour its index names: 0
  // BGColor, 1 BGHover, 2 BGPressed, 3 HandleColorDark, 4 HandleColorLight,
  // 5 BorderColor.
  static void swatchColorChanged(const Side& side, const KestovaColorPicker& swatch);
  // Fills the side's bar with the three pictures that suit the look.
  static void addButtons(KestovaActionBar& bar, bool light);
  // The header follows no handle drag: it keeps the window's width.
  void keepHeaderWide();

  fw::DesktopCanvas* cnvLeftBack_ = nullptr;
  fw::DesktopListBox* lstEvents_ = nullptr;
  fw::DesktopCanvas* cnvLeft_ = nullptr;
  fw::DesktopPopupMenu* popupMenu1_ = nullptr;
  fw::DesktopCheckBox* chkOne_ = nullptr;
  fw::DesktopCheckBox* chkButtonPos_ = nullptr;
  KestovaActionBar* kestovaActionBar1_ = nullptr;
  KestovaActionBar* kestovaActionBar2_ = nullptr;
  fw::DesktopCanvas* cnvRight_ = nullptr;
  fw::DesktopPopupMenu* popupMenu2_ = nullptr;
  fw::DesktopCheckBox* chkTwo_ = nullptr;
  fw::DesktopCheckBox* chkButtonPos1_ = nullptr;
  std::array<fw::DesktopLabel*, 12> labels_{};
  fw::ControlSet cpOne_{QStringLiteral("cpOne")};
  fw::ControlSet cpTwo_{QStringLiteral("cpTwo")};
  Side left_;
  Side right_;
};
