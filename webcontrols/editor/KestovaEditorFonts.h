#pragma once
// What the editor offers for the look of text: the faces of its font menu,
// the sizes of its size menu, the default face and size of new text, head
// mark-up that loads extra fonts (web fonts) into the page, the editing
// area's default line height, and the entries of the line-height menu.
//
// Lists count from 0; LastIndex is -1 when empty; reads outside the list
// give the empty text or Nil, removals outside it do nothing. Every accepted
// change that the page must see notifies the editor (updateFonts,
// updateLineHeights), which sends the rebuilt option.

#include "framework/values/JSONItem.h"
#include "webcontrols/editor/KestovaEditorHost.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// One entry of the line-height menu: a caption and a factor (1 is single
// spacing).
class KestovaEditorLineHeight : public fw::Object {
 public:
  KestovaEditorLineHeight(const QString& caption, double value) : caption_(caption), value_(value) {}

  QString Caption() const { return caption_; }
  void Caption(const QString& value) { caption_ = value; }
  double Value() const { return value_; }
  void Value(double value) { value_ = value; }

  // {"text": Caption, "value": Value}: the entry form of the page editor's
  // "lineHeights" option.
  virtual fw::Ref<fw::JSONItem> toJSON() const;

 private:
  QString caption_;
  double value_ = 0;
};

// The entries of the line-height menu, in menu order.
class KestovaEditorLineHeights : public KestovaEditorModel {
 public:
  // Half 0.5, Single 1, Double 2 and Triple 3.
  KestovaEditorLineHeights();

  // Appends entry (the same one may stand twice); Nil is dropped.
  virtual void Add(const fw::Ref<KestovaEditorLineHeight>& entry);
  virtual fw::Ref<KestovaEditorLineHeight> Item(int64_t index) const;
  virtual int64_t LastIndex() const;
  virtual void Remove(int64_t index);
  virtual void RemoveAll();
  // The entries' toJSON in order; an empty list writes "{}".
  virtual fw::Ref<fw::JSONItem> toJSON() const;

 private:
  std::vector<fw::Ref<KestovaEditorLineHeight>> lineHeights_;
};

class KestovaEditorFonts : public KestovaEditorModel {
 public:
  // The line-height list, the sixteen default sizes, and every installed
  // family (fw::System::FontAt) except vertical-writing "@" names, sorted
  // ignoring case. Sends nothing.
  KestovaEditorFonts();

  // ---- Properties ----------------------------------------------------------------
  // Face and size (CSS pixels) of new text. Setting notifies the editor,
  // also for an unchanged value.
  QString DefaultFace() const { return defaultFace_; }
  void DefaultFace(const QString& value);
  int64_t DefaultSize() const { return defaultSize_; }
  void DefaultSize(int64_t value);
  // The editing area's line height as a factor of its font size, asked of
  // the page at each read (0 without an editor; a "normal" line height reads
  // 1.0). Setting writes it to the page at once ("#0.0#"), unbuffered and
  // without notifying; nothing is kept here.
  double DefaultLineHeight();
  void DefaultLineHeight(double value);
  // Fixed at construction.
  fw::Ref<KestovaEditorLineHeights> LineHeights() const { return lineHeights_; }
  // The size menu's entries in CSS pixels, in menu order. Callers change the
  // array directly; the page sees it with the next font notification.
  std::vector<int64_t>& Sizes() { return sizes_; }
  const std::vector<int64_t>& Sizes() const { return sizes_; }

  // ---- Faces ---------------------------------------------------------------------
  // Adds a face at its sorted place. An empty name, or one already listed
  // in any letter case, changes nothing (its mark-up is dropped too).
  // Non-empty mark-up (elements for the page head, such as a web-font link)
  // is kept for the page set-up and, with an editor, appended to the head
  // now, as the caller wrote it.
  virtual void Add(const QString& face, const QString& markup = {});
  // The face at index; the empty text outside the list.
  virtual QString Item(int64_t index) const;
  virtual int64_t LastIndex() const;
  virtual void Remove(int64_t index);
  // Empties the face list; the head mark-up and the sizes stay.
  virtual void RemoveAll();

  // ---- For the editor --------------------------------------------------------------
  // Every accepted head mark-up in call order, joined.
  virtual QString getFontTags() const;
  // The faces in list order ("{}" when there are none).
  virtual fw::Ref<fw::JSONItem> namesToJSON() const;
  // The sizes in array order ("{}" when there are none).
  virtual fw::Ref<fw::JSONItem> sizesToJSON() const;

 private:
  void notify();

  QString defaultFace_ = QStringLiteral("Helvetica");
  int64_t defaultSize_ = 10;
  fw::Ref<KestovaEditorLineHeights> lineHeights_;
  std::vector<int64_t> sizes_;
  QStringList fonts_;     // kept sorted, ignoring case
  QStringList fontTags_;  // only grows: the page keeps what it was given
};
