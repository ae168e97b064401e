#pragma once
// IconButtonWindow: the window the four icon button demonstrations share.
// At the top one 128 x 128 icon button, buttonDemo, with a corner radius and
// a padding of 20 on white backgrounds; below it a column of labelled
// settings that drive that button the moment they change: the icon (pop-up
// menus of the store's names, sorted), the corner radius and the padding
// (text fields read as whole numbers on every change of their text, with no
// range check), and the normal and hover backgrounds (two colour swatches,
// which start black while the backgrounds start white).
//
// The button is both the default and the cancel button: a click, Return and
// Escape all press it, and a press shows a message box naming the window's
// class, the button and the event ("wndFontAwesomeButton.buttonDemo.Pressed").
//
// A demonstration places its own settings in the order of its design with
// the adders below; each control gets its colours, then its design, and
// only then its handler, so the design raises no handler.

#include "app/shell/windowProductDemo.h"
#include "demos/shared/DemoWindowDesign.h"
#include "framework/ui/Place.h"

#include <QString>
#include <QStringList>

#include <initializer_list>

class KestovaColorPicker;
class KestovaIconButton;

namespace fw {
class DesktopLabel;
class DesktopPopupMenu;
class DesktopTextField;
}  // namespace fw

class IconButtonWindow : public windowProductDemo {
 public:
  ~IconButtonWindow() override;

  fw::DesktopTextField* fieldBorderRadius() const { return fieldBorderRadius_; }
  fw::DesktopTextField* fieldPadding() const { return fieldPadding_; }
  KestovaColorPicker* pickerNormal() const { return pickerNormal_; }
  KestovaColorPicker* pickerHover() const { return pickerHover_; }
  fw::DesktopPopupMenu* menuIconName() const { return menuIconName_; }

  // The text the button's press shows.
  QString PressedMessage() const;

 protected:
  // A fixed-size document window of the design size with a close button
  // only, centred on the main screen; its white background colour is not
  // drawn. className names the window in the press message.
  IconButtonWindow(const fw::Ref<fw::DatabaseRow>& product, const QString& className, int width, int height);

  // ---- The parts, each added in the order of the design ------------------------
  // The button at (128, 20), 128 x 128, its backgrounds white, radius and
  // padding 20, the default and cancel button, transparent, never focused;
  // its press shows the message. The caller sets the icon first.
  void addButton(KestovaIconButton* button);
  // Gives the controls made so far their designed tab indexes: those every
  // window of the four has, then the window's own (its type menu "menuType"
  // with "Label1" at 1 and 2, its category menu "menuCategory" with "Label7"
  // at 14 and 15).
  void designTabIndexes(std::initializer_list<DesignedTabIndex> own = {});
  // A black single-line label, 167 x 20, locked left and top.
  fw::DesktopLabel* addLabel(const QString& name, const QString& text, int left, int top);
  // A pop-up menu 169 x 20 with the rows and the one chosen (-1: none),
  // locked left and top, and right when asked. No handler yet.
  fw::DesktopPopupMenu* addMenu(const QString& name, int left, int top, const QStringList& rows, int selected,
                                bool lockRight);
  // The icon-name menu, empty, locked left and top; a choice runs
  // menuIconName_SelectionChanged.
  void addIconNameMenu(int left, int top);
  // The two number fields, 22 high, with the text "20", locked left, top
  // and right.
  void addBorderRadiusField(int left, int top, int width);
  void addPaddingField(int left, int top, int width);
  // A 22 x 22 swatch, opaque black, live picking, no glare or borders.
  void addNormalSwatch(int left, int top);
  void addHoverSwatch(int left, int top);

  // The rows below the button that the Font Awesome and Lineicons designs
  // share, labels at 16 and settings at 195: "Icon Type:" with the menu of
  // types (the row chosen, no handler yet), then the icon name, the radius,
  // the padding and the two colours. Answers the type menu.
  fw::DesktopPopupMenu* addTypedRows(const QStringList& types, int selected);

  KestovaIconButton* iconButton() const { return buttonDemo_; }

  // Fills the icon-name menu with the names, sorted, and chooses the first
  // (which raises the menu's SelectionChanged).
  void fillIconNames(QStringList names);
  // Copies the chosen icon name into the button.
  void updateButton();

  virtual void menuIconName_SelectionChanged() { updateButton(); }

 private:
  fw::DesktopTextField* addNumberField(const QString& name, int left, int top, int width);
  KestovaColorPicker* addSwatch(const QString& name, int left, int top);

  const QString className_;
  KestovaIconButton* buttonDemo_ = nullptr;
  fw::DesktopTextField* fieldBorderRadius_ = nullptr;
  fw::DesktopTextField* fieldPadding_ = nullptr;
  KestovaColorPicker* pickerNormal_ = nullptr;
  KestovaColorPicker* pickerHover_ = nullptr;
  fw::DesktopPopupMenu* menuIconName_ = nullptr;
};
