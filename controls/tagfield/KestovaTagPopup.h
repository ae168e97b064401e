#pragma once
// KestovaTagPopup: the suggestion pop-up of a tag field. A plain-box window
// that hangs from the tag field's bottom edge (one point in, two narrower),
// slides open from height 0 by 25 points every 5 ms, and shows one
// KestovaTagContainer: its list offers the tag field's unchosen items that
// contain the search text, and its hidden field txtSearch takes the typing
// while the pop-up is open, every change copied back into the tag field's
// own search field (and a key the tag field's field still takes copied
// into txtSearch). Picking a row chooses that item. Losing activation hides
// the window.
//
// The tag field makes, shows, re-places, hides and closes it; no keys or
// pointer input of its own beyond its container's.

#include "foundation/base/KestovaSlideOpen.h"
#include "framework/core/Ref.h"
#include "framework/ui/DesktopWindow.h"

#include <QPointer>
#include <QString>

namespace fw {
class DesktopContainer;
}  // namespace fw

class KestovaListbox;
class KestovaTagContainer;
class KestovaTagField;

class KestovaTagPopup : public fw::DesktopWindow {
 public:
  // Builds the hidden window below the tag field around the container,
  // which must be a KestovaTagContainer (TypeMismatchException otherwise;
  // NilObjectException for a Nil field or container). The list it fills
  // here comes from this class's AddTagsToList: a subclass's override is
  // not reached from a base constructor in C++.
  KestovaTagPopup(KestovaTagField* field, fw::DesktopContainer* container);
  ~KestovaTagPopup() override;

  // Places the window below the tag field at height 0, fills the list, shows
  // it sliding open, and moves the focus and the search text into txtSearch.
  virtual void ShowInPlace();
  // Places the window below the tag field again; size and list stay.
  virtual void UpdatePosition();
  // Refills the list: every unchosen item whose text contains search,
  // ignoring case (all of them for an empty search), in the field's order.
  virtual void AddTagsToList(const QString& search);
  // Chooses the item of the list's selected row; nothing without one. A
  // selected row without a tag item raises NilObjectException (no tag) or
  // TypeMismatchException (another tag), and nothing changes.
  virtual void ListChange(KestovaListbox& list);

  // True from ShowInPlace until the window is deactivated or the field hides it.
  bool IsShown = false;
  KestovaTagField* MyCaller() const { return caller_; }
  // The height the slide opens to: the container's height when made.
  int SlideOpenTo() const { return slideOpenTo_; }
  bool IsSliding() const { return slide_.Running(); }

 protected:
  void onDeactivated() override;

  // A window's outer frame edges, screen points, as the platform's window
  // rectangle call would give them. This platform has no such call: 0, and
  // no placement reads them.
  static int GetTrueLeft(const fw::DesktopWindow* window);
  static int GetTrueTop(const fw::DesktopWindow* window);
  // Makes the pop-up a tool window where the platform knows that kind; this
  // one does not, so it has no effect (the plain-box type already keeps it
  // off the task bar). The constructor calls it once.
  void SetToolWindow() {}

 private:
  friend class KestovaTagField;  // takeFieldText

  // The field's search text (a key the field took while the pop-up shows,
  // before the pop-up's window took the keys) into txtSearch and its list:
  // the two hold one text, whichever of them takes a key.
  void takeFieldText();
  // The tag field's top-left corner on the screen, as Qt maps it (below its
  // window's menu bar).
  fw::Point fieldOnScreen() const;
  void startSlide();
  void searchTextChanged();

  QPointer<KestovaTagField> caller_;
  QPointer<KestovaTagContainer> child_;
  int slideOpenTo_ = 0;
  KestovaSlideOpen slide_;
  uint64_t textToken_ = 0;
};
