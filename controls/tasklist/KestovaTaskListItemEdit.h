#pragma once
// KestovaTaskListItemEdit: the task list's in-place editor. The list opens
// it over a card when the card's edit button is released; it shows the
// card's title in a one-line field above its content in a text area, with
// the title focused and all selected.
//
// Keys, in either field: Enter (keypad) commits; Control+Return commits;
// Return alone is typed (a new line in the content); Escape cancels; Tab
// moves on. When the focus leaves both fields (a click elsewhere, Tab out of
// the content) the edit commits. Commit writes both texts back to the card;
// either way the list's editItem is cleared, the list repaints and the
// editor closes. It stays where it opened while the list scrolls.

#include "controls/tasklist/KestovaTaskListItem.h"
#include "framework/core/Ref.h"
#include "framework/ui/DesktopContainer.h"

#include <QPointer>

namespace fw {
class DesktopTextArea;
class DesktopTextField;
}  // namespace fw

class KestovaTaskList;

class KestovaTaskListItemEdit : public fw::DesktopContainer {
 public:
  // Embeds itself in list over item's card and focuses the title.
  KestovaTaskListItemEdit(const fw::Ref<KestovaTaskListItem>& item, KestovaTaskList* list);
  ~KestovaTaskListItemEdit() override;

  // Writes both texts back to the card and closes.
  virtual void DoSave();
  // Commits unless the focus is on one of the two fields.
  virtual void LostFocus();

  fw::DesktopTextField* fldTitle() const { return fldTitle_; }
  fw::DesktopTextArea* txtContent() const { return txtContent_; }

 protected:
  void onPaint(fw::Graphics& g, const std::vector<fw::Rect>& areas) override;

  // The two fields' handlers, one per event.
  virtual bool fldTitleKeyDown(const QString& key);
  virtual void fldTitleFocusReceived();
  virtual void fldTitleOpening();
  virtual bool txtContentKeyDown(const QString& key);
  virtual void txtContentFocusReceived();
  virtual void txtContentOpening();

 private:
  bool keyDown(const QString& key);
  void finish();

  fw::Ref<KestovaTaskListItem> item_;
  QPointer<fw::DesktopTextField> fldTitle_;
  QPointer<fw::DesktopTextArea> txtContent_;
  bool done_ = false;
};
