#pragma once
// The demonstration window of the option box, in its three looks: a check
// box, a radio button without a group (so it toggles like a check box) and
// a custom box of two pictures in the window's own colours, each with a
// caption; three captionless 12-point boxes; two "Set Indeterminate"
// buttons; a check box that enables and disables five of the boxes; a
// pop-up menu that sets the custom box's look; and two exclusive groups of
// five boxes on two canvases, radio buttons "DemoGroup" and check boxes
// "DemoGroupCheck", held in the control set gobGroup.
//
// Every box's design is applied before its handler is attached, so opening
// raises nothing. The designed start states are kept as they are: the
// "Enabled" check box starts clear while the boxes are enabled (its first
// tick changes nothing), the menu shows "Checkbox" while the custom box is
// custom, and each group starts with two members checked.

#include "app/shell/windowProductDemo.h"
#include "controls/optionbox/KestovaOptionBox.h"
#include "framework/ui/ControlSet.h"

#include <QString>

#include <array>

namespace fw {
class DesktopButton;
class DesktopCanvas;
class DesktopCheckBox;
class DesktopLabel;
class DesktopPopupMenu;
}  // namespace fw

class wndOptionBox : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 353;
  static constexpr int kDesignHeight = 430;
  static constexpr int kGroupSize = 10;

  // A member of the control set gobGroup: its index comes with it.
  class gobGroup : public KestovaOptionBox {
   public:
    explicit gobGroup(int index) { Index(index); }
    // A further member made at run time as the window's first created
    // member (4) is designed: the radio button "RadioButton" of "DemoGroup",
    // unchecked, at its place on Canvas1, with the lowest index the set
    // leaves free. NilObjectException without a window.
    explicit gobGroup(wndOptionBox* window);
  };

  explicit wndOptionBox(const fw::Ref<fw::DatabaseRow>& product);
  ~wndOptionBox() override;

  KestovaOptionBox* gobCheck() const { return gobCheck_; }
  KestovaOptionBox* gobRadio() const { return gobRadio_; }
  fw::DesktopButton* btnCheckInd() const { return btnCheckInd_; }
  fw::DesktopButton* btnRadioInd() const { return btnRadioInd_; }
  KestovaOptionBox* gobCustom() const { return gobCustom_; }
  KestovaOptionBox* gobCheckSmall() const { return gobCheckSmall_; }
  KestovaOptionBox* gobRadioSmall() const { return gobRadioSmall_; }
  fw::DesktopCheckBox* chkEnabled() const { return chkEnabled_; }
  fw::DesktopPopupMenu* pmType() const { return pmType_; }
  KestovaOptionBox* gobCustom1() const { return gobCustom1_; }
  fw::DesktopLabel* Label1() const { return label1_; }
  fw::DesktopLabel* Label2() const { return label2_; }
  fw::DesktopCanvas* Canvas1() const { return canvas1_; }
  fw::DesktopCanvas* Canvas2() const { return canvas2_; }
  // The set's member with the index; Nil when none (or closed).
  KestovaOptionBox* gobGroupAt(int index) const { return group_.MemberAs<KestovaOptionBox>(index); }

 private:
  // A box placed on the window with the settings every box of the design
  // shares (transparent, system colours, tinted custom icons).
  KestovaOptionBox* addBox(fw::ControlParent* parent, KestovaOptionBox* box, const QString& name, int left, int top,
                           int width, int height, const QString& caption, KestovaOptionBox::Types type,
                           KestovaOptionBox::Positions position);
  // The custom box's own colours and pictures (gobCustom and gobCustom1).
  static void customLook(KestovaOptionBox* box);
  fw::DesktopCanvas* addCanvas(const QString& name, int left);
  fw::DesktopLabel* addLabel(const QString& name, int left, const QString& text);
  // The box's place, look and caption, not yet placed.
  static void designBox(KestovaOptionBox* box, const QString& name, int left, int top, int width, int height,
                        const QString& caption, KestovaOptionBox::Types type, KestovaOptionBox::Positions position);
  // Members first..last (downwards: the design creates them bottom up) on
  // the canvas, each as designed.
  void addGroup(fw::DesktopCanvas* canvas, int first, int last);
  // The design of member `index`: its group's look, place and value.
  void designMember(KestovaOptionBox* member, int index) const;

  // ---- Handlers ---------------------------------------------------------------
  // An indeterminate box that was clicked becomes unchecked.
  static void gobCheckClicked(KestovaOptionBox& sender);
  static void gobRadioClicked(KestovaOptionBox& sender);
  void btnCheckIndPressed();
  void btnRadioIndPressed();
  void chkEnabledValueChanged();
  void pmTypeSelectionChanged();
  // A custom box goes unchecked -> checked -> indeterminate -> unchecked,
  // starting from where the click left it.
  static void gobCustom1Clicked(KestovaOptionBox& sender);

  KestovaOptionBox* gobCheck_ = nullptr;
  KestovaOptionBox* gobRadio_ = nullptr;
  fw::DesktopButton* btnCheckInd_ = nullptr;
  fw::DesktopButton* btnRadioInd_ = nullptr;
  KestovaOptionBox* gobCustom_ = nullptr;
  KestovaOptionBox* gobCheckSmall_ = nullptr;
  KestovaOptionBox* gobRadioSmall_ = nullptr;
  fw::DesktopCheckBox* chkEnabled_ = nullptr;
  fw::DesktopPopupMenu* pmType_ = nullptr;
  KestovaOptionBox* gobCustom1_ = nullptr;
  fw::DesktopLabel* label1_ = nullptr;
  fw::DesktopLabel* label2_ = nullptr;
  fw::DesktopCanvas* canvas1_ = nullptr;
  fw::DesktopCanvas* canvas2_ = nullptr;
  fw::ControlSet group_{QStringLiteral("gobGroup")};
};
