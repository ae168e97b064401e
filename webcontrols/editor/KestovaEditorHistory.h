#pragma once
// The editor page's undo history. Nothing is kept here: every question is
// put to the page when asked, every command runs in the page.

#include "webcontrols/editor/KestovaEditorHost.h"

class KestovaEditorHistory : public KestovaEditorModel {
 public:
  // True when the stack holds an entry below the current position (undo)
  // or above it (redo); False without an editor.
  virtual bool CanRedo();
  virtual bool CanUndo();
  virtual void Redo();
  // Leaves only the current content on the stack and clears the page
  // editor's changed flag.
  virtual void Reset();
  virtual void Undo();

 private:
  bool ask(const QString& test);
  void run(const QString& script);
};
