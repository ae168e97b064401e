#pragma once
// The demonstration window of the splitter bar: a nested layout resized only
// by dragging its two bars. A text area, a vertical bar and a canvas share an
// outer canvas; the inner canvas holds an upper list, a horizontal bar and a
// lower list. The canvases only hold: each bar resizes its neighbours on its
// own canvas, and the controls in a resized canvas follow it by their locks.
// A menu chooses the bars' style (the fourth also the window's dark
// background), two fields their minimums. At opening the lower list gets a
// row for each file of the user's desktop folder.

#include "app/shell/windowProductDemo.h"
#include "framework/ui/Place.h"

#include <QPointer>

class KestovaSplitter;

namespace fw {
class DesktopCanvas;
class DesktopListBox;
class DesktopPopupMenu;
class DesktopTextArea;
class DesktopTextField;
}  // namespace fw

class wndSplitter : public windowProductDemo {
 public:
  // Designed size, before the demonstration header is added.
  static constexpr int kDesignWidth = 646;
  static constexpr int kDesignHeight = 213;

  explicit wndSplitter(const fw::Ref<fw::DatabaseRow>& product);
  ~wndSplitter() override;

  fw::DesktopPopupMenu* PopupMenu1() const { return popupMenu1_; }
  fw::DesktopTextField* fldMinLeft() const { return fldMinLeft_; }
  fw::DesktopTextField* fldMinRight() const { return fldMinRight_; }
  fw::DesktopCanvas* Canvas2() const { return canvas2_; }
  fw::DesktopTextArea* TextArea1() const { return textArea1_; }
  KestovaSplitter* KestovaSplitter1() const { return splitter1_; }
  fw::DesktopCanvas* Canvas1() const { return canvas1_; }
  KestovaSplitter* KestovaSplitter2() const { return splitter2_; }
  fw::DesktopListBox* Listbox1() const { return listbox1_; }
  fw::DesktopListBox* Listbox2() const { return listbox2_; }

  // The Size column's text of a length: grouped by threes with commas
  // whatever the locale, then "b" ("0b" for an empty file).
  static QString SizeText(int64_t length);

 protected:
  void onDemoOpening() override;

 private:
  fw::DesktopListBox* addList(const QString& name, int left, int top, int width, int height, int columns,
                              fw::DesktopCanvas* parent, fw::Locks locks);

  QPointer<fw::DesktopPopupMenu> popupMenu1_;
  QPointer<fw::DesktopTextField> fldMinLeft_;
  QPointer<fw::DesktopTextField> fldMinRight_;
  QPointer<fw::DesktopCanvas> canvas2_;
  QPointer<fw::DesktopTextArea> textArea1_;
  QPointer<KestovaSplitter> splitter1_;
  QPointer<fw::DesktopCanvas> canvas1_;
  QPointer<KestovaSplitter> splitter2_;
  QPointer<fw::DesktopListBox> listbox1_;
  QPointer<fw::DesktopListBox> listbox2_;
};
