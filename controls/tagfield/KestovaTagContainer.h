#pragma once
// KestovaTagContainer: the content of the tag field's suggestion pop-up.
// lstTags (300 x 158, one column of 24-point rows) lists the suggestions;
// txtSearch lies above the visible area (top -32) and holds the search text
// and the keyboard while the pop-up is open. Each row's text is drawn with
// every occurrence of the search text (ignoring case) highlighted: the
// search text as typed, bold black on yellow, in a box 2 points inside the
// row's top and bottom. A change of the list's selection goes to the
// pop-up that shows the container.

#include "framework/core/Event.h"
#include "framework/ui/DesktopContainer.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <vector>

namespace fw {
class DesktopTextField;
class Graphics;
}  // namespace fw

class KestovaListbox;
class KestovaTagField;

class KestovaTagContainer : public fw::DesktopContainer {
 public:
  KestovaTagContainer();
  ~KestovaTagContainer() override;

  // The accessors and the list's handlers may be overridden.
  virtual KestovaListbox* lstTags() const { return lstTags_; }
  virtual fw::DesktopTextField* txtSearch() const { return txtSearch_; }
  // The tag field whose suggestions are shown; set by the pop-up.
  QPointer<KestovaTagField> myTagField;

  // A row's text split around the occurrences of search, left to right,
  // ignoring case: pieces alternate text, occurrence, text ... (the first
  // and last may be empty). An empty search gives the whole text.
  static std::vector<QString> Fields(const QString& text, const QString& search);
  // Draws a row's text from x 0 in a cell of the graphics' height, with the
  // occurrences of search highlighted.
  static void PaintCellText(fw::Graphics& g, const QString& text, const QString& search);

 protected:
  virtual bool lstTagsCellTextPaint(fw::Graphics& g, int64_t row, int column);
  virtual void lstTagsChange();
  // The search field's opening: its background becomes a light grey.
  virtual void txtSearchOpening();

 private:

  QPointer<KestovaListbox> lstTags_;
  QPointer<fw::DesktopTextField> txtSearch_;
};
