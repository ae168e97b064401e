#pragma once
// The colour dictionary inspector: a small window that lists the colour
// entries of one table, one row each ("Name: rgba(...)" in bold on a plate
// of the readable colour, over a swatch of the colour on a checkerboard),
// with a search field above the list that selects the first row containing
// the typed text (ignoring case). Entries that are not colours give no row.
//
// The colour library window opens one for "Inspect..." on a module or theme
// row, handing over the row's own table (not a copy); the window keeps it
// for its life, reads it once while it is constructed and never writes it.
// It shows itself on construction and closes only when the user closes it.

#include "framework/core/Dictionary.h"
#include "framework/core/Ref.h"
#include "framework/ui/DesktopWindow.h"

#include <QPointer>
#include <QString>

class KestovaListbox;

namespace fw {
class DesktopTextField;
class Graphics;
}  // namespace fw

class wndColorsInspectDict : public fw::DesktopWindow {
 public:
  static constexpr int kDesignWidth = 402;
  static constexpr int kDesignHeight = 400;

  // Titled with the text; lists the table's colours. A Nil table raises
  // NilObjectException, and a key that does not find its entry again by its
  // text KeyNotFoundException, both before the window shows.
  wndColorsInspectDict(const QString& title, const fw::Ref<fw::Dictionary>& values);
  ~wndColorsInspectDict() override;

  KestovaListbox* lstMain() const { return lstMain_; }
  fw::DesktopTextField* TextField1() const { return textField1_; }
  // The table handed over.
  const fw::Ref<fw::Dictionary>& values() const { return values_; }

 private:
  void createControls();
  void LoadValues();
  void DrawGrid(fw::Graphics& g) const;
  bool lstMainCellBackgroundPaint(fw::Graphics& g, int64_t row, int column);
  bool lstMainCellTextPaint(fw::Graphics& g, int64_t row, int column);
  void textField1TextChanged();

  fw::Ref<fw::Dictionary> values_;
  QPointer<KestovaListbox> lstMain_;
  QPointer<fw::DesktopTextField> textField1_;
};
