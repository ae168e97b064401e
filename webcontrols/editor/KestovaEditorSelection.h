#pragma once
// The editor page's selection: read as a range of character offsets and
// placed as a caret, its text read and replaced, copied, cut, deleted and
// pasted, everything or nothing selected, and the document searched (find,
// next, previous, replace). It also holds the editor's formatting object.
//
// Nothing is kept here: questions go to the page, commands are scripts run
// there (straight, unbuffered); the last search lives in the page global
// window.lastFind. Without an editor the questions answer False, the empty
// text or Nil and the commands do nothing, except Copy, which raises
// NilObjectException.

#include "webcontrols/editor/KestovaEditorFormat.h"
#include "webcontrols/editor/KestovaEditorHost.h"

#include <QString>
#include <cstdint>

// A start and a length in characters (UTF-16 code units) of the editing
// area's text.
class KestovaEditorSelectionRange : public fw::Object {
 public:
  KestovaEditorSelectionRange(int64_t start, int64_t length) : start_(start), length_(length) {}

  int64_t Start() const { return start_; }
  void Start(int64_t value) { start_ = value; }
  int64_t Length() const { return length_; }
  void Length(int64_t value) { length_ = value; }

 private:
  int64_t start_ = 0;
  int64_t length_ = 0;
};

class KestovaEditorSelection : public KestovaEditorModel {
 public:
  // Makes the formatting object (unlinked; the editor links it).
  KestovaEditorSelection();

  // Fixed at construction.
  fw::Ref<KestovaEditorFormat> Format() const { return format_; }

  // The selected text; setting replaces the selection with text, as text.
  QString Text();
  void Text(const QString& value);

  // ---- Range ----------------------------------------------------------------------
  // The selection from its left end with a length of 0 or more; Nil without
  // an editor; 0, 0 for an answer that cannot be read.
  virtual fw::Ref<KestovaEditorSelectionRange> Get();
  // A caret at the range's start, counted in child nodes of the editing
  // area (negative values count as 0). Nil does nothing.
  virtual void Set(const fw::Ref<KestovaEditorSelectionRange>& range);
  virtual void SelectAll();
  virtual void DeselectAll();
  virtual void Delete();

  // ---- Clipboard ---------------------------------------------------------------------
  // Focuses the editor and has the page write the selection to the system
  // clipboard as "text/html" and "text/plain" once the page has the focus
  // (two seconds at the most); the page alerts "success" or the error.
  // Raises NilObjectException without an editor.
  virtual void Copy();
  // Copy, then Delete.
  virtual void Cut();
  // Inserts the clipboard's "text/html" data, cut down and cleaned in the
  // page (no scripts, event attributes or unsafe addresses), or else its
  // text as text (escaped, line breaks as "<br>"). White space alone
  // inserts nothing.
  virtual void Paste();

  // ---- Search --------------------------------------------------------------------------
  // Starts a new search and selects the first match (wrapping around);
  // False for an empty text.
  virtual bool Find(const QString& text, bool caseSensitive = false, bool wholeWord = false);
  // Whether the page holds a search.
  virtual bool FindActive();
  virtual bool FindNext();
  virtual bool FindPrevious();
  // Forgets the search and clears the selection; nothing while no text is
  // selected.
  virtual void FindReset();
  // Puts text, as text, in place of the selected match; an empty text, no
  // search or no selection does nothing.
  virtual void Replace(const QString& text);

  // ---- For the editor and tests ------------------------------------------------------------
  // Clipboard HTML cut down to insertable content: the part between
  // "<!--StartFragment-->" and "<!--EndFragment-->" when present, else the
  // body's content ("<body" without "</body>" keeps the rest), else all;
  // then div attributes moved to an inner span and font made span.
  static QString ParseClipboardHTML(const QString& html);
  // Plain text as HTML that shows it: "&", "<", ">" and the other named
  // characters as references; line endings as lineBreak.
  static QString TextToHTML(const QString& text, const QString& lineBreak);

 private:
  bool search(const QString& backwards);

  fw::Ref<KestovaEditorFormat> format_;
};
