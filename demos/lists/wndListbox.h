#pragma once
// The demonstration window of the styled list box: one list of 50 rows in
// three columns that follows the window on all four sides. Its first column
// is edited in place; a double click edits the middle cell of the selected
// row (with no row selected it edits nothing); the second column's header
// has a menu whose choice is answered in a message; the third column's
// header cell is painted dark red by the window, its caption dark green;
// the cell 2.2 keeps black text on white, also while its row is selected;
// files of every type may be dragged over the list, which writes the drag's
// entering and leaving to the debug log and takes no drop.

#include "app/shell/windowProductDemo.h"
#include "framework/core/Ref.h"

#include <QPointer>

#include <cstdint>

class KestovaListbox;

namespace fw {
class DesktopMenuItem;
class DragItem;
class Graphics;
}  // namespace fw

class wndListbox : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 514;
  static constexpr int kDesignHeight = 452;
  static constexpr int kRows = 50;

  explicit wndListbox(const fw::Ref<fw::DatabaseRow>& product);
  ~wndListbox() override;

  KestovaListbox* KestovaListbox1() const { return kestovaListbox1_; }

 private:
  void kestovaListbox1Opening();
  bool kestovaListbox1DragEnter();
  void kestovaListbox1DragExit();
  void kestovaListbox1CellAction();
  void kestovaListbox1DoubleClick();
  bool kestovaListbox1HeaderBackgroundPaint(fw::Graphics& g, int column);
  bool kestovaListbox1HeaderContentPaint(fw::Graphics& g, int column);
  void kestovaListbox1HeaderMenuAction(fw::DesktopMenuItem& chosen);

  QPointer<KestovaListbox> kestovaListbox1_;
};
