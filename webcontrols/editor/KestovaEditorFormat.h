#pragma once
// The formatting at the editor page's selection: alignment, block type,
// the six character styles, text and highlight colour, face, size, line
// height, list type and the attributes of the link under the selection.
//
// Nothing is kept here: every getter asks the page and converts the answer,
// every setter sends a script (straight to the page, unbuffered). Without
// an editor the getters answer fixed fallbacks and the setters send
// nothing. Caller text (a face, a link's target, title or address) travels
// inside a JSON options object, never as a script literal.

#include "framework/core/Color.h"
#include "webcontrols/editor/KestovaEditorHost.h"

#include <QString>
#include <cstdint>

class KestovaEditorFormat : public KestovaEditorModel {
 public:
  enum class Alignments : int64_t { Justify = 0, Left = 1, Center = 2, Right = 3 };
  enum class Blocks : int64_t {
    Paragraph = 0,
    Blockquote = 1,
    Code = 2,
    Heading1 = 3,
    Heading2 = 4,
    Heading3 = 5,
    Heading4 = 6,
    Heading5 = 7,
    Heading6 = 8,
  };
  enum class ListTypes : int64_t { None = 0, Ordered = 1, Unordered = 2 };

  // Unlinked: Justify. A value outside the enumeration sends "justifyFull".
  Alignments Alignment();
  void Alignment(Alignments value);
  // Unlinked: Paragraph. A value outside the enumeration sends an empty tag.
  Blocks Block();
  void Block(Blocks value);
  // The character styles (unlinked: False). A setter toggles only when the
  // page's state differs from the value asked for.
  bool Bold();
  void Bold(bool value);
  bool Italic();
  void Italic(bool value);
  bool Strikethrough();
  void Strikethrough(bool value);
  bool Subscript();
  void Subscript(bool value);
  bool Superscript();
  void Superscript(bool value);
  bool Underline();
  void Underline(bool value);
  // Unlinked: opaque white. Read from "rgb(...)"/"rgba(...)" or "#..."
  // texts; anything else reads opaque black. An opaque colour is sent as
  // "#RRGGBB", one with transparency as CSS rgba() (opacity 1 - alpha/255).
  fw::Color FontColor();
  void FontColor(fw::Color value);
  // Unlinked, or no selection range in the page: opaque white.
  fw::Color HighlightColor();
  void HighlightColor(fw::Color value);
  // Without double quotes; empty reads the editor's default face.
  QString FontFace();
  void FontFace(const QString& value);
  // CSS pixels, rounded; 0 or no value reads the editor's default size.
  // Unlinked: 0.
  int64_t FontSize();
  void FontSize(int64_t value);
  // A factor of the font size; "normal", 0, no value, or a font size of 0
  // read the editor's default line height. Unlinked: 1.0.
  double LineHeight();
  void LineHeight(double value);
  // The link under the selection (its end decides when the selection spans
  // two); empty when there is none. Setting changes an existing link only.
  QString LinkTarget();
  void LinkTarget(const QString& value);
  QString LinkTitle();
  void LinkTitle(const QString& value);
  QString LinkURL();
  void LinkURL(const QString& value);
  // Unlinked, or text that is not the page's JSON answer: None.
  ListTypes ListType();
  void ListType(ListTypes value);

  // Whether a document.execCommand command is in force at the selection;
  // False without an editor.
  virtual bool queryCommandState(const QString& command);

 private:
  void setStyle(const char* command, bool value);
  QString linkRead(const char* attribute, bool logElement);
  void linkWrite(const char* attribute, const QString& value);
};
