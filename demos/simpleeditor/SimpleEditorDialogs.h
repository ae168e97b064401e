#pragma once
// The simple editor window's four insert dialogs. Each Prompt shows its
// dialog modally, centred on the opener, and hands the fields back only when
// the user confirmed; Escape and the title bar's close button end it with
// False and the caller's values untouched. Windows delete themselves once
// closed (the dialog with its opener too), so Prompt reads the fields, and
// the outcome, only once it has asked that the dialog did not close during
// the modal's wait.

#include "framework/ui/DesktopWindow.h"
#include "framework/ui/Place.h"
#include "framework/ui/Waiting.h"

#include <QPointer>
#include <QString>
#include <cstdint>

namespace fw {
class DesktopButton;
class DesktopLabel;
class DesktopTextField;
}  // namespace fw
class windowSimpleEditor;

// The shared frame of the prompting dialogs: OK (default) hides with True,
// the off-screen Cancel hides with False, Escape in KeyDown closes.
class SimpleEditorPromptDialog : public fw::DesktopWindow {
 public:
  bool returnReady = false;

  fw::DesktopButton* btnOK() const;
  fw::DesktopButton* PushButton1() const;

 protected:
  SimpleEditorPromptDialog(const QString& title, int width, int height, fw::DesktopWindow* opener);
  // Shows the dialog modally over its opener and returns the outcome (the
  // caller asks whether the dialog closed meanwhile); the window stays
  // readable until finish() closes it.
  bool runModal();
  void finish();
  fw::DesktopButton* addOK(int left, int top, fw::Locks locks, int tab);
  void addCancel(int tab);
  fw::DesktopTextField* addField(const QString& name, int left, int top, int width, fw::Locks locks, int tab);
  fw::DesktopLabel* addLabel(const QString& name, const QString& text, int left, int top, int width, fw::Locks locks,
                             int tab);

 private:
  fw::DesktopWindow* opener_;
};

class windowSimpleEditorAddLink : public SimpleEditorPromptDialog {
 public:
  explicit windowSimpleEditorAddLink(fw::DesktopWindow* opener = nullptr);
  // Text and address by reference; the media form hides the text row and
  // hands back an empty text. Remove confirms with an empty address.
  bool Prompt(QString& text, QString& address, bool mediaFlag);

  fw::DesktopTextField* fldText() const;
  fw::DesktopTextField* fldURL() const;
  fw::DesktopButton* btnRemove() const;
};

class windowSimpleEditorAddVideo : public SimpleEditorPromptDialog {
 public:
  explicit windowSimpleEditorAddVideo(fw::DesktopWindow* opener = nullptr);
  bool Prompt(QString& address);

  fw::DesktopTextField* fldURL() const;
};

class windowSimpleEditorAddImage : public SimpleEditorPromptDialog {
 public:
  explicit windowSimpleEditorAddImage(fw::DesktopWindow* opener = nullptr);
  // A negative size on entry leaves its field empty; an empty field comes
  // back as -1, any other as the leading number read by Val, truncated.
  bool Prompt(QString& address, QString& alt, int64_t& width, int64_t& height);

  fw::DesktopTextField* fldURL() const;
  fw::DesktopTextField* fldAlt() const;
  fw::DesktopTextField* fldWidth() const;
  fw::DesktopTextField* fldHeight() const;
  fw::DesktopButton* btnBrowse() const;

 private:
  void btnBrowsePressed();
};

// Rows and columns; OK inserts the table into the opener's editor and
// closes, or stays open while either count is not above 0. Made without an
// opener (or once the opener is gone), OK with two valid counts raises
// NilObjectException and the dialog stays open.
class windowSimpleEditorInsertTable : public fw::DesktopWindow {
 public:
  explicit windowSimpleEditorInsertTable(windowSimpleEditor* editorWindow);

  fw::DesktopTextField* fldRows() const;
  fw::DesktopTextField* fldCols() const;
  fw::DesktopButton* btnOK() const;

 private:
  void btnOKPressed();
  // Watched, not owned: a closed opener reads as Nil, never as a dangling window.
  QPointer<windowSimpleEditor> editorWindow_;
};
